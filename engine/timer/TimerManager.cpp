// Timer bookkeeping: slots reused first-in first-out so ended handles stay answerable, no allocation per
// frame.
#include "engine/timer/TimerManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Accumulated float deltas land a hair under exact multiples; this keeps whole-frame counts exact.
constexpr double kEpsilon = 1e-5;
// Ended slots kept aside before one is reused, so a handle keeps exact answers for a while after its timer
// ended.
constexpr size_t kReuseAfter = 64;
// A looped timer fires once per period that a frame spans, up to this many; beyond it the deadline skips
// ahead on its grid (a pathological period or a huge frame), still without drift.
constexpr int kMaxFiresPerFrame = 1000;

// Starts at 1 because 0 in a handle means empty. Each manager takes a new number, so a handle from
// an earlier manager is not mistaken for one of the current manager's.
uint32_t g_nextSerial = 1;

// Keeps one throwing callback from stopping the timers after it in the pass. An empty function is
// skipped first, since calling an empty std::function throws.
template <class Fn, class... Args>
void InvokeGuarded(const Fn& fn, Args... args) {
    if (!fn) return;
    try {
        fn(args...);
    } catch (const std::exception& e) {
        Log::Exception(std::string("Timer callback threw: ") + e.what());
    } catch (...) {
        Log::Exception("Timer callback threw a non-standard exception.");
    }
}

}  // namespace

TimerManager::TimerManager(Application& app) : app_(app), serial_(g_nextSerial++) {
    app.RegisterPhase(FramePhase::Timers, this);
}

TimerManager::~TimerManager() = default;

TimerManager* TimerManager::Of(const Timer& timer) {
    if (timer.manager_ == 0) return nullptr;
    Application* app = Application::Current();
    TimerManager* manager = app ? app->FindSystem<TimerManager>() : nullptr;
    return manager && manager->serial_ == timer.manager_ ? manager : nullptr;
}

// Takes the oldest free slot, but only while more than kReuseAfter are free: with 64 free a new
// slot is added, with 65 the head is reused.
uint32_t TimerManager::TakeSlot() {
    if (freeCount_ > kReuseAfter) {
        const uint32_t index = freeHead_;
        Slot& slot = slots_[index];
        freeHead_ = slot.nextFree;
        if (freeHead_ == UINT32_MAX) freeTail_ = UINT32_MAX;
        --freeCount_;
        // Read before the reset below clears it. The higher number makes handles to the slot's
        // previous timer fail in Resolve.
        const uint32_t generation = slot.generation + 1;
        slot = Slot{};
        slot.generation = generation;
        return index;
    }
    slots_.emplace_back();
    slots_.back().generation = 1;
    return static_cast<uint32_t>(slots_.size() - 1);
}

Timer TimerManager::Register(float duration, std::function<void()> onComplete,
                             std::function<void(float)> onUpdate, bool looped, bool useRealTime,
                             TimerOwner owner, TimerScope scope) {
    if (!(duration > 0.0f)) duration = 0.0f;  // negative and NaN fire at the first advancing frame
    const uint32_t index = TakeSlot();
    Slot& slot = slots_[index];
    slot.onComplete = std::move(onComplete);
    slot.onUpdate = std::move(onUpdate);
    slot.owner = owner;
    slot.duration = duration;
    slot.deadline = duration;
    // Advance compares this with the running frame, so a timer created in frame 10 first advances
    // in frame 11, even if it was registered before that frame's Timers phase.
    slot.createdFrame = app_.GetClock().frameCount;
    slot.scope = scope;
    slot.looped = looped;
    slot.realTime = useRealTime;
    order_.push_back(index);
    ++live_;
    return Timer(serial_, index, slot.generation);
}

// Null when the slot has since been reused for another timer. A slot that ended but was not yet
// reused still resolves, which keeps its final state readable.
TimerManager::Slot* TimerManager::Resolve(const Timer& timer) {
    if (timer.slot_ >= slots_.size()) return nullptr;
    Slot& slot = slots_[timer.slot_];
    return slot.generation == timer.generation_ ? &slot : nullptr;
}

// Call only on a running slot, or live_ is decremented twice. The index stays in order_ until
// Collect, so callbacks can end timers while RunPhase is walking that list.
void TimerManager::End(Slot& slot, State state) {
    slot.state = state;
    --live_;
    dirty_ = true;
}

// Owners are checked on demand, not by notification: the next frame or the next query that comes
// through here ends the timer. The queries therefore change state, and live_ can drop between
// frames.
bool TimerManager::CheckOwner(Slot& slot) {
    if (slot.state != State::Running) return false;
    if (slot.owner.Alive()) return true;
    slot.ownerGone = true;
    End(slot, State::Cancelled);
    return false;
}

void TimerManager::RunPhase(FramePhase /*phase*/) {
    const Clock& clock = app_.GetClock();
    const double scaled = clock.deltaTime;
    const double real = clock.unscaledDeltaTime;
    // Timers registered by callbacks of this pass wait for the next frame anyway.
    const size_t count = order_.size();
    // Indexing, not iterators, because a callback that registers a timer can reallocate order_.
    // Nothing shrinks the list before Collect, so count stays valid.
    for (size_t i = 0; i < count; ++i) Advance(order_[i], real, scaled);
    Collect();
}

void TimerManager::Advance(uint32_t index, double realDelta, double scaledDelta) {
    // The reference survives the callbacks below: adding to the end of a deque leaves its elements
    // in place, and this slot cannot be reused before Collect frees it.
    Slot& slot = slots_[index];
    if (!CheckOwner(slot)) return;
    if (slot.paused || slot.createdFrame >= app_.GetClock().frameCount) return;
    const double dt = slot.realTime ? realDelta : scaledDelta;
    if (!(dt > 0.0)) return;  // time scale 0 stops scaled timers entirely
    slot.total += dt;
    if (slot.onUpdate) {
        // Clamped so that a long frame reports at most one period: duration 2 with 2.3 accumulated
        // passes 2.0. It runs before the completion check, so a one-shot gets its last update
        // before onComplete.
        const double into =
            std::clamp(slot.total - slot.periodStart, 0.0, static_cast<double>(slot.duration));
        InvokeGuarded(slot.onUpdate, static_cast<float>(into));
        // The update callback may have cancelled this timer, or its owner may have gone;
        // completion must not run then.
        if (slot.state != State::Running) return;
    }
    int fires = 0;
    // Runs once per deadline passed: period 0.5 with a total of 1.2 fires for 0.5 and 1.0, then
    // stops at 1.5. The state is tested again each round because onComplete may cancel the loop.
    while (slot.state == State::Running && slot.total + kEpsilon >= slot.deadline) {
        slot.fired = true;
        if (!slot.looped) {
            End(slot, State::Fired);  // ended before the callback, which may read IsDone or register anew
            InvokeGuarded(slot.onComplete);
            return;
        }
        // Moved on before the callback, so time queries made inside it already refer to the new
        // period.
        slot.periodStart = slot.deadline;
        slot.deadline += slot.duration;
        InvokeGuarded(slot.onComplete);
        // With a zero period the deadline never moves, so the loop condition would stay true.
        // Returning here also keeps the division below from dividing by zero.
        if (slot.duration <= 0.0f) return;  // a zero period fires once per frame
        if (++fires >= kMaxFiresPerFrame) {
            const double behind = slot.total + kEpsilon - slot.deadline;
            if (behind >= 0.0) {
                // Whole periods to skip so the deadline lands past the total. With period 0.001
                // and a 3 s first frame, 1000 firings leave the deadline near 1.001; about 2000
                // periods move it to 3.001, and periodStart to 3.000.
                const double periods = std::floor(behind / slot.duration) + 1.0;
                slot.periodStart = slot.deadline + (periods - 1.0) * slot.duration;
                slot.deadline += periods * slot.duration;
            }
            return;
        }
    }
}

void TimerManager::Collect() {
    if (!dirty_) return;
    // Cleared before any captures are destroyed: a destructor that cancels a timer sets it again,
    // and the next collection picks that timer up.
    dirty_ = false;
    ended_.clear();
    size_t keep = 0;
    for (uint32_t index : order_) {
        if (slots_[index].state == State::Running) {
            // Compacts in place and keeps registration order: 4, 7, 2 with 7 ended becomes 4, 2.
            order_[keep++] = index;
        } else {
            ended_.push_back(index);
        }
    }
    order_.resize(keep);
    for (uint32_t index : ended_) {
        Slot& slot = slots_[index];
        {
            // Captures are released outside the slot: their destructors may register or cancel timers.
            auto complete = std::move(slot.onComplete);
            auto update = std::move(slot.onUpdate);
            slot.onComplete = nullptr;
            slot.onUpdate = nullptr;
        }
        Slot& again = slots_[index];
        again.nextFree = UINT32_MAX;
        // Appends at the tail while TakeSlot removes from the head, so the slot that has been free
        // longest is reused first.
        if (freeTail_ == UINT32_MAX) {
            freeHead_ = index;
        } else {
            slots_[freeTail_].nextFree = index;
        }
        freeTail_ = index;
        ++freeCount_;
    }
    ended_.clear();
}

void TimerManager::CancelAll(TimerScope scope) {
    for (uint32_t index : order_) {
        Slot& slot = slots_[index];
        if (slot.state == State::Running && slot.scope == scope) End(slot, State::Cancelled);
    }
}

void TimerManager::PauseAll(TimerScope scope) {
    for (uint32_t index : order_) {
        Slot& slot = slots_[index];
        if (slot.state == State::Running && slot.scope == scope) slot.paused = true;
    }
}

void TimerManager::ResumeAll(TimerScope scope) {
    for (uint32_t index : order_) {
        Slot& slot = slots_[index];
        if (slot.state == State::Running && slot.scope == scope) slot.paused = false;
    }
}

void TimerManager::Cancel(const Timer& timer) {
    // CheckOwner comes first, so a timer whose owner is gone is recorded as ended by its owner,
    // and one that already ended is left as it was.
    if (Slot* slot = Resolve(timer); slot && CheckOwner(*slot)) End(*slot, State::Cancelled);
}

void TimerManager::SetPaused(const Timer& timer, bool paused) {
    if (Slot* slot = Resolve(timer); slot && CheckOwner(*slot)) slot->paused = paused;
}

bool TimerManager::IsDone(const Timer& timer) {
    Slot* slot = Resolve(timer);
    return !slot || !CheckOwner(*slot);
}

bool TimerManager::HasFired(const Timer& timer) {
    Slot* slot = Resolve(timer);
    // No owner check needed: fired is not cleared until the slot is reused, so a loop that fired
    // and was cancelled later still answers true.
    return slot && slot->fired;
}

bool TimerManager::IsCancelled(const Timer& timer) {
    Slot* slot = Resolve(timer);
    if (!slot) return false;
    CheckOwner(*slot);
    return slot->state == State::Cancelled;
}

bool TimerManager::IsPaused(const Timer& timer) {
    Slot* slot = Resolve(timer);
    return slot && CheckOwner(*slot) && slot->paused;
}

bool TimerManager::IsOwnerDestroyed(const Timer& timer) {
    Slot* slot = Resolve(timer);
    if (!slot) return false;
    CheckOwner(*slot);
    // The second test covers a timer that had already fired or been cancelled when its owner went
    // away, where CheckOwner leaves ownerGone unset.
    return slot->ownerGone || !slot->owner.Alive();
}

float TimerManager::Elapsed(const Timer& timer) {
    Slot* slot = Resolve(timer);
    if (!slot) return 0.0f;
    CheckOwner(*slot);
    // The epsilon lets a timer fire slightly early, at 0.999995 of 1 s for example; returning the
    // duration makes the remaining time exactly 0.
    if (slot->state == State::Fired) return slot->duration;
    return static_cast<float>(
        std::clamp(slot->total - slot->periodStart, 0.0, static_cast<double>(slot->duration)));
}

float TimerManager::Duration(const Timer& timer) {
    Slot* slot = Resolve(timer);
    return slot ? slot->duration : 0.0f;
}

}  // namespace engine
