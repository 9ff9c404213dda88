// Live entity ids of one kind, pruned against the framework's entity component.
#include "game/core/match/SpawnPool.h"

#include <algorithm>

#include "appfw/entity/EntityComponent.h"
#include "framework/core/GameEntryBase.h"

namespace QV::Main {

// Tracks entity ids without owning the entities: Spawn and Adopt add an id once and ignore 0, and
// Return removes it. Live compares the list with the entity component, so counts go through it.
int SpawnPool::Spawn(const std::function<int()>& show) {
    const int id = show ? show() : 0;
    Adopt(id);
    return id;
}

void SpawnPool::Adopt(int entityId) {
    if (entityId == 0 || std::find(live_.begin(), live_.end(), entityId) != live_.end()) return;
    live_.push_back(entityId);
}

void SpawnPool::Return(int entityId) {
    std::erase(live_, entityId);
}

const std::vector<int>& SpawnPool::Live() {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities == nullptr) {
        live_.clear();
        return live_;
    }
    // An entity still loading is not dropped; otherwise HideAll would miss it when it appears
    // later.
    std::erase_if(live_, [entities](int id) { return !entities->HasEntity(id) && !entities->IsLoadingEntity(id); });
    return live_;
}

void SpawnPool::HideAll() {
    std::vector<int> ids;
    // Empties the list first, so a Return or Adopt during a hide cannot disturb the loop.
    ids.swap(live_);
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities == nullptr) return;
    for (int id : ids) {
        if (entities->HasEntity(id) || entities->IsLoadingEntity(id)) entities->HideEntity(id);
    }
}

}  // namespace QV::Main
