// Entities by entity type id over the framework's entity component: the one show through the entity table,
// the typed show operations into the groups "Game", "Effect", "Shop" and "Party", hiding by group, attaching
// and a random sound pick.
#pragma once

#include <any>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/Constant.h"
#include "framework/core/EntityData.h"
#include "framework/core/SoundType.h"
#include "game/core/services/EntityDataTypes.h"
#include "game/core/services/EntityShowOperations.h"

namespace appfw {
class EntityComponent;
class SoundComponent;
}  // namespace appfw

namespace QV {
class Entity;
}

namespace QV::Main {

class EntityExtension {
public:
    // The name an entity logic class registers under for the typed operations: "QV.Main." + class name.
    static constexpr std::string_view LogicTypePrefix = "QV.Main.";

    struct ShowOperation {
        std::string_view name;
        std::string_view dataType;
        std::string_view logicType;
        std::string_view group;
    };
    // Every typed operation in declaration order.
    static std::span<const ShowOperation> Operations();

    // Shows the data's entity with the entity table's asset of its type id; the data's id, or 0 (warned)
    // without data or without a table row.
    static int ShowEntity(appfw::EntityComponent& entities, std::string_view logicType,
                          std::string_view group, int priority, EntityData* data);

#define QV_ENTITY_SHOW_DECLARE(Operation, DataType, LogicType, Group)                             \
    template <class D = DataType>                                                                 \
    static int Operation(appfw::EntityComponent& entities, D* data) {                             \
        static_assert(std::is_same_v<D, DataType>, #Operation " takes a " #DataType);             \
        return ShowTyped(entities, "QV.Main." #LogicType, Constant::EntityGroupKey::Group, data); \
    }
    QV_ENTITY_SHOW_OPERATIONS(QV_ENTITY_SHOW_DECLARE)
#undef QV_ENTITY_SHOW_DECLARE

    static Entity* GetGameEntity(appfw::EntityComponent& entities, int entityId);
    static void AttachEntity(appfw::EntityComponent& entities, Entity* child, int ownerId,
                             std::string_view parentTransformPath = {}, std::any userData = {});
    // Hides every shown entity of each named group; unknown names are skipped.
    static void HideGroupEntites(appfw::EntityComponent& entities,
                                 const std::vector<std::string_view>& groups);
    static void HideInGameEntites(appfw::EntityComponent& entities);
    // During a party only "Game" and "Effect" go, so the party's own entities survive; otherwise all.
    static void HideAllLoadedEntitiesNew(appfw::EntityComponent& entities);
    // One entry at random; an empty list plays nothing. The serial id of the sound, if one was played.
    static std::optional<int> PlayerSoundRand(appfw::SoundComponent& sound,
                                              std::span<const SoundType> sounds);

private:
    template <class D>
    static int ShowTyped(appfw::EntityComponent& entities, std::string_view logicType, std::string_view group,
                         D* data) {
        return ShowEntity(entities, logicType, group, 0, static_cast<EntityData*>(data));
    }
};

}  // namespace QV::Main
