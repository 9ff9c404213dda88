// Tween shortcuts for widget values; each targets its widget, so Tweens::Kill(widget) finds it.
#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class Slider;

namespace Tweens {

// Moves the slider's value (its listeners run on each change).
Tween DoValue(Slider* slider, float endValue, float duration);

}  // namespace Tweens

}  // namespace engine
