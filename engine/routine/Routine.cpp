// Routine frames: ownership, nested hand-over and the waits, which register with the routine's scheduler.
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {
namespace {

// Connects coroutines to the scheduler that resumes them. Each wait's await_suspend comes through
// here, handing the scheduler the suspended handle and the kind of wait. A nested routine inherits
// its parent's scheduler and slot, runs at once, and resumes the parent from its final suspend
// unless it failed.
void Register(Routine::Handle routine, WaitKind kind, float seconds, const std::function<bool()>* predicate) {
    if (RoutineScheduler* scheduler = routine.promise().scheduler) {
        scheduler->Suspend(routine, kind, seconds, predicate);
    } else {
        Log::Error("A routine wait was awaited outside a started routine.");
    }
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test, a self-move would destroy the frame it is about to keep.
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::Handle Routine::Release() noexcept {
    Handle h = handle_;
    // Clearing the handle stops the destructor from destroying a frame that now belongs to the
    // caller.
    handle_ = {};
    return h;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) const noexcept {
    const promise_type& p = self.promise();
    // A failed nested routine ends the whole routine: do not continue the parent.
    if (p.continuation && !p.failed) return p.continuation;
    // Nothing to continue: control returns to whoever resumed the chain.
    return std::noop_coroutine();
}

Routine::Handle Routine::NestedAwaiter::await_suspend(Handle parent) const noexcept {
    promise_type& c = child.promise();
    const promise_type& p = parent.promise();
    // With A awaiting B awaiting C, C ends up with A's slot, so a failure at any depth is reported
    // against the routine that was started.
    c.scheduler = p.scheduler;
    c.slot = p.slot;
    c.continuation = parent;
    return child;  // runs the child now, inside the parent's resume
}

void Routine::promise_type::unhandled_exception() {
    // FinalAwaiter reads this flag next, since the final suspend follows this call.
    failed = true;
    if (scheduler) scheduler->Fail(slot, std::current_exception());
}

void WaitForPhase::await_suspend(Routine::Handle routine) const {
    Register(routine, kind_, 0.0f, nullptr);
}

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
    Register(routine, realtime_ ? WaitKind::SecondsRealtime : WaitKind::Seconds, seconds_, nullptr);
}

void WaitForCondition::await_suspend(Routine::Handle routine) const {
    // Passes a pointer to the member, not a copy, so this object must stay alive until the wait
    // ends. A temporary in a co_await expression does, as it lives in the coroutine frame.
    Register(routine, until_ ? WaitKind::Until : WaitKind::While, 0.0f, &predicate_);
}

bool RoutineHandle::IsRunning() const {
    RoutineScheduler* scheduler = RoutineScheduler::Of(*this);
    // A null scheduler reads as not running, so a handle may be asked without checking it first.
    return scheduler && scheduler->IsRunning(*this);
}

bool RoutineHandle::Stop() const {
    RoutineScheduler* scheduler = RoutineScheduler::Of(*this);
    return scheduler && scheduler->Stop(*this);
}

}  // namespace engine
