// Entity logic base: empty hooks and the visibility switch.
#include "appfw/entity/EntityLogic.h"

#include "appfw/entity/Entity.h"
#include "appfw/utility/FrameworkLog.h"
#include "engine/scene/GameObject.h"

namespace appfw {

// Forwards the name to the instance object and guards visibility changes. SetVisible checks
// availability and the last stored state, then hands a real change to the virtual
// InternalSetVisible, which acts on the scene object. The hooks are empty, so a concrete logic
// overrides just the ones it needs.
const std::string& EntityLogic::Name() const {
    return gameObject().Name();
}

void EntityLogic::SetName(std::string name) {
    gameObject().SetName(std::move(name));
}

void EntityLogic::SetVisible(bool visible) {
    if (!available_) {
        FrameworkLog::Warning("Entity '" + gameObject().Name() + "' is not available.");
        return;
    }
    if (visible_ == visible) return;
    // Stored before the call below, so an override of InternalSetVisible that reads Visible()
    // already sees the new state.
    visible_ = visible;
    InternalSetVisible(visible);
}

void EntityLogic::OnInit(const std::any&) {}
void EntityLogic::OnRecycle() {}
void EntityLogic::OnShow(const std::any&) {}
void EntityLogic::OnHide(bool, const std::any&) {}
void EntityLogic::OnAttached(EntityLogic*, engine::Transform*, const std::any&) {}
void EntityLogic::OnDetached(EntityLogic*, const std::any&) {}
void EntityLogic::OnAttachTo(EntityLogic*, engine::Transform*, const std::any&) {}
void EntityLogic::OnDetachFrom(EntityLogic*, const std::any&) {}
void EntityLogic::OnUpdate(float, float) {}

void EntityLogic::InternalSetVisible(bool visible) {
    gameObject().SetActive(visible);
}

}  // namespace appfw
