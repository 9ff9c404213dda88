// Component lifecycle: awake once when first active, enable/disable on real changes only.
#include "engine/scene/Component.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Turns changes of the enabled flag and of the object's activity into lifecycle hooks. SetEnabled
// and the game object both go through SyncLiveState, which compares the wanted state with live_. A
// copy has no owner and has not awoken.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    OnEnabledFlagChanged();
    if (owner_) SyncLiveState();
}

void Component::SyncLiveState() {
    const bool objectActive = owner_->ActiveInHierarchy() && !destroyPending_;
    if (objectActive && !awoken_) {
        awoken_ = true;
        Awake();
    }
    // Computed afresh because Awake may have changed any of these flags.
    const bool target = owner_->ActiveInHierarchy() && enabled_ && awoken_ && !destroyPending_;
    if (target == live_) return;
    // Stored before the hook, so a nested call sees the new state.
    live_ = target;
    if (target) {
        OnEnable();
        if (auto* behaviour = dynamic_cast<Behaviour*>(this)) {
            if (Application* app = Application::Current()) app->QueueStart(behaviour);
        }
    } else {
        OnDisable();
    }
}

}  // namespace engine
