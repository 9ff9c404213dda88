// Skateboard race rules.
#include "game/racing/skateboard/SkateboardContestsRules.h"

#include <algorithm>
#include <cmath>

namespace QV::Main {

// Keeps the race's arithmetic and order apart from any scene. Start must come first, since it sets
// the seat range that Finish and Ranking use; Advance keeps no state of its own.
float SkateboardContestsRules::Advance(float& force, float dt) {
    if (std::fabs(force) < kStopBelow) {
        force = 0.0f;
        return 0.0f;
    }
    const float moved = force * dt * kMoveFactor;
    // With force 3 and dt 0.1 the skater moves 0.15 and the force drops to 2.7. The clamp stops a
    // frame longer than a second from turning the force negative.
    force += (0.0f - force) * std::clamp(dt, 0.0f, 1.0f);
    return moved;
}

void SkateboardContestsRules::Start(int seats) {
    seats_ = std::clamp(seats, 0, 4);
    winId_ = -1;
    crossed_.clear();
    lateLeft_ = kLateFinishSeconds;
}

bool SkateboardContestsRules::HasFinished(int seat) const {
    return std::find(crossed_.begin(), crossed_.end(), seat) != crossed_.end();
}

bool SkateboardContestsRules::Finish(int seat) {
    if (seat < 0 || seat >= seats_ || HasFinished(seat)) return false;
    crossed_.push_back(seat);
    if (winId_ == -1) winId_ = seat;
    return true;
}

bool SkateboardContestsRules::TickLateClock(float dt) {
    if (!LateClockRunning()) return false;
    // A negative dt does not give time back.
    lateLeft_ -= std::max(0.0f, dt);
    return lateLeft_ <= 0.0f;
}

std::vector<int> SkateboardContestsRules::Ranking(std::span<const float> positionsX) const {
    std::vector<int> order = crossed_;
    std::vector<int> racing;
    for (int seat = 0; seat < seats_; ++seat)
        if (!HasFinished(seat)) racing.push_back(seat);
    auto at = [&](int seat) {
        // A seat without a position counts as still on the start line.
        return seat < static_cast<int>(positionsX.size()) ? positionsX[static_cast<size_t>(seat)]
                                                          : kStartLine;
    };
    // The stable sort keeps equal positions in seat order, as racing was filled from seat 0
    // upward.
    std::stable_sort(racing.begin(), racing.end(), [&](int a, int b) { return at(a) > at(b); });
    order.insert(order.end(), racing.begin(), racing.end());
    return order;
}

}  // namespace QV::Main
