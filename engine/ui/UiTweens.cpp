// UI tween shortcuts over Tweens::To with the component as the target.
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::Tweens {

// Each shortcut hands Tweens::To a target, a getter, a setter, an end value and a duration, and
// returns the Tween it gets back. No start value is passed; the getter supplies the current one.
// The lambdas hold the component as a plain pointer and do not own it.
Tween DoFade(CanvasGroup* group, float endAlpha, float duration) {
    return To(
        group, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, endAlpha,
        duration);
}

Tween DoColor(Graphic* graphic, Color endValue, float duration) {
    return To(
        graphic, [graphic] { return graphic->GetColor(); }, [graphic](Color c) { graphic->SetColor(c); },
        endValue, duration);
}

// Goes through the graphic's alpha only, whereas DoColor drives the whole colour, alpha included.
Tween DoFade(Graphic* graphic, float endAlpha, float duration) {
    return To(
        graphic, [graphic] { return graphic->Alpha(); }, [graphic](float a) { graphic->SetAlpha(a); },
        endAlpha, duration);
}

Tween DoAnchorPos(RectTransform* rect, Vector2 endValue, float duration) {
    return To(
        rect, [rect] { return rect->AnchoredPosition(); },
        [rect](Vector2 p) { rect->SetAnchoredPosition(p); }, endValue, duration);
}

// Reads and sets x only, leaving y to others, such as a DoAnchorPosY on the same rect.
Tween DoAnchorPosX(RectTransform* rect, float endValue, float duration) {
    return To(
        rect, [rect] { return rect->AnchoredPosition().x; },
        [rect](float x) { rect->SetAnchoredPositionX(x); }, endValue, duration);
}

Tween DoAnchorPosY(RectTransform* rect, float endValue, float duration) {
    return To(
        rect, [rect] { return rect->AnchoredPosition().y; },
        [rect](float y) { rect->SetAnchoredPositionY(y); }, endValue, duration);
}

}  // namespace engine::Tweens
