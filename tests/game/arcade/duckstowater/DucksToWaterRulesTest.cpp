// The duck stampede's schedule without a scene: 22 single ducks half a second apart (big ones only from
// the twelfth), then waves over three lanes, over five after event 36, always leaving two lanes free.
#include <gtest/gtest.h>

#include <set>

#include "game/arcade/duckstowater/DucksToWaterRules.h"

namespace QV::Main {
namespace {

using R = DucksToWaterRules;

// Feeds event numbers straight into R::Spawn and checks what comes back, with no game or frame
// running. The first test walks events 0 to 79 on one seeded stream and checks ranges and lane
// shapes. The second scripts the stream's draws so that exact outcomes can be named, and the third
// checks the sign of the sidestep. The random stream is the one thing carried from call to call.
TEST(DucksToWaterRules, SinglesThenNarrowWavesThenWideWaves) {
    engine::RandomStream random(17);
    bool anyBig = false;
    for (int n = 0; n < 80; ++n) {
        SCOPED_TRACE(n);
        const R::SpawnEvent e = R::Spawn(n, random);
        if (n < 22) {
            ASSERT_EQ(e.count, 1);
            EXPECT_FLOAT_EQ(e.nextDelay, 0.5f);
            EXPECT_GE(e.lanes[0], 0);
            EXPECT_LE(e.lanes[0], 6);
            if (n <= 10) {
                EXPECT_FALSE(e.big) << "no big duck before the twelfth event";
            }
            anyBig = anyBig || e.big;
            continue;
        }
        EXPECT_FALSE(e.big);
        EXPECT_GE(e.nextDelay, 0.8f);
        EXPECT_LE(e.nextDelay, 1.0f);
        ASSERT_EQ(e.count, n > 35 ? 5 : 3);
        const std::set<int> lanes(e.lanes.begin(), e.lanes.begin() + e.count);
        // A wave is pushed against one edge, so its first lane is 0 or 7 - count. Three ducks fill
        // lanes 0-2 or 4-6, five fill 0-4 or 2-6.
        const bool low = *lanes.begin() == 0;
        for (int i = 0; i < e.count; ++i) EXPECT_EQ(e.lanes[static_cast<size_t>(i)], (low ? 0 : 7 - e.count) + i);
        // Two neighbouring lanes stay free on the far side.
        EXPECT_TRUE(low ? !lanes.count(5) && !lanes.count(6) : !lanes.count(0) && !lanes.count(1));
    }
    EXPECT_TRUE(anyBig);
}

TEST(DucksToWaterRules, ScriptedDrawsPickLanesSidesAndBigDucks) {
    struct Row {
        int ducksNum;
        std::vector<float> draws;
        int firstLane, count;
        bool big;
        float delay;
    };
    // Draws are listed in the order they are taken. A single draws its lane, then from event 11
    // its bigness: 0.2 of seven lanes is 1.4, so lane 1. A wave draws its delay first and its side
    // second: 0.5 gives 0.9 s, then 0.2 picks the low side and 0.6 the high one.
    for (const Row& r : {Row{0, {0.0f}, 0, 1, false, 0.5f}, Row{10, {0.99f}, 6, 1, false, 0.5f},
                         Row{11, {0.5f, 0.0f}, 3, 1, true, 0.5f}, Row{11, {0.5f, 0.5f}, 3, 1, false, 0.5f},
                         Row{21, {0.2f, 0.39f}, 1, 1, true, 0.5f}, Row{22, {0.0f, 0.1f}, 0, 3, false, 0.8f},
                         Row{35, {1.0f, 0.9f}, 4, 3, false, 1.0f}, Row{36, {0.5f, 0.2f}, 0, 5, false, 0.9f},
                         Row{36, {0.5f, 0.6f}, 2, 5, false, 0.9f}}) {
        SCOPED_TRACE(r.ducksNum);
        engine::RandomStream random(1);
        for (float u : r.draws) random.PushScripted(u);
        const R::SpawnEvent e = R::Spawn(r.ducksNum, random);
        EXPECT_EQ(random.ScriptedCount(), 0) << "each event draws as many values as it is scripted with";
        EXPECT_EQ(e.lanes[0], r.firstLane);
        EXPECT_EQ(e.count, r.count);
        EXPECT_EQ(e.big, r.big);
        EXPECT_NEAR(e.nextDelay, r.delay, 1e-5f);
    }
}

TEST(DucksToWaterRules, SidestepLeadsTowardsTheMiddle) {
    // Exactly 0 belongs with the negative side and steps up, so every y has a direction.
    for (auto [y, step] : {std::pair{1.7f, -0.5f}, {0.01f, -0.5f}, {0.0f, 0.5f}, {-1.2f, 0.5f}})
        EXPECT_EQ(R::SidestepFor(y), step) << y;
}

}  // namespace
}  // namespace QV::Main
