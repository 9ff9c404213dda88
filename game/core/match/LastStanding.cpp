// The last-one-standing match.
#include "game/core/match/LastStanding.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/match/SeatRoster.h"

namespace QV::Main {

// Carries each out through the elimination, the roster and the party's ranking, with the
// elimination deciding first: if it refuses the seat, the other two stay untouched. Finish uses
// the same path to end a match early, putting out every seat but the chosen winner.
bool LastStanding::Out(int seat, SeatRoster& roster, RankContext& rank) {
    if (!elimination_.Out(seat)) return false;
    roster.SetOut(seat);
    if (rank.playWithBot || !roster.ComputerSeat(seat)) GameRankRules::AddRank(rank, seat);
    return true;
}

bool LastStanding::FinishButtonDue(int seat, const SeatRoster& roster) const {
    if (roster.ComputerSeat(seat) || roster.PersonCount() > 2) return false;
    for (int s = 0; s < SeatRoster::kMaxSeats; ++s)
        if (roster.Present(s) && !roster.ComputerSeat(s) && elimination_.InPlay(s)) return false;
    // With a single seat left the match is decided anyway, so no button is due.
    return elimination_.InPlayCount() > 1;
}

std::optional<int> LastStanding::Finish(SeatRoster& roster, RankContext& rank, engine::RandomStream& random) {
    const std::optional<int> winner = elimination_.FinishButtonWinner(roster, random);
    if (!winner) return std::nullopt;
    std::vector<int> rest = elimination_.SeatsInPlay();
    rest.erase(std::remove(rest.begin(), rest.end(), *winner), rest.end());
    while (!rest.empty()) {
        const int pick = random.Range(0, static_cast<int>(rest.size()));
        const int seat = rest[static_cast<size_t>(pick)];
        rest.erase(rest.begin() + pick);
        Out(seat, roster, rank);
        // Ruling after each out gives every seat its own place; in one shared step they would rank
        // by seat number. The last call leaves only the chosen seat, which becomes the winner.
        elimination_.EndStep();
    }
    return winner;
}

}  // namespace QV::Main
