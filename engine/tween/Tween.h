// Handle to a tween or sequence: a small generation-checked value, safe to keep and use after the tween is
// gone.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class AnimationCurve;
class GameObject;
class Object;

enum class LoopType {
    Restart,      // every loop runs start -> end
    Yoyo,         // odd loops run back end -> start
    Incremental,  // each loop continues from where the previous one ended
};

// Lets a subsystem kill only its own tweens with Tweens::KillAll(scope). Modules may use further values.
enum class TweenScope : int { Game = 0, System = 1 };

struct TweenId {
    uint32_t index = 0;
    uint64_t serial = 0;  // 0 = no tween
    friend bool operator==(TweenId, TweenId) = default;
};

// Every call is a no-op (or reads as false/0) once the tween was killed. Setters return *this for chaining.
// Callbacks are stored at creation and may create or kill tweens; new tweens advance from the next frame.
class Tween {
  public:
    Tween() = default;
    explicit Tween(TweenId id) : id_(id) {}

    TweenId Id() const { return id_; }
    // Alive: not killed and not removed after completion.
    bool IsActive() const;
    // Active, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    explicit operator bool() const { return IsActive(); }

    // Removes the tween (OnKill runs); complete = true first jumps to the end and runs OnComplete.
    void Kill(bool complete = false);
    Tween& Pause();
    Tween& Play();
    // Back to the start value and the start of the delay, playing.
    Tween& Restart();
    // Jumps to the end of the last loop (the current one when endless), running the callbacks on the way.
    Tween& Complete();
    // Jumps to a time (loops included, delay excluded) without callbacks; the end completes it without
    // removal.
    Tween& Goto(float time, bool andPlay = false);

    // On by default: the tween is removed once complete.
    Tween& SetAutoKill(bool autoKill);
    Tween& SetEase(Ease ease);
    // The curve maps progress [0,1] to eased progress; the end value is written where it evaluates to 1.
    Tween& SetEase(const AnimationCurve& curve);
    // loops = -1 runs forever. Only before the tween starts.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds before the tween starts (it reads its start value after the delay). Only before it starts.
    Tween& SetDelay(float delay);
    // The end value becomes an offset from the start value read when the tween starts ("by" moves).
    Tween& SetRelative(bool relative = true);
    // true: runs on unscaled time (ignores the time scale). Tweens inside a sequence follow the sequence.
    Tween& SetUpdate(bool unscaledTime);
    // Killed without completion when the object is deactivated or destroyed.
    Tween& SetLink(GameObject* object);
    // Kill keys: Tweens::KillById and Tweens::Kill(target). A destroyed target kills the tween silently.
    Tween& SetId(int64_t id);
    Tween& SetTarget(const Object* target);
    Tween& SetScope(TweenScope scope);

    Tween& OnStart(std::function<void()> callback);   // once, when it first advances after its delay
    Tween& OnUpdate(std::function<void()> callback);  // each frame it advances, after the value is written
    Tween& OnStepComplete(std::function<void()> callback);  // at the end of every loop
    Tween& OnComplete(std::function<void()> callback);      // after the last loop
    Tween& OnKill(std::function<void()> callback);  // when removed (not when its target was destroyed)

    // Seconds played, loops included; the delay is not counted.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all loops (infinity when endless).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

  protected:
    TweenId id_;
};

}  // namespace engine
