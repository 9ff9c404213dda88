// Entity group: shown list and LIFO instance pool.
#include "appfw/entity/EntityGroup.h"

#include <algorithm>
#include <utility>

#include "appfw/entity/Entity.h"

namespace appfw {

// Tracks entities by raw pointer in a shown list and a pool, while records_ owns the objects
// behind both. Taking a pooled instance or adding a new one leaves it in neither list, so the
// caller must place it. Leaving a list does not free the record.
EntityGroup::EntityGroup(std::string name, float autoReleaseInterval, int capacity, float expireTime,
                         int priority, engine::GameObject* holder)
    : name_(std::move(name)),
      autoReleaseInterval_(autoReleaseInterval),
      capacity_(capacity),
      expireTime_(expireTime),
      priority_(priority),
      holder_(holder) {}

Entity* EntityGroup::GetEntity(int entityId) const {
    for (Entity* entity : shown_) {
        if (entity->Id() == entityId) return entity;
    }
    return nullptr;
}

std::vector<Entity*> EntityGroup::GetEntities(std::string_view assetName) const {
    std::vector<Entity*> out;
    for (Entity* entity : shown_) {
        if (entity->EntityAssetName() == assetName) out.push_back(entity);
    }
    return out;
}

Entity* EntityGroup::TakeUnused(std::string_view assetName, std::string_view logicTypeName) {
    // Instances destroyed from outside (with a foreign parent, say) can never be shown again.
    std::erase_if(unused_, [](const Entity* e) { return e->Logic() == nullptr; });
    for (auto it = unused_.rbegin(); it != unused_.rend(); ++it) {
        Entity* entity = *it;
        if (entity->EntityAssetName() == assetName && entity->LogicTypeName() == logicTypeName) {
            // A reverse iterator's base() is one past its element: for a match on B in [A, B, C],
            // it.base() is C and std::next(it).base() is B.
            unused_.erase(std::next(it).base());
            return entity;
        }
    }
    return nullptr;
}

int EntityGroup::ReleaseUnused(std::string_view assetName) {
    int released = 0;
    std::erase_if(unused_, [&](Entity* e) {
        if (e->EntityAssetName() != assetName) return false;
        // An object already gone or awaiting destruction is not counted, yet its entry still
        // leaves the pool.
        if (engine::GameObject* object = e->object_.Get(); object != nullptr && !object->IsDestroyPending()) {
            engine::GameObject::Destroy(object);
            ++released;
        }
        return true;
    });
    return released;
}

Entity* EntityGroup::AddInstance() {
    // Growth of records_ moves the unique_ptrs, not the entities, so pointers handed out earlier
    // stay valid.
    records_.push_back(std::unique_ptr<Entity>(new Entity()));
    Entity* entity = records_.back().get();
    entity->group_ = this;
    return entity;
}

void EntityGroup::RemoveShown(Entity* entity) {
    // Keeps the others in show order; an entity not listed changes nothing.
    std::erase(shown_, entity);
}

}  // namespace appfw
