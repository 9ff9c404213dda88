// Ping-pong rules: the serve rotation, strokes (push x the stored rate plus the finger, capped), the height
// and landings, points for the hitter or the other seat, no stroke before a bounce, the paddles' follow
// shares, the computer paddle, a zero step, and nothing served after the end.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "game/racing/pingpong/PingPongRules.h"

namespace QV::Main::testing {
namespace {

using R = PingPongRules;
using engine::Vector2;

// The drivers go in by seat as {blue, red}, so seat 0 is blue and seat 1 red although the
// parameters name red first: Started(9, Computer) hands seat 1 to the computer. The last Start
// argument is false, so the first server is drawn from the seed and not carried over.
R Started(std::uint32_t seed = 1, R::Driver red = R::Driver::Person, R::Driver blue = R::Driver::Person) {
    R r;
    r.Start(seed, {blue, red}, false);
    r.SetGaming(true);
    r.Serve();
    r.SetStart(true);
    return r;
}

// The seat's paddle brought onto the waiting ball, still; the stroke begins on the next step.
void StrikeStill(R& r, int seat) {
    // Seat 0 plays from the positive x end and seat 1 from the negative one, so the half unit puts
    // the paddle on the far side of the ball from the net. With pos, target and lastPos equal and
    // no velocity, the finger adds nothing and the stroke is the push alone.
    R::Paddle& p = r.MutablePaddle(seat);
    p.pos = r.GetBall().pos + Vector2{seat == 0 ? 0.5f : -0.5f, 0.0f};
    p.target = p.pos;
    p.lastPos = p.pos;
    p.velocity = {};
    // curY is set along with pos because the ball takes its height from the hitter; an old value
    // here would send it off line.
    p.curY = p.pos.y;
    r.FixedStep();
}

// Steps until the point is over; the seat that took it, or -1.
int PlayPoint(R& r, int maxSteps = 600) {
    for (int i = 0; i < maxSteps; ++i) {
        r.FixedStep();
        for (const R::Event& e : r.Events())
            if (e.kind == R::EventKind::PointOver) {
                // The seat is copied before the list is emptied, so the result does not hang on an
                // element that is being cleared.
                const int seat = e.seat;
                r.ClearEvents();
                return seat;
            }
        // Cleared after each step so that an event is seen once; a PointOver left behind would end
        // the next point at its first step.
        r.ClearEvents();
    }
    return -1;
}

TEST(PingPongRules, ServesGoTwoEachFromARandomFirstServerAndCarryOverARestart) {
    // Collects the first server of sixteen seeds. Both seats must turn up, which a fixed first
    // server would fail.
    std::set<int> firsts;
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        R r;
        r.Start(seed, {R::Driver::Person, R::Driver::Person}, false);
        std::vector<int> servers;
        for (int i = 0; i < 6; ++i) {
            r.Serve();
            servers.push_back(r.Server());
            EXPECT_EQ(r.GetBall().pos, R::kServePos[static_cast<size_t>(r.Server())]);
        }
        const int a = servers[0];
        // With a = 1 the six serves read 1, 1, 0, 0, 1, 1. The sixth closes a pair, so the next
        // serve belongs to the other seat, which is what the restart below relies on.
        EXPECT_EQ(servers, (std::vector<int>{a, a, 1 - a, 1 - a, a, a}));
        firsts.insert(a);
        // Again: the rotation goes on where it was.
        r.Start(seed + 100, {R::Driver::Person, R::Driver::Person}, true);
        r.Serve();
        // The restart got a different seed, so this answer can come only from the rotation kept by
        // the true argument.
        EXPECT_EQ(r.Server(), 1 - a);
        // Leaving and coming back draws afresh.
        r.Start(seed, {R::Driver::Person, R::Driver::Person}, false);
        // Nobody has served yet after a fresh start, and -1 says so; a caller must not use
        // Server() as an index before Serve().
        EXPECT_EQ(r.Server(), -1);
    }
    EXPECT_EQ(firsts.size(), 2u);
}

TEST(PingPongRules, AStillPaddleStrikesWithItsPushTimesTheStoredRateAndAMissingRatePlaysAsSixty) {
    struct Case {
        int stored;
        int used;
    };
    // Rates of zero and below fall back to 60, otherwise the push would be multiplied to nothing
    // or reversed. A stored 30 is honoured and gives half the speed of 60.
    for (const Case c : {Case{60, 60}, Case{30, 30}, Case{0, 60}, Case{-5, 60}}) {
        SCOPED_TRACE(c.stored);
        R r = Started(2);
        r.SetFps(c.stored);
        EXPECT_EQ(r.Fps(), c.used);
        const int server = r.Server();
        StrikeStill(r, server);
        r.MutablePaddle(1 - server).pos.y = -7.0f;  // out of the ball's way
        ASSERT_TRUE(r.GetBall().moving);
        EXPECT_EQ(r.GetBall().hitter, server);
        // kPush is picked by seat, so this checks the direction of the stroke as well as its size.
        EXPECT_NEAR(r.GetBall().velocity.x, R::kPush[static_cast<size_t>(server)] * static_cast<float>(c.used), 1e-3f);
        // The point always ends.
        EXPECT_GE(PlayPoint(r), 0);
    }
}

TEST(PingPongRules, AFastSwipeIsCappedAtFiftySeven) {
    R r = Started(3);
    const int s = r.Server();
    StrikeStill(r, s);
    // The same seed gives the same server, so r is the still stroke to compare with and r2 the
    // swiped one.
    R r2 = Started(3);
    R::Paddle& p = r2.MutablePaddle(s);
    p.pos = r2.GetBall().pos + Vector2{s == 0 ? 0.5f : -0.5f, 0.0f};
    p.target = p.pos;
    p.lastPos = p.pos;
    // Written straight into the paddle instead of moving a finger: 300 a second towards the net,
    // with some height, far more than the cap lets through.
    p.velocity = {s == 0 ? -300.0f : 300.0f, 80.0f};
    r2.MutablePaddle(s).isMoving = false;
    r2.FixedStep();
    ASSERT_TRUE(r2.GetBall().moving);
    const Vector2 v0{R::kPush[static_cast<size_t>(s)] * 60.0f, 0.0f};
    EXPECT_NEAR(r.GetBall().velocity.x, v0.x, 1e-3f);
    // The stroke is capped before its y is taken over by the hitter's height.
    EXPECT_GT(std::fabs(r2.GetBall().velocity.x), 42.0f);
    // Only x is compared with the cap. The capped vector also had a y part, so x alone normally
    // ends a little below kMaxStroke.
    EXPECT_LE(std::fabs(r2.GetBall().velocity.x), R::kMaxStroke + 1e-3f);
}

TEST(PingPongRules, PointsGoToTheHitterWhenNotReturnedAndToTheOtherSeatWhenTheStrokeMisses) {
    struct Case {
        const char* name;
        float paddleY;  // the ball follows the hitter's height
        bool expectHitter;
    };
    // Height 0 keeps the ball over the table, so it bounces and the hitter scores; height 6
    // carries it past the side, so it never bounces and the point goes across.
    for (const Case c : {Case{"bounces and is not returned", 0.0f, true}, Case{"misses the table", 6.0f, false}}) {
        SCOPED_TRACE(c.name);
        R r = Started(4);
        const int s = r.Server();
        StrikeStill(r, s);
        R::Paddle& hitter = r.MutablePaddle(s);
        // The hitter is moved after the stroke, and the flying ball follows it. Both pos.y and
        // curY must change, or the two heights would disagree.
        hitter.pos.y = c.paddleY;
        hitter.curY = c.paddleY;
        // The other paddle far off the ball's way.
        r.MutablePaddle(1 - s).pos = {R::kPaddlePos[static_cast<size_t>(1 - s)].x, -7.0f};
        bool bounced = false;
        int scorer = -1;
        for (int i = 0; i < 600 && scorer < 0; ++i) {
            r.FixedStep();
            for (const R::Event& e : r.Events()) {
                if (e.kind == R::EventKind::Bounce) bounced = true;
                if (e.kind == R::EventKind::PointOver) scorer = e.seat;
            }
            r.ClearEvents();
        }
        EXPECT_EQ(bounced, c.expectHitter);
        // If seat 1 hits, the returned-by-nobody case gives seat 1 the point and the missed table
        // gives it to seat 0.
        EXPECT_EQ(scorer, c.expectHitter ? s : 1 - s);
        EXPECT_EQ(r.Score(scorer), 1);
        // The end of a point switches start off by itself, so it has to be set again after the
        // next serve.
        EXPECT_FALSE(r.IsStart());
        EXPECT_TRUE(r.GetBall().touchGround);
    }
}

TEST(PingPongRules, APaddleTouchingTheBallBeforeItBouncesDoesNothing) {
    R r = Started(5);
    const int s = r.Server();
    StrikeStill(r, s);
    const Vector2 v = r.GetBall().velocity;
    // The other paddle put right on the flying ball before any bounce.
    R::Paddle& other = r.MutablePaddle(1 - s);
    // Aims at where the ball will be during the coming step, not where it is now, so the two
    // really overlap and only the missing bounce can stop the stroke.
    other.pos = r.GetBall().pos + r.GetBall().velocity * (R::kStep * R::kStrokeShare);
    r.FixedStep();
    EXPECT_EQ(r.GetBall().hitter, s);
    EXPECT_NEAR(r.GetBall().velocity.x, v.x, 1e-3f);
}

TEST(PingPongRules, AStrokeTowardsTheHittersOwnEndFallsOnItsOwnHalf) {
    R r = Started(6);
    const int s = r.Server();
    R::Paddle& p = r.MutablePaddle(s);
    // Swiped hard away from the net.
    p.pos = r.GetBall().pos + Vector2{s == 0 ? 0.5f : -0.5f, 0.0f};
    p.target = p.pos;
    p.lastPos = p.pos;
    p.velocity = {s == 0 ? 200.0f : -200.0f, 0.0f};
    r.FixedStep();
    ASSERT_TRUE(r.GetBall().moving);
    float nearest = 99.0f;
    // Ends at the first landing; touchGround also ends it when the ball comes down without a
    // bounce.
    for (int i = 0; i < 200 && !r.GetBall().touchGround; ++i) {
        r.FixedStep();
        const R::Ball& b = r.GetBall();
        nearest = std::min(nearest, std::fabs(b.pos.x));
        bool landed = false;
        for (const R::Event& e : r.Events()) landed = landed || e.kind == R::EventKind::Bounce;
        r.ClearEvents();
        if (landed) {
            // The factor turns both ends to positive: a landing at x = -3 by seat 1 counts as 3.
            EXPECT_GT(b.pos.x * (s == 0 ? 1.0f : -1.0f), 0.0f) << "on the hitter's half";
            break;
        }
    }
    EXPECT_GT(nearest, 0.0f) << "never crossed the net";
}

TEST(PingPongRules, PaddlesFollowAtTheirSharesAndAZeroStepMovesNothing) {
    struct Case {
        R::Driver blue;
        int seat;
        float share;
    };
    // In one step seat 1 covers the whole 2 units to its finger, while seat 0 covers 2 times
    // kPersonMove1.
    for (const Case c : {Case{R::Driver::Person, 0, R::kPersonMove1}, Case{R::Driver::Person, 1, 1.0f}}) {
        R r = Started(7, R::Driver::Person, c.blue);
        R::Paddle& p = r.MutablePaddle(c.seat);
        const Vector2 from = p.pos;
        const Vector2 to = from + Vector2{0.0f, 2.0f};
        r.SetTarget(c.seat, to);
        r.FixedStep();
        EXPECT_NEAR(r.PaddleOf(c.seat).pos.y, from.y + 2.0f * c.share, 1e-4f) << c.seat;
    }
    R r = Started(8);
    r.SetTarget(0, Vector2{6.5f, 1.0f});
    const Vector2 at = r.PaddleOf(0).pos;
    // A speed taken as distance over time would divide by zero here, so the velocity must stay
    // finite.
    r.FixedStep(0.0f);
    EXPECT_EQ(r.PaddleOf(0).pos, at);
    EXPECT_TRUE(std::isfinite(r.PaddleOf(0).velocity.x) && std::isfinite(r.PaddleOf(0).velocity.y));
    // A finger moving on gives the paddle a velocity; lifting it zeroes the stroke velocity, and touching
    // down again starts from zero smoothing.
    r.SetTarget(0, Vector2{6.5f, 2.0f});
    r.FixedStep();
    EXPECT_NE(r.PaddleOf(0).velocity, Vector2{});
    r.SetTarget(0, std::nullopt);
    EXPECT_EQ(r.PaddleOf(0).velocity, Vector2{});
    r.SetTarget(0, Vector2{6.5f, -2.0f});
    // The finger left at y = 2 and lands at -2. lastPos jumps with it, so the gap is not taken for
    // a four-unit swipe.
    EXPECT_EQ(r.PaddleOf(0).lastPos, (Vector2{6.5f, -2.0f}));
    // Nothing moves while play is off.
    r.SetGaming(false);
    // The finger is still down away from the paddle, so the paddle would move if play were on.
    const Vector2 still = r.PaddleOf(0).pos;
    r.FixedStep();
    EXPECT_EQ(r.PaddleOf(0).pos, still);
}

TEST(PingPongRules, TheComputerRestsAtItsEndServesItsBallAndOnlyTheBallClearsItsKickOff) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        R r;
        r.Start(seed, {R::Driver::Person, R::Driver::Computer}, false);
        r.SetGaming(true);
        r.Serve();
        // Serves come in pairs. If seat 0 opened, the first extra call is its second serve and the
        // next one is seat 1's.
        if (r.Server() != 1) {
            r.Serve();
            r.Serve();
        }
        ASSERT_EQ(r.Server(), 1);
        EXPECT_TRUE(r.AiKickOff(1));
        // Not before the start delay.
        r.FixedStep();
        // Gaming is on but start is not, so the computer must hold its place until SetStart.
        EXPECT_EQ(r.PaddleOf(1).pos, R::kPaddlePos[1]);
        r.SetStart(true);
        bool struck = false;
        for (int i = 0; i < 300 && !struck; ++i) {
            r.FixedStep();
            for (const R::Event& e : r.Events()) struck = struck || (e.kind == R::EventKind::Stroke && e.seat == 1);
            r.ClearEvents();
        }
        EXPECT_TRUE(struck) << seed;
        EXPECT_FALSE(r.AiKickOff(1));
    }
    R r = Started(9, R::Driver::Computer);
    r.MutableBall().pos = {6.0f, 3.0f};  // far from red's paddle
    for (int i = 0; i < 400; ++i) {
        r.FixedStep();
        EXPECT_LE(std::fabs(r.PaddleOf(1).target.y), R::kRestY);
        // While the kick-off flag is up the computer may leave its end to reach the ball, so the x
        // of its target is held to the rest line only once the flag is down.
        if (!r.AiKickOff(1)) {
            EXPECT_EQ(r.PaddleOf(1).target.x, R::kPaddlePos[1].x);
        }
    }
}

TEST(PingPongRules, TheThirdPointWinsAndNothingIsServedAfterTheEnd) {
    R r = Started(10);
    int won = 0;
    // The receiver is out of the way, so each server takes its own points. With two serves each,
    // the first server leads 2:0, it goes to 2:2, and the fifth point ends it 3:2.
    while (!r.Ended()) {
        const int s = r.Server();
        StrikeStill(r, s);
        r.MutablePaddle(1 - s).pos = {R::kPaddlePos[static_cast<size_t>(1 - s)].x, -7.0f};
        for (int i = 0; i < 600 && !r.GetBall().touchGround; ++i) {
            r.FixedStep();
            for (const R::Event& e : r.Events()) won += e.kind == R::EventKind::Won ? 1 : 0;
            r.ClearEvents();
        }
        if (!r.Ended()) r.Serve();
        r.SetStart(true);
    }
    EXPECT_EQ(won, 1);
    EXPECT_EQ(r.Score(r.Winner()), R::kPointsToWin);
    EXPECT_FALSE(r.Gaming());
    const int server = r.Server();
    // Serve() must return before touching either the rotation or this per-paddle count once there
    // is a winner.
    const int count = r.PaddleOf(server).count;
    r.Serve();
    EXPECT_EQ(r.Server(), server) << "the rotation does not move after the end";
    EXPECT_EQ(r.PaddleOf(server).count, count);
}

TEST(PingPongRules, TwoComputerPaddlesPlayToAWinnerAndTheSameSeedPlaysTheSame) {
    auto play = [](std::uint32_t seed) {
        R r;
        r.Start(seed, {R::Driver::Computer, R::Driver::Computer}, false);
        r.SetGaming(true);
        r.Serve();
        r.SetStart(true);
        // Stands in for the pause between points. The 30 is already lowered in the step that sets
        // it, so the serve comes 29 steps later; at 0 the counter rests until the next point.
        int wait = -1;
        // 18000 steps at most, five minutes at 60 a second, so a rally that never ends fails the
        // winner check instead of hanging.
        for (int step = 0; step < 60 * 60 * 5 && !r.Ended(); ++step) {
            r.FixedStep();
            for (const R::Event& e : r.Events())
                if (e.kind == R::EventKind::PointOver) wait = 30;
            r.ClearEvents();
            if (wait > 0 && --wait == 0) {
                r.Serve();
                r.SetStart(true);
            }
        }
        return std::make_pair(r.Winner(), r.Hash());
    };
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const auto first = play(seed);
        EXPECT_GE(first.first, 0);
        // The hash covers more than the winner, so a run that drifts apart but ends with the same
        // winner is still likely to be caught. Randomness from outside the seed would break this.
        EXPECT_EQ(play(seed), first);
    }
}

}  // namespace
}  // namespace QV::Main::testing
