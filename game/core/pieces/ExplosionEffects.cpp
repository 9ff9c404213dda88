// The shared explosion bursts and the service that shows them.
#include "game/core/pieces/ExplosionEffects.h"

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/core/ProcessReset.h"
#include "framework/core/GameEntryBase.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/pieces/ExpEffEntity_Russian.h"
#include "game/core/services/EntityExtension.h"

namespace QV::Main {

namespace {
constexpr int kResetKey = 0;
}  // namespace

void RegisterExplosionEffects() {
    // The service lives as long as the boot that installed it.
    engine::ProcessReset::Register(&kResetKey, [] { GameEntry::SetExplosionShower({}); });
    appfw::EntityLogicRegistry::Register<ExpEffEntity_Russian>("QV.Main.ExpEffEntity_Russian");
    GameEntry::SetExplosionShower([](int entityTypeId, engine::Vector3 position) {
        appfw::EntityComponent* entities = GameEntryBase::Entity();
        if (entities == nullptr) return;
        ExpEffEntityData_Russian* data = ExpEffEntityData_Russian::Create(entityTypeId, position);
        // Nothing shown (no row, no asset): the data goes straight back.
        if (EntityExtension::ShowExploEffect(*entities, data) == 0) data->Recycle();
    });
}

}  // namespace QV::Main
