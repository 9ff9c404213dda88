// Ball-dodge goals through the frame: lives mode to the last standing, score mode to five, stand-ins in a
// party of two, a person's button, the finish button once no person is left, computers at each level, pause
// and continue, Again and Exit, and a PNG.
#include <gtest/gtest.h>

#include <vector>

#include "appfw/datatable/DataTableComponent.h"
#include "engine/core/Time.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/Constant.h"
#include "framework/core/QVNotification.h"
#include "framework/core/UIFormId.h"
#include "game/arcade/catchball/CatchBallEntities_Russian.h"
#include "game/arcade/catchball/CatchBallGameMgr_Russian.h"
#include "game/arcade/catchball/QVCatchBallGameForm_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/procedure/ProcedureMain.h"
#include "framework/core/DataTableExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/MapMgr_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::CatchBall);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::CATCHBALL;
using R = CatchBallRules;

enum class Map { Lives = 0, Score = 1 };

class CatchBallGame : public ::testing::Test {
protected:
    CatchBallGameMgr_Russian& mgr = CatchBallGameMgr_Russian::Instance();

    QVCatchBallGameForm_Russian* Form(GameFrameFixture& f) { return f.FormLogic<QVCatchBallGameForm_Russian>(kForm); }
    bool Start(GameFrameFixture& f, QVPlayerType mode, Map map = Map::Lives) {
        if (!f.EnterGame(kType, mode, false)) return false;
        // The map rows, as the start-up loads them.
        appfw::DataTableComponent* tables = GameEntryBase::DataTable();
        DataTableExtension::LoadDataTable(*tables, "MapsInfo",
                                          AssetUtility::GetDataTableAsset("MapsInfo", QVLoadType::Text));
        tables->Update(0.0f, 0.0f);
        MapMgr_Russian& maps = MapMgr_Russian::Instance();
        maps.Init();
        if (!maps.SelectNowMap(static_cast<int>(kType), static_cast<int>(map))) return false;
        f.H().Seconds(0.5f);
        QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::STARTGAME,
                             static_cast<int>(mode));
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && mgr.Paddle(3) != nullptr && mgr.Scene() != nullptr; },
                         40)) {
            ADD_FAILURE() << "form open " << f.IsOpen(kForm) << ", paddles shown " << (mgr.Paddle(0) != nullptr);
            return false;
        }
        return f.SkipCountdown() && f.StepUntil([&] { return mgr.HaveStartGame(); }, 5);
    }
    // A goal against seat (one second after the ball went in) with the last touch.
    void Goal(int seat, int lastTouch = -1) { mgr.GoalScored(seat, lastTouch); }
    int Score(int seat) { return mgr.Rules().Paddles()[seat].score; }
};

TEST_F(CatchBallGame, LivesModeEndsWithTheLastPaddleStandingOnTheEndForm) {
    GameFrameFixture f(11);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    EXPECT_FALSE(mgr.ScoreMode());
    EXPECT_EQ(mgr.SceneEntityID(), CatchBallSceneEntityData_Russian::kLivesArena);
    f.Step(2);
    EXPECT_EQ(Form(f)->ScoreText(2)->GetText(), "5");
    for (int i = 0; i < 5; ++i) Goal(1);
    f.Step(3);
    EXPECT_TRUE(mgr.Scene()->WallShown(1)) << "a seat out has its goal walled";
    EXPECT_EQ(mgr.Paddle(1), nullptr) << "and its paddle gone";
    EXPECT_EQ(Form(f)->ScoreText(1)->GetText(), "0");
    for (int i = 0; i < 5; ++i) Goal(3);
    for (int i = 0; i < 4; ++i) Goal(0);
    f.Step(3);
    ASSERT_FALSE(f.IsOpen(kEnd));
    Goal(0);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 5));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player3);
    // Play stops at the end: balls stay where they are and no goal counts any more.
    std::vector<engine::Vector2> at;
    for (const R::Ball& b : mgr.Rules().Balls()) at.push_back(b.pos);
    f.H().Seconds(2.0f);
    for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(mgr.Rules().Balls()[i].pos, at[i]);
    Goal(2);
    EXPECT_TRUE(mgr.Rules().Paddles()[2].alive);
    EXPECT_EQ(f.OpenCount(kEnd), 1);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(CatchBallGame, ScoreModeIsWonByTheFirstToFivePoints) {
    GameFrameFixture f(12);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER, Map::Score));
    EXPECT_TRUE(mgr.ScoreMode());
    f.Step(2);
    EXPECT_EQ(Form(f)->ScoreText(0)->GetText(), "0");
    Goal(0, -1);  // untouched: nobody scores
    Goal(1, 1);   // an own goal at 0 stays 0
    for (int i = 0; i < 4; ++i) Goal(0, 2);
    f.Step(2);
    EXPECT_EQ(Score(2), 4);
    EXPECT_EQ(Form(f)->ScoreText(2)->GetText(), "4");
    ASSERT_FALSE(f.IsOpen(kEnd));
    Goal(3, 2);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 5));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player3);
}

TEST_F(CatchBallGame, APartyOfTwoFieldsTwoStandInsThatNeverRank) {
    GameFrameFixture f(9);
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 2;
        v.HumanPlayerNum = 2;
        v.PlayWithBot = true;
        return v;
    });
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    EXPECT_EQ(mgr.Seats(), 2);
    EXPECT_NE(mgr.Paddle(3), nullptr) << "four goals, four paddles";
    EXPECT_FALSE(Form(f)->ScoreText(2)->transform().Parent()->gameObject().ActiveSelf());
    // The stand-ins go out first: the match goes on between the two seats.
    for (int i = 0; i < 5; ++i) Goal(2);
    for (int i = 0; i < 5; ++i) Goal(3);
    f.Step(3);
    ASSERT_FALSE(f.IsOpen(kPartyEnd));
    for (int i = 0; i < 5; ++i) Goal(0);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 5));
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), (std::vector<int>{1, 0}));
}

TEST_F(CatchBallGame, APersonsButtonStartsAndReversesThePaddle) {
    GameFrameFixture f(3);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    f.Step(2);
    ASSERT_TRUE(Form(f)->Button(0)->gameObject().ActiveSelf());
    EXPECT_TRUE(Form(f)->Button(1)->gameObject().ActiveSelf());
    EXPECT_FALSE(Form(f)->Button(2)->gameObject().ActiveSelf()) << "computer paddles have no button";
    EXPECT_EQ(mgr.Rules().Paddles()[0].along, 0.0f);
    ASSERT_TRUE(f.TapChild(kForm, "BgImage/PlayerBtns/Btn1"));
    f.Step(20);
    const float first = mgr.Rules().Paddles()[0].along;
    EXPECT_NE(first, 0.0f);
    ASSERT_TRUE(f.TapChild(kForm, "BgImage/PlayerBtns/Btn1"));
    f.Step(10);
    EXPECT_LT(std::fabs(mgr.Rules().Paddles()[0].along), std::fabs(first)) << "the second press reverses";
}

TEST_F(CatchBallGame, WhenThePersonIsOutTheFinishButtonCrownsAComputerStillInPlay) {
    GameFrameFixture f(14);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    for (int i = 0; i < 5; ++i) Goal(2);  // a computer out first
    for (int i = 0; i < 5; ++i) Goal(0);  // then the person
    ASSERT_TRUE(f.StepUntil([&] { return Form(f)->FinGameButton()->gameObject().ActiveSelf(); }, 5));
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnFinGame"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 5));
    const int winner = static_cast<int>(f.EndWinner()) - 1;
    EXPECT_TRUE(winner == 1 || winner == 3) << winner;
}

TEST_F(CatchBallGame, ComputerPaddlesPlayAWholeMatchAtEachLevel) {
    for (QVAILevel level : {QVAILevel::Easy, QVAILevel::Normal, QVAILevel::Hard}) {
        SCOPED_TRACE(EnumText(level));
        GameFrameFixture f(70 + static_cast<int>(level));
        testsupport::LogCapture log;
        GameRuningTimeData_Russian::Instance().SetCurrentAILevel(level);
        SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(Start(f, QVPlayerType::ROBOT, level == QVAILevel::Normal ? Map::Score : Map::Lives));
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 300));
        EXPECT_EQ(f.EndWinner(), static_cast<PlayerId>(mgr.Rules().Winner() + 1));
        EXPECT_LE(mgr.Rules().BallCount(), 3);
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(CatchBallGame, PauseHoldsTheBallsAndContinueResumesThem) {
    GameFrameFixture f(4);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    f.H().Seconds(3.0f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    const float elapsed = mgr.Rules().Elapsed();
    f.H().Seconds(2.0f);
    EXPECT_EQ(mgr.Rules().Elapsed(), elapsed);
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(1.0f);
    EXPECT_GT(mgr.Rules().Elapsed(), elapsed + 0.5f);
}

TEST_F(CatchBallGame, AgainOpensEveryGoalAgainAndExitClosesTheForm) {
    GameFrameFixture f(6);
    testsupport::LogCapture log;
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    for (int i = 0; i < 5; ++i) Goal(1);
    f.H().Seconds(3.0f);
    ASSERT_TRUE(mgr.Scene()->WallShown(1));
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    ASSERT_TRUE(f.StepUntil([&] { return mgr.Paddle(1) != nullptr && mgr.Scene() != nullptr; }, 30));
    EXPECT_FALSE(mgr.Scene()->WallShown(1));
    EXPECT_EQ(Score(1), R::kLives);
    EXPECT_EQ(mgr.BallsShown(), 0);
    EXPECT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 10));
    f.H().Seconds(1.0f);
    EXPECT_GT(mgr.Rules().BallCount() + mgr.Rules().PendingShots(), 0) << "a ball is asked for again";
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_EQ(mgr.Paddle(0), nullptr);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(CatchBallGame, MidMatchFrameAsPng) {
    GameFrameFixture f(8);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR, Map::Score));
    f.H().Seconds(18.0f);
    EXPECT_FALSE(f.IsOpen(kEnd));
    EXPECT_FALSE(f.SavePng("catchball_midmatch").empty());
}

}  // namespace
}  // namespace QV::Main::testing
