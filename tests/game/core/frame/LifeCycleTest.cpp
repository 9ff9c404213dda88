// The test game through the ten steps of the mini-game life cycle with the real procedures, hub, forms and
// timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/core/ColorUtils.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "framework/core/UIFormId.h"
#include "framework/ui/UIExtension.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/frame/forms/QVPartyGameEndForm_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/procedure/ProcedureMenu.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/game/core/frame/testgame/TapDuelGame_Russian.h"

namespace QV::Main::testing {
namespace {

using testgame::kTapDuelFormId;
using testgame::kTapDuelType;
using testgame::TapDuelGameMgr_Russian;
constexpr int kMenu = Constant::Notification::EID_PRO_MENU;
constexpr int kMain = Constant::Notification::EID_PRO_MAIN;
constexpr int kGame = Constant::Notification::EID_PRO_GAME;
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kCountDown = static_cast<int>(UIFormId::CountDown);

bool Contains(const std::vector<std::string>& list, const std::string& message) {
    return std::find(list.begin(), list.end(), message) != list.end();
}

// Index of the first message after position `from`, or -1.
int IndexOf(const std::vector<std::string>& list, const std::string& message, int from = 0) {
    for (int i = from; i < static_cast<int>(list.size()); ++i) {
        if (list[static_cast<size_t>(i)] == message) return i;
    }
    return -1;
}

// Plays until the end form's panel is usable (1.5 s entrance and four 0.3 s buttons).
QVEndForm_Russian* PlayToEndPanel(GameFrameFixture& f) {
    if (!f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 60)) return nullptr;
    f.H().Seconds(3.0f);
    return f.FormLogic<QVEndForm_Russian>(kEnd);
}

TEST(LifeCycleTest, TenStepsFromStartThroughAgainAndExitBackToTheMenu) {
    GameFrameFixture f;
    auto& state = GameRuningTimeData_Russian::Instance();
    SeatRoster::SetAutoplay(true);

    // 1-2. Choosing and entering: "StartGame" on 10000 changes to the main procedure, which initialises the
    // glue.
    ASSERT_TRUE(f.EnterGame(kTapDuelType, QVPlayerType::ROBOT, false));
    EXPECT_EQ(f.Messages(kMenu), std::vector<std::string>({"StartGame"}));
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->CurrentGame(), nullptr);
    EXPECT_EQ(main->CurrentGame()->GameType(), kTapDuelType);
    EXPECT_EQ(state.endGameState, EndGameState::None);
    EXPECT_TRUE(engine::Input::Current().MultiTouchEnabled());
    EXPECT_EQ(GameEntryBase::MainCamera()->transform().Position(), Constant::DftCamPos);

    // 3-4. Starting: "StartGame" with the mode on 10002 starts the manager, opens the countdown and the form.
    f.H().Seconds(0.5f);
    QVNotification::Push(nullptr, kGame, Constant::Notification::STARTGAME,
                         static_cast<int>(QVPlayerType::ROBOT));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kCountDown) && f.IsOpen(kTapDuelFormId); }, 5));
    auto& mgr = TapDuelGameMgr_Russian::Instance();
    EXPECT_EQ(mgr.GameMode(), QVPlayerType::ROBOT);
    EXPECT_FALSE(mgr.HaveStartGame());
    const std::any* countdownArg = f.OpenedWith(kCountDown);
    ASSERT_NE(countdownArg, nullptr);
    EXPECT_EQ(std::any_cast<CountdownOption>(*countdownArg), CountdownOption::WaitBannerFinish);
    EXPECT_EQ(GameEntryBase::MainCamera()->BackgroundColor(), ColorUtils::TryParseHtmlString("#3C086E"));

    // 5. Countdown: its clip runs, then "InitGameBeginState" and the in-game flags.
    EXPECT_FALSE(state.IsInGame());
    ASSERT_TRUE(f.PlayCountdown());
    EXPECT_TRUE(state.CanPlayPauseAds());
    f.Step();
    EXPECT_FALSE(f.IsOpen(kCountDown));
    // 6. Playing: the started flag runs InGame.
    EXPECT_TRUE(mgr.HaveStartGame());
    EXPECT_TRUE(state.IsGameRunning);
    const auto game = f.Messages(kGame);
    EXPECT_LT(IndexOf(game, "StartGame"), IndexOf(game, "InitGameBeginState"));

    // 7. Winning: the end form opens with the winner's PlayerId and the started flag clears.
    QVEndForm_Russian* end = PlayToEndPanel(f);
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(mgr.HaveStartGame());
    EXPECT_FALSE(state.IsGameRunning);
    const int winner = mgr.Score(0) >= testgame::kPointsToWin ? 0 : 1;
    EXPECT_EQ(end->WinID(), winner);
    EXPECT_EQ(f.EndWinner(), static_cast<PlayerId>(winner + 1));
    EXPECT_TRUE(Contains(f.Messages(kGame), "PLAYER1ADDSCROE") ||
                Contains(f.Messages(kGame), "PLAYER2ADDSCROE"));
    EXPECT_EQ(state.PlayGamesCount, 1);
    const int reward = end->CoinCount();
    EXPECT_GE(reward, 20);
    EXPECT_LE(reward, 80);

    // 9. Again: pays the reward once after the coin flight, then "restartGame" on 10001 and 10002 and the
    // countdown.
    f.ClearNotices();
    ASSERT_TRUE(f.TapChild(kEnd, "BtnBg/BtnAgain"));
    ASSERT_TRUE(f.TapChild(kEnd, "BtnBg/BtnExit"));  // a second button during the flight does nothing
    EXPECT_EQ(f.CoinsPaid(), reward);
    f.H().Seconds(2.0f);
    EXPECT_FALSE(f.IsOpen(kEnd));
    const auto restart = f.Messages(kMain);
    EXPECT_EQ(restart, std::vector<std::string>({"restartGame"}));
    EXPECT_TRUE(Contains(f.Messages(kGame), "restartGame"));
    EXPECT_TRUE(f.IsOpen(kCountDown));
    EXPECT_EQ(f.CurrentProcedure<ProcedureMain>(), main);
    EXPECT_EQ(state.EndAgainClickCount, 2);
    EXPECT_EQ(mgr.Score(0) + mgr.Score(1), 0);

    // Again plays to a second end form; 10. Exit pays once more and goes back to the menu.
    ASSERT_TRUE(f.PlayCountdown());
    end = PlayToEndPanel(f);
    ASSERT_NE(end, nullptr);
    const int second = end->CoinCount();
    const long long paidBefore = f.CoinsPaid();
    f.ClearNotices();
    ASSERT_TRUE(f.TapChild(kEnd, "BtnBg/BtnExit"));
    f.H().Seconds(2.0f);
    EXPECT_EQ(f.CoinsPaid() - paidBefore, second);
    EXPECT_EQ(f.Messages(kMain), std::vector<std::string>({"Procedure"}));
    EXPECT_TRUE(Contains(f.Messages(kGame), "Procedure"));
    EXPECT_NE(f.CurrentProcedure<ProcedureMenu>(), nullptr);
    EXPECT_FALSE(f.IsOpen(kTapDuelFormId));
    EXPECT_TRUE(f.IsOpen(static_cast<int>(UIFormId::GameSelectForm)));
    EXPECT_EQ(state.endGameState, EndGameState::FinishGame);
    EXPECT_FALSE(state.IsInGame());
    EXPECT_FALSE(state.CanPlayPauseAds());
    EXPECT_FALSE(engine::Input::Current().MultiTouchEnabled());
    EXPECT_FALSE(mgr.HaveStartGame());

    // The glue object has left channel 10002: a later "StartGame" there starts nothing.
    QVNotification::Push(nullptr, kGame, Constant::Notification::STARTGAME, 1);
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kCountDown));
}

TEST(LifeCycleTest, PauseHoldsComputerPlayAndContinueResumesIt) {
    GameFrameFixture f;
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(f.EnterGame(kTapDuelType, QVPlayerType::ROBOT));
    ASSERT_TRUE(f.SkipCountdown());
    f.Step(30);
    auto& mgr = TapDuelGameMgr_Russian::Instance();
    const int ticks = mgr.TicksPlayed();
    EXPECT_GT(ticks, 0);
    engine::Time::SetTimeScale(0.0f);
    QVNotification::Push(nullptr, kGame, Constant::Notification::PAUSEGAME);
    f.Step(60);
    EXPECT_EQ(mgr.TicksPlayed(), ticks);
    engine::Time::SetTimeScale(1.0f);
    QVNotification::Push(nullptr, kGame, Constant::Notification::CONTINUEGAME);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 60));
    EXPECT_GT(mgr.TicksPlayed(), ticks);
}

TEST(LifeCycleTest, ClosingTheCountdownEarlySendsNoStart) {
    GameFrameFixture f;
    ASSERT_TRUE(f.EnterGame(kTapDuelType, QVPlayerType::PLAYER));
    f.Step(10);
    UIExtension::CloseUIForm(f.UI(), kCountDown);
    f.H().Seconds(5.0f);
    EXPECT_FALSE(GameRuningTimeData_Russian::Instance().IsInGame());
    EXPECT_FALSE(Contains(f.Messages(kGame), "InitGameBeginState"));
}

TEST(LifeCycleTest, PeopleTapTheirHalvesToWin) {
    GameFrameFixture f;
    ASSERT_TRUE(f.EnterGame(kTapDuelType, QVPlayerType::PLAYER));
    ASSERT_TRUE(f.SkipCountdown());
    f.Step();
    auto& mgr = TapDuelGameMgr_Russian::Instance();
    ASSERT_TRUE(mgr.HaveStartGame());
    for (int i = 0; i < testgame::kPointsToWin; ++i) {
        ASSERT_TRUE(f.TapChild(kTapDuelFormId, "Center/BtnRed"));
        if (i < 2) {
            ASSERT_TRUE(f.TapChild(kTapDuelFormId, "Center/BtnBlue"));
        }
    }
    EXPECT_EQ(mgr.Score(1), testgame::kPointsToWin);
    EXPECT_EQ(mgr.Score(0), 2);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 5));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player2);
}

// The manager outlives the framework: a match cut off by the framework's end (quit, restart, a test's end)
// leaves the next framework's match to start afresh, its start run (music, the running flag, computer play).
TEST(LifeCycleTest, AMatchCutOffByTheFrameworksEndLeavesTheNextMatchToStartAfresh) {
    {
        GameFrameFixture f;
        SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(f.EnterGame(kTapDuelType, QVPlayerType::ROBOT));
        ASSERT_TRUE(f.SkipCountdown());
        ASSERT_TRUE(f.StepUntil([] { return TapDuelGameMgr_Russian::Instance().HaveStartGame(); }, 5));
    }
    GameFrameFixture f;
    SeatRoster::SetAutoplay(true);
    auto& mgr = TapDuelGameMgr_Russian::Instance();
    ASSERT_TRUE(f.EnterGame(kTapDuelType, QVPlayerType::ROBOT));
    EXPECT_FALSE(mgr.HaveStartGame()) << "the new match waits for its countdown";
    EXPECT_FALSE(GameRuningTimeData_Russian::Instance().IsGameRunning);
    ASSERT_TRUE(f.SkipCountdown());
    ASSERT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 5));
    EXPECT_TRUE(GameRuningTimeData_Russian::Instance().IsGameRunning) << "the match's start ran";
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 60));
}

TEST(LifeCycleTest, AGameNotBuiltSaysSoAndStaysInTheMenu) {
    GameFrameFixture f;
    std::optional<QVGameType> unbuilt = GameFrameFixture::AnUnbuiltGame();
    if (!unbuilt) {
        // Every game is built: with none registered, any game stands for one that is not.
        GameRegistry::Reset();
        unbuilt = QVGameType::SPEACEWAR;
    }
    QVNotification::Push(nullptr, kMenu, Constant::Notification::STARTGAME, *unbuilt);
    f.Step(3);
    EXPECT_NE(f.CurrentProcedure<ProcedureMenu>(), nullptr);
    const std::any* message = f.OpenedWith(static_cast<int>(UIFormId::MsgDialog));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(*message), GameRegistry::NotBuiltMessage());
    f.SavePng("LifeCycle_NotBuilt");
}

TEST(LifeCycleTest, AGameTypeOutsideTheRegistryGoesBackToTheMenu) {
    GameFrameFixture f;
    // TABLETENNIS has no entry: reaching the main procedure with it logs and returns to the menu.
    f.Procedures().Fsm()->SetData<int>(ProcedureMenu::GameTypeVariable,
                                       static_cast<int>(QVGameType::TABLETENNIS));
    ASSERT_TRUE(f.Procedures().Fsm()->ChangeState<ProcedureMain>());
    f.Step(2);
    EXPECT_NE(f.CurrentProcedure<ProcedureMenu>(), nullptr);
}

}  // namespace
}  // namespace QV::Main::testing
