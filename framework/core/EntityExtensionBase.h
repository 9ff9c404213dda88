// Entity ids made up by the system, and hiding entities safely whether or not they hang under a parent.
#pragma once

#include <any>
#include <string_view>

namespace appfw {
class EntityComponent;
}

namespace QV {

class Entity;
class EntityData;

// Ids the system makes up count down from 0 (-1, -2, ...), one counter for the whole process; only a test's
// process reset puts it back.
class EntityExtensionBase {
public:
    static int GenerateSerialId() { return --s_SerialId; }
    static void ResetSerialId() { s_SerialId = 0; }
    static int GenerateSerialId(appfw::EntityComponent&) { return GenerateSerialId(); }

    // The entity's logic as a QV::Entity, or null.
    static Entity* GetGameEntity(appfw::EntityComponent& entities, int entityId);
    // Attached to a parent entity: detached first. Placed under a transform that still exists: moved back
    // under its group first, so the pooled object is not destroyed with a foreign parent. Then hidden.
    static void HideEntity(appfw::EntityComponent& entities, Entity* entity);
    static void DetachAndHideEntity(appfw::EntityComponent& entities, int entityId);
    // Loading: hidden by id; shown: back under its group's holder, then hidden; unknown: nothing.
    static void HideChangeParentEntity(appfw::EntityComponent& entities, int entityId);
    // Hides a shown or loading entity; an unknown id does nothing and reports nothing.
    static void ForceHideEntity(appfw::EntityComponent& entities, int entityId);
    // The same for the entity a record was shown with, through the game's entity component; nothing when the
    // record is null or the component is not up.
    static void ForceHide(const EntityData* data);
    static void AttachEntity(appfw::EntityComponent& entities, Entity* entity, int ownerId,
                             std::string_view parentTransformPath = {}, std::any userData = {});

private:
    static inline int s_SerialId = 0;
};

}  // namespace QV
