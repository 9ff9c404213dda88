// Ball-dodge goals rules without a scene: the paddles' track and presses, the computers' prediction, goals in
// both modes, walled goals, the ball demand, and the end that stops play.
#include "game/arcade/catchball/CatchBallRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace QV::Main {
namespace {

using R = CatchBallRules;
using engine::Vector2;
using D = R::Driver;

constexpr float kDt = 1.0f / 60.0f;
constexpr std::array<bool, 4> kAllRanked{true, true, true, true};

R Started(R::Mode mode, std::array<D, 4> drivers = {D::Person, D::Computer, D::Computer, D::Computer},
          std::array<bool, 4> ranked = kAllRanked, std::uint32_t seed = 3) {
    R r;
    r.Start(seed, mode, drivers, ranked);
    return r;
}

bool Has(const R& r, R::EventKind kind, int seat = -2) {
    for (const R::Event& e : r.Events())
        if (e.kind == kind && (seat == -2 || e.seat == seat)) return true;
    return false;
}

TEST(CatchBallRulesTest, APressStartsThePaddleAndEveryFurtherPressReversesIt) {
    R r = Started(R::Mode::Score, {D::Person, D::Person, D::Person, D::Person});
    r.Begin();
    r.Step(kDt);
    EXPECT_EQ(r.Paddles()[2].along, 0.0f) << "a paddle waits for its first press";
    r.ChangeMoveDir(2);
    for (int i = 0; i < 20; ++i) r.Step(kDt);
    const float first = r.Paddles()[2].along;
    EXPECT_NEAR(first, -1.0f, 1e-3f);
    r.ChangeMoveDir(2);
    for (int i = 0; i < 10; ++i) r.Step(kDt);
    EXPECT_NEAR(r.Paddles()[2].along, first + 0.5f, 1e-3f) << "the second press reverses";
}

TEST(CatchBallRulesTest, TheTrackEndStopsAPersonAndTurnsAComputerBackWhateverThePeopleCount) {
    struct Case {
        D driver;
        std::array<D, 4> drivers;
        float endMove;
    } cases[] = {
        {D::Person, {D::Person, D::Person, D::Person, D::Computer}, 0.0f},
        {D::Computer, {D::Person, D::Person, D::Computer, D::Computer}, -1.0f},  // two people
        {D::Computer, {D::Person, D::Computer, D::Computer, D::Computer}, -1.0f},
    };
    for (const Case& c : cases) {
        R r = Started(R::Mode::Lives, c.drivers);
        r.Begin();
        r.PaddleAt(2).along = 1.25f;
        r.PaddleAt(2).move = 1.0f;
        for (int i = 0; i < 5; ++i) r.Step(kDt);  // before the first ball is fired
        EXPECT_LE(r.Paddles()[2].along, R::kTrackEnd);
        EXPECT_EQ(r.Paddles()[2].move, c.endMove);
    }
}

TEST(CatchBallRulesTest, APredictionMovesThatComputerPaddleAndReversesTheOtherComputers) {
    R r = Started(R::Mode::Lives, {D::Person, D::Computer, D::Computer, D::Computer});
    r.PaddleAt(2).along = 0.5f;
    const float before1 = r.Paddles()[1].move, before3 = r.Paddles()[3].move;
    r.AIPlayerMove(2, {-1.0f, -3.1f});
    EXPECT_EQ(r.Paddles()[2].move, -1.0f) << "towards x = -1";
    EXPECT_NE(r.Paddles()[1].move, before1);
    EXPECT_NE(r.Paddles()[3].move, before3);
    EXPECT_EQ(r.Paddles()[0].move, 0.0f) << "a person's paddle is untouched";
    // Seat 3 and seat 1 are turned: their moves still head for the point along the track.
    r.AIPlayerMove(3, {1.0f, 3.1f});
    EXPECT_EQ(r.Paddles()[3].move, -1.0f) << "seat 3 faces the other way: -1 is towards +x";
    r.AIPlayerMove(1, {-3.1f, 1.0f});
    EXPECT_EQ(r.Paddles()[1].move, -1.0f) << "seat 1's right axis points down";
}

TEST(CatchBallRulesTest, PredictTable) {
    struct Case {
        Vector2 pos, velocity;
        int seat;
    } cases[] = {
        {{0, 0}, {4, 0}, 0},     // straight at seat 0's goal
        {{0, 0}, {0, 5}, 3},
        {{0, 0}, {-3, -3}, -1},  // into seat 2's corner: the wall beyond the opening
        {{0, 0}, {0, 0}, -1},
        {{2.5f, 0}, {-4, 0.5f}, 1},
    };
    for (const Case& c : cases) {
        R r = Started(R::Mode::Score);
        R::Ball b;
        b.pos = c.pos;
        b.velocity = c.velocity;
        Vector2 point;
        EXPECT_EQ(r.Predict(b, point), c.seat) << c.velocity.x << "," << c.velocity.y;
        if (c.seat >= 0) {
            EXPECT_NEAR(std::fabs(c.seat <= 1 ? point.x : point.y), R::kSide, 1e-4f);
        }
    }
}

TEST(CatchBallRulesTest, ScoreModeGoalTable) {
    struct Case {
        int seat, lastTouch;
        std::array<int, 4> before, after;
        bool stand;  // seat 3 is a stand-in
    } cases[] = {
        {0, -1, {0, 0, 0, 0}, {0, 0, 0, 0}, false},  // untouched: for nobody
        {0, 2, {0, 0, 1, 0}, {0, 0, 2, 0}, false},   // for the last toucher
        {1, 1, {0, 2, 0, 0}, {0, 1, 0, 0}, false},   // an own goal
        {1, 1, {0, 0, 0, 0}, {0, 0, 0, 0}, false},   // never below 0
    };
    for (const Case& c : cases) {
        R r = Started(R::Mode::Score);
        for (int seat = 0; seat < 4; ++seat) r.PaddleAt(seat).score = c.before[seat];
        r.GoalScored(c.seat, c.lastTouch);
        for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(r.Paddles()[seat].score, c.after[seat]) << seat;
        EXPECT_FALSE(r.Ended());
    }
    // The fifth point wins; afterwards goals change nothing.
    R r = Started(R::Mode::Score);
    r.PaddleAt(3).score = 4;
    r.GoalScored(0, 3);
    EXPECT_EQ(r.Winner(), 3);
    EXPECT_TRUE(Has(r, R::EventKind::Won, 3));
    r.GoalScored(1, 2);
    EXPECT_EQ(r.Paddles()[2].score, 0);
    EXPECT_EQ(r.Winner(), 3);
}

TEST(CatchBallRulesTest, AStandInsTouchCreditsNobodyAndItNeverWins) {
    R r = Started(R::Mode::Score, {D::Person, D::Person, D::Computer, D::Computer}, {true, true, false, false});
    r.Begin();
    // A ball struck by stand-in seat 2's paddle.
    R::Ball& ball = r.Fire(2);
    ball.pos = r.Paddles()[2].Position() + Vector2{0.0f, 0.25f};
    ball.velocity = {0.0f, -4.0f};
    r.Step(kDt);
    EXPECT_EQ(ball.lastTouch, -1);
    r.PaddleAt(2).score = 9;
    r.GoalScored(0, 1);
    EXPECT_NE(r.Winner(), 2);
    EXPECT_EQ(r.Standings(), (std::vector<int>{1, 0}));
}

TEST(CatchBallRulesTest, LivesModeWallsTheGoalOfASeatOutAndTheLastStandingWins) {
    R r = Started(R::Mode::Lives, {D::Computer, D::Computer, D::Computer, D::Computer});
    for (int i = 0; i < 4; ++i) r.GoalScored(1, -1);
    EXPECT_EQ(r.Paddles()[1].score, 1);
    EXPECT_FALSE(r.GoalWalled(1));
    r.GoalScored(1, -1);
    EXPECT_TRUE(Has(r, R::EventKind::PaddleOut, 1));
    EXPECT_TRUE(r.GoalWalled(1));
    EXPECT_FALSE(r.Paddles()[1].alive);
    for (int i = 0; i < 5; ++i) r.GoalScored(3, -1);
    for (int i = 0; i < 4; ++i) r.GoalScored(0, -1);
    EXPECT_FALSE(r.Ended());
    r.GoalScored(0, -1);
    EXPECT_EQ(r.Winner(), 2);
    EXPECT_EQ(r.OutOrder(), (std::vector<int>{1, 3, 0}));
    EXPECT_EQ(r.Standings(), (std::vector<int>{2, 0, 3, 1}));
    // Play stops: the winner cannot be put out afterwards.
    for (int i = 0; i < 5; ++i) r.GoalScored(2, -1);
    EXPECT_TRUE(r.Paddles()[2].alive);
    EXPECT_EQ(r.Paddles()[2].score, 5);
}

TEST(CatchBallRulesTest, AWalledGoalBouncesTheBallBack) {
    R r = Started(R::Mode::Lives, {D::Person, D::Person, D::Person, D::Person});
    r.Begin();
    for (int i = 0; i < 5; ++i) r.GoalScored(3, -1);
    ASSERT_TRUE(r.GoalWalled(3));
    R::Ball& ball = r.Fire(0);
    ball.pos = {0.3f, 2.0f};
    ball.velocity = {0.0f, 4.0f};
    bool goal = false;
    for (int i = 0; i < 40; ++i) {
        r.Step(kDt);
        goal |= Has(r, R::EventKind::Goal, 3);
    }
    EXPECT_LT(ball.velocity.y, 0.0f);
    EXPECT_FALSE(goal) << "no goal behind a wall";
}

TEST(CatchBallRulesTest, AGoalCountsTheBallOutAtOnceAndHidesItASecondLater) {
    R r = Started(R::Mode::Lives, {D::Person, D::Person, D::Person, D::Person});
    r.Begin();
    // Two balls into seat 0's goal within a second: both count.
    R::Ball& a = r.Fire(0);
    a.pos = {2.0f, 1.5f};
    a.velocity = {5.0f, 0.0f};
    R::Ball& b = r.Fire(3);
    b.pos = {2.0f, -1.5f};
    b.velocity = {4.0f, 0.0f};
    const int ida = a.id, idb = b.id;
    std::vector<int> goals, gone;
    int goalFrame = -1, goneFrame = -1;
    for (int frame = 0; frame < 120 && gone.size() < 2; ++frame) {
        const int count = r.BallCount();
        r.Step(kDt);
        for (const R::Event& e : r.Events()) {
            if (e.ball != ida && e.ball != idb) continue;
            if (e.kind == R::EventKind::Goal) {
                goals.push_back(e.ball);
                EXPECT_EQ(r.BallCount(), count - 1) << "counted out at once";
                if (goalFrame < 0) goalFrame = frame;
            }
            if (e.kind == R::EventKind::BallGone) {
                gone.push_back(e.ball);
                if (goneFrame < 0) goneFrame = frame;
            }
        }
    }
    EXPECT_EQ(goals, (std::vector<int>{ida, idb}));
    EXPECT_EQ(gone, (std::vector<int>{ida, idb}));
    EXPECT_NEAR(goneFrame - goalFrame, 60, 1);
    EXPECT_LE(r.Paddles()[0].score, 3);
}

TEST(CatchBallRulesTest, TheDemandRisesAtEightAndSixteenSecondsAndIsNeverPassed) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        R r = Started(R::Mode::Score, {D::Computer, D::Computer, D::Computer, D::Computer}, kAllRanked, seed);
        r.Begin();
        EXPECT_EQ(r.NeedBallCount(), 1);
        int most = 0;
        for (int i = 0; i < 60 * 40 && !r.Ended(); ++i) {
            r.Step(kDt);
            const float t = r.Elapsed();
            const int need = t < 8.0f - 1e-3f ? 1 : (t < 16.0f - 1e-3f ? 2 : 3);
            EXPECT_EQ(r.NeedBallCount(), need) << t;
            EXPECT_LE(r.BallCount() + r.PendingShots(), r.NeedBallCount()) << t;
            most = std::max(most, r.BallCount());
        }
        EXPECT_GE(most, 2);
    }
}

TEST(CatchBallRulesTest, OnePersonOutWithComputersLeftIsNoticedOnce) {
    R r = Started(R::Mode::Lives, {D::Person, D::Computer, D::Computer, D::Computer});
    for (int i = 0; i < 4; ++i) r.GoalScored(0, -1);
    EXPECT_FALSE(Has(r, R::EventKind::NoPersonLeft));
    r.GoalScored(0, -1);
    for (int i = 0; i < 5; ++i) r.GoalScored(1, -1);
    // Events of calls made outside a step stay listed until the next step.
    int notices = 0;
    for (const R::Event& e : r.Events()) notices += e.kind == R::EventKind::NoPersonLeft;
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(r.Ended()) << "two computers are left";
}

TEST(CatchBallRulesTest, ComputerPaddlesPlayBothModesToAnEnd) {
    for (R::Mode mode : {R::Mode::Score, R::Mode::Lives}) {
        R r = Started(mode, {D::Computer, D::Computer, D::Computer, D::Computer}, kAllRanked, 9);
        r.Begin();
        for (int i = 0; i < 60 * 300 && !r.Ended(); ++i) r.Step(kDt);
        EXPECT_TRUE(r.Ended()) << static_cast<int>(mode);
        // Nothing moves once it has ended.
        const std::uint64_t h = r.Hash();
        r.Step(kDt);
        EXPECT_EQ(r.Hash(), h);
    }
}

TEST(CatchBallRulesTest, SameSeedSameMatch) {
    auto run = [](std::uint32_t seed) {
        R r = Started(R::Mode::Lives, {D::Computer, D::Computer, D::Computer, D::Computer}, kAllRanked, seed);
        r.Begin();
        for (int i = 0; i < 60 * 20; ++i) r.Step(kDt);
        return r.Hash();
    };
    EXPECT_EQ(run(4), run(4));
    EXPECT_NE(run(4), run(5));
}

}  // namespace
}  // namespace QV::Main
