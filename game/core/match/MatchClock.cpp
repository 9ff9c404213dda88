// The countdown of a match clock.
#include "game/core/match/MatchClock.h"

#include <algorithm>
#include <cmath>

namespace QV::Main {

// Counts left_ down to zero and reports the end once per Start, from Tick; a length of zero or
// less ends on the first tick with a positive dt.
void MatchClock::Start(float seconds) {
    duration_ = std::max(0.0f, seconds);
    left_ = duration_;
    running_ = true;
    expired_ = false;
}

void MatchClock::Stop() {
    running_ = false;
}

bool MatchClock::Tick(float dt) {
    if (!running_ || !(dt > 0.0f)) return false;
    left_ = std::max(0.0f, left_ - dt);
    if (left_ > 0.0f) return false;
    running_ = false;
    expired_ = true;
    return true;
}

int MatchClock::ShownSeconds() const {
    // The small offset keeps rounding noise from adding a second: 3.00005 shows 3, while 3.2 shows
    // 4.
    return static_cast<int>(std::ceil(left_ - 1e-4f));
}

}  // namespace QV::Main
