// Generic value tweens over a getter and a setter, delayed calls and the kill and count shortcuts.
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {
namespace {

// The factor is not clamped, since incremental loops and overshooting eases go past 1: from 2 to 5
// at 1.5 gives 6.5.
template <class T>
T LerpValue(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
template <>
Quaternion LerpValue(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}

template <class T>
T AddValue(const T& a, const T& b) {
    return a + b;
}
// Quaternion products depend on order: the offset b is multiplied on the left of the start value
// a.
template <>
Quaternion AddValue(const Quaternion& a, const Quaternion& b) {
    return b * a;
}

// Keeps the end value as given apart from the one in use, because a relative end is known only
// once the start value has been read.
template <class T>
class ValuePlugin final : public TweenPlugin {
  public:
    ValuePlugin(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), target_(end) {}

    // Runs when the tween first moves, after its delay, so it picks up the value of that moment
    // and not of its creation. A relative target of 2 on a start of 3 ends at 5.
    void Begin(bool relative) override {
        start_ = getter_();
        end_ = relative ? AddValue(start_, target_) : target_;
    }

    // Writes the stored values at 0 and 1, because interpolating there can miss them by a rounding
    // error. Later incremental loops extend the same line: from 0 to 10, loop 2 at 0.5 writes 25.
    void Apply(float e, int loop) override {
        if (loop == 0) {
            setter_(e == 1.0f ? end_ : (e == 0.0f ? start_ : LerpValue(start_, end_, e)));
            return;
        }
        // Incremental loops continue from the previous loop's end.
        setter_(LerpValue(start_, end_, static_cast<float>(loop) + e));
    }

  private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    T target_;  // the end value as given (an offset when relative)
};

// Common path of the To overloads. A missing getter or setter yields an empty Tween before any
// record is created, so the plugin can call both without checking.
template <class T>
Tween Make(const Object* target, std::function<T()> getter, std::function<void(T)> setter, T end,
           float duration) {
    if (!getter || !setter) {
        Log::Error("Tweens::To: getter and setter are required");
        return Tween{};
    }
    return TweenManager::CreateTween<ValuePlugin<T>>(target, duration, std::move(getter), std::move(setter),
                                                     end);
}

// Every value kind is built in the tween's own slot, so starting one in steady play allocates nothing.
static_assert(PluginSlot::Fits<ValuePlugin<float>>() && PluginSlot::Fits<ValuePlugin<Vector2>>() &&
              PluginSlot::Fits<ValuePlugin<Vector3>>() && PluginSlot::Fits<ValuePlugin<Color>>() &&
              PluginSlot::Fits<ValuePlugin<Quaternion>>());

}  // namespace

// The plugin was allocated by the caller, so the record adopts it on the heap instead of using its
// inline storage. Without an application it is destroyed on return and the Tween is empty.
Tween Tweens::Create(std::unique_ptr<TweenPlugin> plugin, float duration, const Object* target) {
    TweenManager* m = TweenManager::Get();
    if (!m) return Tween{};
    Tween tween{m->Create(std::move(plugin), duration)};
    if (target) tween.SetTarget(target);
    return tween;
}

// Without a target there is no liveness check at this point, so what the getter and setter capture
// must outlive the tween, unless a target or link is set on it later.
Tween Tweens::To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
    return Make<float>(nullptr, std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float duration) {
    return Make<Vector2>(nullptr, std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float duration) {
    return Make<Vector3>(nullptr, std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration) {
    return Make<Color>(nullptr, std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(std::function<Quaternion()> g, std::function<void(Quaternion)> s, Quaternion end,
                 float duration) {
    return Make<Quaternion>(nullptr, std::move(g), std::move(s), end, duration);
}

// With a target, the manager drops the tween silently once that object no longer resolves, before
// the setter is called again. The target is also the key for Kill.
Tween Tweens::To(const Object* t, std::function<float()> g, std::function<void(float)> s, float end,
                 float duration) {
    return Make<float>(t, std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(const Object* t, std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end,
                 float duration) {
    return Make<Vector2>(t, std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(const Object* t, std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end,
                 float duration) {
    return Make<Vector3>(t, std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(const Object* t, std::function<Color()> g, std::function<void(Color)> s, Color end,
                 float duration) {
    return Make<Color>(t, std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(const Object* t, std::function<Quaternion()> g, std::function<void(Quaternion)> s,
                 Quaternion end, float duration) {
    return Make<Quaternion>(t, std::move(g), std::move(s), end, duration);
}

// The delay is stored as the length of one loop, not as the record's delay, and the callback runs
// at the loop's end. There is no plugin, so nothing is written in between. A delay of 0 still
// waits for a later frame, because new tweens are skipped in the frame that creates them.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    TweenManager* m = TweenManager::Get();
    if (!m) return Tween{};
    const TweenId id = m->Create(nullptr, delay);
    TweenRecord* r = m->Lookup(id);
    r->call = std::move(callback);
    r->unscaled = ignoreTimeScale;
    return Tween{id};
}

Sequence Tweens::CreateSequence() {
    return Sequence::Create();
}

int Tweens::Kill(const Object* target, bool complete) {
    // Find instead of Get: killing or counting should not create a manager, and without one the
    // answer is simply 0.
    TweenManager* m = TweenManager::Find();
    return m && target ? m->KillTarget(target->Id(), complete) : 0;
}

int Tweens::KillById(int64_t id, bool complete) {
    TweenManager* m = TweenManager::Find();
    // 0 is the default id, so passing it on would kill the tweens that were never given one.
    return m && id != 0 ? m->KillId(id, complete) : 0;
}

int Tweens::KillAll(bool complete) {
    TweenManager* m = TweenManager::Find();
    return m ? m->KillAll(complete) : 0;
}

// The scope is compared on top-level tweens only; children go with their sequence, whatever scope
// they hold.
int Tweens::KillAll(TweenScope scope, bool complete) {
    TweenManager* m = TweenManager::Find();
    return m ? m->KillScope(scope, complete) : 0;
}

int Tweens::ActiveCount() {
    TweenManager* m = TweenManager::Find();
    return m ? m->ActiveCount() : 0;
}

int Tweens::PlayingCount() {
    TweenManager* m = TweenManager::Find();
    return m ? m->PlayingCount() : 0;
}

}  // namespace engine
