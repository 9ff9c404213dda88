// Resumable routines on C++20 coroutines: the Routine return type, its handle, and the waits it can co_await.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class RoutineScheduler;

// A coroutine the frame resumes: write `Routine Blink() { ...; co_await WaitSeconds(0.5f); ... }` and start
// it on a behaviour. It starts lazily, inside the start call, and runs synchronously up to its first wait
// before that call returns; a refused start never runs it. co_await another Routine to run it inside this one
// until it finishes.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        uint32_t slot = 0;
        Handle continuation;  // the routine awaiting this one, if nested
        bool failed = false;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        Handle await_suspend(Handle parent) const noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over (the scheduler destroys it from then on).
    Handle Release() noexcept;
    NestedAwaiter operator co_await() const noexcept { return {handle_}; }

private:
    Handle handle_;
};

// Names one started routine; reads as not running once it finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    // Stops the routine (destroying its frame); false when it was not running.
    bool Stop() const;
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    friend class RoutineScheduler;
    RoutineHandle(uint32_t scheduler, uint32_t slot, uint32_t generation)
        : scheduler_(scheduler), slot_(slot), generation_(generation) {}
    uint32_t scheduler_ = 0;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

enum class WaitKind : uint8_t {
    NextFrame,
    EndOfFrame,
    NextFixedStep,
    Seconds,
    SecondsRealtime,
    Until,
    While
};

// A wait for a phase: the next frame's routine phase, this frame's end, or the next fixed step's routine
// phase.
class WaitForPhase {
public:
    constexpr explicit WaitForPhase(WaitKind kind) : kind_(kind) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

private:
    WaitKind kind_;
};

// A wait of scaled (stops at time scale 0) or real seconds; one object may be awaited many times, by many
// routines. A wait started in frame N counts from frame N+1 and ends in the first frame whose accumulated
// delta reaches it; zero or less ends in the next frame.
class WaitForSeconds {
public:
    constexpr explicit WaitForSeconds(float seconds, bool realtime = false)
        : seconds_(seconds), realtime_(realtime) {}
    float Seconds() const { return seconds_; }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

private:
    float seconds_;
    bool realtime_;
};

// A wait until a predicate holds (or while it holds), checked in each later frame's routine phase. The object
// must outlive the wait; shared objects are fine.
class WaitForCondition {
public:
    WaitForCondition(std::function<bool()> predicate, bool until)
        : predicate_(std::move(predicate)), until_(until) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

private:
    std::function<bool()> predicate_;
    bool until_;
};

// Resumes in the next frame's routine phase, after the frame hooks.
constexpr WaitForPhase NextFrame() {
    return WaitForPhase(WaitKind::NextFrame);
}
// Resumes in this frame's end-of-frame phase (the next frame's, when awaited there).
constexpr WaitForPhase EndOfFrame() {
    return WaitForPhase(WaitKind::EndOfFrame);
}
// Resumes after the world step of the next fixed step (the current one when awaited from a step hook).
constexpr WaitForPhase NextFixedStep() {
    return WaitForPhase(WaitKind::NextFixedStep);
}
constexpr WaitForSeconds WaitSeconds(float seconds) {
    return WaitForSeconds(seconds);
}
constexpr WaitForSeconds WaitSecondsRealtime(float seconds) {
    return WaitForSeconds(seconds, true);
}
inline WaitForCondition WaitUntil(std::function<bool()> predicate) {
    return {std::move(predicate), true};
}
inline WaitForCondition WaitWhile(std::function<bool()> predicate) {
    return {std::move(predicate), false};
}

}  // namespace engine
