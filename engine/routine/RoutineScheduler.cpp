// Routine records: each holds a coroutine frame, its owner link and its current wait; frames are destroyed
// exactly once, never while they run.
#include "engine/routine/RoutineScheduler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Accumulated float deltas land a hair under exact multiples; this keeps whole-frame counts exact.
constexpr double kEpsilon = 1e-5;

// Numbering starts at 1 because a handle whose scheduler number is 0 is taken by Of to belong to
// no scheduler.
uint32_t g_nextSerial = 1;

std::string Describe(std::string_view name, const Behaviour* owner) {
    std::string text = "Routine '";
    text += name.empty() ? std::string_view("(unnamed)") : name;
    text += "'";
    if (owner && owner->HasOwner()) {
        text += " on '";
        text += owner->gameObject().Name();
        text += "'";
    }
    return text;
}

}  // namespace

// The serial ties handles to this one scheduler, so a handle kept from an earlier one is not
// matched against reused slots here.
RoutineScheduler::RoutineScheduler(Application& app) : app_(app), serial_(g_nextSerial++) {
    app.RegisterPhase(FramePhase::StepRoutines, this);
    app.RegisterPhase(FramePhase::FrameRoutines, this);
    app.RegisterPhase(FramePhase::EndOfFrame, this);
}

RoutineScheduler::~RoutineScheduler() {
    // Set before any frame is destroyed: destructors inside the frames may call Start or Stop, and
    // both now refuse, so order_ cannot grow under the loop.
    tearingDown_ = true;
    for (size_t i = 0; i < order_.size(); ++i) {
        if (records_[order_[i]].live) Kill(order_[i]);
    }
}

// Finds the scheduler that issued the handle, or null when there is no application, no scheduler,
// or one with another serial.
RoutineScheduler* RoutineScheduler::Of(const RoutineHandle& handle) {
    if (handle.scheduler_ == 0) return nullptr;
    Application* app = Application::Current();
    RoutineScheduler* scheduler = app ? app->FindSystem<RoutineScheduler>() : nullptr;
    return scheduler && scheduler->serial_ == handle.scheduler_ ? scheduler : nullptr;
}

// Reuses the slot freed last, otherwise appends a record. A reused record keeps the generation
// that Kill raised, so old handles to the slot no longer match.
uint32_t RoutineScheduler::TakeSlot() {
    if (!free_.empty()) {
        const uint32_t index = free_.back();
        free_.pop_back();
        return index;
    }
    records_.emplace_back();
    records_.back().generation = 1;
    return static_cast<uint32_t>(records_.size() - 1);
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine, std::string_view name) {
    if (!routine.Valid() || tearingDown_) return {};
    if (!owner.HasOwner() || !owner.gameObject().ActiveInHierarchy()) {
        Log::Warning(Describe(name, &owner) + " was not started: its object is inactive.");
        return {};  // the routine's destructor frees the frame, which never ran
    }
    const uint32_t index = TakeSlot();
    Record& r = records_[index];
    r.root = routine.Release();
    r.current = r.root;
    r.owner = owner.Id();
    // OwnerAlive compares this snapshot later; any deactivation after this point ends the routine.
    r.deactivations = owner.gameObject().DeactivationCount();
    r.name.assign(name);
    r.predicate = nullptr;
    r.live = true;
    r.running = false;
    r.suspended = false;
    r.failed = false;
    r.root.promise().scheduler = this;
    r.root.promise().slot = index;
    order_.push_back(index);
    ++live_;
    // Built before Resume, which may already end the routine and raise the generation. The caller
    // then gets a handle that correctly reads as not running.
    const RoutineHandle handle(serial_, index, r.generation);
    Resume(index);
    return handle;
}

// Registers the wait while the coroutine is suspending; control then returns to Resume, which
// checks the suspended flag. The frame may belong to a nested routine, so its promise must carry
// the slot of the record.
void RoutineScheduler::Suspend(Routine::Handle current, WaitKind kind, float seconds,
                               const std::function<bool()>* predicate) {
    Record& r = records_[current.promise().slot];
    if (!r.live) return;  // stopped from inside; the frame goes when the resume returns
    const int frame = app_.GetClock().frameCount;
    r.current = current;
    r.kind = kind;
    r.suspended = true;
    r.sinceFrame = frame;
    switch (kind) {
        case WaitKind::NextFrame:
            r.dueFrame = frame + 1;
            break;
        case WaitKind::EndOfFrame:
            // Before this frame's end phase the wait ends in the same frame, after it has begun in
            // the next. At frame 10 with endOfFrameDone_ 9 the due frame is 10; with
            // endOfFrameDone_ 10 it is 11.
            r.dueFrame = endOfFrameDone_ >= frame ? frame + 1 : frame;
            ++waitingEnd_;
            break;
        case WaitKind::NextFixedStep:
            // Counted in step passes, not frames: with steps_ at 4 the wait is due at 5, the
            // number the next StepPass sets before it resumes anything.
            r.dueStep = steps_ + 1;
            ++waitingStep_;
            break;
        case WaitKind::Seconds:
        case WaitKind::SecondsRealtime:
            // Written as a negation so that NaN is caught along with zero and negative times; all
            // of them become a one-frame wait.
            if (!(seconds > 0.0f)) {
                r.kind = WaitKind::NextFrame;
                r.dueFrame = frame + 1;
            } else {
                r.seconds = seconds;
                r.elapsed = 0.0;
            }
            break;
        case WaitKind::Until:
        case WaitKind::While:
            // Only the pointer is stored, so the function must outlive the wait. Kill resets it
            // when the routine ends.
            r.predicate = predicate;
            break;
    }
}

// Only marks and logs; it does not end the routine. For an exception in the coroutine body, Resume
// sees the flag and kills it, while FramePass does so itself for a throwing predicate.
void RoutineScheduler::Fail(uint32_t slot, std::exception_ptr error) {
    Record& r = records_[slot];
    r.failed = true;
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    const auto* owner = static_cast<const Behaviour*>(Object::Resolve(r.owner));
    Log::Exception(Describe(r.name, owner) + " threw and was ended: " + what);
}

// Compares deactivation counts instead of the present activity, so switching an object off and on
// between two passes still ends its routines. Started at count 2, the count is 3 afterwards and no
// longer matches. Disabling just the behaviour leaves the count alone.
bool RoutineScheduler::OwnerAlive(const Record& r) const {
    const auto* owner = static_cast<const Behaviour*>(Object::Resolve(r.owner));
    return owner && owner->HasOwner() && owner->gameObject().DeactivationCount() == r.deactivations;
}

// Runs the coroutine to its next suspension and then decides its fate. The reference survives
// routines started meanwhile because a deque keeps its elements in place when it grows at the end.
void RoutineScheduler::Resume(uint32_t index) {
    Record& r = records_[index];
    if (!r.live) return;
    // The old wait must be cleared first: if suspended is still false after the resume, the
    // coroutine stopped on something that never called Suspend.
    ClearWait(r);
    r.running = true;
    r.current.resume();
    r.running = false;
    if (!r.live) {
        DestroyFrame(r);  // stopped while it ran: its frame could not go then
        return;
    }
    if (r.failed || r.root.done()) {
        Kill(index);
    } else if (!r.suspended) {
        Log::Error(Describe(r.name, static_cast<const Behaviour*>(Object::Resolve(r.owner))) +
                   " awaited something that is not a routine wait and was ended.");
        Kill(index);
    } else if (!OwnerAlive(r)) {
        Kill(index);  // it deactivated or destroyed its own object
    }
}

// Marks the record dead before destroying its frame, so a second Kill from one of the frame's
// destructors returns at once. The slot stays out of free_ until Collect, so no new routine can
// take it meanwhile.
void RoutineScheduler::Kill(uint32_t index) {
    Record& r = records_[index];
    if (!r.live) return;
    r.live = false;
    ++r.generation;  // handles read "not running" from now on
    --live_;
    dirty_ = true;
    ClearWait(r);
    r.predicate = nullptr;
    if (r.running) return;  // Resume destroys the frame once it returns
    DestroyFrame(r);
}

// Must run while kind still holds the registered wait, since kind selects the counter to lower.
// The suspended flag makes a repeated call harmless to the counts.
void RoutineScheduler::ClearWait(Record& r) {
    if (!r.suspended) return;
    if (r.kind == WaitKind::NextFixedStep) --waitingStep_;
    if (r.kind == WaitKind::EndOfFrame) --waitingEnd_;
    r.suspended = false;
}

void RoutineScheduler::DestroyFrame(Record& r) {
    // The handle is copied out and the record cleared first, so code run by the frame's
    // destructors finds no handle to a frame being destroyed.
    Routine::Handle root = r.root;
    r.root = {};
    r.current = {};
    root.destroy();
}

void RoutineScheduler::RunPhase(FramePhase phase) {
    switch (phase) {
        case FramePhase::StepRoutines:
            StepPass();
            break;
        case FramePhase::FrameRoutines:
            FramePass();
            break;
        case FramePhase::EndOfFrame:
            EndOfFramePass();
            break;
        default:
            break;
    }
    // Compaction waits until the pass is over, because the passes index into order_ while routines
    // start and stop others.
    Collect();
}

void RoutineScheduler::FramePass() {
    const Clock& clock = app_.GetClock();
    const int frame = clock.frameCount;
    const size_t count = order_.size();  // routines started in this pass already ran up to their first wait
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = order_[i];
        Record& r = records_[index];
        if (!r.live || !r.suspended) continue;
        // Checked before the kind of wait, so routines waiting for a step or the end of frame are
        // also ended here once their owner is gone.
        if (!OwnerAlive(r)) {
            Kill(index);
            continue;
        }
        bool due = false;
        switch (r.kind) {
            case WaitKind::NextFrame:
                due = frame >= r.dueFrame;
                break;
            case WaitKind::Seconds:
            case WaitKind::SecondsRealtime:
                // The frame in which the wait began adds no time. A 0.5 second wait begun in frame
                // 10 with deltas of 0.25 gains time in frames 11 and 12 and is due in 12.
                if (frame > r.sinceFrame) {
                    r.elapsed += r.kind == WaitKind::Seconds ? clock.deltaTime : clock.unscaledDeltaTime;
                    due = r.elapsed + kEpsilon >= r.seconds;
                }
                break;
            case WaitKind::Until:
            case WaitKind::While:
                if (frame > r.sinceFrame) {
                    try {
                        // Until ends on true and While on false, so one comparison serves both.
                        due = (*r.predicate)() == (r.kind == WaitKind::Until);
                    } catch (...) {
                        Fail(index, std::current_exception());
                        Kill(index);
                        continue;
                    }
                }
                break;
            case WaitKind::EndOfFrame:
            case WaitKind::NextFixedStep:
                break;
        }
        if (due) Resume(index);
    }
}

void RoutineScheduler::StepPass() {
    // Counted even when nobody waits, so that due steps stay in line with the passes run.
    ++steps_;
    if (waitingStep_ > 0) ResumeWaiting(WaitKind::NextFixedStep);
}

void RoutineScheduler::EndOfFramePass() {
    // Recorded before resuming, so a routine that waits for the end of frame again during this
    // pass is given the next frame.
    endOfFrameDone_ = app_.GetClock().frameCount;
    if (waitingEnd_ > 0) ResumeWaiting(WaitKind::EndOfFrame);
}

void RoutineScheduler::ResumeWaiting(WaitKind kind) {
    const int frame = app_.GetClock().frameCount;
    const size_t count = order_.size();  // routines started in this pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = order_[i];
        Record& r = records_[index];
        if (!r.live || !r.suspended || r.kind != kind) continue;
        if (kind == WaitKind::NextFixedStep ? r.dueStep > steps_ : r.dueFrame > frame) continue;
        if (OwnerAlive(r)) {
            Resume(index);
        } else {
            Kill(index);
        }
    }
}

// Compacts order_ in place, keeping start order, and hands dead slots to free_. With 4, 7, 2 and
// slot 7 dead, order_ becomes 4, 2 and 7 is free for reuse.
void RoutineScheduler::Collect() {
    if (!dirty_) return;
    dirty_ = false;
    size_t keep = 0;
    for (uint32_t index : order_) {
        if (records_[index].live) {
            order_[keep++] = index;
        } else {
            free_.push_back(index);
        }
    }
    order_.resize(keep);
}

// The generation tells a reused slot from the routine the handle was made for. The scheduler
// serial is not compared here; Routines::Stop has matched it through Of.
bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    if (handle.slot_ >= records_.size()) return false;
    const Record& r = records_[handle.slot_];
    return r.live && r.generation == handle.generation_;
}

bool RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (tearingDown_ || !IsRunning(handle)) return false;
    Kill(handle.slot_);
    return true;
}

int RoutineScheduler::Stop(const Behaviour& owner, std::string_view name) {
    if (tearingDown_) return 0;
    int stopped = 0;
    const ObjectId id = owner.Id();
    // The count is fixed up front: destroying a frame may start new routines, which are appended
    // past it and left running.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const Record& r = records_[order_[i]];
        if (r.live && r.owner == id && r.name == name) {
            Kill(order_[i]);
            ++stopped;
        }
    }
    return stopped;
}

int RoutineScheduler::StopAll(const Behaviour& owner) {
    if (tearingDown_) return 0;
    int stopped = 0;
    const ObjectId id = owner.Id();
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const Record& r = records_[order_[i]];
        if (r.live && r.owner == id) {
            Kill(order_[i]);
            ++stopped;
        }
    }
    return stopped;
}

RoutineHandle Routines::Start(Behaviour& owner, Routine routine, std::string_view name) {
    Application* app = Application::Current();
    if (!app) {
        Log::Error("Routines::Start needs a running application.");
        return {};
    }
    return app->GetSystem<RoutineScheduler>().Start(owner, std::move(routine), name);
}

bool Routines::Stop(const RoutineHandle& handle) {
    // A null result means the handle's scheduler is gone, which counts as nothing stopped.
    RoutineScheduler* scheduler = RoutineScheduler::Of(handle);
    return scheduler && scheduler->Stop(handle);
}

namespace {
// Looks the scheduler up without needing one to exist; with no application or no scheduler, the
// callers report 0.
RoutineScheduler* Existing() {
    Application* app = Application::Current();
    return app ? app->FindSystem<RoutineScheduler>() : nullptr;
}
}  // namespace

int Routines::Stop(const Behaviour& owner, std::string_view name) {
    RoutineScheduler* scheduler = Existing();
    return scheduler ? scheduler->Stop(owner, name) : 0;
}

int Routines::StopAll(const Behaviour& owner) {
    RoutineScheduler* scheduler = Existing();
    return scheduler ? scheduler->StopAll(owner) : 0;
}

size_t Routines::Count() {
    RoutineScheduler* scheduler = Existing();
    return scheduler ? scheduler->Count() : 0;
}

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string_view name) {
    return Routines::Start(*this, std::move(routine), name);
}

bool Behaviour::StopRoutine(const RoutineHandle& handle) {
    return Routines::Stop(handle);
}

int Behaviour::StopRoutine(std::string_view name) {
    return Routines::Stop(*this, name);
}

int Behaviour::StopAllRoutines() {
    return Routines::StopAll(*this);
}

}  // namespace engine
