// Tween handle calls: each looks its record up by generation and does nothing once the tween is gone.
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Resolves a handle's id to its live record and reads or changes that record. Simple settings are
// written directly, while Kill, Restart, Complete and Goto pass the id to the TweenManager. Find
// yields null when there is no manager or the id no longer matches a tween, and callers test for
// that before touching the record. The pointer is used within the one call and never stored in the
// handle.
TweenRecord* Find(TweenId id) {
    TweenManager* manager = TweenManager::Find();
    return manager ? manager->Lookup(id) : nullptr;
}

// Loops, delay and placement feed a sequence's length, so they are fixed once the tween started or joined
// one.
bool Settable(const TweenRecord& r, const char* what) {
    // A parent serial of 0 means the tween is in no sequence.
    if (!r.started && r.parent.serial == 0) return true;
    Log::Warning(std::string("Tween: ") + what +
                 " ignored, the tween already started or belongs to a sequence");
    return false;
}

}  // namespace

bool Tween::IsActive() const {
    return Find(id_) != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenRecord* r = Find(id_);
    // The playing flag alone is not enough: Play can set it on a tween that is already complete.
    return r && r->playing && !r->complete;
}

bool Tween::IsComplete() const {
    const TweenRecord* r = Find(id_);
    // A tween removed on completion reads false here, so true is seen only while the record
    // remains, as with SetAutoKill(false).
    return r && r->complete;
}

void Tween::Kill(bool complete) {
    if (TweenManager* m = TweenManager::Find()) m->Kill(id_, complete);
}

Tween& Tween::Pause() {
    if (TweenRecord* r = Find(id_)) r->playing = false;
    return *this;
}

Tween& Tween::Play() {
    if (TweenRecord* r = Find(id_)) r->playing = true;
    return *this;
}

Tween& Tween::Restart() {
    if (TweenManager* m = TweenManager::Find()) m->Restart(id_);
    return *this;
}

Tween& Tween::Complete() {
    if (TweenManager* m = TweenManager::Find()) m->Complete(id_);
    return *this;
}

Tween& Tween::Goto(float time, bool andPlay) {
    if (TweenManager* m = TweenManager::Find()) m->Goto(id_, time, andPlay);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenRecord* r = Find(id_)) r->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* r = Find(id_)) {
        r->ease = ease;
        // Clears the curve flag so that the latest SetEase call wins.
        r->hasCurve = false;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (TweenRecord* r = Find(id_)) {
        r->curve = curve;
        r->hasCurve = true;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = Find(id_); r && Settable(*r, "SetLoops")) {
        // Any negative count is stored as -1 and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
        // Duration depends on negative meaning endless.
        r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float delay) {
    if (TweenRecord* r = Find(id_); r && Settable(*r, "SetDelay")) {
        // Negative, NaN and infinite delays all become 0; the comparison with zero alone would let
        // infinity through.
        r->delay = std::isfinite(delay) && delay > 0.0f ? delay : 0.0;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenRecord* r = Find(id_); r && Settable(*r, "SetRelative")) r->relative = relative;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (TweenRecord* r = Find(id_)) r->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetLink(GameObject* object) {
    if (TweenRecord* r = Find(id_)) {
        // Stores the object's id and its deactivation count at this moment, not a pointer. A count
        // can reveal a deactivation even if the object has been activated again since. Null
        // replaces an earlier link with an empty one.
        r->link = object ? object->Id() : ObjectId{};
        r->linkDeactivations = object ? object->DeactivationCount() : 0;
    }
    return *this;
}

Tween& Tween::SetId(int64_t id) {
    // This id is a key chosen by the caller, separate from the id_ that the handle uses for
    // lookup.
    if (TweenRecord* r = Find(id_)) r->id = id;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (TweenRecord* r = Find(id_)) r->target = target ? target->Id() : ObjectId{};
    return *this;
}

Tween& Tween::SetScope(TweenScope scope) {
    if (TweenRecord* r = Find(id_)) r->scope = scope;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // Each event has one slot, so a second call replaces the earlier callback instead of adding to
    // it; the other On setters work the same way.
    if (TweenRecord* r = Find(id_)) r->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* r = Find(id_)) r->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (TweenRecord* r = Find(id_)) r->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenRecord* r = Find(id_)) r->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (TweenRecord* r = Find(id_)) r->onKill = std::move(callback);
    return *this;
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenRecord* r = Find(id_);
    if (!r) return 0.0f;
    if (!includeLoops) return static_cast<float>(r->position);
    if (r->complete) return static_cast<float>(r->duration * r->loops);
    // position counts within the current loop: one finished loop of 2 seconds plus a position of
    // 0.5 gives 2.5.
    return static_cast<float>(r->completedLoops * r->duration + r->position);
}

float Tween::Duration(bool includeLoops) const {
    const TweenRecord* r = Find(id_);
    if (!r) return 0.0f;
    if (!includeLoops) return static_cast<float>(r->duration);
    // Must come before the multiplication, which would turn an endless 2-second tween into -2.
    if (r->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(r->duration * r->loops);
}

int Tween::CompletedLoops() const {
    const TweenRecord* r = Find(id_);
    return r ? r->completedLoops : 0;
}

}  // namespace engine
