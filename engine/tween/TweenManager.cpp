// Tween playback: delays, loops, callbacks, sequences driving their children, links and kills.
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Frame deltas are floats; a loop ends when the accumulated time is this close to its duration.
constexpr double kEpsilon = 1e-5;

// Serials are shared by every manager, so a handle from an earlier application never matches a new slot.
uint64_t g_nextSerial = 0;

// Keeps a counter raised for exactly one scope, including early returns. Because it counts instead
// of setting a flag, nested scopes on the same counter work: the effect ends when the outermost
// guard goes.
struct DepthGuard {
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth_;
};

// Total playing time without the delay. Endless tweens (loops -1) count as a single loop, so a
// duration of 2 gives 6 with three loops and 2 when endless.
double Span(const TweenRecord& r) {
    return r.duration * std::max(r.loops, 1);
}

// Index 0 means no target was set, and such a tween counts as alive. Otherwise the target must
// still resolve.
bool TargetAlive(const TweenRecord& r) {
    return r.target.index == 0 || Object::Resolve(r.target) != nullptr;
}

}  // namespace

TweenManager::TweenManager(Application& app) : app_(app) {
    app_.RegisterPhase(FramePhase::Tweens, this);
}

TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Get() {
    Application* app = Application::Current();
    if (!app) {
        Log::Error("Tweens: no application is running; the tween was not created");
        return nullptr;
    }
    return &app->GetSystem<TweenManager>();
}

TweenManager* TweenManager::Find() {
    Application* app = Application::Current();
    return app ? app->FindSystem<TweenManager>() : nullptr;
}

// Takes a freed slot before growing the deque. The slot is back at its default state by then, so
// only the fields that differ are written. The frame stamp makes RunPhase skip the tween until a
// later frame.
TweenId TweenManager::Create(std::unique_ptr<TweenPlugin> plugin, double duration, bool sequence) {
    if (!std::isfinite(duration) || duration < 0.0) {
        Log::Error("Tweens: invalid duration, using 0");
        duration = 0.0;
    }
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    }
    TweenRecord& r = records_[index];
    // Incremented before use, so a live record never has serial 0, the mark of a free slot and of
    // an empty handle.
    r.serial = ++g_nextSerial;
    r.isSequence = sequence;
    r.duration = duration;
    if (plugin) r.plugin.Adopt(std::move(plugin));
    r.createdFrame = app_.GetClock().frameCount;
    order_.push_back(index);
    return TweenId{index, r.serial};
}

// Killed records are hidden at once, although their slot is freed later. Code that runs a callback
// has to look its tween up again afterwards, because the callback may have killed it.
TweenRecord* TweenManager::Lookup(TweenId id) {
    if (id.serial == 0 || id.index >= records_.size()) return nullptr;
    TweenRecord& r = records_[id.index];
    return r.serial == id.serial && !r.killed ? &r : nullptr;
}

bool TweenManager::LinkAlive(const TweenRecord& r) const {
    if (r.link.index == 0) return true;
    const auto* go = static_cast<const GameObject*>(Object::Resolve(r.link));
    // Comparing the deactivation count with the one stored in the record also catches an object
    // that was switched off and on again between two checks.
    return go && !go->IsDestroyPending() && go->DeactivationCount() == r.linkDeactivations;
}

void TweenManager::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    // Frees what was killed since the last pass, before the loop walks the order list.
    FreeKilled();
    const Clock& clock = app_.GetClock();
    const int frame = clock.frameCount;
    const double scaled = clock.deltaTime;
    const double unscaled = clock.unscaledDeltaTime;
    {
        DepthGuard pass(callbackDepth_);  // no slot is freed or reused until the pass ends
        // Tweens created during the pass are appended and skipped: they start next frame.
        const size_t count = order_.size();
        for (size_t i = 0; i < count; ++i) {
            const uint32_t index = order_[i];
            TweenRecord& r = records_[index];
            if (r.serial == 0 || r.killed) continue;
            const TweenId id{index, r.serial};
            // Target and link are checked before the skip below, so paused, finished and child
            // tweens are removed too. A lost target is silent, while a lost link still runs
            // onKill.
            if (!TargetAlive(r)) {
                Dispose(id, true);
                continue;
            }
            if (!LinkAlive(r)) {
                Dispose(id, false);
                continue;
            }
            // Children are moved by their sequence in Drive; advancing them here as well would
            // play them twice as fast.
            if (r.parent.serial != 0 || r.createdFrame == frame || !r.playing || r.complete) continue;
            const double dt = r.unscaled ? unscaled : scaled;
            if (dt > 0.0) Advance(id, &r, dt);
        }
    }
    FreeKilled();
}

// Uses up the delay first and passes the rest of the frame on. With a delay of 0.5, 0.4 already
// waited and a step of 0.3, the sum is 0.7, so the tween itself moves by 0.2.
void TweenManager::Advance(TweenId id, TweenRecord* r, double dt) {
    if (r->delayElapsed < r->delay) {
        r->delayElapsed += dt;
        if (r->delayElapsed + kEpsilon < r->delay) return;
        dt = r->delayElapsed - r->delay;
        if (dt < kEpsilon) dt = 0.0;  // float residue of the frame deltas, not time
        r->delayElapsed = r->delay;
    }
    Forward(id, dt);
}

// Moves a tween by dt through as many loop ends as fit, and returns false once it is gone. With
// duration 1, three loops and dt 2.5, it ends two loops and stops at position 0.5 of the third.
// Each loop end is rendered at the full duration before the position wraps.
bool TweenManager::Forward(TweenId id, double dt) {
    TweenRecord* r = Lookup(id);
    if (!r) return false;
    if (r->complete) return true;
    if (!r->started) {
        if (!TargetAlive(*r)) {
            Dispose(id, true);
            return false;
        }
        // The start value is read only on this first run. Rewind leaves the flag set, so a replay
        // begins from the same value as the first time.
        r->started = true;
        if (r->plugin) r->plugin->Begin(r->relative);
        Fire(id, &TweenRecord::onStart);
        if (!(r = Lookup(id))) return false;
    }
    double remaining = dt;
    for (;;) {
        const double toEnd = r->duration - r->position;
        // A step that lands within epsilon of the end counts as reaching it, so rounding cannot
        // leave a sliver of a loop for the next frame.
        if (remaining + kEpsilon < toEnd) {
            r->position += remaining;
            if (!Render(id, *r)) return false;
            if (!r->onUpdate) return true;  // the common case: no callback, nothing can have changed
            Fire(id, &TweenRecord::onUpdate);
            return Lookup(id) != nullptr;
        }
        remaining -= toEnd;
        if (remaining < kEpsilon)
            remaining = 0.0;  // float residue: the next loop starts next frame, at its start
        r->position = r->duration;
        if (!Render(id, *r) || !(r = Lookup(id))) return false;
        // Loops of 0 also end after one loop, because 0 + 1 >= 0; only negative counts go on
        // forever.
        const bool last = r->loops >= 0 && r->completedLoops + 1 >= r->loops;
        // Loop ends that are merely passed through on the way skip onUpdate; it fires where the
        // step comes to rest.
        if (last || remaining <= 0.0) {
            Fire(id, &TweenRecord::onUpdate);
            if (!(r = Lookup(id))) return false;
        }
        // Counted after Render, which takes the yoyo direction and the incremental offset from
        // this number. Counting earlier would draw the end of loop 0 as if it belonged to loop 1.
        ++r->completedLoops;
        if (last) r->complete = true;  // set first: the callbacks below see a finished tween
        Fire(id, &TweenRecord::call);
        if (!(r = Lookup(id))) return false;
        Fire(id, &TweenRecord::onStepComplete);
        if (!(r = Lookup(id))) return false;
        if (last) {
            Fire(id, &TweenRecord::onComplete);
            if (!(r = Lookup(id))) return false;
            // A child stays alive after finishing, since its sequence may rewind it or play it
            // backwards. Goto holds noAutoKill_ for the same effect on the tween it moves.
            if (r->autoKill && r->parent.serial == 0 && noAutoKill_ == 0) {
                Dispose(id, false);
                return false;
            }
            return true;
        }
        r->position = 0.0;
        // A yoyo sequence is left at its end, because its next loop drives the children back from
        // there. The other loop types start over from the beginning.
        if (r->isSequence && r->loopType != LoopType::Yoyo) RewindChildren(id);
        // An endless zero-length loop ends once per frame instead of spinning.
        if (remaining <= 0.0 || (r->duration <= 0.0 && r->loops < 0)) return true;
    }
}

// Writes the state for the current position without moving it. Returns false if the target is gone
// or a callback inside a sequence killed the tween.
bool TweenManager::Render(TweenId id, TweenRecord& record) {
    TweenRecord* r = &record;
    if (!TargetAlive(*r)) {
        Dispose(id, true);
        return false;
    }
    int loop = r->completedLoops;
    // A finished tween has completedLoops equal to loops, so the last real loop is used. A yoyo
    // with two loops therefore stays on loop 1, the backward one.
    if (r->loops > 0 && loop >= r->loops) loop = r->loops - 1;
    const bool backward = r->loopType == LoopType::Yoyo && loop % 2 == 1;
    // Odd yoyo loops mirror the time: position 0.25 of a duration of 1 is drawn as 0.75.
    const double forwardTime = backward ? r->duration - r->position : r->position;
    if (r->isSequence) {
        Drive(id, forwardTime);
        return Lookup(id) != nullptr;
    }
    if (!r->plugin) return true;
    const float t =
        r->duration > 0.0 ? static_cast<float>(forwardTime / r->duration) : (backward ? 0.0f : 1.0f);
    const float e = r->hasCurve ? r->curve.Evaluate(Mathf::Clamp01(t)) : Eases::Evaluate(r->ease, t);
    r->plugin->Apply(e, r->loopType == LoopType::Incremental ? loop : 0);
    return true;
}

// Brings the children from the last driven time to the new one. Callbacks fire on half-open
// ranges, (from, to] forwards and [to, from) backwards, so one sitting exactly on a frame boundary
// or on a yoyo turning point fires once, not twice.
void TweenManager::Drive(TweenId sequence, double to) {
    TweenRecord* s = Lookup(sequence);
    if (!s) return;
    const double from = s->sequenceAt;
    // Stored before any child runs, since the loops below work from the local copies and a
    // callback may act on this sequence.
    s->sequenceAt = to;
    // Items are frozen once the sequence started, so indices stay valid across callbacks.
    const size_t count = s->items.size();
    if (to >= from) {
        for (size_t i = 0; i < count && Lookup(sequence); ++i) {
            const SequenceItem& item = s->items[i];
            if (item.child.serial == 0) {
                if (from < item.at && item.at <= to) FireItem(item.callback);
                continue;
            }
            TweenRecord* c = Lookup(item.child);
            if (!c || c->complete) continue;
            double local = to - item.at - c->delay;
            if (local < -kEpsilon) continue;
            if (local < kEpsilon) local = 0.0;  // reached its start, give or take float residue
            // Children move by the difference to their own time, so their loop callbacks fire
            // along the way. A child at 2 with three loops of 1 has local time 2.5 when the
            // sequence reaches 4.5; if it stood at 2.2, it moves by 0.3.
            const double target = std::min(local, Span(*c));
            const double current = c->completedLoops * c->duration + c->position;
            // An unstarted child is moved even by zero, so that it reads its start value and shows
            // its first state.
            if (!c->started || target > current) Forward(item.child, std::max(0.0, target - current));
        }
    } else {
        // Backwards (yoyo): later items first, so earlier ones write last.
        for (size_t i = count; i-- > 0 && Lookup(sequence);) {
            const SequenceItem& item = s->items[i];
            if (item.child.serial == 0) {
                if (to <= item.at && item.at < from) FireItem(item.callback);
                continue;
            }
            TweenRecord* c = Lookup(item.child);
            // A child that never started has no start value to go back to, so it is left alone.
            if (!c || !c->started) continue;
            SetChildTime(item.child, std::clamp(to - item.at - c->delay, 0.0, Span(*c)));
        }
    }
}

void TweenManager::SetChildTime(TweenId id, double time) {
    TweenRecord* c = Lookup(id);
    if (!c) return;
    const double span = Span(*c);
    const int loops = std::max(c->loops, 1);
    int loop = c->duration > 0.0 ? static_cast<int>(std::floor(time / c->duration)) : loops;
    loop = std::clamp(loop, 0, loops - 1);
    c->completedLoops = loop;
    c->position = time - loop * c->duration;
    // Cleared so that a later forward pass moves the child again; Drive skips complete children.
    c->complete = false;
    if (!Render(id, *c)) return;
    if (time >= span && (c = Lookup(id))) {
        c->completedLoops = loops;
        c->complete = true;
    }
    Fire(id, &TweenRecord::onUpdate);
}

void TweenManager::RewindChildren(TweenId sequence) {
    TweenRecord* s = Lookup(sequence);
    if (!s) return;
    // Last item first, so when several children write the same value, the earliest one has the
    // final word.
    for (size_t i = s->items.size(); i-- > 0;) {
        if (s->items[i].child.serial != 0) Rewind(s->items[i].child);
    }
    // Below zero again, so a callback placed at time 0 fires in the next loop as well.
    s->sequenceAt = -1.0;
}

// Returns to the start of loop 0 and writes that state with callbacks suppressed. A tween that
// never started has written nothing and is left as it is. The delay is not touched.
void TweenManager::Rewind(TweenId id) {
    TweenRecord* r = Lookup(id);
    if (!r || !r->started) return;
    DepthGuard quiet(silent_);
    r->completedLoops = 0;
    r->position = 0.0;
    r->complete = false;
    if (r->isSequence) {
        RewindChildren(id);
    } else {
        Render(id, *r);
    }
}

void TweenManager::Kill(TweenId id, bool complete) {
    if (!Lookup(id)) return;
    if (complete) Complete(id);
    // Completing may already have auto-killed the tween; Dispose then finds no live record and
    // does nothing.
    Dispose(id, false);
}

// Runs the rest through Forward, so the callbacks fire as in normal play. With duration 2, three
// loops, one done and position 0.5, 3.5 remain.
void TweenManager::Complete(TweenId id) {
    TweenRecord* r = Lookup(id);
    if (!r || r->complete) return;
    r->delayElapsed = r->delay;
    if (r->loops < 0) r->loops = r->completedLoops + 1;  // endless: finish the current loop
    const double remaining = (r->loops - r->completedLoops) * r->duration - r->position;
    // The extra second keeps Forward going through zero-length loops. With no time left it would
    // return after the first of three; surplus time is dropped after the last loop.
    Forward(id, std::max(remaining, 0.0) + 1.0);
}

void TweenManager::Restart(TweenId id) {
    if (!Lookup(id)) return;
    Rewind(id);
    TweenRecord* r = Lookup(id);
    r->delayElapsed = 0.0;
    r->playing = true;
}

// Seeks by rewinding and playing forward silently, so going back and going ahead take the same
// path. The time counts from the end of the delay, and non-finite or negative values become 0.
void TweenManager::Goto(TweenId id, double time, bool andPlay) {
    TweenRecord* r = Lookup(id);
    if (!r) return;
    time = std::max(0.0, std::isfinite(time) ? time : 0.0);
    if (r->loops > 0) time = std::min(time, Span(*r));
    {
        DepthGuard quiet(silent_);
        DepthGuard keep(noAutoKill_);
        Rewind(id);
        r->delayElapsed = r->delay;
        Forward(id, time);
    }
    if ((r = Lookup(id))) r->playing = andPlay;
}

// Only marks the record and, for a sequence, its children. The slot keeps its contents until
// FreeKilled, so references held further up the call stack still point at the same tween. Children
// go before the sequence's own onKill runs.
void TweenManager::Dispose(TweenId id, bool silent) {
    TweenRecord* r = Lookup(id);
    if (!r) return;
    r->killed = true;  // first: a kill from inside OnKill is a no-op
    killedPending_ = true;
    if (r->isSequence) {
        for (const SequenceItem& item : r->items) {
            if (item.child.serial != 0) Dispose(item.child, silent);
        }
    }
    if (silent || silent_ > 0 || !r->onKill) return;
    TweenRecord::Callback callback = std::move(r->onKill);
    DepthGuard depth(callbackDepth_);
    callback();
}

void TweenManager::Fire(TweenId id, Member member) {
    if (silent_ > 0) return;
    TweenRecord* r = Lookup(id);
    if (!r || !(r->*member)) return;
    // Moved out while it runs: the callback may replace itself or kill its tween. Moving never allocates.
    TweenRecord::Callback callback = std::move(r->*member);
    {
        DepthGuard depth(callbackDepth_);
        callback();
    }
    TweenRecord& again = records_[id.index];
    // Put back for later loops, unless the callback installed a replacement. The serial check
    // keeps it out of a slot that holds another tween.
    if (again.serial == id.serial && !(again.*member)) again.*member = std::move(callback);
}

// Unlike Fire, this runs the callback in place: the items of a started sequence are frozen, and
// the same callback is needed again in the next loop.
void TweenManager::FireItem(const std::function<void()>& callback) {
    if (silent_ > 0 || !callback) return;
    DepthGuard depth(callbackDepth_);
    callback();
}

void TweenManager::FreeKilled() {
    if (!killedPending_ || callbackDepth_ > 0) return;
    killedPending_ = false;
    // Must come before the slots are cleared, because Clear resets the killed flag this test
    // relies on.
    std::erase_if(order_, [this](uint32_t index) { return records_[index].killed; });
    for (uint32_t index = 0; index < records_.size(); ++index) {
        TweenRecord& r = records_[index];
        if (r.serial == 0 || !r.killed) continue;
        r.Clear();
        free_.push_back(index);
    }
}

// Hands a tween over to a sequence, which drives it from then on. Items stay sorted by start time,
// and one with an equal time goes after those already there.
bool TweenManager::Insert(TweenId sequence, double at, TweenId child) {
    TweenRecord* s = Lookup(sequence);
    TweenRecord* c = Lookup(child);
    if (!s || !s->isSequence) {
        Log::Error("Sequence: not an active sequence");
        return false;
    }
    if (s->started) {
        Log::Error("Sequence: cannot add to a sequence that already started");
        return false;
    }
    if (!c) {
        Log::Warning("Sequence: the tween to add is no longer active");
        return false;
    }
    bool cycle = false;
    // Walks from the sequence up through its parents. Meeting the child on the way means a
    // sequence would end up inside itself, and driving it would never end.
    for (TweenId up = sequence; up.serial != 0;) {
        if (up == child) cycle = true;
        const TweenRecord* u = Lookup(up);
        up = u ? u->parent : TweenId{};
    }
    if (cycle || c->parent.serial != 0 || c->started) {
        Log::Error("Sequence: the tween already started or belongs to a sequence");
        return false;
    }
    if (c->loops < 0) {
        Log::Warning("Sequence: an endless tween inside a sequence plays one loop");
        c->loops = 1;
    }
    if (!std::isfinite(at) || at < 0.0) at = 0.0;
    c->parent = sequence;
    c->playing = true;
    auto pos = std::upper_bound(s->items.begin(), s->items.end(), at,
                                [](double t, const SequenceItem& item) { return t < item.at; });
    s->items.insert(pos, SequenceItem{at, child, {}});
    s->lastAppendAt = at;
    // The sequence grows to cover the child's delay and all its loops: at 1 with a delay of 0.5
    // and a span of 2, it lasts at least 3.5.
    s->duration = std::max(s->duration, at + c->delay + Span(*c));
    return true;
}

// With first set, the callback goes before items at the same time, otherwise after them.
// lastAppendAt is left alone, so Join still lines up with the last added tween.
bool TweenManager::InsertCallback(TweenId sequence, double at, std::function<void()> callback, bool first) {
    TweenRecord* s = Lookup(sequence);
    if (!s || !s->isSequence || s->started) {
        Log::Error("Sequence: cannot add a callback (not an active sequence, or it already started)");
        return false;
    }
    if (!std::isfinite(at) || at < 0.0) at = 0.0;
    auto pos = first ? std::lower_bound(s->items.begin(), s->items.end(), at,
                                        [](const SequenceItem& item, double t) { return item.at < t; })
                     : std::upper_bound(s->items.begin(), s->items.end(), at,
                                        [](double t, const SequenceItem& item) { return t < item.at; });
    s->items.insert(pos, SequenceItem{at, TweenId{}, std::move(callback)});
    s->duration = std::max(s->duration, at);
    return true;
}

// Shifts the items by the same amount, which keeps them sorted. An interval that is zero, negative
// or not finite changes nothing and still counts as success.
bool TweenManager::Prepend(TweenId sequence, double interval) {
    TweenRecord* s = Lookup(sequence);
    if (!s || !s->isSequence || s->started) {
        Log::Error("Sequence: cannot prepend (not an active sequence, or it already started)");
        return false;
    }
    if (!std::isfinite(interval) || interval <= 0.0) return true;
    for (SequenceItem& item : s->items) item.at += interval;
    s->duration += interval;
    s->lastAppendAt += interval;
    return true;
}

template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
    int killed = 0;
    // Kills only mark records, so the list does not shrink during the loop. Tweens that callbacks
    // add meanwhile lie past this count and are spared.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = order_[i];
        const TweenRecord& r = records_[index];
        if (r.serial == 0 || r.killed || !pred(r)) continue;
        Kill(TweenId{index, r.serial}, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillTarget(ObjectId target, bool complete) {
    // Tweens without a target hold index 0 and would all match an empty id.
    if (target.index == 0) return 0;
    return KillWhere([target](const TweenRecord& r) { return r.target == target; }, complete);
}

// Like KillTarget, this also matches children inside a sequence; the sequence then plays on
// without them.
int TweenManager::KillId(int64_t id, bool complete) {
    return KillWhere([id](const TweenRecord& r) { return r.id == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    // Children are left out here because they are killed, but not counted, along with their
    // sequence.
    return KillWhere([](const TweenRecord& r) { return r.parent.serial == 0; }, complete);
}

int TweenManager::KillScope(TweenScope scope, bool complete) {
    return KillWhere([scope](const TweenRecord& r) { return r.parent.serial == 0 && r.scope == scope; },
                     complete);
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (uint32_t index : order_) {
        const TweenRecord& r = records_[index];
        n += r.serial != 0 && !r.killed && r.parent.serial == 0;
    }
    return n;
}

int TweenManager::PlayingCount() const {
    int n = 0;
    for (uint32_t index : order_) {
        const TweenRecord& r = records_[index];
        // A tween still waiting out its delay counts as playing. A finished one kept alive counts
        // in ActiveCount only.
        n += r.serial != 0 && !r.killed && r.parent.serial == 0 && r.playing && !r.complete;
    }
    return n;
}

}  // namespace engine
