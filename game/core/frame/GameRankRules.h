// The shared ending rules of the mini-game managers: who is a computer seat, how a party mini-match records
// its finishing order (worst first, winner last), who wins on the finish button and how scores rank the
// seats.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace QV::Main {

struct RankContext {
    // The finishing order, worst first.
    std::vector<int>& rank;
    // A party runs (its phase is not None): only then is anything recorded.
    bool inParty = false;
    // The party fills its empty seats with bots, so computer seats are ranked too.
    bool playWithBot = false;
    // The player mode's value: seats at or above it are computer seats (20, two against two, has none).
    int gameMode = 0;
    // Seats in play: 4, or the party's player count.
    int seats = 4;
    // Whether a seat still plays (not eliminated); none: every seat not yet in the order.
    std::function<bool(int)> seatInPlay;
};

class GameRankRules {
public:
    static constexpr int kTwoPlayerVs = 20;

    static bool IsAI(int seat, int gameMode) { return gameMode != kTwoPlayerVs && seat >= gameMode; }
    static bool Contains(const std::vector<int>& rank, int seat);
    // Appends once, and only in a party.
    static void AddRank(RankContext& ctx, int seat);
    // Appends a seat the party counts: a person's seat, or any seat when the party plays with bots.
    static void AddCounted(RankContext& ctx, int seat);
    // What the winner of WinGame adds to the order.
    static void RecordWinner(RankContext& ctx, int seat) { AddCounted(ctx, seat); }
    // The finish button's winner, with the seats ranked on the way; none (logged) when no seat can win.
    static std::optional<int> PlayerFinGameWinner(RankContext& ctx, bool morePlayer);
    // Ranks every seat but the winner by score (lower first, ties by lower seat), then fills up to three.
    static void ScoreRank(RankContext& ctx, std::span<const int> playerScores, int winID);

private:
    static int Draw(std::vector<int>& candidates);
    static bool InPlay(const RankContext& ctx, int seat);
};

}  // namespace QV::Main
