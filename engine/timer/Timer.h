// Delayed and repeating callbacks on scaled or real time: the Timer handle, its owner link and the Timers
// facade.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Component;

// Which cancel-all reaches a timer: game code cancels Game timers; System timers (a fixed command tick)
// survive it.
enum class TimerScope : uint8_t { Game, System };

// Optional owner of a timer: the timer ends when the owner is destroyed or leaves the active hierarchy.
struct TimerOwner {
    TimerOwner() = default;
    TimerOwner(std::nullptr_t) {}
    TimerOwner(const GameObject* object);
    TimerOwner(const Component* component);

    bool bound = false;
    ObjectId target;             // the component or the object itself
    ObjectId object;             // the object whose active state counts
    uint32_t deactivations = 0;  // the object's deactivation count at registration

    // False once the owner was destroyed or deactivated since registration (an unbound owner is always
    // alive).
    bool Alive() const;
};

// Weak, generation-checked handle to a registered timer; a copy names the same timer.
// Once a timer ended, its handle keeps exact answers until many later timers have ended; after that, and for
// an empty handle, it reads done, not cancelled, with no time left.
class Timer {
public:
    Timer() = default;

    void Cancel() const;
    void Pause() const;
    void Resume() const;

    // Will not run any more: fired (one-shot), cancelled, or its owner went away.
    bool IsDone() const;
    // The completion callback ran at least once.
    bool HasFired() const;
    // Ended by Cancel, a cancel-all, or its owner going away.
    bool IsCancelled() const;
    bool IsPaused() const;
    bool IsOwnerDestroyed() const;
    // Time into the current period (a looped timer restarts it every period).
    float GetTimeElapsed() const;
    float GetTimeRemaining() const;
    float Duration() const;

    friend bool operator==(const Timer&, const Timer&) = default;

private:
    friend class TimerManager;
    Timer(uint32_t manager, uint32_t slot, uint32_t generation)
        : manager_(manager), slot_(slot), generation_(generation) {}
    uint32_t manager_ = 0;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// The current application's timer service.
class Timers {
public:
    // Calls onComplete once the duration has passed (every period when looped); onUpdate(elapsed) every frame
    // the timer advances. Created in frame N, a timer advances from frame N+1 and fires in the first frame
    // whose accumulated delta reaches the duration. A looped timer's next deadline is the previous one plus
    // the period (no drift); a frame spanning several periods fires once for each. Any "first call at once"
    // is the caller's job.
    static Timer Register(float duration, std::function<void()> onComplete,
                          std::function<void(float)> onUpdate = {}, bool looped = false,
                          bool useRealTime = false, TimerOwner owner = nullptr,
                          TimerScope scope = TimerScope::Game);
    // Cancels every live timer of one scope.
    static void CancelAll(TimerScope scope = TimerScope::Game);
    static void PauseAll(TimerScope scope = TimerScope::Game);
    static void ResumeAll(TimerScope scope = TimerScope::Game);
    // Live (not yet ended) timers of every scope.
    static size_t Count();
};

}  // namespace engine
