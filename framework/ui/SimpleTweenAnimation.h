// Animation settings a form's open and close tweens read: duration and ease.
#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"

namespace QV {

class SimpleTweenAnimation {
public:
    float time = 0.5f;
    engine::Ease ease = engine::Ease::OutBack;

    void Init() {}
    // Only reports the call (through the debug-gated log).
    void Open(engine::Transform* target);
    void Close() {}
};

}  // namespace QV
