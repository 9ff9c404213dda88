// Tic-tac-toe through the frame: a scripted match with a known winner on the end form, the computer at each
// level against a scripted person, pause and continue, Again and Exit from inside the match, and a
// mid-match frame as PNG.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "framework/core/Constant.h"
#include "framework/core/QVNotification.h"
#include "framework/core/UIFormId.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/tictactoe/QVTictactoeGameForm_Russian.h"
#include "game/party/tictactoe/TictactoeGameMgr_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::Tictactoe);

class TictactoeGame : public ::testing::Test {
protected:
    TictactoeGameMgr_Russian& mgr = TictactoeGameMgr_Russian::Instance();

    void TapCell(GameFrameFixture& f, int row, int column) {
        f.StepUntil([&] { return !mgr.isChangingPlayer; }, 60);
        const engine::Vector2 at = TictactoeRules::CellCentre({row, column});
        f.TapWorld({at.x, at.y, 0.0f});
        f.Step(2);
    }
    QVTictactoeGameForm_Russian* Form(GameFrameFixture& f) {
        return f.FormLogic<QVTictactoeGameForm_Russian>(kForm);
    }
};

TEST_F(TictactoeGame, ScriptedMatchEndsWithTheFirstSideWinningOnTheEndForm) {
    GameFrameFixture f(7);
    testsupport::LogCapture log;
    const bool entered = f.EnterGame(QVGameType::TICTACTOE, QVPlayerType::PLAYER);
    ASSERT_TRUE(entered);
    const bool formOpen = f.StepUntil([&] { return f.IsOpen(kForm); }, 10);
    ASSERT_TRUE(formOpen);
    ASSERT_TRUE(f.SkipCountdown());
    f.Step(2);
    EXPECT_TRUE(GameRuningTimeData_Russian::Instance().IsGameRunning);
    const bool redFirst = mgr.CurrentIsRed();
    f.Step(30);
    ASSERT_NE(Form(f), nullptr);
    EXPECT_EQ(Form(f)->Player2Turn()->ActiveSelf(), redFirst);
    EXPECT_EQ(Form(f)->Player1Turn()->ActiveSelf(), !redFirst);
    // The first side takes the top row, the other the middle row.
    for (auto [r, c] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}) TapCell(f, r, c);
    EXPECT_EQ(Form(f)->Player1Score()->GetText(), redFirst ? "0" : "1");
    EXPECT_EQ(Form(f)->Player2Score()->GetText(), redFirst ? "1" : "0");
    EXPECT_FALSE(Form(f)->PauseButton()->Interactable()) << "the winning line disables pause";
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 120));
    EXPECT_EQ(f.EndWinner(), redFirst ? PlayerId::Player2 : PlayerId::Player1);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

// A full board without a line says so on both sides while it clears, then shows the side to play again; no
// one scores and the match goes on.
TEST_F(TictactoeGame, AFullBoardWithoutALineSaysItIsADraw) {
    GameFrameFixture f(7);
    testsupport::LogCapture log;
    ASSERT_TRUE(f.EnterGame(QVGameType::TICTACTOE, QVPlayerType::PLAYER));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kForm); }, 10));
    ASSERT_TRUE(f.SkipCountdown());
    f.Step(32);
    ASSERT_NE(Form(f), nullptr);
    EXPECT_FALSE(Form(f)->DrawShown());
    // X O X / X O O / O X X, the sides taking turns.
    for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {1, 2}, {2, 2}})
        TapCell(f, r, c);
    f.Step(2);
    EXPECT_TRUE(Form(f)->DrawShown());
    EXPECT_FALSE(Form(f)->Player1Turn()->ActiveSelf());
    EXPECT_FALSE(Form(f)->Player2Turn()->ActiveSelf());
    f.H().Seconds(TictactoeGameMgr_Russian::kDrawClearDelay + 0.5f);
    EXPECT_FALSE(Form(f)->DrawShown());
    EXPECT_NE(Form(f)->Player1Turn()->ActiveSelf(), Form(f)->Player2Turn()->ActiveSelf());
    EXPECT_EQ(Form(f)->Player1Score()->GetText(), "0");
    EXPECT_EQ(Form(f)->Player2Score()->GetText(), "0");
    EXPECT_FALSE(f.IsOpen(kEnd));
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(TictactoeGame, ComputerAtEachLevelBeatsOrOutlastsAScriptedPersonToTheEndForm) {
    for (QVAILevel level : {QVAILevel::Easy, QVAILevel::Normal, QVAILevel::Hard}) {
        SCOPED_TRACE(EnumText(level));
        GameFrameFixture f(31 + static_cast<int>(level));
        GameRuningTimeData_Russian::Instance().SetCurrentAILevel(level);
        ASSERT_TRUE(f.EnterGame(QVGameType::TICTACTOE, QVPlayerType::ROBOT));
        ASSERT_TRUE(f.SkipCountdown());
        f.Step(2);
        // The person plays the first free cell in row order whenever blue is to move.
        for (int frame = 0; frame < 60 * 120 && !f.IsOpen(kEnd); ++frame) {
            if (!mgr.CurrentIsRed() && !mgr.isChangingPlayer && mgr.canInteraction) {
                const std::vector<TictacCell> free = mgr.Rules().FreeCells();
                if (!free.empty()) {
                    const engine::Vector2 at = TictactoeRules::CellCentre(free.front());
                    f.TapWorld({at.x, at.y, 0.0f});
                }
            }
            f.Step();
        }
        ASSERT_TRUE(f.IsOpen(kEnd));
        EXPECT_EQ(mgr.difficultNum, TictactoeRules::DifficultNumFor(static_cast<int>(level)));
    }
}

TEST_F(TictactoeGame, PauseHoldsTheComputerAndContinueResumesIt) {
    GameFrameFixture f(3);
    ASSERT_TRUE(f.EnterGame(QVGameType::TICTACTOE, QVPlayerType::ROBOT));
    ASSERT_TRUE(f.SkipCountdown());
    f.Step(2);
    if (!mgr.CurrentIsRed()) TapCell(f, 1, 1);
    const int before = mgr.Rules().Count();
    ASSERT_TRUE(mgr.ComputerMovePending());
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::PAUSEGAME);
    f.H().Seconds(2.0f);
    EXPECT_EQ(mgr.Rules().Count(), before);
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::CONTINUEGAME);
    f.H().Seconds(0.7f);
    EXPECT_EQ(mgr.Rules().Count(), before + 1);
}

TEST_F(TictactoeGame, AgainStartsACleanBoardAndExitClosesTheForm) {
    GameFrameFixture f(3);
    testsupport::LogCapture log;
    ASSERT_TRUE(f.EnterGame(QVGameType::TICTACTOE, QVPlayerType::ROBOT));
    ASSERT_TRUE(f.SkipCountdown());
    f.Step(2);
    if (!mgr.CurrentIsRed()) TapCell(f, 1, 1);
    ASSERT_TRUE(mgr.ComputerMovePending());
    // Again within the computer's half second: nothing lands on the new board.
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(QVGameType::TICTACTOE)->Reset();
    f.H().Seconds(0.3f);
    EXPECT_EQ(mgr.Rules().Count(), 0);
    EXPECT_EQ(Form(f)->Player1Score()->GetText(), "0");
    EXPECT_TRUE(f.PlayCountdown());
    EXPECT_TRUE(GameRuningTimeData_Russian::Instance().IsGameRunning);
    // Exit: the main procedure shuts the game down and the form closes.
    main->GetGame(QVGameType::TICTACTOE)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_FALSE(mgr.ComputerMovePending());
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(TictactoeGame, MidMatchFrameAsPng) {
    GameFrameFixture f(5);
    testsupport::LogCapture log;
    ASSERT_TRUE(f.EnterGame(QVGameType::TICTACTOE, QVPlayerType::PLAYER));
    ASSERT_TRUE(f.SkipCountdown());
    f.Step(2);
    for (auto [r, c] : {std::pair{1, 1}, {0, 0}, {2, 0}, {0, 2}}) TapCell(f, r, c);
    f.Step(30);
    const std::string png = f.SavePng("tictactoe_midmatch");
    EXPECT_FALSE(png.empty());
    EXPECT_EQ(mgr.Rules().Count(), 4);
}

}  // namespace
}  // namespace QV::Main::testing
