// Tween shortcuts for cameras. Each targets its camera, so Tweens::Kill(camera) finds it and a destroyed
// camera kills it silently.
#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class Camera;

namespace Tweens {

// The vertical field of view, in degrees, from its value when the tween starts.
Tween DoFieldOfView(Camera* camera, float endValue, float duration);

}  // namespace Tweens

}  // namespace engine
