// Timers and delayed calls owned by the party. They run on game time: the owner advances them with the
// scaled frame time, so they stop while the party is paused, and cancelling them touches nothing else of
// the application (the command service, coin flights and banner fades keep their own).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace QV::Main {

class PartyTimers {
public:
    using Id = std::uint64_t;

    // Calls fn once after delay seconds of game time.
    Id After(float delay, std::function<void()> fn);
    // Calls fn every interval seconds, count times (count < 0: until cancelled); the first call after
    // interval.
    Id Every(float interval, int count, std::function<void()> fn, std::function<void()> onDone = {});
    void Cancel(Id id);
    void CancelAll();
    bool IsPending(Id id) const;
    std::size_t Pending() const;

    // Game time passes; while paused nothing runs.
    void Advance(float dt);
    void SetPaused(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }
    double Now() const { return now_; }

private:
    struct Entry {
        Id id = 0;
        double due = 0.0;
        float interval = 0.0f;
        int remaining = 1;
        std::function<void()> fn;
        std::function<void()> onDone;
    };
    std::vector<Entry> entries_;
    Id nextId_ = 1;
    double now_ = 0.0;
    bool paused_ = false;
};

}  // namespace QV::Main
