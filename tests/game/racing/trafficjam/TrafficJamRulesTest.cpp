// Traffic jam rules without a scene: the obstacle schedule's gaps over a seeded run, the damage look, the
// tilt, the water lines and the computer cars' headings.
#include "game/racing/trafficjam/TrafficJamRules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"

namespace QV::Main {
namespace {

using R = TrafficJamRules;
using V = engine::Vector2;

// Checks the pure rules of the traffic jam with seeded random streams, so each run draws the same
// values. The schedule is the one stateful part: its bound shrinks as gaps are drawn and comes
// back on a reset. The other checks call static rules that take their whole input as arguments,
// and random results are tested by range or length, not by exact value.
TEST(TrafficJamRulesTest, TheScheduleStartsWithinFourSecondsAndItsBoundFallsFromThreeToTwo) {
    engine::RandomStream random(17);
    ObstacleSchedule schedule;
    // Drawing first delays leaves the bound alone: after 200 of them the table below still starts
    // at 3.
    for (int i = 0; i < 200; ++i) {
        const float first = schedule.FirstDelay(random);
        EXPECT_GE(first, 0.0f);
        EXPECT_LE(first, 4.0f);
    }
    // The bound is read before each draw, and the draw then lowers it by 0.2 until it rests at 2:
    // gap one may reach 3.0, gap two 2.8, gap six and later 2.0.
    const float bounds[] = {3.0f, 2.8f, 2.6f, 2.4f, 2.2f, 2.0f, 2.0f, 2.0f, 2.0f};
    for (float bound : bounds) {
        EXPECT_NEAR(schedule.Bound(), bound, 1e-4f);
        const float gap = schedule.NextGap(random);
        EXPECT_GE(gap, R::kGapMin);
        EXPECT_LE(gap, bound + 1e-4f);
    }
    // Over a long seeded run every gap stays between 1.6 and 2.
    for (int i = 0; i < 500; ++i) {
        const float gap = schedule.NextGap(random);
        EXPECT_GE(gap, R::kGapMin);
        EXPECT_LE(gap, 2.0f + 1e-4f);
    }
    schedule.Reset();
    EXPECT_FLOAT_EQ(schedule.Bound(), 3.0f);
    // Two streams with one seed stay in step only while both take the same draws in the same
    // order, which is why kind and height alternate identically for each.
    engine::RandomStream a(5), b(5);
    for (int i = 0; i < 20; ++i) {
        const int kind = ObstacleSchedule::Kind(a);
        EXPECT_TRUE(kind >= 0 && kind <= 2);
        EXPECT_EQ(kind, ObstacleSchedule::Kind(b));
        const float y = ObstacleSchedule::CrossingY(a);
        EXPECT_LE(std::fabs(y), R::kObstacleMaxY);
        EXPECT_EQ(y, ObstacleSchedule::CrossingY(b));
    }
}

TEST(TrafficJamRulesTest, TheDamageLookFollowsTheHitPoints) {
    // Only 1 to 3 hit points leave a car to draw. Zero, a negative count and one above the range,
    // such as 7, all give the explosion alone, without smoke or fire.
    struct Case {
        int hp;
        bool smoke, fire, explosion, car;
    } cases[] = {{3, false, false, false, true},  {2, true, false, false, true},
                 {1, true, true, false, true},    {0, false, false, true, false},
                 {-1, false, false, true, false}, {7, false, false, true, false}};
    for (const Case& c : cases) {
        const R::DamageLook look = R::LookOf(c.hp);
        EXPECT_EQ(look.smoke, c.smoke) << c.hp;
        EXPECT_EQ(look.fire, c.fire) << c.hp;
        EXPECT_EQ(look.explosion, c.explosion) << c.hp;
        EXPECT_EQ(look.car, c.car) << c.hp;
    }
}

TEST(TrafficJamRulesTest, SteeringUpTiltsTowardMinusThirtyAQuarterAtATime) {
    struct Case {
        // Each call covers a quarter of the way to a target of -30 times y. From 0 with y 1 that
        // is -30 / 4 = -7.5; from 20 with y 0 it is 20 - 5 = 15; at -30 it stays.
        float from, y, to;
    } cases[] = {{0.0f, 1.0f, -7.5f}, {0.0f, -1.0f, 7.5f}, {-30.0f, 1.0f, -30.0f}, {20.0f, 0.0f, 15.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(R::Tilt(c.from, c.y), c.to) << c.from << " " << c.y;
    // The line itself is still dry: 3.6 is out of the water and 3.61 is in, on both sides.
    EXPECT_FALSE(R::InWater(3.6f));
    EXPECT_FALSE(R::InWater(-3.6f));
    EXPECT_TRUE(R::InWater(3.61f));
    EXPECT_TRUE(R::InWater(-3.61f));
}

TEST(TrafficJamRulesTest, ComputerCarsTurnToTheCentreNearTheEdgesAndPickAnewOnTheMiddleLine) {
    engine::RandomStream random(9);
    const V heading{0.7f, 0.0f};
    const float minX = -7.0f, maxX = 7.0f;
    struct Case {
        V at;
        bool centre;
    } cases[] = {{{0.0f, 2.7f}, true},
                 {{0.0f, -2.7f}, true},
                 {{6.5f, 1.0f}, true},
                 {{-6.5f, -1.0f}, true},
                 {{2.0f, 1.0f}, false}};
    for (const Case& c : cases) {
        const V next = R::NextDirection(c.at, heading, minX, maxX, random);
        if (c.centre) {
            EXPECT_NEAR(next.Magnitude(), 0.7f, 1e-4f);
            // A negative dot product of heading and position means the car moves back toward the
            // origin, whichever edge it is near.
            EXPECT_LT(next.x * c.at.x + next.y * c.at.y, 0.0f) << "back toward the middle";
        } else {
            EXPECT_EQ(next, heading) << "keeps its heading";
        }
    }
    const V fresh = R::NextDirection({1.0f, 0.05f}, heading, minX, maxX, random);
    EXPECT_NEAR(fresh.Magnitude(), 0.7f, 1e-4f) << "a new random heading on the middle line";
    for (int i = 0; i < 100; ++i) EXPECT_NEAR(R::RandomDirection(random).Magnitude(), 0.7f, 1e-3f);
    // Equal points have no direction, so the result is the zero vector and not a division by a
    // zero length.
    EXPECT_EQ(R::DirectionTo({1.0f, 1.0f}, {1.0f, 1.0f}), V(0.0f, 0.0f));
}

}  // namespace
}  // namespace QV::Main
