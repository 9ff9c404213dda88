/*
 * Checks the rules that decide who wins and how the other seats are ranked, both in a party and
 * outside one. Each test builds a RankContext around its own rank list, calls one rule and then
 * reads that list, because the rules append to the caller's vector. The finish-button rule returns
 * the winner and leaves recording it to the caller. Where a rule draws at random, the shared
 * random stream is seeded first and the checks accept any permitted draw.
 */
#include "game/core/frame/GameRankRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace {

using QV::Main::GameRankRules;
using QV::Main::RankContext;

// A four-seat party with no in-play predicate. The context works on the caller's list, so rank
// must outlive it. The positional values after rank are: in a party, with bots, mode, seat count,
// predicate.
RankContext Party(std::vector<int>& rank, bool bots, int mode) {
    return RankContext{rank, true, bots, mode, 4, {}};
}

// In modes 1 to 4 the mode is the number of people, and seats from that number up are the
// computer's: in mode 2, seat 1 is a person and seat 2 is not. Mode 20 has four people. IsAI takes
// the seat first, the reverse of the order in Case.
TEST(GameRankRulesTest, ComputerSeatsByMode) {
    struct Case {
        int mode;
        int seat;
        bool ai;
    };
    for (const Case& c : {Case{1, 0, false}, Case{1, 1, true}, Case{2, 1, false}, Case{2, 2, true},
                          Case{4, 3, false}, Case{20, 3, false}}) {
        EXPECT_EQ(GameRankRules::IsAI(c.seat, c.mode), c.ai) << c.mode << "/" << c.seat;
    }
}

TEST(GameRankRulesTest, WinnerIsRecordedOnlyInAPartyAndOnlyForCountedSeats) {
    std::vector<int> rank;
    RankContext outside{rank, false, false, 1, 4, {}};
    GameRankRules::RecordWinner(outside, 2);
    EXPECT_TRUE(rank.empty());
    // A party without bots in the ROBOT mode: a computer seat is not recorded, seat 0 is.
    RankContext party = Party(rank, false, 1);
    GameRankRules::RecordWinner(party, 2);
    EXPECT_TRUE(rank.empty());
    GameRankRules::RecordWinner(party, 0);
    // Recording the same seat twice must leave one entry, as a repeated seat would take up
    // another's place.
    GameRankRules::RecordWinner(party, 0);
    EXPECT_EQ(rank, std::vector<int>({0}));
}

// With seats 1 and 3 ranked, 0 and 2 are left. One is drawn as third and the other is returned as
// winner, so either outcome is right as long as the two differ.
TEST(GameRankRulesTest, FinishButtonInAPartyWithBotsRanksTheRestAndDeclaresTheLast) {
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::SetSeed(static_cast<uint32_t>(seed));
        std::vector<int> rank{1, 3};
        RankContext ctx = Party(rank, true, 2);
        const auto winner = GameRankRules::PlayerFinGameWinner(ctx, true);
        ASSERT_TRUE(winner.has_value());
        ASSERT_EQ(rank.size(), 3u);
        EXPECT_TRUE(rank[2] == 0 || rank[2] == 2);
        EXPECT_EQ(*winner, rank[2] == 0 ? 2 : 0);
        // The call does not add the winner itself; with it added, four distinct values show that
        // each seat appears once.
        rank.push_back(*winner);
        EXPECT_EQ(std::set<int>(rank.begin(), rank.end()).size(), 4u);
    }
}

TEST(GameRankRulesTest, FinishButtonWithThreeOrFourRankedPicksTheSeatStillInPlay) {
    // Mended: three ranked seats leave the one unranked seat, never seat 0 unchecked.
    std::vector<int> rank{0, 2, 1};
    RankContext ctx = Party(rank, true, 2);
    EXPECT_EQ(GameRankRules::PlayerFinGameWinner(ctx, true), 3);
    EXPECT_EQ(rank, std::vector<int>({0, 2, 1}));
    std::vector<int> full{3, 2, 0, 1};
    RankContext done = Party(full, true, 2);
    // With all four seats ranked nobody is left to pick, so the last entry, seat 1, is the winner.
    EXPECT_EQ(GameRankRules::PlayerFinGameWinner(done, true), 1);
}

// The draw runs from the first computer seat to seat 3: 1 to 3 in mode 1, and only 3 in mode 3.
TEST(GameRankRulesTest, FinishButtonOutsideAPartyDrawsAComputerSeat) {
    for (int mode = 1; mode <= 3; ++mode) {
        for (int seed = 1; seed <= 10; ++seed) {
            engine::Random::SetSeed(static_cast<uint32_t>(seed));
            std::vector<int> rank;
            RankContext ctx{rank, false, false, mode, 4, {}};
            const auto winner = GameRankRules::PlayerFinGameWinner(ctx, false);
            ASSERT_TRUE(winner.has_value());
            EXPECT_GE(*winner, mode);
            EXPECT_LE(*winner, 3);
        }
    }
}

TEST(GameRankRulesTest, FinishButtonWithoutComputerSeatsNeverDrawsFromAnEmptyRange) {
    // Mended: PLAYERFOUR and two against two have no computer seat; the winner is a seat still in play.
    for (int mode : {4, 20}) {
        std::vector<int> rank;
        RankContext ctx{rank, false, false, mode, 4, [](int seat) { return seat == 2; }};
        EXPECT_EQ(GameRankRules::PlayerFinGameWinner(ctx, false), 2) << mode;
        // When no seat is in play either, the answer is nullopt, so callers must check before
        // using the winner.
        RankContext none{rank, false, false, mode, 4, [](int) { return false; }};
        EXPECT_EQ(GameRankRules::PlayerFinGameWinner(none, false), std::nullopt) << mode;
    }
    // A computer seat that is out does not win.
    std::vector<int> rank;
    RankContext ctx{rank, false, false, 2, 4, [](int seat) { return seat != 2; }};
    EXPECT_EQ(GameRankRules::PlayerFinGameWinner(ctx, false), 3);
}

// The winner is passed in and left out; the rest go in from the lowest score up. Scores 5, 1, 3, 9
// with winner 3 give seats 1, 2, 0. In the all-zero row the given winner, seat 2, is skipped
// although nothing in the scores marks it.
TEST(GameRankRulesTest, ScoreRankOrdersByScoreWithTiesByLowerSeat) {
    struct Case {
        std::vector<int> scores;
        int winner;
        std::vector<int> rank;
    };
    const Case cases[] = {
        {{5, 1, 3, 9}, 3, {1, 2, 0}},
        // Ties: the lower seat first, whichever seat the tie starts at (mended).
        {{2, 2, 2, 9}, 3, {0, 1, 2}},
        {{9, 4, 4, 1}, 0, {3, 1, 2}},
        {{7, 3, 3, 3}, 0, {1, 2, 3}},
        {{0, 0, 0, 0}, 2, {0, 1, 3}},
    };
    for (const Case& c : cases) {
        std::vector<int> rank;
        RankContext ctx = Party(rank, true, 1);
        GameRankRules::ScoreRank(ctx, c.scores, c.winner);
        EXPECT_EQ(rank, c.rank) << c.scores[0] << c.scores[1] << c.scores[2] << c.scores[3];
    }
}

TEST(GameRankRulesTest, ScoreRankWithoutBotsSkipsComputerSeatsAndOutsideAPartyRecordsNothing) {
    std::vector<int> rank;
    RankContext ctx = Party(rank, false, 2);
    GameRankRules::ScoreRank(ctx, std::vector<int>{4, 1, 0, 2}, 0);
    EXPECT_EQ(rank, std::vector<int>({1}));
    std::vector<int> outside;
    // Bots are on here, so the empty list can only be due to not being in a party.
    RankContext none{outside, false, true, 1, 4, {}};
    GameRankRules::ScoreRank(none, std::vector<int>{4, 1, 0, 2}, 0);
    EXPECT_TRUE(outside.empty());
}

TEST(GameRankRulesTest, ScoreRankFillsUpToThreeFromTheUnscoredSeats) {
    engine::Random::SetSeed(7);
    // A two-seat score list in a four-seat party with bots: seat 1 ranks, then two of seats 2 and 3 fill.
    std::vector<int> rank;
    RankContext ctx = Party(rank, true, 2);
    GameRankRules::ScoreRank(ctx, std::vector<int>{6, 2}, 0);
    ASSERT_EQ(rank.size(), 3u);
    EXPECT_EQ(rank[0], 1);
    // Compared as a set because the order of the two filled seats is drawn; only the scored seat
    // has a fixed place.
    EXPECT_EQ(std::set<int>(rank.begin(), rank.end()), std::set<int>({1, 2, 3}));
    // A three-seat party with bots: the fourth seat plays no part and never fills.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        engine::Random::SetSeed(seed);
        std::vector<int> three;
        RankContext ctx3{three, true, true, 1, 3, {}};
        GameRankRules::ScoreRank(ctx3, std::vector<int>{6, 2}, 0);
        EXPECT_EQ(three, std::vector<int>({1, 2})) << seed;
    }
}

}  // namespace
