// Ludo rules: paths, the walk back, captures, the shared-square layout, the weighted dice by a seeded count,
// the computer's choice, the movable pieces and the teams of each mode.
#include "game/party/ludo/LudoRules.h"

#include <map>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace QV::Main {
namespace {

using T = ChessTeam;

// The square a team's piece stands on after `steps` ring steps (1 = its take-off square).
int RingSquare(T team, int steps) {
    // Step 1 maps to the take-off square itself, hence the minus one, and the modulo carries the
    // walk past square 27. Blue takes off from 22, so its step 25 gives (22 + 25 - 1) % 28 = 18.
    // The formula holds for ring steps 1 to 27; home squares have their own numbers.
    return (LudoRules::Team(team).takeOff + steps - 1) % LudoRules::kRingSquares;
}

// One roll from a given step. The square is written out where the formula of RingSquare does not
// apply, as on home squares, or where the number itself documents the case. The marker is -2
// because -1 already means a piece still in its base.
struct PathCase {
    T team;
    int steps;
    int square;  // -2: the ring square for the steps
    int roll;
    std::vector<int> path;
};

TEST(LudoRulesTest, PathsByRoll) {
    // A piece has 30 steps: 27 on the ring, then 3 home squares. A roll that would pass step 30 is
    // cut there, so step 25 with a 6 gives five hops and not six. Each path leaves out the
    // starting square and lists the hops in walking order.
    const PathCase cases[] = {
        // Step 25 with a 6: steps 26 and 27 on the ring, then the three home squares (5 hops).
        {T::Blue, 25, -2, 6, {19, 20, 37, 38, 39}},
        // Step 29 (second home square) finishes with any roll in one hop.
        {T::Blue, 29, 38, 1, {39}},
        {T::Blue, 29, 38, 6, {39}},
        // Step 28 (first home square): one square with a 1, finished with 2 or more.
        {T::Red, 28, 31, 1, {32}},
        {T::Red, 28, 31, 4, {32, 33}},
        // Green wraps nowhere: from square 27 it turns home.
        {T::Green, 26, 26, 3, {27, 28, 29}},
        // Red turns home after square 6 and never stands on 7.
        {T::Red, 26, 5, 2, {6, 31}},
        // The ring wraps from 27 to 0.
        {T::Blue, 5, 26, 3, {27, 0, 1}},
        {T::Yellow, 1, 15, 4, {16, 17, 18, 19}},
    };
    for (const PathCase& c : cases) {
        LudoPieceState piece{c.team, c.steps, c.square == -2 ? RingSquare(c.team, c.steps) : c.square, false};
        EXPECT_EQ(LudoRules::GetChessPathByRoll(piece, c.roll), c.path)
            << static_cast<int>(c.team) << " step " << c.steps << " roll " << c.roll;
    }
}

TEST(LudoRulesTest, EveryTeamWalks27RingSquaresAndSkipsTheOneBeforeItsTakeOff) {
    for (T team : {T::Blue, T::Green, T::Red, T::Yellow}) {
        LudoPieceState piece{team, 1, *LudoRules::GetTaskOffDataByTeam(team), false};
        std::vector<int> visited{piece.curMapPosIndex};
        // Single steps from 1 up to the finish touch every square a team can stand on. The path
        // function does not move the piece, so the loop must update both the square and the step
        // number before it asks again.
        while (piece.stepNum < LudoRules::FinishStepNum) {
            const std::vector<int> path = LudoRules::GetChessPathByRoll(piece, 1);
            // Stops the test before path[0] is read from an empty path.
            ASSERT_EQ(path.size(), 1u);
            piece.curMapPosIndex = path[0];
            ++piece.stepNum;
            visited.push_back(path[0]);
        }
        // Index 0 holds step 1, so index 26 holds step 27, the last one on the ring.
        EXPECT_EQ(visited[26], LudoRules::Team(team).lastRingSquare);
        EXPECT_EQ(visited.back(), LudoRules::Team(team).home[2]);
        // Adding 27 modulo 28 is one square back without a negative operand: Red takes off from 8,
        // and (8 + 27) % 28 = 7.
        const int before = (LudoRules::Team(team).takeOff + 27) % 28;
        EXPECT_EQ(std::count(visited.begin(), visited.end(), before), 0) << static_cast<int>(team);
    }
    // Last is no playing team, so the lookup yields an empty result; the loop above may
    // dereference it because its four teams are real ones.
    EXPECT_FALSE(LudoRules::GetTaskOffDataByTeam(T::Last));
}

TEST(LudoRulesTest, BackToStartWalksEveryStepBackwardsToTheTakeOffSquare) {
    const LudoPieceState piece{T::Blue, 20, RingSquare(T::Blue, 20), false};
    const std::vector<int> back = LudoRules::GetChessBackToStartPath(piece);
    // The way back includes both ends, the current square and the take-off square, so 20 steps
    // give 20 entries and not 19. Blue's step 20 is square 13, which puts square 0 at index 13.
    ASSERT_EQ(back.size(), 20u);
    EXPECT_EQ(back.front(), piece.curMapPosIndex);
    EXPECT_EQ(back.back(), 22);
    EXPECT_EQ(back[13], 0);
    EXPECT_EQ(back[14], 27) << "wraps from square 0 to 27";
}

// The captured values are indices into onSquare, not teams, so the order of the pieces on the
// square matters.
struct CaptureCase {
    T mover;
    bool star;
    std::vector<T> onSquare;
    std::vector<size_t> captured;
};

TEST(LudoRulesTest, CapturesTakeLoneOpponentsOffPlainSquares) {
    // Two pieces of one team protect each other, while two lone pieces of different teams do not:
    // Red and Green are both taken. The last case mixes them, so the Yellow pair stays and index
    // 2, the lone Red, goes. A star square protects even a lone piece, and the mover's own team is
    // left alone.
    const CaptureCase cases[] = {
        {T::Blue, false, {T::Red, T::Blue}, {0}},
        {T::Blue, false, {T::Red, T::Red, T::Blue}, {}},
        {T::Blue, true, {T::Red, T::Blue}, {}},
        {T::Blue, false, {T::Red, T::Green, T::Blue}, {0, 1}},
        {T::Blue, false, {T::Blue, T::Blue}, {}},
        {T::Green, false, {T::Yellow, T::Yellow, T::Red, T::Green}, {2}},
    };
    for (const CaptureCase& c : cases)
        EXPECT_EQ(LudoRules::Captures(c.mover, c.star, c.onSquare), c.captured);
}

// Expected place and size of piece k, counted from 0, among count pieces that share a square.
struct OverlapCase {
    int count, k;
    float x, y, scale;
};

TEST(LudoRulesTest, OverlapLayoutTable) {
    const float s2 = 0.88f * 0.841f;
    const float s9 = 0.66f * 0.841f;
    // From three pieces on, the cases fit rows of three, 0.2 apart, filled centre, left, right.
    // The first row starts at y 0 for up to 6 pieces, 0.1 for 7 to 9 and 0.2 from 10. With 9
    // pieces, k 4 is the left of the second row: x -0.15, y 0.1 - 0.2 = -0.1. Rows end at the
    // fourth, so with 16 pieces k 15 lands on k 9.
    const OverlapCase cases[] = {
        {1, 0, 0, 0, 1.0f},        {2, 0, -0.1f, 0, s2},     {2, 1, 0.1f, 0, s2},
        {3, 0, 0, 0, s9},          {3, 1, -0.15f, 0, s9},    {3, 2, 0.15f, 0, s9},
        {4, 3, 0, -0.2f, s9},      {6, 5, 0.15f, -0.2f, s9}, {7, 2, 0.15f, 0.1f, s9},
        {9, 4, -0.15f, -0.1f, s9}, {9, 6, 0, -0.3f, s9},     {10, 2, 0.15f, 0.2f, s9},
        {16, 8, 0.15f, -0.2f, s9}, {16, 9, 0, -0.4f, s9},    {16, 15, 0, -0.4f, s9},
    };
    for (const OverlapCase& c : cases) {
        const auto slot = LudoRules::OverlapSlot(c.count, c.k);
        ASSERT_TRUE(slot) << c.count << "/" << c.k;
        EXPECT_FLOAT_EQ(slot->offset.x, c.x) << c.count << "/" << c.k;
        EXPECT_FLOAT_EQ(slot->offset.y, c.y) << c.count << "/" << c.k;
        EXPECT_FLOAT_EQ(slot->scale, c.scale) << c.count << "/" << c.k;
    }
    // Counts outside 1 to 16 have no layout and give an empty slot.
    EXPECT_FALSE(LudoRules::OverlapSlot(17, 0));
    EXPECT_FALSE(LudoRules::OverlapSlot(0, 0));
}

// Seeded counts of 20000 rolls; each share within 0.015 of its expectation (over 5 standard deviations).
TEST(LudoRulesTest, WeightedDiceDistributions) {
    // When sixAlone is set, p is the chance of a 6 and the other five faces share the rest.
    // Otherwise p is shared by 4, 5 and 6, and the rest by 1, 2 and 3.
    struct Case {
        bool out;
        std::optional<QVAILevel> level;
        float p;
        bool sixAlone;
    };
    const Case cases[] = {
        {false, std::nullopt, 0.8f, true},      {true, std::nullopt, 0.7f, false},
        {false, QVAILevel::Easy, 0.35f, false}, {true, QVAILevel::Easy, 0.35f, false},
        {false, QVAILevel::Normal, 0.6f, true}, {true, QVAILevel::Normal, 0.6f, false},
        {false, QVAILevel::Hard, 0.8f, true},   {true, QVAILevel::Hard, 0.8f, false},
    };
    constexpr int kRolls = 20000;
    // One stream with a fixed seed runs through all cases, so the counts repeat from run to run;
    // adding or reordering cases changes the rolls of those that follow.
    engine::RandomStream rng(20);
    for (const Case& c : cases) {
        std::map<int, int> counts;
        for (int i = 0; i < kRolls; ++i) ++counts[LudoRules::GetRollNum(rng, c.out, c.level)];
        for (int face = 1; face <= 6; ++face) {
            // With p 0.8 on the six alone, each other face expects 0.2 / 5 = 0.04. With p 0.7 on
            // the high faces, each of them expects about 0.233 and each low face 0.1.
            double expected = 0.0;
            if (c.sixAlone)
                expected = face == 6 ? c.p : (1.0 - c.p) / 5.0;
            else
                expected = face >= 4 ? c.p / 3.0 : (1.0 - c.p) / 3.0;
            EXPECT_NEAR(static_cast<double>(counts[face]) / kRolls, expected, 0.015)
                << "face " << face << " p " << c.p << " out " << c.out;
        }
        // The lookups above have already put faces 1 to 6 into the map, so a larger size means
        // that a roll fell outside that range.
        EXPECT_EQ(counts.size(), 6u);
    }
}

TEST(LudoRulesTest, ComputerBringsOutANewPieceOnASixElseMovesItsFirst) {
    const std::vector<LudoPieceState> pieces{
        {T::Red, 5, 12, false}, {T::Red, 0, -1, false}, {T::Red, 0, -1, false}};
    // The result is an index into the list. A piece in its base has step 0 and square -1, and
    // index 1 is the first of the two.
    EXPECT_EQ(LudoRules::AiChoice(6, pieces), 1u);
    EXPECT_EQ(LudoRules::AiChoice(4, pieces), 0u);
    const std::vector<LudoPieceState> noneInBase{{T::Red, 5, 12, false}, {T::Red, 9, 16, false}};
    // A six with no piece left in the base falls back to the first piece; an empty list gives no
    // choice at all.
    EXPECT_EQ(LudoRules::AiChoice(6, noneInBase), 0u);
    EXPECT_FALSE(LudoRules::AiChoice(6, std::vector<LudoPieceState>{}));
}

TEST(LudoRulesTest, MovablePiecesForARoll) {
    const std::vector<LudoPieceState> team{
        {T::Blue, 3, 24, false}, {T::Blue, 0, -1, false}, {T::Blue, 30, 39, true}, {T::Blue, 0, -1, false}};
    // On a six the pieces in the base come first, then those on the ring, so the result is not in
    // index order. Index 2 has finished at step 30 and is never offered.
    EXPECT_EQ(LudoRules::MovablePieces(6, team), (std::vector<size_t>{1, 3, 0}));
    EXPECT_EQ(LudoRules::MovablePieces(2, team), (std::vector<size_t>{0}));
    // A default piece counts as being in its base, so without a six nothing can move.
    const std::vector<LudoPieceState> allInBase(4, LudoPieceState{});
    EXPECT_TRUE(LudoRules::MovablePieces(5, allInBase).empty());
}

TEST(LudoRulesTest, TeamsByModeAndModesOffered) {
    // Two players get Blue and Red, whose take-off squares 22 and 8 lie half a ring apart. Modes 1
    // and 2 give the same pair.
    EXPECT_EQ(LudoRules::TeamsForMode(1), (std::vector<T>{T::Blue, T::Red}));
    EXPECT_EQ(LudoRules::TeamsForMode(2), (std::vector<T>{T::Blue, T::Red}));
    EXPECT_EQ(LudoRules::TeamsForMode(3), (std::vector<T>{T::Blue, T::Green, T::Red}));
    EXPECT_EQ(LudoRules::TeamsForMode(4), (std::vector<T>{T::Blue, T::Green, T::Red, T::Yellow}));
    EXPECT_FALSE(LudoRules::ModeOffered(20)) << "two against two";
    EXPECT_FALSE(LudoRules::ModeOffered(0));
}

}  // namespace
}  // namespace QV::Main
