// The table-backed entity show, the typed operation list, group hiding and the random sound pick.
#include "game/core/services/EntityExtension.h"

#include <algorithm>

#include "appfw/entity/EntityComponent.h"
#include "appfw/entity/EntityGroup.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/ChessPartyGameMgr_Russian.h"
#include "framework/core/Entity.h"
#include "framework/core/EntityExtensionBase.h"
#include "game/core/data/GameDataTables.h"
#include "game/core/data/QVEntityInfo.h"
#include "game/core/services/SoundExtension.h"

namespace QV::Main {
namespace {

// Turns the shared operation list into a lookup table and carries out the shows, hides and sound
// picks behind the class. The typed shows of the header end in ShowEntity, which finds the asset
// through the data's type id and passes the data on to the entity component. Hiding comes down to
// HideGroupEntites, except outside a party, where the component hides everything itself. No state
// is kept here; the component is passed in by the caller.
#define QV_ENTITY_SHOW_ENTRY(Operation, DataType, LogicType, Group)              \
    EntityExtension::ShowOperation{#Operation, #DataType, "QV.Main." #LogicType, \
                                   Constant::EntityGroupKey::Group},
// The header expands the same list into its typed methods, so table and methods can not drift
// apart. An entry (A, B, C, Game) becomes {"A", "B", "QV.Main.C", EntityGroupKey::Game}.
constexpr EntityExtension::ShowOperation kOperations[] = {QV_ENTITY_SHOW_OPERATIONS(QV_ENTITY_SHOW_ENTRY)};
#undef QV_ENTITY_SHOW_ENTRY

}  // namespace

std::span<const EntityExtension::ShowOperation> EntityExtension::Operations() {
    return kOperations;
}

int EntityExtension::ShowEntity(appfw::EntityComponent& entities, std::string_view logicType,
                                std::string_view group, int priority, EntityData* data) {
    if (data == nullptr) {
        engine::Log::Warning("Data is invalid.");
        return 0;
    }
    // TypeId() picks the table row and so the asset, while Id() names this one entity; several
    // entities can share a type.
    const QVEntityInfo* row = GameDataTables::Row<QVEntityInfo>(data->TypeId());
    if (row == nullptr) {
        engine::Log::Warning("Can not load entity id '" + std::to_string(data->TypeId()) +
                             "' from data table.");
        return 0;
    }
    entities.ShowEntity(data->Id(), logicType, AssetUtility::GetEntityAsset(row->AssetName, true),
                        std::string(group), priority, data);
    // The data's own id, not a result of the show: it says the request was made. As 0 also means
    // refusal, an entity with id 0 could not be told from a failure.
    return data->Id();
}

Entity* EntityExtension::GetGameEntity(appfw::EntityComponent& entities, int entityId) {
    return EntityExtensionBase::GetGameEntity(entities, entityId);
}

void EntityExtension::AttachEntity(appfw::EntityComponent& entities, Entity* child, int ownerId,
                                   std::string_view parentTransformPath, std::any userData) {
    EntityExtensionBase::AttachEntity(entities, child, ownerId, parentTransformPath, std::move(userData));
}

void EntityExtension::HideGroupEntites(appfw::EntityComponent& entities,
                                       const std::vector<std::string_view>& groups) {
    for (std::string_view name : groups) {
        appfw::EntityGroup* group = entities.GetEntityGroup(name);
        if (group == nullptr) continue;
        // Copy first: hiding changes the group's list, and an entity may go between listing and hiding.
        const std::vector<appfw::Entity*> shown = group->GetAllEntities();
        for (appfw::Entity* entity : shown) {
            if (entities.IsValidEntity(entity)) entities.HideEntity(entity);
        }
    }
}

void EntityExtension::HideInGameEntites(appfw::EntityComponent& entities) {
    // Entities in any other group stay shown.
    HideGroupEntites(entities, {Constant::EntityGroupKey::Game, Constant::EntityGroupKey::Effect});
}

void EntityExtension::HideAllLoadedEntitiesNew(appfw::EntityComponent& entities) {
    if (ChessPartyGameMgr_Russian::Instance().InParty()) {
        HideInGameEntites(entities);
    } else {
        entities.HideAllLoadedEntities();
    }
}

std::optional<int> EntityExtension::PlayerSoundRand(appfw::SoundComponent& sound,
                                                    std::span<const SoundType> sounds) {
    // Must come before the draw: an empty list has no valid index.
    if (sounds.empty()) return std::nullopt;
    // The index is used unchecked, so this relies on Range leaving out its upper bound: 3 sounds
    // must give 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(sounds.size()));
    return SoundExtension::PlaySound(sound, sounds[static_cast<std::size_t>(index)]);
}

}  // namespace QV::Main
