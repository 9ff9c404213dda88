// How a match ended, typed: the winning seat or team and the finishing order. It goes from the win call to
// the end form and to the party.
#pragma once

#include <optional>
#include <vector>

#include "framework/core/QVEnums.h"

namespace QV::Main {

class SeatRoster;

struct MatchResult {
    // Zero-based winning seat; for a team, its first seat.
    std::optional<int> winnerSeat;
    // Set when a team won (two against two).
    std::optional<int> winnerTeam;
    // The winning seats: the one seat, or every seat of the team, lowest first.
    std::vector<int> winnerSeats;
    // Finishing order, best first; may be empty when the game ranks nobody.
    std::vector<int> order;

    static MatchResult OfSeat(int seat, std::vector<int> order = {});
    // The team's seats come from the roster.
    static MatchResult OfTeam(int team, const SeatRoster& roster, std::vector<int> order = {});
    // A level match: every seat of the roster is listed as a winner, no team.
    static MatchResult Level(const SeatRoster& roster, std::vector<int> order = {});
    bool HasWinner() const { return winnerSeat.has_value(); }
    // What the end form shows: seat + 1, Player0 without a winner.
    PlayerId Winner() const;
    bool IsWinner(int seat) const;
};

}  // namespace QV::Main
