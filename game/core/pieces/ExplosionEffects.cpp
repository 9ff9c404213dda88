// The shared explosion bursts and the service that shows them.
#include "game/core/pieces/ExplosionEffects.h"

#include <vector>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/core/ProcessReset.h"
#include "framework/core/GameEntryBase.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/pieces/ExpEffEntity_Russian.h"
#include "game/core/services/EntityExtension.h"

namespace QV::Main {

namespace {
constexpr int kResetKey = 0;

// Bursts asked for whose entity has not shown yet; at most a handful at once.
std::vector<ExpEffEntityData_Russian*>& Loading() {
    static std::vector<ExpEffEntityData_Russian*> loading = [] {
        std::vector<ExpEffEntityData_Russian*> v;
        v.reserve(16);
        return v;
    }();
    return loading;
}
}  // namespace

void ExplosionShown(const void* data) {
    std::erase_if(Loading(), [data](const ExpEffEntityData_Russian* d) { return d == data; });
}

void ReleaseLoadingExplosions() {
    std::vector<ExpEffEntityData_Russian*>& loading = Loading();
    while (!loading.empty()) {
        ExpEffEntityData_Russian* data = loading.back();
        loading.pop_back();
        data->Recycle();
    }
}

void RegisterExplosionEffects() {
    // The service lives as long as the boot that installed it.
    engine::ProcessReset::Register(&kResetKey, [] {
        ReleaseLoadingExplosions();
        GameEntry::SetExplosionShower({});
    });
    appfw::EntityLogicRegistry::Register<ExpEffEntity_Russian>("QV.Main.ExpEffEntity_Russian");
    GameEntry::SetExplosionShower([](int entityTypeId, engine::Vector3 position) {
        appfw::EntityComponent* entities = GameEntryBase::Entity();
        if (entities == nullptr) return;
        ExpEffEntityData_Russian* data = ExpEffEntityData_Russian::Create(entityTypeId, position);
        // Counted as loading until its entity shows (at once when the asset is loaded, else later).
        Loading().push_back(data);
        // Nothing shown (no row, no asset): the data goes straight back.
        if (EntityExtension::ShowExploEffect(*entities, data) == 0) {
            ExplosionShown(data);
            data->Recycle();
        }
    });
}

}  // namespace QV::Main
