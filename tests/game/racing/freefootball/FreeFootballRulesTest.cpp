// Football's rules without a scene: goals with the pending goal and the kick-off, the fifth goal, the
// clock's end with a score and level, the seat table, facings with their wrap, and the computer player's
// decision, wander targets and idle spells.
#include <gtest/gtest.h>

#include <cmath>

#include "game/racing/freefootball/FreeFootballRules.h"

namespace QV::Main {
namespace {

using R = FreeFootballRules;
using G = FreeFootballRules::Goal;
using S = FootballAIState;
// One sixtieth of a second, so sixty calls of Tick with it run the clock down by one second.
constexpr float kStep = 1.0f / 60.0f;

// Start alone leaves goals ignored, so Begin must follow before any test that scores. The rules
// come back by value, and each caller has a match of its own.
R Playing() {
    R rules;
    rules.Start();
    rules.Begin();
    return rules;
}

TEST(FreeFootballRules, AGoalCountsOnceUntilTheKickOff) {
    R rules;
    rules.Start();
    EXPECT_EQ(rules.Score(1), G::Ignored) << "before the countdown ends nothing counts";
    rules.Begin();
    EXPECT_EQ(rules.Score(1), G::NewRound);
    EXPECT_EQ(rules.Blue(), 1);
    EXPECT_TRUE(rules.HaveInDoor());
    EXPECT_FALSE(rules.CanInteractive()) << "the kick-off pause";
    EXPECT_EQ(rules.Score(2), G::Ignored) << "a second goal before the kick-off";
    EXPECT_EQ(rules.Red(), 0);
    rules.KickOff();
    EXPECT_TRUE(rules.CanInteractive());
    EXPECT_FALSE(rules.HaveInDoor());
    // Any side other than 1 counts for red.
    EXPECT_EQ(rules.Score(0), G::NewRound);
    EXPECT_EQ(rules.Red(), 1);
    // The sign of x alone picks the side: below zero gives 1, which counts for blue. Zero itself
    // falls to 2, so a ball exactly on the centre line still has an answer.
    EXPECT_EQ(R::GoalSide(-0.1f), 1);
    EXPECT_EQ(R::GoalSide(0.0f), 2);
}

TEST(FreeFootballRules, TheFifthGoalWinsAfterItsSecondAndTheMatchEndsOnce) {
    R rules = Playing();
    // Each goal needs its KickOff, since a pending goal makes the next Score return Ignored. Four
    // rounds bring red to 4, and the fifth goal is left for the check below.
    for (int goal = 0; goal < 4; ++goal) {
        ASSERT_EQ(rules.Score(2), G::NewRound);
        rules.KickOff();
    }
    EXPECT_EQ(rules.Score(2), G::Won);
    EXPECT_TRUE(rules.WinPending());
    EXPECT_TRUE(rules.CanInteractive()) << "play runs on during the second before the end";
    EXPECT_EQ(rules.Score(1), G::Ignored) << "no goal counts while the win is pending";
    // This call must change nothing: HaveInDoor stays true because the win is already pending.
    rules.KickOff();
    EXPECT_TRUE(rules.HaveInDoor()) << "no kick-off after the winning goal";
    EXPECT_EQ(rules.Leader(), R::kRed);
    // The first End closes the match and returns true. The later End and the 100-second Tick both
    // return false, so a caller acting on true ends the match once.
    EXPECT_TRUE(rules.End());
    EXPECT_FALSE(rules.End()) << "the clock running out in that second ends nothing more";
    EXPECT_FALSE(rules.CanInteractive());
    EXPECT_FALSE(rules.Tick(100.0f));
}

TEST(FreeFootballRules, TheClockEndsTheMatchWithAWinnerOrLevel) {
    struct Case {
        const char* name;
        int blue, red;
        std::optional<int> leader;
    };
    const Case cases[] = {
        {"blue ahead", 2, 1, R::kBlue}, {"red ahead", 0, 3, R::kRed}, {"level", 2, 2, std::nullopt},
        {"goalless", 0, 0, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        R rules = Playing();
        // Scores stay below five here, so no win is pending and only the clock can end these
        // matches.
        for (int i = 0; i < c.blue; ++i) {
            rules.Score(1);
            rules.KickOff();
        }
        for (int i = 0; i < c.red; ++i) {
            rules.Score(2);
            rules.KickOff();
        }
        EXPECT_EQ(rules.ShownSeconds(), 90);
        int endings = 0, step = 0, endStep = -1;
        // Runs 95 seconds of steps against a 90-second clock, so a second ending in the five
        // seconds after the first would be counted too.
        for (; step < 60 * 95; ++step)
            if (rules.Tick(kStep)) {
                ++endings;
                endStep = step;
            }
        EXPECT_EQ(endings, 1);
        // Steps count from zero, so the 5400th tick has index 5399. The margin of 2 takes up the
        // rounding of adding 1/60 thousands of times.
        EXPECT_NEAR(endStep, 60 * 90 - 1, 2);
        EXPECT_EQ(rules.Leader(), c.leader);
    }
}

TEST(FreeFootballRules, TheClockShowsWholeSecondsAndRunsOnThroughTheKickOffPause) {
    R rules = Playing();
    // The shown time rounds up: 61 steps take about 1.017 s and leave 88.98, shown as 89. The
    // extra step keeps the clock off the exact second, where rounding could tip the result either
    // way.
    for (int i = 0; i < 61; ++i) rules.Tick(kStep);
    EXPECT_EQ(rules.ShownSeconds(), 89);
    // No KickOff follows, so the next sixty steps all fall within the pause. The clock still drops
    // to about 87.98, shown as 88.
    rules.Score(1);
    for (int i = 0; i < 60; ++i) rules.Tick(kStep);
    EXPECT_EQ(rules.ShownSeconds(), 88);
    rules.Tick(0.0f);
    EXPECT_EQ(rules.ShownSeconds(), 88) << "a paused step moves nothing";
}

TEST(FreeFootballRules, SeatTableTeamsAndDoors) {
    EXPECT_TRUE(R::IsBlue(0));
    EXPECT_FALSE(R::IsBlue(1));
    EXPECT_FALSE(R::IsBlue(2));
    EXPECT_TRUE(R::IsBlue(3));
    // A number that belongs to no seat gives -1 instead of a team.
    EXPECT_EQ(R::TeamOf(7), -1);
    // Blue's seat 0 attacks the door at negative x, which matches GoalSide giving 1 there. Red's
    // seat 2 attacks the mirrored door.
    EXPECT_FLOAT_EQ(R::TargetDoor(0).x, -6.1977f);
    EXPECT_FLOAT_EQ(R::TargetDoor(2).x, 6.1977f);
    // Each team starts facing the goal it attacks.
    for (int seat = 0; seat < R::kSeats; ++seat) {
        // A positive product means both x values have the same sign, so the check proves the
        // direction, not the exact angle.
        const engine::Vector2 up = R::UpOf(R::kFacing[static_cast<size_t>(seat)]);
        EXPECT_GT(up.x * R::TargetDoor(seat).x, 0.0f) << "seat " << seat;
    }
    EXPECT_FLOAT_EQ(R::BallScale(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(R::BallScale(10.0f), 1.5f);
}

TEST(FreeFootballRules, FacingsWrapRoundAndTheTurnSnapsWithinADegree) {
    struct Gap {
        float a, b, gap;
    };
    // The gap is the shorter way round and does not depend on order: 359 and 0.5 differ by 358.5,
    // and 360 - 358.5 gives 1.5. It can't exceed 180, and whole turns drop out, so 10 and 370 have
    // no gap.
    for (const Gap& g : {Gap{359.0f, 0.5f, 1.5f}, Gap{0.5f, 359.0f, 1.5f}, Gap{-179.0f, 179.0f, 2.0f},
                         Gap{90.0f, -90.0f, 180.0f}, Gap{10.0f, 370.0f, 0.0f}})
        EXPECT_NEAR(R::AngleGap(g.a, g.b), g.gap, 1e-3f) << g.a << " vs " << g.b;
    // 359.5 toward 0.3: within a degree of the target by the short way, so it snaps.
    EXPECT_FLOAT_EQ(R::TurnToward(359.5f, 0.3f, kStep), 0.3f);
    // A wide turn goes the short way round at a sixth of the gap per step.
    const float next = R::TurnToward(350.0f, 20.0f, kStep);
    EXPECT_NEAR(R::AngleGap(next, 350.0f), 30.0f * kStep * R::kTurnRate, 1e-3f);
    // AngleGap has no sign, so a turn the wrong way would pass the check before this one. Starting
    // from 350, a step of 5 to 345 would be 35 from the target and fail here, while 355 is 25
    // away.
    EXPECT_LT(R::AngleGap(next, 20.0f), 30.0f);
    // The share of the gap turned in one step must stop at the whole gap, or a one-second frame
    // would swing past 90.
    EXPECT_FLOAT_EQ(R::TurnToward(0.0f, 90.0f, 1.0f), 90.0f) << "a long frame turns all the way";
    // Points about a millionth apart count as the same place. The result is a zero vector, not a
    // direction blown up from rounding noise.
    const engine::Vector2 none = R::UnitToward({1.0f, 1.0f}, {1.0f, 1.000001f});
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_EQ(none.y, 0.0f);
}

TEST(FreeFootballRules, TheComputerDecides) {
    const engine::Vector2 left = R::kTopDoor;
    struct Case {
        const char* name;
        // Going by the cases, the values are: holding the ball, own position, facing, the door
        // attacked, teammate holding, goal pending.
        R::AIView view;
        S state;
    };
    // Two cases fix the order of the checks. With a teammate holding and a goal pending the answer
    // is Assist, so the teammate is looked at first. A zero facing near the door still shoots,
    // though 25 degrees off does not.
    const Case cases[] = {
        {"holding, near and facing the goal", {true, {-3.0f, 0.0f}, R::UpOf(90.0f), left, false, false}, S::Shoot},
        {"holding, near but facing away", {true, {-3.0f, 0.0f}, R::UpOf(-90.0f), left, false, false}, S::Attack},
        {"holding, 25 degrees off", {true, {-3.0f, 0.0f}, R::UpOf(115.0f), left, false, false}, S::Attack},
        {"holding, far from the goal", {true, {3.0f, 0.0f}, R::UpOf(90.0f), left, false, false}, S::Attack},
        {"holding with no facing", {true, {-3.0f, 0.0f}, {0.0f, 0.0f}, left, false, false}, S::Shoot},
        {"the teammate holds", {false, {0.0f, 0.0f}, R::UpOf(0.0f), left, true, true}, S::Assist},
        {"a goal is pending", {false, {0.0f, 0.0f}, R::UpOf(0.0f), left, false, true}, S::Idle},
        {"the ball is free", {false, {0.0f, 0.0f}, R::UpOf(0.0f), left, false, false}, S::Loot},
    };
    for (const Case& c : cases) EXPECT_EQ(R::Decide(c.view), c.state) << c.name;
}

TEST(FreeFootballRules, WanderTargetsStayNearAndInsideAndIdleSpellsFitTheTeammate) {
    engine::RandomStream rng(7);
    const engine::Vector2 lo{-8.0f, -4.5f}, hi{8.0f, 4.5f};
    for (int i = 0; i < 200; ++i) {
        // The start is drawn inside the box, so pulling a target back to the edge can only bring
        // it nearer and never breaks the limit of 3.
        const engine::Vector2 at{rng.Range(-8.0f, 8.0f), rng.Range(-4.5f, 4.5f)};
        const engine::Vector2 t = R::WanderTarget(at, lo, hi, rng);
        EXPECT_LE(std::fabs(t.x - at.x), 3.0f + 1e-4f);
        EXPECT_LE(std::fabs(t.y - at.y), 3.0f + 1e-4f);
        EXPECT_GE(t.x, lo.x);
        EXPECT_LE(t.y, hi.y);
        // The two ranges overlap from 0.5 to 0.8, so a single draw could fit both. Repeating the
        // draws 200 times is what tells them apart.
        const float person = R::IdleTime(true, rng);
        const float computer = R::IdleTime(false, rng);
        EXPECT_TRUE(person >= 0.3f && person <= 0.8f);
        EXPECT_TRUE(computer >= 0.5f && computer <= 1.5f);
        const float cd = R::IdleCD(rng);
        EXPECT_TRUE(cd >= 3.0f && cd <= 5.0f);
    }
}

}  // namespace
}  // namespace QV::Main
