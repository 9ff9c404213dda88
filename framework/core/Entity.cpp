// Entity logic base and the entity helpers.
#include "framework/core/Entity.h"

#include <string>

#include "appfw/entity/Entity.h"
#include "appfw/entity/EntityComponent.h"
#include "appfw/entity/EntityGroup.h"
#include "appfw/utility/FrameworkLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/EntityData.h"
#include "framework/core/GameEntryBase.h"

namespace QV {

// Connects game entities to the framework's entity component: showing an entity takes its data and
// places it, and the helpers find, attach and hide entities. HideEntity chooses the way to hide
// from the parent recorded in the data, so that data must describe the current attachment. Id
// gives 0 while the logic has no framework entity.
int Entity::Id() const {
    const appfw::Entity* entity = GetEntity();
    return entity != nullptr ? entity->Id() : 0;
}

// Looks the animation components up once and keeps them as handles, so the accessors need no
// search.
void Entity::OnInit(const std::any& userData) {
    appfw::EntityLogic::OnInit(userData);
    m_CachedAnimation = gameObject().GetComponent<engine::Animation>();
    m_CachedAnimator = gameObject().GetComponentInChildren<engine::Animator>(true);
}

void Entity::OnShow(const std::any& userData) {
    appfw::EntityLogic::OnShow(userData);
    EntityData* data = EntityData::FromUserData(userData);
    if (data == nullptr) {
        appfw::FrameworkLog::Error("Entity data is invalid.");
        // A std::any matches only the exact stored type, so a pointer to a derived data class is
        // not found as EntityData*. This second message names the stored type; an empty value gets
        // only the first.
        if (userData.has_value() && userData.type() != typeid(EntityData*)) {
            appfw::FrameworkLog::Error(std::string("Entity: the show data holds ") + userData.type().name() +
                                       "; pass data through EntityData::AsUserData");
        }
        return;
    }
    m_EntityData = data;
    SetName("[Entity " + std::to_string(m_EntityData->Id()) + "]");
    // Position and rotation are applied as local values, relative to the parent transform.
    transform().SetLocalPosition(m_EntityData->Position());
    transform().SetLocalRotation(m_EntityData->Rotation());
}

// Gives null both for an id without an entity and for an entity whose logic is not derived from
// this Entity class.
Entity* EntityExtensionBase::GetGameEntity(appfw::EntityComponent& entities, int entityId) {
    const appfw::Entity* entity = entities.GetEntity(entityId);
    return entity != nullptr ? dynamic_cast<Entity*>(entity->Logic()) : nullptr;
}

// A parent entity id takes precedence over a parent transform: with both set, the entity is
// detached and hidden. Without either, or without data, the framework entity is hidden directly if
// there is one.
void EntityExtensionBase::HideEntity(appfw::EntityComponent& entities, Entity* entity) {
    if (entity == nullptr) return;
    const EntityData* data = entity->GetEntityData();
    if (data != nullptr && data->ParentEntityId() != 0) {
        DetachAndHideEntity(entities, data->Id());
    } else if (data != nullptr && data->ParentTransform() != nullptr) {
        HideChangeParentEntity(entities, data->Id());
    } else if (entity->GetEntity() != nullptr) {
        entities.HideEntity(entity->GetEntity());
    }
}

void EntityExtensionBase::DetachAndHideEntity(appfw::EntityComponent& entities, int entityId) {
    entities.DetachEntity(entityId);
    entities.HideEntity(entityId);
}

// For entities placed under a plain transform: moves the entity back under its group's holder
// before hiding it, so it does not remain a child of that transform.
void EntityExtensionBase::HideChangeParentEntity(appfw::EntityComponent& entities, int entityId) {
    // An entity still loading is hidden by id, without the lookup and the reparenting below.
    if (entities.IsLoadingEntity(entityId)) {
        entities.HideEntity(entityId);
        return;
    }
    appfw::Entity* entity = entities.GetEntity(entityId);
    if (entity == nullptr) return;
    engine::Transform* transform = entity->CachedTransform();
    const appfw::EntityGroup* group = entity->GetEntityGroup();
    // If the transform, group or holder is missing, only the move is skipped; the entity is still
    // hidden.
    if (transform != nullptr && group != nullptr && group->Holder() != nullptr) {
        transform->SetParent(&group->Holder()->transform(), false);
    }
    entities.HideEntity(entity);
}

// Accepts an id in any state: one neither present nor loading is ignored.
void EntityExtensionBase::ForceHideEntity(appfw::EntityComponent& entities, int entityId) {
    if (entities.HasEntity(entityId) || entities.IsLoadingEntity(entityId)) entities.HideEntity(entityId);
}

void EntityExtensionBase::ForceHide(const EntityData* data) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities != nullptr && data != nullptr) ForceHideEntity(*entities, data->Id());
}

// Does nothing for a logic without a framework entity, since that entity is what gets attached to
// ownerId.
void EntityExtensionBase::AttachEntity(appfw::EntityComponent& entities, Entity* entity, int ownerId,
                                       std::string_view parentTransformPath, std::any userData) {
    if (entity == nullptr || entity->GetEntity() == nullptr) return;
    entities.AttachEntity(entity->GetEntity(), ownerId, parentTransformPath, std::move(userData));
}

}  // namespace QV
