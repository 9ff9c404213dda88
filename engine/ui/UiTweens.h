// Tween shortcuts for UI targets; each targets its component, so Tweens::Kill(component) finds it.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

namespace Tweens {

Tween DoFade(CanvasGroup* group, float endAlpha, float duration);
Tween DoColor(Graphic* graphic, Color endValue, float duration);
Tween DoFade(Graphic* graphic, float endAlpha, float duration);
Tween DoAnchorPos(RectTransform* rect, Vector2 endValue, float duration);
Tween DoAnchorPosX(RectTransform* rect, float endValue, float duration);
Tween DoAnchorPosY(RectTransform* rect, float endValue, float duration);

}  // namespace Tweens

}  // namespace engine
