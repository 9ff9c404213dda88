// The timer service: advances every live timer once per frame in the Timers phase, in registration order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/timer/Timer.h"

namespace engine {

class TimerManager final : public EngineSystem {
public:
    explicit TimerManager(Application& app);
    ~TimerManager() override;
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    void RunPhase(FramePhase phase) override;

    Timer Register(float duration, std::function<void()> onComplete, std::function<void(float)> onUpdate,
                   bool looped, bool useRealTime, TimerOwner owner, TimerScope scope);
    void CancelAll(TimerScope scope);
    void PauseAll(TimerScope scope);
    void ResumeAll(TimerScope scope);
    size_t Count() const { return live_; }

    // The manager a handle was issued by, if it is still the current application's.
    static TimerManager* Of(const Timer& timer);

    void Cancel(const Timer& timer);
    void SetPaused(const Timer& timer, bool paused);
    bool IsDone(const Timer& timer);
    bool HasFired(const Timer& timer);
    bool IsCancelled(const Timer& timer);
    bool IsPaused(const Timer& timer);
    bool IsOwnerDestroyed(const Timer& timer);
    float Elapsed(const Timer& timer);
    float Duration(const Timer& timer);

private:
    enum class State : uint8_t { Running, Fired, Cancelled };
    struct Slot {
        std::function<void()> onComplete;
        std::function<void(float)> onUpdate;
        TimerOwner owner;
        double total = 0.0;        // time advanced since registration
        double periodStart = 0.0;  // start of the current period on the same clock
        double deadline = 0.0;     // next firing; a loop adds the period, so rounding never drifts
        float duration = 0.0f;
        int createdFrame = 0;
        uint32_t generation = 0;
        uint32_t nextFree = UINT32_MAX;
        State state = State::Running;
        TimerScope scope = TimerScope::Game;
        bool looped = false;
        bool realTime = false;
        bool paused = false;
        bool fired = false;
        bool ownerGone = false;
    };

    Slot* Resolve(const Timer& timer);
    // Ends a live timer whose owner went away; true when it is still running.
    bool CheckOwner(Slot& slot);
    void End(Slot& slot, State state);
    void Advance(uint32_t index, double realDelta, double scaledDelta);
    void Collect();
    uint32_t TakeSlot();

    Application& app_;
    uint32_t serial_;
    std::deque<Slot> slots_;  // stable addresses: callbacks run in place while others register
    std::vector<uint32_t>
        order_;  // live slots in registration order; ended ones leave at the next collection
    std::vector<uint32_t> ended_;  // scratch list of the collection (capacity kept)
    uint32_t freeHead_ = UINT32_MAX;
    uint32_t freeTail_ = UINT32_MAX;
    size_t freeCount_ = 0;
    size_t live_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
