// Ending rules over the finishing order; draws come from the engine's seeded random source.
#include "game/core/frame/GameRankRules.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/Random.h"
#include "framework/core/QVDebug.h"

namespace QV::Main {

// Builds the finishing order of a party match in the caller's vector, which the context holds by
// reference, and picks winners when play is cut short. Additions pass through AddRank, which drops
// them outside a party and keeps each seat at most once; AddCounted puts the computer-seat filter
// in front of it. Since the order runs from worst to best, losers have to be added before the
// winner is recorded.
bool GameRankRules::Contains(const std::vector<int>& rank, int seat) {
    return std::find(rank.begin(), rank.end(), seat) != rank.end();
}

void GameRankRules::AddRank(RankContext& ctx, int seat) {
    if (!ctx.inParty || Contains(ctx.rank, seat)) return;
    ctx.rank.push_back(seat);
}

void GameRankRules::AddCounted(RankContext& ctx, int seat) {
    if (ctx.playWithBot || !IsAI(seat, ctx.gameMode)) AddRank(ctx, seat);
}

int GameRankRules::Draw(std::vector<int>& candidates) {
    // A single candidate is taken without asking for a random number, so the seeded sequence does
    // not advance. The list must not be empty; callers check that first.
    const size_t index =
        candidates.size() >= 2
            ? static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))
            : 0;
    const int seat = candidates[index];
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    return seat;
}

bool GameRankRules::InPlay(const RankContext& ctx, int seat) {
    if (Contains(ctx.rank, seat)) return false;
    return !ctx.seatInPlay || ctx.seatInPlay(seat);
}

std::optional<int> GameRankRules::PlayerFinGameWinner(RankContext& ctx, bool morePlayer) {
    if (morePlayer && ctx.playWithBot) {
        std::vector<int> candidates;
        for (int seat = 0; seat < 4; ++seat) {
            if (!Contains(ctx.rank, seat)) candidates.push_back(seat);
        }
        const int ranked = static_cast<int>(ctx.rank.size());
        // Ranks seats until three are in the order, leaving one to win: with one seat ranked, two
        // of the other three are drawn. Draw removes its pick even when AddRank records nothing,
        // so the winner is narrowed down outside a party as well.
        for (int i = 0; i < 3 - ranked && !candidates.empty(); ++i) {
            const int seat = Draw(candidates);
            AddRank(ctx, seat);
        }
        if (!candidates.empty()) return candidates.front();
        // Every seat is ranked: the last one appended finished best.
        if (!ctx.rank.empty()) return ctx.rank.back();
        QVDebug::LogError("PlayerFinGame: no seat left to win");
        return std::nullopt;
    }
    // The computer seats still in play; with none (every seat human) any seat still in play.
    std::vector<int> candidates;
    // With gameMode 2 and four seats, this pass looks at seats 2 and 3 only. In mode 20 no seat is
    // a computer's, so the second pass decides.
    for (int seat = 0; seat < ctx.seats && seat < 4; ++seat) {
        if (IsAI(seat, ctx.gameMode) && InPlay(ctx, seat)) candidates.push_back(seat);
    }
    if (candidates.empty()) {
        for (int seat = 0; seat < ctx.seats && seat < 4; ++seat) {
            if (InPlay(ctx, seat)) candidates.push_back(seat);
        }
    }
    if (candidates.empty()) {
        QVDebug::LogError("PlayerFinGame: no seat in play to win (mode " + std::to_string(ctx.gameMode) +
                          ")");
        return std::nullopt;
    }
    return Draw(candidates);
}

void GameRankRules::ScoreRank(RankContext& ctx, std::span<const int> playerScores, int winID) {
    if (!ctx.inParty) return;
    std::vector<int> order(playerScores.size());
    std::iota(order.begin(), order.end(), 0);
    // Scores 5, 2, 5, 1 give the order 3, 1, 0, 2. If seat 0 wins and bots count, the rank becomes
    // 3, 1, 2; the stable sort keeps tied seats in seat order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return playerScores[static_cast<size_t>(a)] < playerScores[static_cast<size_t>(b)];
    });
    for (int seat : order) {
        if (seat != winID) AddCounted(ctx, seat);
    }
    const int ranked = static_cast<int>(ctx.rank.size());
    if (ranked >= 3) return;
    // Only the party's seats fill: a seat outside a two- or three-seat party never ranks.
    std::vector<int> candidates;
    for (int seat = 0; seat < ctx.seats && seat < 4; ++seat) {
        if (seat != winID && !Contains(ctx.rank, seat)) candidates.push_back(seat);
    }
    // A computer seat refused above is refused again here, so a draw can add only a seat that had
    // no entry in playerScores.
    for (int i = 0; i < 3 - ranked && !candidates.empty(); ++i) {
        AddCounted(ctx, Draw(candidates));
    }
}

}  // namespace QV::Main
