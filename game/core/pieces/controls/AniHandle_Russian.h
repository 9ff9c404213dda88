// Tween operations for button feedback and form fades; every one runs on unscaled time unless stated.
#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
class CanvasGroup;
class SpriteRenderer;
class Graphic;
}  // namespace engine

namespace QV::Main {

class AniHandle_Russian {
public:
    // Rebound selects OutBack, otherwise Linear.
    static engine::Tween Scaling(engine::Transform* transform, float duration, engine::Vector3 target,
                                 bool rebound);
    static engine::Tween Scaling(engine::Transform* transform, float duration, float target, bool rebound,
                                 std::function<void()> callback);
    // Scale to the end value and back to 1, both in the duration; scaled time unless unscaled is set.
    static engine::Sequence Bounce(engine::Transform* transform, float duration, float endValue, bool rebound,
                                   bool unscaled, std::function<void()> callback);
    // From plus the angle to minus it and back; forever with loop.
    static engine::Sequence Shaking(engine::Transform* transform, float duration, float angle, bool loop,
                                    bool unscaled);
    static void ScalingWithShake(engine::Transform* base, engine::Transform* left, engine::Transform* right,
                                 float duration, float baseEndScale, float elementEndScale, float angle,
                                 bool rebound);
    static engine::Sequence Fade(engine::CanvasGroup* group, float startAlpha, float startScale,
                                 float duration, float endAlpha, float endScale,
                                 std::function<void()> callback);
    static engine::Sequence Fade(engine::SpriteRenderer* sprite, engine::Color startColour, float startScale,
                                 float duration, float endAlpha, float endScale,
                                 std::function<void()> callback);
    static engine::Sequence Fade(engine::Graphic* graphic, engine::Color startColour, float startScale,
                                 float duration, float endAlpha, float endScale,
                                 std::function<void()> callback);
};

}  // namespace QV::Main
