// Widget tween shortcuts over Tweens::To with the widget as the target.
#include "engine/ui/widgets/WidgetTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Slider.h"

namespace engine::Tweens {

Tween DoValue(Slider* slider, float endValue, float duration) {
    return To(
        slider, [slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); }, endValue,
        duration);
}

}  // namespace engine::Tweens
