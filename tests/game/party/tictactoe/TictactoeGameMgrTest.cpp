// Tic-tac-toe match flow on the fixed step: a scripted match with a known winner, refused taps, the draw's
// clear and hand-off, the computer at each level against a scripted person, and the match-bound delays.
#include "game/core/match/SeatRoster.h"
#include "game/party/tictactoe/TictactoeGameMgr_Russian.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/GameCoreTestSupport.h"

namespace QV::Main {
namespace {

using testing::GameCoreScope;

class TictactoeMatch : public ::testing::Test {
protected:
    TictactoeGameMgr_Russian& mgr = TictactoeGameMgr_Russian::Instance();
    GameCoreScope scope{"tictactoe"};

    void TearDown() override {
        mgr.GameOver();
        SeatRoster::SetAutoplay(false);
        mgr.Random().ClearScripted();
    }

    // Starts a match as "StartGame" and the countdown's end do; redFirst picks the first side.
    void Start(QVPlayerType mode, bool redFirst, QVAILevel level = QVAILevel::Hard) {
        GameRuningTimeData_Russian::Instance().SetCurrentAILevel(level);
        mgr.StartGame(mode);
        mgr.ShowBoard();
        GameRuningTimeData_Russian::Instance().IsGameRunning = true;
        mgr.Random().PushScripted(redFirst ? 0.0f : 0.9f);
        mgr.RandomStartPlayer();
    }
    void Settle() {
        for (int i = 0; i < 120 && mgr.isChangingPlayer; ++i) scope.headless.Frame();
    }
    // A person's tap on the cell once the turn change has been shown.
    void Tap(int row, int column) {
        Settle();
        mgr.CheckClickPos(TictactoeRules::CellCentre({row, column}));
    }
    void Seconds(float s) { scope.headless.Seconds(s); }
};

TEST_F(TictactoeMatch, ScriptedMatchBlueWinsTheTopRow) {
    Start(QVPlayerType::PLAYER, false);
    EXPECT_FALSE(mgr.CurrentIsRed());
    Tap(0, 0);
    Tap(1, 0);
    Tap(0, 1);
    Tap(1, 1);
    Tap(0, 2);
    EXPECT_EQ(mgr.BlueScore, 1);
    EXPECT_EQ(mgr.RedScore, 0);
    EXPECT_FALSE(mgr.canInteraction);
    // The line shows for 0.9 s before the end.
    Seconds(0.8f);
    EXPECT_FALSE(mgr.Winner);
    Seconds(0.2f);
    EXPECT_EQ(mgr.Winner, PlayerId::Player1);
    EXPECT_FALSE(GameRuningTimeData_Russian::Instance().IsGameRunning);
    // Taps after the win do nothing.
    Tap(2, 2);
    EXPECT_EQ(mgr.Rules().Count(), 5);
}

TEST_F(TictactoeMatch, RedWinsAColumn) {
    Start(QVPlayerType::PLAYER, true);
    for (auto [r, c] : {std::pair{0, 1}, {0, 0}, {1, 1}, {2, 2}, {2, 1}}) Tap(r, c);
    Seconds(1.0f);
    EXPECT_EQ(mgr.RedScore, 1);
    EXPECT_EQ(mgr.Winner, PlayerId::Player2);
}

TEST_F(TictactoeMatch, RefusedTaps) {
    Start(QVPlayerType::PLAYER, false);
    // During the colour change.
    mgr.CheckClickPos(TictactoeRules::CellCentre({1, 1}));
    EXPECT_EQ(mgr.Rules().Count(), 0);
    Tap(1, 1);
    EXPECT_EQ(mgr.Rules().Count(), 1);
    // A taken cell, and the gap beside the centre.
    Tap(1, 1);
    Settle();
    mgr.CheckClickPos({0.8f, 0.0f});
    mgr.CheckClickPos({0.0f, 0.8f});
    EXPECT_EQ(mgr.Rules().Count(), 1);
    EXPECT_TRUE(mgr.CurrentIsRed());
    // The bottom-right band.
    mgr.CheckClickPos({1.5f, -1.9f});
    EXPECT_EQ(mgr.Rules().At({2, 2}), TictacMark::Red);
}

TEST_F(TictactoeMatch, DrawClearsAfterOneSecondAndHandsTheTurnOn) {
    Start(QVPlayerType::PLAYER, false);
    // o x o / o x x / x o o: blue places the ninth.
    for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {1, 2}, {2, 2}})
        Tap(r, c);
    EXPECT_EQ(mgr.Rules().Count(), 9);
    EXPECT_EQ(mgr.pieceCount, 0);
    EXPECT_TRUE(mgr.CurrentIsRed()) << "red did not place the ninth";
    Seconds(0.9f);
    EXPECT_EQ(mgr.Rules().Count(), 9);
    Seconds(0.15f);
    EXPECT_EQ(mgr.Rules().Count(), 0);
    EXPECT_FALSE(mgr.canInteraction);
    Seconds(0.55f);
    EXPECT_TRUE(mgr.canInteraction);
    EXPECT_EQ(mgr.BlueScore, 0);
    EXPECT_EQ(mgr.RedScore, 0);
    Tap(1, 1);
    EXPECT_EQ(mgr.Rules().At({1, 1}), TictacMark::Red);
}

TEST_F(TictactoeMatch, AfterADrawClearsTheComputerPlaysHalfASecondLater) {
    Start(QVPlayerType::PLAYER, false);
    // o x o / o x x / x o o: blue places the ninth, so red moves after the clear.
    for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {1, 2}, {2, 2}})
        Tap(r, c);
    ASSERT_EQ(mgr.Rules().Count(), 9);
    // From here the computer plays every seat.
    SeatRoster::SetAutoplay(true);
    int frames = 0;
    while (frames < 120 && mgr.Rules().Count() != 0) {
        scope.headless.Frame();
        ++frames;
    }
    ASSERT_EQ(mgr.Rules().Count(), 0);
    int after = 0;
    while (after < 120 && mgr.Rules().Count() == 0) {
        scope.headless.Frame();
        ++after;
    }
    EXPECT_NEAR(after, 30, 1) << "frames from the clear to the computer's first piece";
    EXPECT_EQ(mgr.Rules().Count(), 1);
}

TEST_F(TictactoeMatch, ComputerTakesRedAndPersonsTapsOnItsTurnAreIgnored) {
    Start(QVPlayerType::ROBOT, true);
    EXPECT_TRUE(mgr.ComputerMovePending());
    mgr.CheckClickPos(TictactoeRules::CellCentre({0, 0}));
    Seconds(0.4f);
    EXPECT_EQ(mgr.Rules().Count(), 0);
    Seconds(0.15f);
    EXPECT_EQ(mgr.Rules().Count(), 1);
    EXPECT_EQ(mgr.UnselectedPieces.size(), 8u);
    EXPECT_EQ(mgr.SelectedPieces.size(), 1u);
    EXPECT_FALSE(mgr.CurrentIsRed());
}

// A person who plays a seeded random free cell; the match runs to its end at every level.
TEST_F(TictactoeMatch, ComputerAtEachLevelPlaysAMatchToItsEnd) {
    for (QVAILevel level : {QVAILevel::Easy, QVAILevel::Normal, QVAILevel::Hard}) {
        engine::Random::SetSeed(100 + static_cast<int>(level));
        Start(QVPlayerType::ROBOT, false, level);
        EXPECT_EQ(mgr.difficultNum, TictactoeRules::DifficultNumFor(static_cast<int>(level)));
        for (int frame = 0; frame < 60 * 120 && !mgr.Winner; ++frame) {
            if (!mgr.CurrentIsRed() && !mgr.isChangingPlayer && mgr.canInteraction) {
                const std::vector<TictacCell> free = mgr.Rules().FreeCells();
                if (!free.empty()) {
                    const TictacCell cell =
                        free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
                    mgr.CheckClickPos(TictactoeRules::CellCentre(cell));
                }
            }
            scope.headless.Frame();
        }
        ASSERT_TRUE(mgr.Winner) << "level " << static_cast<int>(level);
        EXPECT_EQ(*mgr.Winner == PlayerId::Player2, mgr.RedScore == 1);
    }
}

TEST_F(TictactoeMatch, HardComputerCompletesItsLineElseBlocks) {
    Start(QVPlayerType::ROBOT, false, QVAILevel::Hard);
    Tap(0, 0);
    Seconds(0.6f);  // the computer answers
    // Force a position: blue threatens the top row; red must block at (0, 1) or (0, 2) as needed.
    Tap(1, 0);
    Settle();
    Seconds(0.6f);
    const TictactoeRules& board = mgr.Rules();
    EXPECT_EQ(board.CompletingCells(TictacMark::Blue).size(), 0u) << "the computer blocked the person's line";
}

TEST_F(TictactoeMatch, ComputerMoveIsHeldWhilePausedAndResumedOnContinue) {
    Start(QVPlayerType::ROBOT, true);
    ASSERT_TRUE(mgr.ComputerMovePending());
    mgr.PauseMatch();
    Seconds(2.0f);
    EXPECT_EQ(mgr.Rules().Count(), 0) << "no move during the pause";
    mgr.ContinueMatch();
    Seconds(0.6f);
    EXPECT_EQ(mgr.Rules().Count(), 1);
}

TEST_F(TictactoeMatch, AgainWithinHalfASecondPlacesNothingOnTheNewBoard) {
    Start(QVPlayerType::ROBOT, true);
    Seconds(0.2f);
    mgr.ResetGame();
    EXPECT_FALSE(mgr.ComputerMovePending());
    Seconds(1.0f);
    EXPECT_EQ(mgr.Rules().Count(), 0);
    EXPECT_EQ(mgr.UnselectedPieces.size(), 9u);
}

TEST_F(TictactoeMatch, ShutdownKillsThePendingMove) {
    Start(QVPlayerType::ROBOT, true);
    mgr.GameOver();
    EXPECT_FALSE(mgr.ComputerMovePending());
    Seconds(1.0f);
    EXPECT_EQ(mgr.Rules().Count(), 0);
}

TEST_F(TictactoeMatch, AutoplayPlaysBothSidesToAWinner) {
    SeatRoster::SetAutoplay(true);
    for (uint32_t seed : {1u, 2u, 3u}) {
        engine::Random::SetSeed(seed);
        Start(QVPlayerType::PLAYER, seed % 2 == 0, QVAILevel::Easy);
        for (int frame = 0; frame < 60 * 120 && !mgr.Winner; ++frame) scope.headless.Frame();
        EXPECT_TRUE(mgr.Winner) << "seed " << seed;
    }
}

}  // namespace
}  // namespace QV::Main
