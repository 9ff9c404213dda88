// The fruit duel's rules without a scene: chances by level, the target's index draws, bomb losses, the winner
// and the shown score.
#include <gtest/gtest.h>

#include "game/arcade/fruitduel/CutFruitRules.h"

namespace QV::Main {
namespace {

// Checks the static rule functions of CutFruitRules against small tables and a seeded random
// stream. The table tests pass in one input per row and compare the result with the row's expected
// value. The index test feeds each draw back in as the index to avoid, so it checks a chain of
// draws and not single ones.
TEST(CutFruitRules, ChancesByAILevel) {
    struct Row {
        int level;
        float fruit;
        float unfruit;
    };
    // Levels 0 to 2 have their own pairs; 3 and -1 lie outside them and both expect 100 and 100.
    for (const Row& r : {Row{0, 0.4f, 0.5f}, Row{1, 0.96f, 0.9f}, Row{2, 0.7f, 0.3f}, Row{3, 100.0f, 100.0f},
                         Row{-1, 100.0f, 100.0f}}) {
        SCOPED_TRACE(r.level);
        const CutFruitAIChances c = CutFruitRules::ChancesFor(r.level);
        EXPECT_FLOAT_EQ(c.cutFruitPercent, r.fruit);
        EXPECT_FLOAT_EQ(c.cutUNFruitPercent, r.unfruit);
    }
}

TEST(CutFruitRules, RandomIndexNeverRepeatsTheLastOne) {
    engine::RandomStream random(99);
    for (int count : {2, 4}) {
        // -1 means nothing was drawn yet, so the first draw may be any index and is not compared.
        int last = -1;
        for (int i = 0; i < 500; ++i) {
            const int next = CutFruitRules::GetOneRandomIdx(count, last, random);
            ASSERT_GE(next, 0);
            ASSERT_LT(next, count);
            if (last != -1) {
                ASSERT_NE(next, last);
            }
            last = next;
        }
    }
    // Two non-fruits strictly alternate after the first.
    int last = CutFruitRules::GetOneRandomIdx(2, -1, random);
    for (int i = 0; i < 10; ++i) {
        const int next = CutFruitRules::GetOneRandomIdx(2, last, random);
        // With two entries the only index left is the other one: after 0 comes 1, after 1 comes 0.
        EXPECT_EQ(next, 1 - last);
        last = next;
    }
    // A one-entry list and an empty one cannot loop forever.
    EXPECT_EQ(CutFruitRules::GetOneRandomIdx(1, 0, random), 0);
    // An empty list has no valid index, so the answer is -1.
    EXPECT_EQ(CutFruitRules::GetOneRandomIdx(0, -1, random), -1);
}

TEST(CutFruitRules, BombScoreWinnerAndShownScore) {
    // A bomb costs one point, but a score of 0 stays 0.
    for (auto [before, after] : {std::pair{0, 0}, {1, 0}, {2, 1}, {5, 4}})
        EXPECT_EQ(CutFruitRules::AfterBomb(before), after);
    struct Row {
        int blue, red;
        std::optional<PlayerId> winner;
    };
    // Five points win, and 4:4 has no winner yet. At 5:5 Player1 wins.
    for (const Row& r : {Row{4, 4, std::nullopt}, Row{5, 0, PlayerId::Player1}, Row{0, 5, PlayerId::Player2},
                         Row{5, 5, PlayerId::Player1}, Row{6, 2, PlayerId::Player1}}) {
        EXPECT_EQ(CutFruitRules::Winner(r.blue, r.red), r.winner) << r.blue << ":" << r.red;
    }
    // The shown score is held between 0 and 15: -3 shows 0 and 16 shows 15.
    for (auto [score, shown] : {std::pair{-3, 0}, {0, 0}, {7, 7}, {15, 15}, {16, 15}, {99, 15}})
        EXPECT_EQ(CutFruitRules::ShownScore(score), shown);
}

}  // namespace
}  // namespace QV::Main
