// Pool reset of entity data.
#include "framework/core/EntityData.h"

namespace QV {

// Reads an entity record back out of show user data, and resets a pooled record.
EntityData* EntityData::FromUserData(const std::any& userData) {
    if (EntityData* const* data = std::any_cast<EntityData*>(&userData)) return *data;
    if (appfw::IReference* const* reference = std::any_cast<appfw::IReference*>(&userData)) {
        // A reference to some other class, or a stored null, comes out as null here.
        return dynamic_cast<EntityData*>(*reference);
    }
    return nullptr;
}

void EntityData::Clear() {
    m_Id = 0;
    m_TypeId = 0;
    mParentEntityId = 0;
    mPosition = {};
    mRotation = engine::Quaternion{0.0f, 0.0f, 0.0f, 0.0f};
    mParentTransform.Reset();
}

}  // namespace QV
