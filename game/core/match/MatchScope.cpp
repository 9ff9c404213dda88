// The match's kill list: handles kept, pruned as they end, all ended at once.
#include "game/core/match/MatchScope.h"

#include <algorithm>

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/match/SpawnPool.h"

namespace QV::Main {

namespace {
// Collects handles to a match's tweens, timers and routines, plus pointers to its pools, so that
// one End call stops them together. Handles enter through Keep, which After, Every and Start also
// use. Delayed callbacks are first wrapped by Guarded, which ties them to the generation current
// at that moment; End advances that number, so older callbacks turn into no-ops. The paused_ flag
// makes tweens and timers kept during a pause start out paused.
constexpr size_t kPruneAt = 64;
}

// Runs before a handle is added and sweeps only once the three lists together reach the threshold:
// 40 tweens, 20 timers and 4 routines make 64 and trigger it. Pools are not counted.
void MatchScope::Prune() {
    if (tweens_.size() + timers_.size() + routines_.size() < kPruneAt) return;
    std::erase_if(tweens_, [](const engine::Tween& t) { return !t.IsActive(); });
    std::erase_if(timers_, [](const engine::Timer& t) { return t.IsDone(); });
    std::erase_if(routines_, [](const engine::RoutineHandle& r) { return !r.IsRunning(); });
}

engine::Tween MatchScope::Keep(engine::Tween tween) {
    Prune();
    // A tween that is already over is handed back but not stored.
    if (tween.IsActive()) {
        if (paused_) tween.Pause();
        tweens_.push_back(tween);
    }
    return tween;
}

engine::Timer MatchScope::Keep(engine::Timer timer) {
    Prune();
    if (!timer.IsDone()) {
        if (paused_) timer.Pause();
        timers_.push_back(timer);
    }
    return timer;
}

engine::RoutineHandle MatchScope::Keep(engine::RoutineHandle routine) {
    Prune();
    if (routine.IsRunning()) routines_.push_back(routine);
    return routine;
}

void MatchScope::Keep(SpawnPool& pool) {
    // Each pool is listed once; a duplicate would make LiveCount count its entities twice.
    if (std::find(pools_.begin(), pools_.end(), &pool) == pools_.end()) pools_.push_back(&pool);
}

void MatchScope::LetGo(SpawnPool& pool) {
    std::erase(pools_, &pool);
}

std::function<void()> MatchScope::Guarded(std::function<void()> callback) const {
    // The lambda shares ownership of the counter instead of holding this, and copies its present
    // value into mine. A callback wrapped in generation 1 does nothing once End has written 2.
    return [current = current_, mine = *current_, callback = std::move(callback)] {
        if (*current == mine && callback) callback();
    };
}

engine::Tween MatchScope::After(float delay, std::function<void()> callback, MatchTime time,
                                engine::GameObject* boundTo) {
    engine::Tween tween = engine::Tweens::DelayedCall(delay, Guarded(std::move(callback)), time == MatchTime::Real);
    if (boundTo != nullptr) tween.SetLink(boundTo);
    return Keep(tween);
}

engine::Timer MatchScope::Every(float period, std::function<void()> callback, MatchTime time,
                                const engine::GameObject* boundTo) {
    return Keep(engine::Timers::Register(period, Guarded(std::move(callback)), {}, true, time == MatchTime::Real,
                                         boundTo != nullptr ? engine::TimerOwner(boundTo) : engine::TimerOwner()));
}

engine::RoutineHandle MatchScope::Start(engine::Behaviour& owner, engine::Routine routine) {
    return Keep(engine::Routines::Start(owner, std::move(routine)));
}

void MatchScope::Pause() {
    paused_ = true;
    for (engine::Tween& t : tweens_) t.Pause();
    for (const engine::Timer& t : timers_) t.Pause();
}

void MatchScope::Resume() {
    paused_ = false;
    for (engine::Tween& t : tweens_) t.Play();
    for (const engine::Timer& t : timers_) t.Resume();
}

void MatchScope::End() {
    // Moved out first: a kill's callback may keep something new, which belongs to the next match.
    std::vector<engine::Tween> tweens;
    std::vector<engine::Timer> timers;
    std::vector<engine::RoutineHandle> routines;
    tweens.swap(tweens_);
    timers.swap(timers_);
    routines.swap(routines_);
    // The number moves before the kills, so a guarded callback that a kill sets off is already
    // stale, while one wrapped during the kills belongs to the new generation.
    ++generation_;
    *current_ = generation_;
    paused_ = false;
    for (engine::Tween& t : tweens) t.Kill();
    for (const engine::Timer& t : timers) t.Cancel();
    for (const engine::RoutineHandle& r : routines) r.Stop();
    // Walks a copy, because Keep or LetGo called during a hide would invalidate iterators into
    // pools_. The pools themselves stay registered for the next match.
    for (SpawnPool* pool : std::vector<SpawnPool*>(pools_)) pool->HideAll();
}

// Tests each handle instead of adding up list sizes, since ended handles stay listed until the
// next sweep.
int MatchScope::LiveCount() {
    int live = 0;
    for (const engine::Tween& t : tweens_) live += t.IsActive() ? 1 : 0;
    for (const engine::Timer& t : timers_) live += t.IsDone() ? 0 : 1;
    for (const engine::RoutineHandle& r : routines_) live += r.IsRunning() ? 1 : 0;
    for (SpawnPool* pool : pools_) live += pool->LiveCount();
    return live;
}

}  // namespace QV::Main
