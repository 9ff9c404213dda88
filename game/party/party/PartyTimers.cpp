// Party-owned game-time timers, fired in due order (ties in the order they were set).
#include "game/party/party/PartyTimers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace QV::Main {

PartyTimers::Id PartyTimers::After(float delay, std::function<void()> fn) {
    return Every(std::max(delay, 0.0f), 1, std::move(fn));
}

PartyTimers::Id PartyTimers::Every(float interval, int count, std::function<void()> fn,
                                   std::function<void()> onDone) {
    Entry e;
    e.id = nextId_++;
    e.due = now_ + std::max(interval, 0.0f);
    e.interval = std::max(interval, 0.0f);
    e.remaining = count;
    e.fn = std::move(fn);
    e.onDone = std::move(onDone);
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

void PartyTimers::Cancel(Id id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void PartyTimers::CancelAll() {
    entries_.clear();
}

bool PartyTimers::IsPending(Id id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
}

std::size_t PartyTimers::Pending() const {
    return entries_.size();
}

void PartyTimers::Advance(float dt) {
    if (paused_) return;
    const double end = now_ + std::max(dt, 0.0f);
    // Fire one due entry at a time: a callback may set, cancel or clear timers.
    for (;;) {
        auto next = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->due <= end + 1e-9 && (next == entries_.end() || it->due < next->due - 1e-9 ||
                                          (std::abs(it->due - next->due) <= 1e-9 && it->id < next->id))) {
                next = it;
            }
        }
        if (next == entries_.end()) break;
        now_ = std::max(now_, next->due);
        const Id id = next->id;
        std::function<void()> fn = next->fn;
        bool last = false;
        std::function<void()> onDone;
        if (next->remaining > 0 && --next->remaining == 0) {
            last = true;
            onDone = std::move(next->onDone);
            entries_.erase(next);
        } else {
            // Re-keyed so it sorts after timers set for the same moment by this call.
            next->due += next->interval > 0.0f ? next->interval : 1e-6;
        }
        (void)id;
        if (fn) fn();
        if (last && onDone) onDone();
    }
    now_ = end;
}

}  // namespace QV::Main
