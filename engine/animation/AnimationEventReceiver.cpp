// Event delivery to the receivers on one object.
#include "engine/animation/AnimationEventReceiver.h"

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace engine {

void AnimationEventReceiver::Deliver(GameObject& object, const AnimationEvent& event) {
    // A handler may add or destroy components: snapshot, then re-check each one before calling it. The
    // snapshot's list is kept between calls (a handler that delivers another event takes a fresh one).
    static std::vector<Component*> spareLive;
    static std::vector<Handle<Component>> spare;
    std::vector<Component*> live = std::move(spareLive);
    std::vector<Handle<Component>> receivers = std::move(spare);
    live.clear();
    receivers.clear();
    object.GetComponents<Component>(live);  // skips components already waiting to be destroyed
    for (Component* c : live) {
        if (dynamic_cast<AnimationEventReceiver*>(c)) receivers.emplace_back(c);
    }
    live.clear();
    spareLive = std::move(live);
    for (const Handle<Component>& h : receivers) {
        Component* c = h.Get();
        if (!c) continue;
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c)) {
            receiver->OnAnimationEvent(event.functionName, event);
        }
    }
    receivers.clear();
    spare = std::move(receivers);
}

}  // namespace engine
