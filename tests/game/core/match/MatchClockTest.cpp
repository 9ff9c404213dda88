// The match clock counts down once, shows whole seconds and ignores bad ticks.
#include "game/core/match/MatchClock.h"

#include <gtest/gtest.h>

#include <limits>

namespace QV::Main {
namespace {

// Feeds the clock hand-made ticks. Tick returns true only on the tick that uses up the time, after
// which the clock no longer runs; before Start a tick does nothing.
TEST(MatchClock, RunsOutOnceAndShowsWholeSeconds) {
    MatchClock clock;
    EXPECT_FALSE(clock.Tick(1.0f)) << "not started";
    clock.Start(2.0f);
    EXPECT_EQ(clock.ShownSeconds(), 2);
    int outs = 0;
    // 150 frames are 2.5 seconds, half a second past the end, so a second report would show in
    // outs.
    for (int frame = 0; frame < 150; ++frame) {
        if (clock.Tick(1.0f / 60.0f)) ++outs;
        if (frame == 59) {
            EXPECT_EQ(clock.ShownSeconds(), 1) << "a second of frames leaves one, not two";
        }
    }
    EXPECT_EQ(outs, 1);
    EXPECT_TRUE(clock.Expired());
    EXPECT_FALSE(clock.Running());
    EXPECT_EQ(clock.ShownSeconds(), 0);
    EXPECT_FLOAT_EQ(clock.Elapsed(), 2.0f);
}

TEST(MatchClock, StopPausesAndBadTicksAreIgnored) {
    MatchClock clock;
    clock.Start(5.0f);
    EXPECT_FALSE(clock.Tick(-1.0f));
    // NaN compares false with everything, so a plain test for negative time would let it through.
    EXPECT_FALSE(clock.Tick(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FLOAT_EQ(clock.TimeLeft(), 5.0f);
    clock.Stop();
    EXPECT_FALSE(clock.Tick(10.0f));
    EXPECT_FALSE(clock.Expired());
    clock.Start(-3.0f);
    EXPECT_TRUE(clock.Tick(0.01f)) << "a clock of no time runs out at the first tick";
}

}  // namespace
}  // namespace QV::Main
