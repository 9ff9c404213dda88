// Skateboard race rules without a scene: the push and its fade, crossings, the late clock and the ranking.
#include "game/racing/skateboard/SkateboardContestsRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace QV::Main {
namespace {

using R = SkateboardContestsRules;

float Carry(float force, int frames, float* left = nullptr) {
    float moved = 0.0f;
    for (int i = 0; i < frames; ++i) moved += R::Advance(force, 1.0f / 60.0f);
    if (left != nullptr) *left = force;
    return moved;
}

TEST(SkateboardContestsRulesTest, OnePushCarriesAboutOneAndAHalfUnitsAndDiesOut) {
    float left = 0.0f;
    const float moved = Carry(R::kPushForce, 60 * 6, &left);
    EXPECT_NEAR(moved, 1.45f, 0.05f);
    EXPECT_EQ(left, 0.0f);
    // Alive at 3.3 s, gone by 3.5 s (the push is zeroed below 0.1).
    float at = 0.0f;
    Carry(R::kPushForce, 198, &at);
    EXPECT_GT(at, 0.0f);
    Carry(R::kPushForce, 210, &at);
    EXPECT_EQ(at, 0.0f);
}

TEST(SkateboardContestsRulesTest, AdvanceTable) {
    struct Case {
        float force, dt, moved, after;
    } cases[] = {
        {3.0f, 1.0f / 60.0f, 3.0f / 120.0f, 3.0f - 3.0f / 60.0f},  // a full push: 1.5 units per second
        {0.09f, 1.0f / 60.0f, 0.0f, 0.0f},                         // below 0.1: stopped
        {0.0f, 1.0f / 60.0f, 0.0f, 0.0f},
        {3.0f, 2.0f, 3.0f, 0.0f},  // the fade's step is clamped to 1
        {3.0f, 0.0f, 0.0f, 3.0f},  // paused: nothing moves or fades
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.force);
        float f = c.force;
        EXPECT_FLOAT_EQ(R::Advance(f, c.dt), c.moved);
        EXPECT_FLOAT_EQ(f, c.after);
    }
}

TEST(SkateboardContestsRulesTest, FinishingOrderAndWinner) {
    struct Case {
        int seats;
        std::vector<int> crossings;
        std::vector<int> order;
        int winner;
        bool allHome;
    } cases[] = {
        {4, {2, 0, 3, 1}, {2, 0, 3, 1}, 2, true},
        {4, {1, 1, 0}, {1, 0}, 1, false},       // a second crossing counts once
        {3, {0, 3, 2, 1}, {0, 2, 1}, 0, true},  // seat 3 is not in a three-seat race
        {2, {}, {}, -1, false},
    };
    for (const Case& c : cases) {
        R rules;
        rules.Start(c.seats);
        for (int seat : c.crossings) rules.Finish(seat);
        EXPECT_EQ(rules.Crossed(), c.order);
        EXPECT_EQ(rules.WinId(), c.winner);
        EXPECT_EQ(rules.AllFinished(), c.allHome);
    }
}

TEST(SkateboardContestsRulesTest, LateClockRunsOnlyBetweenTheFirstAndTheLastCrossing) {
    R rules;
    rules.Start(3);
    EXPECT_FALSE(rules.TickLateClock(60.0f)) << "nobody home yet: no clock";
    rules.Finish(1);
    EXPECT_TRUE(rules.LateClockRunning());
    EXPECT_FALSE(rules.TickLateClock(R::kLateFinishSeconds - 0.5f));
    EXPECT_FALSE(rules.TickLateClock(0.0f)) << "paused";
    EXPECT_TRUE(rules.TickLateClock(0.5f));
    rules.Start(2);
    rules.Finish(0);
    rules.Finish(1);
    EXPECT_FALSE(rules.LateClockRunning());
    EXPECT_FALSE(rules.TickLateClock(60.0f));
}

TEST(SkateboardContestsRulesTest, RankingIsCrossingsThenDistanceAndLeavesTheCrossingsAlone) {
    R rules;
    rules.Start(4);
    rules.Finish(3);
    const std::vector<float> xs{-1.0f, 2.5f, -1.0f, 4.2f};
    EXPECT_EQ(rules.Ranking(xs), (std::vector<int>{3, 1, 0, 2}));  // equal distance: the lower seat first
    EXPECT_EQ(rules.Ranking(xs), (std::vector<int>{3, 1, 0, 2})) << "reading it twice gives the same order";
    EXPECT_EQ(rules.Crossed(), (std::vector<int>{3}));
}

}  // namespace
}  // namespace QV::Main
