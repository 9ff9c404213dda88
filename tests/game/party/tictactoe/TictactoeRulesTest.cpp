// Tic-tac-toe rules: tap bands, the line test's order and placement, and the computer's choices by level.
#include "game/party/tictactoe/TictactoeRules.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace QV::Main {
namespace {

using M = TictacMark;

// Marks go down through Place alone, with no check of turn order or of equal numbers, so a board
// such as "xxx......" with no blue mark can be built. The loop reads rows[0] to rows[8], so the
// string must hold at least nine characters.
TictactoeRules BoardOf(const char* rows) {
    // Nine characters, row by row from the top: 'x' red, 'o' blue, '.' free.
    TictactoeRules board;
    for (int i = 0; i < 9; ++i) {
        // The index splits into row and column: i = 5 gives row 1, column 2, the right end of the
        // middle row.
        const TictacCell cell{i / 3, i % 3};
        if (rows[i] == 'x') board.Place(cell, M::Red);
        if (rows[i] == 'o') board.Place(cell, M::Blue);
    }
    return board;
}

struct TapCase {
    engine::Vector2 point;
    std::optional<TictacCell> cell;
};

TEST(TictactoeRulesTest, TapBandsPickCellsAndIgnoreGaps) {
    // The points sit close to the band edges. On x, 0.69 still picks a cell while 0.7 misses, and
    // -1.0 picks one while -0.99 misses; 2.3 is inside on y and 2.4 outside. World y grows
    // upwards, so (1.5, -1.9) is row 2.
    const TapCase cases[] = {
        {{1.5f, -1.9f}, TictacCell{2, 2}},   {{0, 0}, TictacCell{1, 1}},
        {{-1.69f, 1.69f}, TictacCell{0, 0}}, {{-1.0f, 2.3f}, TictacCell{0, 0}},
        {{1.69f, 0.69f}, TictacCell{1, 2}},  {{0.8f, 0}, std::nullopt},
        {{0, 0.8f}, std::nullopt},           {{0.7f, 0}, std::nullopt},
        {{0, -0.7f}, std::nullopt},          {{2.4f, 0}, std::nullopt},
        {{0, -2.4f}, std::nullopt},          {{-0.99f, 0}, std::nullopt},
    };
    for (const TapCase& c : cases) {
        EXPECT_EQ(TictactoeRules::CellAt(c.point), c.cell) << c.point.x << ", " << c.point.y;
    }
}

TEST(TictactoeRulesTest, CellCentresRunFromTheTopLeft) {
    EXPECT_FLOAT_EQ(TictactoeRules::CellCentre({0, 0}).x, -1.69f);
    EXPECT_FLOAT_EQ(TictactoeRules::CellCentre({0, 0}).y, 1.69f);
    EXPECT_FLOAT_EQ(TictactoeRules::CellCentre({2, 1}).x, 0.0f);
    EXPECT_FLOAT_EQ(TictactoeRules::CellCentre({2, 1}).y, -1.69f);
}

TEST(TictactoeRulesTest, PlaceRefusesTakenAndOutsideCells) {
    TictactoeRules board;
    // The order matters: blue must hold the centre before red's try can be refused as taken. The
    // count of 1 afterwards shows that none of the three refused moves left a mark.
    EXPECT_TRUE(board.Place({1, 1}, M::Blue));
    EXPECT_FALSE(board.Place({1, 1}, M::Red));
    EXPECT_FALSE(board.Place({3, 0}, M::Red));
    EXPECT_FALSE(board.Place({0, 0}, M::None));
    EXPECT_EQ(board.Count(), 1);
    board.Clear();
    EXPECT_EQ(board.Count(), 0);
}

// With found false the test stops after the has_value check, so the remaining fields of such a
// case are fillers and are not compared.
struct LineCase {
    const char* board;
    TictacCell move;
    bool found;
    bool red;
    float x, y, rotation;
    bool diagonal;
};

TEST(TictactoeRulesTest, LineTestOrderAndPlacement) {
    // Two steps of 1.69 between outer cell centres give 3.38, and 1.46 is added to that. A
    // straight line is 4.84 long; on a diagonal just the 3.38 is stretched by the root of two,
    // giving about 6.24.
    const float straight = 3.38f + 1.46f;
    const float diagonal = 3.38f * std::sqrt(2.0f) + 1.46f;
    const LineCase cases[] = {
        {"xxx......", {0, 1}, true, true, 0.0f, 1.69f, 0.0f, false},
        {"o..o..o..", {2, 0}, true, false, -1.69f, 0.0f, 90.0f, false},
        {"x...x...x", {1, 1}, true, true, 0.0f, 0.0f, -45.0f, true},
        {"..o.o.o..", {2, 0}, true, false, 0.0f, 0.0f, 45.0f, true},
        // A row and a column completed at once: the row scores.
        {"..x..xxxx", {2, 2}, true, true, 0.0f, -1.69f, 0.0f, false},
        // A diagonal and a row at once: the diagonal comes first.
        {"x...x.xxx", {2, 2}, true, true, 0.0f, 0.0f, -45.0f, true},
        {"xxo......", {0, 1}, false, false, 0, 0, 0, false},
        {"xox.o.xox", {2, 2}, false, false, 0, 0, 0, false},
    };
    for (const LineCase& c : cases) {
        // The move passed in is a cell already marked on the board. Position is the middle of the
        // line, so a top row lies at (0, 1.69) whichever of its cells was played.
        const std::optional<TictacLine> line = BoardOf(c.board).CheckFinishLine(c.move);
        ASSERT_EQ(line.has_value(), c.found) << c.board;
        if (!line) continue;
        EXPECT_EQ(line->red, c.red) << c.board;
        EXPECT_FLOAT_EQ(line->position.x, c.x) << c.board;
        EXPECT_FLOAT_EQ(line->position.y, c.y) << c.board;
        EXPECT_FLOAT_EQ(line->rotation, c.rotation) << c.board;
        EXPECT_FLOAT_EQ(line->length, c.diagonal ? diagonal : straight) << c.board;
    }
}

TEST(TictactoeRulesTest, CompletingCellsListEachCellOnceAndSkipBlockedLines) {
    // (0, 2) completes the top row and the right column for red: listed once, before the diagonal's (1, 1).
    EXPECT_EQ(BoardOf("xx...x..x").CompletingCells(M::Red), (std::vector<TictacCell>{{0, 2}, {1, 1}}));
    // Red has one mark in the right column and one on the diagonal here, so the top row is the one
    // line that lacks a single cell.
    EXPECT_EQ(BoardOf("xx...x.o.").CompletingCells(M::Red), (std::vector<TictacCell>{{0, 2}}));
    EXPECT_TRUE(BoardOf("xxo......").CompletingCells(M::Red).empty());
    EXPECT_EQ(BoardOf("o...o....").CompletingCells(M::Blue), (std::vector<TictacCell>{{2, 2}}));
}

TEST(TictactoeRulesTest, DifficultyByLevel) {
    // Levels 0, 1 and 2 have their own numbers; a level outside that range, above or below, gets
    // 100 like the hardest.
    EXPECT_EQ(TictactoeRules::DifficultNumFor(0), 70);
    EXPECT_EQ(TictactoeRules::DifficultNumFor(1), 90);
    EXPECT_EQ(TictactoeRules::DifficultNumFor(2), 100);
    EXPECT_EQ(TictactoeRules::DifficultNumFor(7), 100);
    EXPECT_EQ(TictactoeRules::DifficultNumFor(-1), 100);
}

TEST(TictactoeRulesTest, HardAlwaysWinsThenBlocks) {
    engine::RandomStream rng(3);
    for (int i = 0; i < 200; ++i) {
        // Both sides could finish here: red at (0, 2) and blue at (1, 2). The computer plays red,
        // so taking its own line must come before the block. With 100 the checks cannot fail by
        // chance, which the 200 rounds confirm.
        const auto win = BoardOf("xx.oo....").ChooseComputerMove(rng, 100);
        ASSERT_TRUE(win);
        EXPECT_EQ(win->reason, "AIWIN");
        EXPECT_EQ(win->cell, (TictacCell{0, 2}));
        const auto block = BoardOf("x...oo...").ChooseComputerMove(rng, 100);
        ASSERT_TRUE(block);
        EXPECT_EQ(block->reason, "PLAYERWIN");
        EXPECT_EQ(block->cell, (TictacCell{1, 0}));
    }
    EXPECT_EQ(BoardOf(".........").ChooseComputerMove(rng, 100)->reason, "RANDOM");
    // A full board leaves no cell to choose, so the result is empty and a caller must test it
    // before reading cell or reason.
    EXPECT_FALSE(BoardOf("xoxxoxoxo").ChooseComputerMove(rng, 100));
}

TEST(TictactoeRulesTest, EasyPassesEachCheckWithProbability71In101) {
    // Scripted draws: u maps to floor(u * 101); 70 passes, 71 fails.
    const float pass = 70.5f / 101.0f;
    const float fail = 71.5f / 101.0f;
    engine::RandomStream rng;
    rng.PushScripted(pass);
    // This second draw picks among the candidate cells. Each group must push exactly as many
    // values as the call uses: a 0.0 left over would pass the next call's win check and turn its
    // PLAYERWIN into AIWIN.
    rng.PushScripted(0.0f);
    EXPECT_EQ(BoardOf("xx.oo....").ChooseComputerMove(rng, 70)->reason, "AIWIN");
    rng.PushScripted(fail);
    rng.PushScripted(pass);
    rng.PushScripted(0.0f);
    EXPECT_EQ(BoardOf("xx.oo....").ChooseComputerMove(rng, 70)->reason, "PLAYERWIN");
    rng.PushScripted(fail);
    rng.PushScripted(fail);
    rng.PushScripted(0.0f);
    const auto random = BoardOf("xx.oo....").ChooseComputerMove(rng, 70);
    EXPECT_EQ(random->reason, "RANDOM");
    EXPECT_EQ(random->cell, (TictacCell{0, 2}));
    // The scripted queue is emptied so that the trials below draw from the seeded stream.
    rng.ClearScripted();

    // Seeded: the win check passes about 71 times in 101.
    rng.SetSeed(11);
    int wins = 0;
    constexpr int kTrials = 4000;
    // Blue has no line to block, so a failed win check ends in RANDOM, and even a random pick of
    // (0, 2) is not counted. About 0.703 is expected; over 4000 trials the standard error is near
    // 0.007, well inside the 0.03 allowed.
    for (int i = 0; i < kTrials; ++i) wins += BoardOf("xx.......").ChooseComputerMove(rng, 70)->reason == "AIWIN";
    EXPECT_NEAR(static_cast<double>(wins) / kTrials, 71.0 / 101.0, 0.03);
}

}  // namespace
}  // namespace QV::Main
