// The entity component's record of one instance: the object, its logic, and what it is shown as.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace appfw {

class EntityGroup;
class EntityLogic;

// One record per instance, kept for the whole session (pooled with its instance), so a pointer to it stays
// valid; Id and the show state change with every show.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // The id of the current (or last) show.
    int Id() const { return id_; }
    const std::string& EntityAssetName() const { return assetName_; }
    // The registry name the logic was created from.
    const std::string& LogicTypeName() const { return logicTypeName_; }
    EntityGroup* GetEntityGroup() const { return group_; }
    // The instance object; null once something destroyed it.
    engine::GameObject* Instance() const;
    engine::Handle<engine::GameObject> InstanceHandle() const { return object_; }
    // The instance's transform; null once the object is gone.
    engine::Transform* CachedTransform() const;
    // Null once the object is gone.
    EntityLogic* Logic() const;
    bool IsShown() const { return shown_; }

private:
    friend class EntityComponent;
    friend class EntityGroup;
    Entity() = default;

    int id_ = 0;
    std::string assetName_;
    std::string logicTypeName_;
    EntityGroup* group_ = nullptr;
    engine::Handle<engine::GameObject> object_;
    engine::Handle<EntityLogic> logic_;
    bool shown_ = false;
    std::uint64_t showSerial_ = 0;
    Entity* parent_ = nullptr;
    std::vector<Entity*> children_;  // attach order
    // Layers of the instance tree as instantiated: a hide puts back what a show changed.
    std::vector<std::pair<engine::Handle<engine::GameObject>, int>> originalLayers_;
};

}  // namespace appfw
