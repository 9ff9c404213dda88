// Entity module: groups with holder objects and instance pools, asynchronous shows through the resource
// module, hides, attachment between entities, and the per-frame update of every shown entity.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "appfw/base/FrameworkComponent.h"
#include "appfw/entity/Entity.h"
#include "appfw/entity/EntityGroup.h"
#include "appfw/entity/EntityLogic.h"
#include "appfw/entity/EntityLogicRegistry.h"

namespace appfw {

class ResourceComponent;

}  // namespace appfw

namespace engine {
class Prefab;
}

namespace appfw {

// A show completes when the resource module answers its prefab load (a later frame, never inside the call),
// taking the most recently hidden instance of the same asset and logic type in the group when there is one.
// Results go out as ShowEntitySuccess/ShowEntityFailure and HideEntityComplete through the event module.
// Main thread only.
class EntityComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(EntityComponent)
public:
    EntityComponent();
    ~EntityComponent() override;
    EntityComponent(const EntityComponent&) = delete;
    EntityComponent& operator=(const EntityComponent&) = delete;

    int FrameworkUpdateOrder() const override { return FrameworkOrder::Entity; }
    // Runs OnUpdate of every shown entity, in show order.
    void FrameworkUpdate(float elapse, float realElapse) override;
    // Cancels every load and hides every entity with isShutdown set.
    void FrameworkShutdown() override;

    // False (logged) when the name is empty or taken. The holder is "Entity Group - <name>" under this
    // object.
    bool AddEntityGroup(const std::string& groupName, float instanceAutoReleaseInterval, int instanceCapacity,
                        float instanceExpireTime, int priority);
    bool HasEntityGroup(std::string_view groupName) const { return GetEntityGroup(groupName) != nullptr; }
    EntityGroup* GetEntityGroup(std::string_view groupName) const;
    // Groups in the order they were added.
    std::vector<EntityGroup*> GetAllEntityGroups() const;
    int EntityGroupCount() const { return static_cast<int>(groups_.size()); }

    int EntityCount() const { return static_cast<int>(shown_.size()); }
    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    // The shown entity of that id, or null.
    Entity* GetEntity(int entityId) const;
    // Every shown entity, in show order.
    const std::vector<Entity*>& GetAllLoadedEntities() const { return shown_; }
    bool IsLoadingEntity(int entityId) const;
    // Ids still loading, in request order.
    std::vector<int> GetAllLoadingEntityIds() const;
    // Whether the entity is shown and is this component's record for its id.
    bool IsValidEntity(const Entity* entity) const;

    // Any id is valid, negative ones included. A duplicate id (shown or loading), a missing group or an
    // unknown logic type is logged and reported by a failure event. Priority does not reorder completions.
    void ShowEntity(int entityId, std::string_view entityLogicType, const std::string& entityAssetName,
                    const std::string& entityGroupName, int priority = 0, std::any userData = {});
    template <class T>
    void ShowEntity(int entityId, const std::string& entityAssetName, const std::string& entityGroupName,
                    int priority = 0, std::any userData = {}) {
        ShowEntity(entityId, EntityLogicRegistry::NameOf<T>(), entityAssetName, entityGroupName, priority,
                   std::move(userData));
    }

    // A loading entity is cancelled and never shows. A shown one hides its attached children, detaches from
    // its parent, then OnHide, deactivation, OnRecycle and back to its group's pool. An unknown id warns.
    void HideEntity(int entityId, std::any userData = {});
    void HideEntity(Entity* entity, std::any userData = {});
    void HideAllLoadedEntities(std::any userData = {});
    void HideAllLoadingEntities();
    // Destroys the hidden instances of that asset waiting in every group's pool (a finished game's); the count.
    int ReleaseUnusedInstances(std::string_view assetName);

    // The entity this one is attached to, or null.
    Entity* GetParentEntity(int childEntityId) const;
    // The entities attached to this one, in attach order.
    std::vector<Entity*> GetChildEntities(int parentEntityId) const;
    // Places the child under the parent's transform at the relative path (empty: the parent's own transform;
    // a path not found warns and uses it too), detaching it from any earlier parent first. Then OnAttached on
    // the parent and OnAttachTo on the child.
    void AttachEntity(int childEntityId, int parentEntityId, std::string_view parentTransformPath = {},
                      std::any userData = {});
    void AttachEntity(Entity* childEntity, int parentEntityId, std::string_view parentTransformPath = {},
                      std::any userData = {});
    // Puts the child back under its group's holder, then OnDetached on the parent and OnDetachFrom on the
    // child. Nothing for an entity that is not attached.
    void DetachEntity(int childEntityId, std::any userData = {});
    void DetachChildEntities(int parentEntityId, std::any userData = {});

private:
    struct Loading {
        int entityId = 0;
        std::uint64_t serial = 0;
        std::string logicType;
        std::string assetName;
        std::string groupName;
        int priority = 0;
        std::any userData;
    };

    ResourceComponent* Resources();
    void EnsurePrefabLoader(ResourceComponent& resources);
    const Loading* FindLoading(int entityId) const;
    // Takes the request out of the loading list when it is still the live one for its id.
    bool TakeLoading(int entityId, std::uint64_t serial, Loading& out);
    void OnPrefabLoaded(int entityId, std::uint64_t serial, const std::shared_ptr<engine::Prefab>& prefab);
    void OnPrefabFailed(int entityId, std::uint64_t serial, const std::string& errorMessage);
    // Makes a new instance with its logic; null (after a failure event) when it can not.
    Entity* CreateInstance(EntityGroup& group, const Loading& request, const engine::Prefab& prefab);
    void ShowInstance(Entity& entity, Loading& request);
    void HideShown(Entity& entity, bool isShutdown, const std::any& userData);
    void Detach(Entity& child, const std::any& userData);
    // Forgets a shown entity whose object something else destroyed.
    void DropLost(Entity& entity);
    void FireShowFailure(const Loading& request, const std::string& errorMessage);
    void FireHideComplete(int entityId, const std::string& assetName, const std::string& groupName,
                          std::any userData);

    std::vector<std::unique_ptr<EntityGroup>> groups_;
    std::vector<Loading> loading_;  // request order
    std::vector<Entity*> shown_;    // show order
    std::vector<std::pair<Entity*, std::uint64_t>> updateSnapshot_;  // the update pass's list, kept for its room
    std::uint64_t nextSerial_ = 1;
    bool shuttingDown_ = false;
};

}  // namespace appfw
