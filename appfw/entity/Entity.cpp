// Entity record accessors that read through the weak handles.
#include "appfw/entity/Entity.h"

#include "appfw/entity/EntityLogic.h"

namespace appfw {

engine::GameObject* Entity::Instance() const {
    engine::GameObject* object = object_.Get();
    return object && !object->IsDestroyPending() ? object : nullptr;
}

engine::Transform* Entity::CachedTransform() const {
    engine::GameObject* object = Instance();
    return object ? &object->transform() : nullptr;
}

EntityLogic* Entity::Logic() const {
    return Instance() ? logic_.Get() : nullptr;
}

}  // namespace appfw
