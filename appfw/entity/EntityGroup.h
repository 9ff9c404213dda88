// A named group of entities: its holder object, its shown entities and the pool of its hidden instances.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace appfw {

class Entity;

// Pooled instances never expire within a session, so the pool settings are kept for callers to read only.
class EntityGroup {
public:
    EntityGroup(const EntityGroup&) = delete;
    EntityGroup& operator=(const EntityGroup&) = delete;

    const std::string& Name() const { return name_; }
    float InstanceAutoReleaseInterval() const { return autoReleaseInterval_; }
    void SetInstanceAutoReleaseInterval(float seconds) { autoReleaseInterval_ = seconds; }
    int InstanceCapacity() const { return capacity_; }
    void SetInstanceCapacity(int capacity) { capacity_ = capacity; }
    float InstanceExpireTime() const { return expireTime_; }
    void SetInstanceExpireTime(float seconds) { expireTime_ = seconds; }
    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    // The object new instances are placed under (a child of the entity component's object).
    engine::GameObject* Holder() const { return holder_.Get(); }
    int EntityCount() const { return static_cast<int>(shown_.size()); }
    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    // A shown entity of this group, or null.
    Entity* GetEntity(int entityId) const;
    // The shown entities of this group showing that asset, in show order.
    std::vector<Entity*> GetEntities(std::string_view assetName) const;
    // Every shown entity of this group, in show order.
    const std::vector<Entity*>& GetAllEntities() const { return shown_; }
    // Hidden instances waiting for reuse.
    int UnusedInstanceCount() const { return static_cast<int>(unused_.size()); }

private:
    friend class EntityComponent;
    EntityGroup(std::string name, float autoReleaseInterval, int capacity, float expireTime, int priority,
                engine::GameObject* holder);

    // The most recently pooled live instance of that asset and logic type (taken out of the pool), or null.
    Entity* TakeUnused(std::string_view assetName, std::string_view logicTypeName);
    Entity* AddInstance();
    void Pool(Entity* entity) { unused_.push_back(entity); }
    // Destroys the pooled instances of that asset; the count.
    int ReleaseUnused(std::string_view assetName);
    void RemoveShown(Entity* entity);

    std::string name_;
    float autoReleaseInterval_ = 0.0f;
    int capacity_ = 0;
    float expireTime_ = 0.0f;
    int priority_ = 0;
    engine::Handle<engine::GameObject> holder_;
    std::vector<Entity*> shown_;                    // show order
    std::vector<Entity*> unused_;                   // release order; reuse takes the back
    std::vector<std::unique_ptr<Entity>> records_;  // every instance this group ever made
};

}  // namespace appfw
