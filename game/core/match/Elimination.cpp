// Elimination: outs collected per step and ruled at the step's end.
#include "game/core/match/Elimination.h"

#include <algorithm>
#include <functional>

#include "engine/core/Random.h"
#include "game/core/match/SeatRoster.h"

namespace QV::Main {

// Tracks the seats still standing and ranks those that fell. Out moves a seat from inPlay_ to
// pending_; EndStep then moves the pending seats to outOrder_ and sets winner_ once at most one
// seat is left. A match therefore begins with Start and needs an EndStep after the outs of each
// step, or no winner is ever set. Once there is a winner, Out refuses every seat.
void Elimination::Start(const SeatRoster& roster) {
    *this = Elimination();
    for (int s = 0; s < kMaxSeats; ++s) inPlay_[static_cast<size_t>(s)] = roster.Present(s) && roster.InPlay(s);
}

void Elimination::Start(int seats) {
    *this = Elimination();
    for (int s = 0; s < kMaxSeats; ++s) inPlay_[static_cast<size_t>(s)] = s < seats;
}

bool Elimination::Out(int seat) {
    if (winner_ || !InPlay(seat)) return false;
    inPlay_[static_cast<size_t>(seat)] = false;
    pending_.push_back(seat);
    return true;
}

bool Elimination::IsOut(int seat) const {
    return std::find(outOrder_.begin(), outOrder_.end(), seat) != outOrder_.end() ||
           std::find(pending_.begin(), pending_.end(), seat) != pending_.end();
}

bool Elimination::InPlay(int seat) const {
    return seat >= 0 && seat < kMaxSeats && inPlay_[static_cast<size_t>(seat)];
}

int Elimination::InPlayCount() const {
    return static_cast<int>(std::count(inPlay_.begin(), inPlay_.end(), true));
}

std::vector<int> Elimination::SeatsInPlay() const {
    std::vector<int> seats;
    for (int s = 0; s < kMaxSeats; ++s) {
        if (inPlay_[static_cast<size_t>(s)]) seats.push_back(s);
    }
    return seats;
}

std::optional<int> Elimination::EndStep() {
    if (winner_) return winner_;
    // Without an out there is nothing to rule, so a match started with a single seat has no winner
    // yet.
    if (pending_.empty()) return std::nullopt;
    std::vector<int> step;
    step.swap(pending_);
    // Worst first within the step: the higher seat.
    std::sort(step.begin(), step.end(), std::greater<>());
    const int left = InPlayCount();
    if (left == 1) {
        outOrder_.insert(outOrder_.end(), step.begin(), step.end());
        winner_ = SeatsInPlay().front();
    } else if (left == 0) {
        // Nobody stands: the best of this step's seats wins and is not counted as out.
        winner_ = step.back();
        // If seats 1 and 3 fall together as the last two, step is {3, 1}: seat 1 wins and only 3
        // is added to outOrder_.
        step.pop_back();
        outOrder_.insert(outOrder_.end(), step.begin(), step.end());
        // Back in play, the winner is listed first by FinishingOrder, which starts with the seats
        // in play.
        inPlay_[static_cast<size_t>(*winner_)] = true;
    } else {
        outOrder_.insert(outOrder_.end(), step.begin(), step.end());
    }
    return winner_;
}

// Example: seat 2 falls, then 0 and 3 in one step, and 1 wins. outOrder_ is {2, 3, 0}, so the
// result is {1, 0, 3, 2}.
std::vector<int> Elimination::FinishingOrder() const {
    std::vector<int> order = SeatsInPlay();
    std::vector<int> gone(outOrder_.rbegin(), outOrder_.rend());
    // A step not yet ruled ranks below the seats still in play.
    std::vector<int> pending(pending_);
    std::sort(pending.begin(), pending.end());
    order.insert(order.end(), pending.begin(), pending.end());
    order.insert(order.end(), gone.begin(), gone.end());
    return order;
}

std::optional<int> Elimination::FinishButtonWinner(const SeatRoster& roster, engine::RandomStream& random) const {
    std::vector<int> candidates;
    for (int s = 0; s < kMaxSeats; ++s) {
        if (InPlay(s) && roster.Present(s) && roster.ComputerSeat(s)) candidates.push_back(s);
    }
    if (candidates.empty()) {
        for (int s = 0; s < kMaxSeats; ++s) {
            if (InPlay(s) && roster.Present(s)) candidates.push_back(s);
        }
    }
    if (candidates.empty()) return std::nullopt;
    // A lone candidate is returned without a draw, so the random stream does not advance.
    if (candidates.size() == 1) return candidates.front();
    return candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace QV::Main
