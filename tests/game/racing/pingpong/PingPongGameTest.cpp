// Ping-pong through the frame: a scripted match to three on the end form with nothing served behind it, the
// serve rotation carried over Again, a still paddle with no stored rate ending its point, the pads (red's off
// against the computer), computer paddles to the end, pause and continue, Exit mid-match, and a PNG.
#include <gtest/gtest.h>

#include <any>

#include "engine/ui/RectTransformUtility.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDictionaryData.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/racing/pingpong/PingPongEntities_Russian.h"
#include "game/racing/pingpong/PingPongForm_Russian.h"
#include "game/racing/pingpong/PingPongMgr_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::PingPongForm);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::PINGPONG;
using R = PingPongRules;

// Drives the match on two levels. Touches go through the form as a player's would, while points
// are set up by writing ball and paddle state through MutableRules and then stepping frames, so
// that the manager scores, serves and ends the match itself. Player 0 is blue and plays on the
// positive x side, player 1 is red and plays on the negative side.
class PingPongGame : public ::testing::Test {
protected:
    PingPongMgr_Russian& mgr = PingPongMgr_Russian::Instance();

    PingPongForm_Russian* Form(GameFrameFixture& f) { return f.FormLogic<PingPongForm_Russian>(kForm); }
    bool Start(GameFrameFixture& f, QVPlayerType mode) {
        if (!f.EnterGame(kType, mode)) return false;
        // The ball, the second paddle and the form must all be there before the countdown is
        // skipped, as the tests use them straight after Start.
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && mgr.Ball() != nullptr && mgr.Paddle(1) != nullptr; }, 40))
            return false;
        return f.SkipCountdown() && f.StepUntil([&] { return mgr.HaveStartGame(); }, 5);
    }
    // The ball struck by the server and sent off the far end unreturned: the server takes the point.
    void ServerScores() {
        R& r = mgr.MutableRules();
        const int s = r.Server();
        R::Ball& b = r.MutableBall();
        b.moving = true;
        b.hitter = s;
        // The ball is marked as struck by the server and as having touched the table, so when it
        // leaves, the point goes to the server and not to the receiver.
        b.touchTable = true;
        b.status = R::Status::Down;
        b.sizeScale = 0.91f;
        // Player 0's far end is on the negative side. The ball is put close to leaving there and
        // sent outward at 12, so no paddle can meet it first.
        b.pos = {s == 0 ? -7.5f : 7.5f, 0.0f};
        b.velocity = {s == 0 ? -12.0f : 12.0f, 0.0f};
    }
    static engine::Vector2 Pixel(engine::Vector2 world) {
        // The touch point is worked out from the world position through the main camera, so it
        // doesn't depend on the size of the screen.
        return engine::RectTransformUtility::WorldToScreenPoint(GameEntryBase::MainCamera(), {world.x, world.y, 0.0f});
    }
};

TEST_F(PingPongGame, AScriptedMatchEndsAtThreeAndNothingIsServedBehindTheEndForm) {
    GameFrameFixture f(41);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    int points = 0;
    // A match to three takes at most five points, 2 + 2 + 1, so the limit of 8 is reached only if
    // the end form fails to open.
    while (!f.IsOpen(kEnd) && points < 8) {
        const int server = mgr.Rules().Server();
        ServerScores();
        ASSERT_TRUE(f.StepUntil([&] { return mgr.Rules().Points() == points + 1; }, 30));
        ++points;
        EXPECT_EQ(mgr.Rules().Score(server) > 0, true);
        // After the deciding point there is no further serve to wait for.
        if (mgr.Rules().Ended()) break;
        const int served = mgr.BallsServed();
        // The half-second delay is checked from both sides: nothing after 0.4 s, then exactly one
        // more ball within the following 20 steps.
        f.H().Seconds(0.4f);
        EXPECT_EQ(mgr.BallsServed(), served) << "the next ball comes half a second later";
        ASSERT_TRUE(f.StepUntil([&] { return mgr.BallsServed() == served + 1; }, 20));
    }
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    const int winner = mgr.Rules().Winner();
    EXPECT_EQ(f.EndWinner(), static_cast<PlayerId>(winner + 1));
    EXPECT_EQ(mgr.Rules().Score(winner), R::kPointsToWin);
    // Gives the form time to write the new score before its text is read.
    f.Step(2);
    EXPECT_EQ((winner == 0 ? Form(f)->BlueScoreText() : Form(f)->RedScoreText())->GetText(), "3");
    const int served = mgr.BallsServed();
    const int server = mgr.Rules().Server();
    // Two seconds is four times the delay between serves, so a serve still pending from the last
    // point would show up here.
    f.H().Seconds(2.0f);
    EXPECT_EQ(mgr.BallsServed(), served) << "no serve after the end";
    EXPECT_EQ(mgr.Rules().Server(), server);
    EXPECT_FALSE(mgr.Rules().IsStart());
    EXPECT_EQ(f.OpenCount(kEnd), 1);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(PingPongGame, TheServeRotationCarriesOverAgain) {
    GameFrameFixture f(42);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    const int first = mgr.Rules().Server();
    ServerScores();
    // The second ball is awaited so that the first player's two serves are used up before Again.
    ASSERT_TRUE(f.StepUntil([&] { return mgr.BallsServed() == 2; }, 60));
    EXPECT_EQ(mgr.Rules().Server(), first) << "two serves each";
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    ASSERT_TRUE(f.StepUntil([&] { return mgr.Ball() != nullptr && mgr.Paddle(0) != nullptr; }, 30));
    // The rotation goes on counting across the restart, so the other player serves next, although
    // the scores are back to nothing.
    EXPECT_EQ(mgr.Rules().Server(), 1 - first) << "the third serve of the rotation, after Again";
    EXPECT_EQ(mgr.Rules().Score(0) + mgr.Rules().Score(1), 0);
    f.Step(2);
    EXPECT_EQ(Form(f)->BlueScoreText()->GetText(), "0");
    EXPECT_EQ(mgr.Rules().PaddleOf(0).pos, R::kPaddlePos[0]);
}

TEST_F(PingPongGame, AStillPaddleWithNoStoredRateStillEndsThePoint) {
    GameFrameFixture f(43);
    testsupport::LogCapture log;
    // The zero is stored before Start so that the match begins with it; the rules must then fall
    // back to their default rate.
    if (QVDictionaryData* store = QVDictionaryData::Instance()) store->SetValue(Constant::Setting::MaximumFPS, 0);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    EXPECT_EQ(mgr.Rules().Fps(), R::kDefaultFps);
    // The server's paddle put on the waiting ball and left still.
    R& r = mgr.MutableRules();
    const int s = r.Server();
    R::Paddle& p = r.MutablePaddle(s);
    // The paddle is set half a unit from the ball, towards its own end of the table.
    p.pos = r.GetBall().pos + engine::Vector2{s == 0 ? 0.5f : -0.5f, 0.0f};
    // Target, last position and curY are all brought to the same place, so the paddle has nowhere
    // to go and shows no movement from the change.
    p.target = p.pos;
    p.lastPos = p.pos;
    p.curY = p.pos.y;
    r.MutablePaddle(1 - s).pos.y = -7.0f;  // out of the ball's way
    // Contact with a motionless paddle must not leave the ball hanging: the point has to finish
    // within the wait.
    ASSERT_TRUE(f.StepUntil([&] { return mgr.Rules().Points() == 1; }, 60 * 5));
}

TEST_F(PingPongGame, EachPadMovesItsPaddleAndRedsPadIsOffAgainstTheComputer) {
    {
        // The inner block destroys this fixture before the next one is built, since both work on
        // the same manager instance.
        GameFrameFixture f(44);
        ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
        EXPECT_TRUE(Form(f)->Pad(1)->IsInteractable());
        // Two touches are held at once, one on each side, to show that neither pad takes the
        // other's.
        f.H().Down(0, Pixel({5.5f, 1.5f}));
        f.H().Down(1, Pixel({-5.5f, -1.0f}));
        f.Step(20);
        EXPECT_NEAR(mgr.Rules().PaddleOf(0).pos.y, 1.5f, 0.05f);
        EXPECT_NEAR(mgr.Rules().PaddleOf(1).pos.x, -5.5f, 0.05f);
        f.H().Up(0, Pixel({5.5f, 1.5f}));
        f.Step(2);
        // Letting go must clear the speed as well as the moving flag, or the paddle would still
        // count as moving while it stands still.
        EXPECT_EQ(mgr.Rules().PaddleOf(0).velocity, engine::Vector2{});
        EXPECT_FALSE(mgr.Rules().PaddleOf(0).isMoving);
        f.H().Up(1, Pixel({-5.5f, -1.0f}));
    }
    GameFrameFixture f(45);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    EXPECT_FALSE(Form(f)->Pad(1)->IsInteractable());
    EXPECT_TRUE(Form(f)->Pad(0)->IsInteractable());
}

TEST_F(PingPongGame, ComputerPaddlesPlayAWholeMatchToTheEndForm) {
    for (QVPlayerType mode : {QVPlayerType::ROBOT, QVPlayerType::PLAYER}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The mode is added to the seed, so the two matches run on different random streams.
        GameFrameFixture f(50 + static_cast<int>(mode));
        testsupport::LogCapture log;
        // Autoplay covers both seats, so even the mode for two people plays itself out.
        SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(Start(f, mode));
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 300));
        EXPECT_EQ(f.EndWinner(), static_cast<PlayerId>(mgr.Rules().Winner() + 1));
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(PingPongGame, PauseHoldsPlayAndExitMidMatchStopsIt) {
    GameFrameFixture f(46);
    testsupport::LogCapture log;
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    f.H().Seconds(1.0f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    // The count of rule steps is compared rather than the ball's position, because a ball waiting
    // to be served is still even when play isn't paused.
    const int steps = mgr.Rules().Steps();
    f.H().Seconds(1.0f);
    EXPECT_EQ(mgr.Rules().Steps(), steps);
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(0.5f);
    // The margin of 10 asks for play that really goes on, not a stray step or two.
    EXPECT_GT(mgr.Rules().Steps(), steps + 10);
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    // The match is stopped while points are still being played, so the checks below cover the
    // running flags, the form and the ball entity without an ordinary end having tidied them
    // first.
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(mgr.HaveStartGame());
    EXPECT_FALSE(GameRuningTimeData_Russian::Instance().IsGameRunning);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_EQ(mgr.Ball(), nullptr);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(PingPongGame, MidMatchFrameAsPng) {
    GameFrameFixture f(47);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    // Waits for a ball that is moving and drawn well above its normal size, so the picture catches
    // a rally and not the pause before a serve.
    ASSERT_TRUE(f.StepUntil([&] { return mgr.Rules().GetBall().moving && mgr.Rules().GetBall().sizeScale > 1.3f; },
                            60 * 20));
    EXPECT_FALSE(f.SavePng("pingpong_midmatch").empty());
}

}  // namespace
}  // namespace QV::Main::testing
