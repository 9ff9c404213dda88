// The interface through which clip events reach the components of the animated object.
#pragma once

#include <string_view>

#include "engine/animation/AnimationClip.h"

namespace engine {

class GameObject;

// Implemented by components that handle clip events; `function` names the handler the clip asks for.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view function, const AnimationEvent& event) = 0;

    // Hands the event to every receiver on the object, in component order (disabled ones included, as a
    // message would reach them); receivers removed by an earlier one are skipped.
    static void Deliver(GameObject& object, const AnimationEvent& event);
};

}  // namespace engine
