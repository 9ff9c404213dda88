// Button feedback and fades over the engine's tweens.
#include "game/core/pieces/controls/AniHandle_Russian.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace QV::Main {

namespace {
// Builds the scale, tilt and fade tweens used as feedback, with one shared choice of easing:
// OutBack runs a little past the target and settles back, Linear does not. Targets come in as raw
// pointers; a null one yields an empty tween or a sequence without steps, and its callback is not
// attached. Where a method takes start values, it writes them to the object during the call,
// before the first tween step. Sequences are returned so the caller can hold or stop them.
engine::Ease EaseFor(bool rebound) {
    return rebound ? engine::Ease::OutBack : engine::Ease::Linear;
}
}  // namespace

engine::Tween AniHandle_Russian::Scaling(engine::Transform* transform, float duration, engine::Vector3 target,
                                         bool rebound) {
    if (transform == nullptr) return {};
    // Unscaled time keeps the feedback moving while game time is slowed or stopped.
    return engine::Tweens::DoScale(transform, target, duration).SetEase(EaseFor(rebound)).SetUpdate(true);
}

engine::Tween AniHandle_Russian::Scaling(engine::Transform* transform, float duration, float target,
                                         bool rebound, std::function<void()> callback) {
    if (transform == nullptr) return {};
    engine::Tween t =
        engine::Tweens::DoScale(transform, target, duration).SetEase(EaseFor(rebound)).SetUpdate(true);
    if (callback) t.OnComplete(std::move(callback));
    return t;
}

engine::Sequence AniHandle_Russian::Bounce(engine::Transform* transform, float duration, float endValue,
                                           bool rebound, bool unscaled, std::function<void()> callback) {
    engine::Sequence s = engine::Tweens::CreateSequence();
    if (transform == nullptr) return s;
    s.Append(engine::Tweens::DoScale(transform, endValue, duration).SetEase(EaseFor(rebound)));
    s.Append(engine::Tweens::DoScale(transform, 1.0f, duration).SetEase(EaseFor(rebound)));
    // Appended last, so it runs after the return to 1 and not at the peak.
    if (callback) s.AppendCallback(std::move(callback));
    s.SetUpdate(unscaled);
    return s;
}

engine::Sequence AniHandle_Russian::Shaking(engine::Transform* transform, float duration, float angle,
                                            bool loop, bool unscaled) {
    engine::Sequence s = engine::Tweens::CreateSequence();
    if (transform == nullptr) return s;
    // The start pose is set at once and equals the end pose of the second step, so a loop restarts
    // without a jump. With angle 10 and duration 1 it goes from 10 to -10 in half a second and
    // back in the other half. Any local x or y rotation is overwritten with 0.
    transform->SetLocalEulerAngles(engine::Vector3(0, 0, angle));
    s.Append(engine::Tweens::DoLocalRotate(transform, engine::Vector3(0, 0, -angle), duration * 0.5f));
    s.Append(engine::Tweens::DoLocalRotate(transform, engine::Vector3(0, 0, angle), duration * 0.5f));
    s.SetLoops(loop ? -1 : 1);
    s.SetUpdate(unscaled);
    return s;
}

// Starts up to five independent tweens that run side by side. Left and right turn by opposite
// angles, so they mirror each other. Each pointer is tested on its own, so a missing part does not
// stop the rest. Nothing is returned, so the caller gets no handle for stopping them or waiting
// for them.
void AniHandle_Russian::ScalingWithShake(engine::Transform* base, engine::Transform* left,
                                         engine::Transform* right, float duration, float baseEndScale,
                                         float elementEndScale, float angle, bool rebound) {
    const engine::Ease ease = EaseFor(rebound);
    if (base != nullptr) engine::Tweens::DoScale(base, baseEndScale, duration).SetEase(ease).SetUpdate(true);
    if (left != nullptr) {
        engine::Tweens::DoLocalRotate(left, engine::Vector3(0, 0, angle), duration)
            .SetEase(ease)
            .SetUpdate(true);
        engine::Tweens::DoScale(left, elementEndScale, duration).SetEase(ease).SetUpdate(true);
    }
    if (right != nullptr) {
        engine::Tweens::DoLocalRotate(right, engine::Vector3(0, 0, -angle), duration)
            .SetEase(ease)
            .SetUpdate(true);
        engine::Tweens::DoScale(right, elementEndScale, duration).SetEase(ease).SetUpdate(true);
    }
}

engine::Sequence AniHandle_Russian::Fade(engine::CanvasGroup* group, float startAlpha, float startScale,
                                         float duration, float endAlpha, float endScale,
                                         std::function<void()> callback) {
    engine::Sequence s = engine::Tweens::CreateSequence();
    if (group == nullptr) return s;
    group->SetAlpha(startAlpha);
    group->transform().SetLocalScale(engine::Vector3::one() * startScale);
    s.Append(engine::Tweens::DoFade(group, endAlpha, duration));
    // Join runs the scale alongside the fade, so the callback comes after one duration, not two.
    s.Join(engine::Tweens::DoScale(&group->transform(), endScale, duration));
    if (callback) s.AppendCallback(std::move(callback));
    s.SetUpdate(true);
    return s;
}

engine::Sequence AniHandle_Russian::Fade(engine::SpriteRenderer* sprite, engine::Color startColour,
                                         float startScale, float duration, float endAlpha, float endScale,
                                         std::function<void()> callback) {
    engine::Sequence s = engine::Tweens::CreateSequence();
    if (sprite == nullptr) return s;
    sprite->SetColor(startColour);
    sprite->transform().SetLocalScale(engine::Vector3::one() * startScale);
    // The end colour differs from the start only in alpha, so the tween over the whole colour
    // leaves the hue alone: (1, 0.5, 0, 1) with endAlpha 0 ends at (1, 0.5, 0, 0).
    engine::Color end = startColour;
    end.a = endAlpha;
    s.Append(engine::Tweens::To(
        sprite, [sprite] { return sprite->GetColor(); }, [sprite](engine::Color c) { sprite->SetColor(c); },
        end, duration));
    s.Join(engine::Tweens::DoScale(&sprite->transform(), endScale, duration));
    if (callback) s.AppendCallback(std::move(callback));
    s.SetUpdate(true);
    return s;
}

engine::Sequence AniHandle_Russian::Fade(engine::Graphic* graphic, engine::Color startColour,
                                         float startScale, float duration, float endAlpha, float endScale,
                                         std::function<void()> callback) {
    engine::Sequence s = engine::Tweens::CreateSequence();
    if (graphic == nullptr) return s;
    graphic->SetColor(startColour);
    graphic->transform().SetLocalScale(engine::Vector3::one() * startScale);
    // Only alpha is tweened here; red, green and blue stay as startColour set them above.
    s.Append(engine::Tweens::DoFade(graphic, endAlpha, duration));
    s.Join(engine::Tweens::DoScale(&graphic->transform(), endScale, duration));
    if (callback) s.AppendCallback(std::move(callback));
    s.SetUpdate(true);
    return s;
}

}  // namespace QV::Main
