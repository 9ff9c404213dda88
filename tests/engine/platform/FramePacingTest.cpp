// The window loop's wait follows the target frame rate the game sets.
#include "engine/platform/FramePacing.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"

namespace {

using engine::FramePacing;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// Zero and negative rates fall back to 60 frames per second. The fraction of a nanosecond is
// dropped: 1,000,000,000 / 60 becomes 16,666,666.
TEST(FramePacingTest, FrameLengthFollowsTheTargetRate) {
    const struct {
        int fps;
        long long nanos;
    } cases[] = {{60, 16'666'666}, {30, 33'333'333}, {120, 8'333'333}, {0, 16'666'666}, {-1, 16'666'666}};
    for (const auto& c : cases) EXPECT_EQ(FramePacing::FrameLength(c.fps).count(), c.nanos) << c.fps;
}

TEST(FramePacingTest, WaitsOnlyForWhatIsLeftOfTheFrame) {
    EXPECT_EQ(FramePacing::Remaining(milliseconds(10), 30), nanoseconds(33'333'333) - milliseconds(10));
    // A frame that took 40 ms has overrun its 33.3 ms, so the wait is clamped to zero and does not
    // go negative.
    EXPECT_EQ(FramePacing::Remaining(milliseconds(40), 30), nanoseconds(0));
    EXPECT_EQ(FramePacing::Remaining(nanoseconds(0), 60), nanoseconds(16'666'666));
}

TEST(FramePacingTest, TheApplicationCarriesTheGamesRate) {
    engine::Application app;
    // An application that sets no rate runs at 60.
    EXPECT_EQ(app.TargetFrameRate(), 60);
    app.SetTargetFrameRate(30);
    EXPECT_EQ(FramePacing::FrameLength(app.TargetFrameRate()), nanoseconds(33'333'333));
}

}  // namespace
