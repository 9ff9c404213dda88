// The state hash: order matters, reals to a thousandth, random streams by state.
#include "game/core/match/StateHash.h"

#include <gtest/gtest.h>

#include <limits>

namespace QV::Main {
namespace {

enum class Colour { Red, Blue };

TEST(StateHash, SameStateSameHashAndOrderCounts) {
    // Each call starts a fresh hash, so only the values and their order can make a difference.
    const auto hash = [](int a, int b) { return StateHash().Add(a).Add(b).Value(); };
    EXPECT_EQ(hash(1, 2), hash(1, 2));
    EXPECT_NE(hash(1, 2), hash(2, 1));
    EXPECT_NE(StateHash().Add(true).Value(), StateHash().Add(false).Value());
    EXPECT_NE(StateHash().Add(Colour::Red).Value(), StateHash().Add(Colour::Blue).Value());
    // With nothing added the value is the fixed start. A changed start would pass the comparisons
    // above and fail only here.
    EXPECT_EQ(StateHash().Value(), 1469598103934665603ull);
}

TEST(StateHash, RealsCountToAThousandth) {
    // In thousandths these are 1000.1 and 1000.4, which both count as 1000; 1.002 gives 1002 and
    // differs.
    EXPECT_EQ(StateHash().Add(1.0001f).Value(), StateHash().Add(1.0004f).Value());
    EXPECT_NE(StateHash().Add(1.0f).Value(), StateHash().Add(1.002f).Value());
    EXPECT_EQ(StateHash().Add(engine::Vector2(1, 2)).Value(), StateHash().Add(1.0f).Add(2.0f).Value());
    // Out of range and NaN are safe.
    StateHash().Add(std::numeric_limits<float>::max()).Add(std::numeric_limits<float>::quiet_NaN());
}

TEST(StateHash, ARandomStreamHashesWhereItStands) {
    engine::RandomStream a(5), b(5);
    EXPECT_EQ(StateHash().Add(a).Value(), StateHash().Add(b).Value());
    // One draw moves the stream on, so equal seeds alone don't give equal hashes.
    b.NextUInt();
    EXPECT_NE(StateHash().Add(a).Value(), StateHash().Add(b).Value());
}

}  // namespace
}  // namespace QV::Main
