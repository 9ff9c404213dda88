// Building a typed result from a seat or a team.
#include "game/core/match/MatchResult.h"

#include <algorithm>

#include "game/core/match/SeatRoster.h"

namespace QV::Main {

// Builds the result for one seat, a team or a level match, from which Winner and IsWinner then
// answer. The finishing order is taken over from the caller unchecked.
MatchResult MatchResult::OfSeat(int seat, std::vector<int> order) {
    MatchResult result;
    result.winnerSeat = seat;
    result.winnerSeats = {seat};
    result.order = std::move(order);
    return result;
}

MatchResult MatchResult::OfTeam(int team, const SeatRoster& roster, std::vector<int> order) {
    MatchResult result;
    result.winnerTeam = team;
    for (int s = 0; s < SeatRoster::kMaxSeats; ++s) {
        if (roster.Present(s) && roster.Team(s) == team) result.winnerSeats.push_back(s);
    }
    // Seats were added in rising order, so the front is the lowest. A team with no seat present
    // leaves winnerSeat unset, and HasWinner is then false although winnerTeam is set.
    if (!result.winnerSeats.empty()) result.winnerSeat = result.winnerSeats.front();
    result.order = std::move(order);
    return result;
}

MatchResult MatchResult::Level(const SeatRoster& roster, std::vector<int> order) {
    MatchResult result;
    for (int s = 0; s < SeatRoster::kMaxSeats; ++s) {
        if (roster.Present(s)) result.winnerSeats.push_back(s);
    }
    // A level match also names its lowest seat, so HasWinner is true here.
    if (!result.winnerSeats.empty()) result.winnerSeat = result.winnerSeats.front();
    result.order = std::move(order);
    return result;
}

PlayerId MatchResult::Winner() const {
    // Seat 0 becomes value 1, which keeps Player0 free to mean no winner.
    return winnerSeat ? static_cast<PlayerId>(*winnerSeat + 1) : PlayerId::Player0;
}

bool MatchResult::IsWinner(int seat) const {
    return std::find(winnerSeats.begin(), winnerSeats.end(), seat) != winnerSeats.end();
}

}  // namespace QV::Main
