// Ice ball rules: the puck's cap and +1 per mallet hit, the nudge of a flat puck, the halves, a lifted
// finger, goals on entry only, serves on the scorer's half, first to three once, and the computer's chase.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/racing/iceball/IceBallRules.h"

namespace QV::Main::testing {
namespace {

using R = IceBallRules;
using engine::Vector2;

// Start leaves play off, and no step moves anything until SetPlaying(true). By default a person
// drives red, so with no finger set its mallet stays where a test puts it.
R Started(std::uint32_t seed = 1, R::Driver red = R::Driver::Person) {
    R r;
    r.Start(seed, {R::Driver::Person, red});
    r.SetPlaying(true);
    return r;
}

// The puck sent along velocity from a point, the mallets parked far from it.
void Send(R& r, Vector2 from, Vector2 velocity) {
    // Only the puck is set here; each test places the mallets itself.
    r.MutablePuck().pos = from;
    r.MutablePuck().velocity = velocity;
}

TEST(IceBallRules, AMalletHitReturnsThePuckOneFasterUpToTheCap) {
    struct Case {
        float incoming;
        // At a restitution of 0.9, a puck at 4 returns at 4.6 and one at 10 returns at 10. One
        // sent at 35 is first held to 20, so it comes back at 19, the same as one sent at 20.
        float expected;
    };
    // A still mallet returns e x v, plus the base speed; the sum never passes 20.
    for (const Case c : {Case{4.0f, 4.0f * R::kRestitution + 1.0f}, Case{10.0f, 10.0f * R::kRestitution + 1.0f},
                         Case{20.0f, 19.0f}, Case{35.0f, 19.0f}}) {
        SCOPED_TRACE(c.incoming);
        R r = Started();
        // The target is the mallet's own position, so it stands still and adds no speed of its own
        // to the puck.
        r.SetTarget(0, Vector2{5.0f, 1.0f});
        r.MutableMallet(0).pos = {5.0f, 1.0f};
        r.MutableMallet(1).pos = {-5.0f, -2.0f};
        Send(r, {3.0f, 1.0f}, {c.incoming, 0.0f});
        // Stops at the step where the puck turns back, so its speed is read before it can strike
        // anything else. Thirty steps bound the loop if it never turns.
        for (int i = 0; i < 30 && r.GetPuck().velocity.x > 0.0f; ++i) r.FixedStep();
        const R::Puck& p = r.GetPuck();
        EXPECT_LE(p.Speed(), R::kMaxSpeed + 1e-3f);
        EXPECT_NEAR(-p.velocity.x, std::min(c.expected, R::kMaxSpeed), 0.05f);
        // A flat puck faster than 1 leaves with a nudge up or down of at most 1.
        EXPECT_LE(std::fabs(p.velocity.y), 1.0f);
    }
}

TEST(IceBallRules, APuckHitOverAndOverNeverPassesTwenty) {
    R r = Started(3);
    r.SetTarget(0, Vector2{5.0f, 0.0f});
    r.MutableMallet(0).pos = {5.0f, 0.0f};
    float fastest = 0.0f;
    for (int hit = 0; hit < 40; ++hit) {
        // Each round puts the puck back just short of the mallet and near the cap, where adding 1
        // for a hit is most likely to pass 20.
        Send(r, {3.5f, 0.0f}, {19.9f, 0.05f});
        for (int i = 0; i < 10; ++i) {
            r.FixedStep();
            fastest = std::max(fastest, r.GetPuck().Speed());
        }
    }
    EXPECT_LE(fastest, R::kMaxSpeed + 1e-3f);
    // Shows that speeds near the cap were really measured; a puck that stayed slow would pass the
    // upper limit for nothing.
    EXPECT_GT(fastest, 19.0f);
}

TEST(IceBallRules, AFingerIsHeldInsideItsSeatsHalf) {
    struct Case {
        int seat;
        Vector2 finger;
        // Seat 0 may reach x from 1 to 5.6 and seat 1 the mirror of that, both with y within 2.6.
        // Each axis is held on its own, so (9, 5) becomes (5.6, 2.6).
        Vector2 target;
    };
    for (const Case c : {Case{0, {3.0f, 1.0f}, {3.0f, 1.0f}}, Case{0, {-4.0f, 0.0f}, {1.0f, 0.0f}},
                         Case{0, {9.0f, 5.0f}, {5.6f, 2.6f}}, Case{1, {2.0f, -4.0f}, {-1.0f, -2.6f}},
                         Case{1, {-7.0f, 0.5f}, {-5.6f, 0.5f}}}) {
        R r = Started();
        r.SetTarget(c.seat, c.finger);
        ASSERT_TRUE(r.MalletOf(c.seat).target.has_value());
        EXPECT_EQ(*r.MalletOf(c.seat).target, c.target) << c.seat << " " << c.finger.x << "," << c.finger.y;
    }
}

TEST(IceBallRules, MalletsFollowTheirFingerStopWhenLiftedAndStayInTheirHalf) {
    R r = Started();
    r.SetTarget(0, Vector2{-3.0f, 2.0f});  // beyond the centre: the half's edge
    for (int i = 0; i < 60; ++i) r.FixedStep();
    EXPECT_NEAR(r.MalletOf(0).pos.x, 1.0f, 1e-3f);
    EXPECT_NEAR(r.MalletOf(0).pos.y, 2.0f, 1e-3f);
    r.SetTarget(0, std::nullopt);
    r.FixedStep();
    EXPECT_EQ(r.MalletOf(0).velocity, Vector2{});
    // Put beyond its half, it is back on the edge after one step.
    r.MutableMallet(1).pos = {0.5f, 3.5f};
    // This mallet has no finger, so the step holds it inside its half even when nothing steers it:
    // x 0.5 goes to -1 and y 3.5 to 2.6.
    r.FixedStep();
    EXPECT_EQ(r.MalletOf(1).pos, (Vector2{-1.0f, 2.6f}));
    // Nothing moves while play is off.
    r.SetTarget(0, Vector2{5.0f, 0.0f});
    r.SetPlaying(false);
    const Vector2 at = r.MalletOf(0).pos;
    r.FixedStep();
    EXPECT_EQ(r.MalletOf(0).pos, at);
}

TEST(IceBallRules, APuckInAGoalScoresOnceForTheOtherSeatAndFreezes) {
    struct Case {
        Vector2 velocity;
        int scorer;
    };
    for (const Case c : {Case{{8.0f, 0.0f}, 1}, Case{{-8.0f, 0.0f}, 0}}) {
        R r = Started();
        // A height of 0.2 lies within the goal mouth, and 120 steps at 8 a second give far more
        // distance than the puck needs to reach it.
        Send(r, {0.0f, 0.2f}, c.velocity);
        r.MutableMallet(0).pos = {5.0f, 2.5f};
        r.MutableMallet(1).pos = {-5.0f, 2.5f};
        int goals = 0;
        for (int i = 0; i < 120; ++i) {
            r.FixedStep();
            for (const R::Event& e : r.Events()) {
                if (e.kind != R::EventKind::Goal) continue;
                ++goals;
                EXPECT_EQ(e.seat, c.scorer);
            }
            // Events stay in the list until cleared, so without this the same goal would be
            // counted again on the next step.
            r.ClearEvents();
        }
        EXPECT_EQ(goals, 1) << "the frozen puck keeps the flag, so it counts once";
        EXPECT_TRUE(r.GetPuck().frozen);
        EXPECT_FALSE(r.Playing());
        EXPECT_EQ(r.Goals(c.scorer), 1);
        // Served on the scorer's half.
        r.ResetPos(c.scorer);
        EXPECT_EQ(r.GetPuck().pos, R::kServe[static_cast<size_t>(c.scorer)]);
        EXPECT_EQ(r.MalletOf(0).pos, R::kHome[0]);
        // ResetPos frees the puck, but play was stopped by the goal. To go on, the other tests
        // follow it with SetPlaying(true).
        EXPECT_FALSE(r.GetPuck().frozen);
    }
}

TEST(IceBallRules, TheEndWallBesideTheMouthSendsThePuckBack) {
    R r = Started();
    // At y 2 the puck passes beside the mouth and meets the wall, and the mallet waits at y -2.5,
    // out of its way.
    Send(r, {4.0f, 2.0f}, {10.0f, 0.0f});
    r.MutableMallet(0).pos = {5.0f, -2.5f};
    bool wall = false;
    for (int i = 0; i < 30; ++i) {
        r.FixedStep();
        // A hit with seat -1 is a wall; a mallet's hit carries its seat. The flag stays set once
        // true, because the events are cleared each step.
        for (const R::Event& e : r.Events()) wall = wall || (e.kind == R::EventKind::Hit && e.seat == -1);
        r.ClearEvents();
    }
    EXPECT_TRUE(wall);
    EXPECT_LT(r.GetPuck().velocity.x, 0.0f);
    EXPECT_EQ(r.Goals(1), 0);
}

TEST(IceBallRules, TheThirdGoalWinsOnceAndLaterGoalsDoNotCount) {
    R r = Started();
    int won = 0;
    // Two rounds more than the three goals that win. Both must leave the score at kGoalsToWin and
    // report no second Won.
    for (int goal = 0; goal < 5; ++goal) {
        r.ResetPos(0);
        // Each goal turns play off, so it is switched on again here. After the win this call has
        // no effect.
        r.SetPlaying(true);
        Send(r, {-2.0f, 0.0f}, {-9.0f, 0.0f});
        r.MutableMallet(1).pos = {-5.0f, 2.5f};
        for (int i = 0; i < 90; ++i) {
            r.FixedStep();
            for (const R::Event& e : r.Events()) won += e.kind == R::EventKind::Won ? 1 : 0;
            r.ClearEvents();
        }
    }
    EXPECT_EQ(won, 1);
    EXPECT_EQ(r.Winner(), 0);
    EXPECT_EQ(r.Goals(0), R::kGoalsToWin);
    r.SetPlaying(true);
    EXPECT_FALSE(r.Playing()) << "no play after the end";
}

TEST(IceBallRules, TheFirstServeFallsOnEitherHalf) {
    std::set<float> sides;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        R r;
        r.Start(seed, {R::Driver::Person, R::Driver::Person});
        sides.insert(r.GetPuck().pos.x);
        // The side depends on the seed but the distance doesn't: x is 3 or -3. Both fit a float
        // exactly, so they can be compared and kept in a set without a margin.
        EXPECT_EQ(std::fabs(r.GetPuck().pos.x), 3.0f);
    }
    EXPECT_EQ(sides.size(), 2u);
}

TEST(IceBallRules, AComputerMalletChasesForTwentyStepsAndFallsBackForEleven) {
    R r = Started(5, R::Driver::Computer);
    r.MutablePuck().pos = {-3.0f, 2.0f};  // deep in red's half, still
    r.MutablePuck().frozen = true;         // held so the mallet's pushes do not move it
    r.MutableMallet(1).pos = {-5.0f, -2.0f};
    // Two full cycles of 20 and 11 steps, 62 in all, so the change from falling back to chasing is
    // covered as well.
    for (int step = 1; step <= 2 * (R::kChaseSteps + R::kRetreatSteps); ++step) {
        r.FixedStep();
        const R::Mallet& m = r.MalletOf(1);
        // Turns the step into a place in the cycle counted from 1: step 20 is the last chase, 21
        // the first retreat, and 32 starts again at 1.
        const int phase = (step - 1) % (R::kChaseSteps + R::kRetreatSteps) + 1;
        if (phase <= R::kChaseSteps) {
            EXPECT_GT(Vector2::Dot(m.velocity, r.GetPuck().pos - m.pos), 0.0f) << "chases at step " << step;
        } else {
            // The guard point lies 1 in front of the home position, towards the centre.
            const Vector2 guard = R::kHome[1] + Vector2{1.0f, 0.0f};
            // Zero is allowed here, unlike in the chase, because the mallet may already have
            // reached the guard point and stopped.
            EXPECT_GE(Vector2::Dot(m.velocity, guard - m.pos), 0.0f) << "falls back at step " << step;
        }
    }
    EXPECT_EQ(r.MalletOf(1).tempTimer, 0);
    // On the other half it only follows the puck's height from its guard line.
    r.MutablePuck().pos = {3.0f, 1.0f};
    // Called directly, with no step in between, so the result can be checked against the mallet's
    // present position. Each axis gives a tenth of the gap: to the puck's height, and to the guard
    // line at x -3.4.
    const Vector2 v = r.AiSteer(1);
    EXPECT_NEAR(v.y, (1.0f - r.MalletOf(1).pos.y) * 0.1f, 1e-5f);
    EXPECT_NEAR(v.x, (-3.4f - r.MalletOf(1).pos.x) * 0.1f, 1e-5f);
    r.SetPlaying(false);
    EXPECT_EQ(r.AiSteer(1), Vector2{});
}

TEST(IceBallRules, TwoComputerMalletsPlayToAWinnerAndTheSameSeedPlaysTheSame) {
    // Builds its own rules on each call, so two plays of one seed share no state and must match
    // through the seed alone.
    auto play = [](std::uint32_t seed) {
        R r;
        r.Start(seed, {R::Driver::Computer, R::Driver::Computer});
        r.SetPlaying(true);
        int frozenFor = 0;
        for (int step = 0; step < 60 * 60 * 5 && !r.Ended(); ++step) {
            r.FixedStep();
            r.ClearEvents();
            // The manager serves a second after a goal.
            frozenFor = r.GetPuck().frozen ? frozenFor + 1 : 0;
            // Sixty steps after the goal is one second. The serve frees the puck and the count
            // goes back to zero, so this runs once for each goal.
            if (frozenFor == 60) {
                // A puck in the other seat's goal means this seat scored, so the serve falls on
                // its half.
                for (int seat = 0; seat < 2; ++seat)
                    if (r.InGoal(1 - seat)) r.ResetPos(seat);
                r.SetPlaying(true);
            }
        }
        // The hash goes with the winner, since two different matches could easily have the same
        // winner.
        return std::make_pair(r.Winner(), r.Hash());
    };
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        const auto first = play(seed);
        EXPECT_GE(first.first, 0) << "a winner within five minutes";
        EXPECT_EQ(play(seed), first);
    }
}

}  // namespace
}  // namespace QV::Main::testing
