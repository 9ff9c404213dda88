// Creating and killing tweens: generic getter/setter tweens, delayed calls, kills by key, counts.
//
// Defaults: ease OutQuad (Ease::Unset), one loop, scaled time, auto-kill on completion, scope Game.
// Timing: a tween created in frame N advances from frame N+1 and completes in the first frame whose
// accumulated delta reaches its delay plus duration; completion writes the exact end value.
//
// Other modules add shortcuts on top of To with a target, e.g. for a renderer's colour:
//     Tween DoColor(SpriteRenderer* r, Color end, float d) {
//         return Tweens::To(r, [r] { return r->GetColor(); }, [r](Color c) { r->SetColor(c); }, end, d);
//     }
// The target guards the lambdas (they never run once it is destroyed) and makes Tweens::Kill(r) find the
// tween. Transform shortcuts are in TransformTweens.h; custom value kinds go through TweenPlugin.h.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;

namespace Tweens {

// From the getter's value when the tween starts to endValue (quaternions turn along the shorter arc).
Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
         float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
         float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);
Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
         float duration);

// The same with a target: killed silently once the target is destroyed, found by Kill(target).
Tween To(const Object* target, std::function<float()> getter, std::function<void(float)> setter,
         float endValue, float duration);
Tween To(const Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
         Vector2 endValue, float duration);
Tween To(const Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
         Vector3 endValue, float duration);
Tween To(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
         Color endValue, float duration);
Tween To(const Object* target, std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
         Quaternion endValue, float duration);

// Calls back after delay seconds. With SetLoops(n or -1) it calls back every delay seconds, n times or
// forever; OnComplete runs after the last call.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

Sequence CreateSequence();

// Kill by target, by id (0 = no id, kills nothing) or everything; each returns how many tweens were killed.
int Kill(const Object* target, bool complete = false);
int KillById(int64_t id, bool complete = false);
int KillAll(bool complete = false);
// Only the tweens created with SetScope(scope) (Game by default), sparing other subsystems'.
int KillAll(TweenScope scope, bool complete = false);

// Top-level tweens and sequences alive / playing (a sequence's children count with it).
int ActiveCount();
int PlayingCount();

}  // namespace Tweens

}  // namespace engine
