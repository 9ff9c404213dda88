// Pool reset of entity data.
#include "framework/core/EntityData.h"

namespace QV {

void EntityData::Clear() {
    m_Id = 0;
    m_TypeId = 0;
    mParentEntityId = 0;
    mPosition = {};
    mRotation = engine::Quaternion{0.0f, 0.0f, 0.0f, 0.0f};
    mParentTransform.Reset();
}

}  // namespace QV
