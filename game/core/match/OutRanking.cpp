// Ruled outs taken once each, worst first.
#include "game/core/match/OutRanking.h"

#include "game/core/match/Elimination.h"

namespace QV::Main {

// Walks the finishing order backwards and returns the seats that are in range, out of play and not
// yet marked in taken_. Marking them keeps later calls from repeating a seat until Start clears
// the marks.
std::vector<int> OutRanking::Take(const Elimination& out) {
    std::vector<int> taken;
    const std::vector<int> order = out.FinishingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const int seat = *it;
        if (seat < 0 || seat >= static_cast<int>(taken_.size()) || out.InPlay(seat)) continue;
        if (taken_[static_cast<size_t>(seat)]) continue;
        taken_[static_cast<size_t>(seat)] = true;
        taken.push_back(seat);
    }
    return taken;
}

}  // namespace QV::Main
