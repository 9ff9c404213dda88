// Base of the data record handed to an entity when it is shown, and the serial ids made up by the system.
#pragma once

#include <any>
#include <concepts>

#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "framework/core/EntityExtensionBase.h"

namespace QV {

class EntityData : public appfw::IReference {
public:
    // Show user data for data of any derived type: the base pointer, which every entity reads. A std::any
    // of the derived pointer itself holds another type and cannot be read as an EntityData.
    template <std::derived_from<EntityData> T>
    static std::any AsUserData(T* data) {
        return std::any(static_cast<EntityData*>(data));
    }
    // The data of a show: an EntityData*, or a pooled reference (appfw::IReference*) that is one; else null.
    static EntityData* FromUserData(const std::any& userData);

    // For pooled data: ids 0 until Fill.
    EntityData() = default;
    EntityData(int entityId, int typeId) : m_Id(entityId), m_TypeId(typeId) {}
    // The entity id is the next serial id.
    explicit EntityData(int typeId) : m_Id(EntityExtensionBase::GenerateSerialId()), m_TypeId(typeId) {}

    int Id() const { return m_Id; }
    void SetEntityId(int id) { m_Id = id; }
    int TypeId() const { return m_TypeId; }
    void SetTypeId(int typeId) { m_TypeId = typeId; }
    int InfoId() const { return mInfoId; }
    void SetInfoId(int infoId) { mInfoId = infoId; }
    engine::Vector3 Position() const { return mPosition; }
    void SetPosition(engine::Vector3 position) { mPosition = position; }
    engine::Quaternion Rotation() const { return mRotation; }
    void SetRotation(engine::Quaternion rotation) { mRotation = rotation; }
    // Null when none was set or its object is gone.
    engine::Transform* ParentTransform() const { return mParentTransform.Get(); }
    void SetParentTransform(engine::Transform* parent) { mParentTransform = parent; }
    int ParentEntityId() const { return mParentEntityId; }
    void SetParentEntityId(int id) { mParentEntityId = id; }

    void Fill(int entityId, int typeId) {
        m_Id = entityId;
        m_TypeId = typeId;
    }
    // Ids, position, rotation (all four parts 0) and parent go; the info id and the order stay.
    void Clear() override;
    // Back to the reference pool (which clears it).
    void Recycle() { appfw::ReferencePool::Release(this); }

    // Sorting order carried for derived data.
    int m_order = 0;

protected:
    int m_Id = 0;
    int m_TypeId = 0;
    int mInfoId = 0;
    engine::Vector3 mPosition{};
    engine::Quaternion mRotation = engine::Quaternion::Identity();
    engine::Handle<engine::Transform> mParentTransform;
    int mParentEntityId = 0;
};

// Data whose entity id is always the next serial id.
class EntityDataAutoId : public EntityData {
public:
    explicit EntityDataAutoId(int typeId) : EntityData(typeId) {}
};

}  // namespace QV
