// Event delivery to the receivers on one object.
#include "engine/animation/AnimationEventReceiver.h"

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace engine {

void AnimationEventReceiver::Deliver(GameObject& object, const AnimationEvent& event) {
    // A handler may add or destroy components: snapshot, then re-check each one before calling it.
    std::vector<Component*> live;
    object.GetComponents<Component>(live);  // skips components already waiting to be destroyed
    std::vector<Handle<Component>> receivers;
    for (Component* c : live) {
        if (dynamic_cast<AnimationEventReceiver*>(c)) receivers.emplace_back(c);
    }
    for (const Handle<Component>& h : receivers) {
        Component* c = h.Get();
        if (!c) continue;
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c)) {
            receiver->OnAnimationEvent(event.functionName, event);
        }
    }
}

}  // namespace engine
