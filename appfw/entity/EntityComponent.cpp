// Entity module: show requests wait on the resource module's prefab answers; hides, attachment and the update
// loop work from the module's own records.
#include "appfw/entity/EntityComponent.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <utility>

#include "appfw/base/GameFramework.h"
#include "appfw/event/EntityEventArgs.h"
#include "appfw/event/EventComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/utility/FrameworkLog.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/PrefabLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace appfw {
namespace {

// Shows, hides, attaches and updates entity instances that are reused through their groups.
// ShowEntity checks a request, files it in loading_ under a fresh serial and asks the resource
// module for the prefab. The answer reaches OnPrefabLoaded, which takes an unused instance or
// creates one, and ShowInstance brings it on. HideShown takes it off again and pools it. shown_
// and the group's own shown list must change together, and since logic callbacks can call back
// into the component, loops over entities run on copies and check each one again.
std::string IdText(int id) {
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, id);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

// Walks the tree depth first, each object before its children. The handles let a later restore
// skip objects destroyed in the meantime.
void CollectLayers(engine::GameObject& object,
                   std::vector<std::pair<engine::Handle<engine::GameObject>, int>>& out) {
    out.emplace_back(engine::Handle<engine::GameObject>(&object), object.Layer());
    for (size_t i = 0, n = object.ChildCount(); i < n; ++i) CollectLayers(*object.Child(i), out);
}

// Reads prefab files for the resource module. The resource module hands over a full path; the library that
// reads it is rooted at the asset root, or at the file's own folder for a file outside it (an update in the
// read-write folder).
class PrefabFileLoader {
public:
    explicit PrefabFileLoader(ResourceComponent* resources) : resources_(resources) {}

    std::shared_ptr<engine::Prefab> operator()(const std::string& path, std::string& error) {
        namespace fs = std::filesystem;
        const fs::path file = fs::path(path).lexically_normal();
        fs::path root = resources_ ? fs::path(resources_->AssetRoot()).lexically_normal() : fs::path();
        // With asset root "/app/assets", "/app/assets/ui/a.prefab" gives "ui/a.prefab" and keeps
        // that root. "/rw/a.prefab" gives a path starting with "..", so the root becomes "/rw" and
        // the relative path "a.prefab".
        fs::path relative = root.empty() ? fs::path() : file.lexically_relative(root);
        if (relative.empty() || *relative.begin() == "..") {
            root = file.parent_path();
            relative = file.filename();
        }
        // One library serves each root and is made on first use, so files under the same root go
        // through the same one.
        auto& library = (*libraries_)[root.generic_string()];
        if (!library) library = std::make_shared<engine::PrefabLibrary>(root);
        engine::PrefabErrors errors;
        std::shared_ptr<const engine::Prefab> prefab = library->Load(relative.generic_string(), &errors);
        if (!prefab) {
            // The caller gets a readable reason even when the library reports no error text.
            error = errors.Empty() ? "the prefab could not be read" : errors.Text();
            return nullptr;
        }
        // The resource module hands assets out as mutable; a prefab has no mutating members anyway.
        return std::const_pointer_cast<engine::Prefab>(prefab);
    }

private:
    engine::Handle<ResourceComponent> resources_;
    // Held by shared pointer so that copies of this function object work on the same set of
    // libraries.
    std::shared_ptr<std::map<std::string, std::shared_ptr<engine::PrefabLibrary>>> libraries_ =
        std::make_shared<std::map<std::string, std::shared_ptr<engine::PrefabLibrary>>>();
};

}  // namespace

EntityComponent::EntityComponent() = default;

EntityComponent::~EntityComponent() {
    // Logics can outlive this module (an instance moved under a scene object): they must not point at freed
    // records.
    for (const auto& group : groups_) {
        for (const auto& record : group->records_) {
            if (EntityLogic* logic = record->logic_.Get()) logic->entity_ = nullptr;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Groups and queries

bool EntityComponent::AddEntityGroup(const std::string& groupName, float instanceAutoReleaseInterval,
                                     int instanceCapacity, float instanceExpireTime, int priority) {
    if (groupName.empty()) {
        FrameworkLog::Error("Entity group name is invalid.");
        return false;
    }
    if (HasEntityGroup(groupName)) {
        FrameworkLog::Error("Entity group '" + groupName + "' is already exist.");
        return false;
    }
    engine::GameObject* holder = engine::GameObject::Create("Entity Group - " + groupName, &transform());
    // Groups sit behind unique_ptr, so the raw EntityGroup pointers handed out stay valid when
    // groups_ grows.
    groups_.push_back(std::unique_ptr<EntityGroup>(new EntityGroup(
        groupName, instanceAutoReleaseInterval, instanceCapacity, instanceExpireTime, priority, holder)));
    return true;
}

EntityGroup* EntityComponent::GetEntityGroup(std::string_view groupName) const {
    for (const auto& group : groups_) {
        if (group->Name() == groupName) return group.get();
    }
    return nullptr;
}

std::vector<EntityGroup*> EntityComponent::GetAllEntityGroups() const {
    std::vector<EntityGroup*> out;
    out.reserve(groups_.size());
    for (const auto& group : groups_) out.push_back(group.get());
    return out;
}

// Searches shown entities only. An entity that is still loading or back in the pool is not found,
// though a pooled record keeps its last id.
Entity* EntityComponent::GetEntity(int entityId) const {
    for (Entity* entity : shown_) {
        if (entity->id_ == entityId) return entity;
    }
    return nullptr;
}

bool EntityComponent::IsLoadingEntity(int entityId) const {
    return FindLoading(entityId) != nullptr;
}

std::vector<int> EntityComponent::GetAllLoadingEntityIds() const {
    std::vector<int> ids;
    ids.reserve(loading_.size());
    for (const Loading& request : loading_) ids.push_back(request.entityId);
    return ids;
}

// The lookup must lead back to this very record: a pooled one may carry an id that another entity
// now shows under. The pointer is read, so it must be null or point to a live record.
bool EntityComponent::IsValidEntity(const Entity* entity) const {
    return entity && entity->shown_ && GetEntity(entity->id_) == entity;
}

Entity* EntityComponent::GetParentEntity(int childEntityId) const {
    const Entity* child = GetEntity(childEntityId);
    return child ? child->parent_ : nullptr;
}

std::vector<Entity*> EntityComponent::GetChildEntities(int parentEntityId) const {
    const Entity* parent = GetEntity(parentEntityId);
    return parent ? parent->children_ : std::vector<Entity*>{};
}

// The pointer leads into loading_ and holds only until that list next changes.
const EntityComponent::Loading* EntityComponent::FindLoading(int entityId) const {
    for (const Loading& request : loading_) {
        if (request.entityId == entityId) return &request;
    }
    return nullptr;
}

// Id and serial must both match. Show 7 as serial 1, hide it, then show 7 again as serial 2: the
// late answer for serial 1 finds nothing and can't stand in for the new request.
bool EntityComponent::TakeLoading(int entityId, std::uint64_t serial, Loading& out) {
    for (auto it = loading_.begin(); it != loading_.end(); ++it) {
        if (it->entityId == entityId && it->serial == serial) {
            out = std::move(*it);
            loading_.erase(it);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Show

ResourceComponent* EntityComponent::Resources() {
    return GameFramework::Get<ResourceComponent>();
}

void EntityComponent::EnsurePrefabLoader(ResourceComponent& resources) {
    // A prefab loader that someone else registered is left in place.
    if (resources.HasLoader(AssetKind::Prefab)) return;
    resources.RegisterLoader<engine::Prefab>(AssetKind::Prefab, PrefabFileLoader(&resources));
}

// Nothing is returned; every refusal is logged and sent out as a failure event. The checks run in
// order and the first one that fails gives the message.
void EntityComponent::ShowEntity(int entityId, std::string_view entityLogicType,
                                 const std::string& entityAssetName, const std::string& entityGroupName,
                                 int priority, std::any userData) {
    // The serial stays 0 until the request has passed the checks, so refused requests use none up.
    Loading request{entityId,        0,        std::string(entityLogicType), entityAssetName,
                    entityGroupName, priority, std::move(userData)};
    ResourceComponent* resources = Resources();
    std::string error;
    if (entityLogicType.empty()) {
        error = "Entity logic type is invalid.";
    } else if (entityAssetName.empty()) {
        error = "Entity asset name is invalid.";
    } else if (!EntityLogicRegistry::Has(entityLogicType)) {
        error = "Can not find entity logic type '" + request.logicType + "'.";
    } else if (!HasEntityGroup(entityGroupName)) {
        error = "Entity group '" + entityGroupName + "' is not exist.";
    } else if (HasEntity(entityId)) {
        error = "Entity id '" + IdText(entityId) + "' is already exist.";
    } else if (IsLoadingEntity(entityId)) {
        error = "Entity '" + IdText(entityId) + "' is already being loaded.";
    } else if (!resources) {
        error = "Resource component is invalid; can not load entity asset '" + entityAssetName + "'.";
    }
    if (!error.empty()) {
        FrameworkLog::Error(error);
        FireShowFailure(request, error);
        return;
    }

    request.serial = nextSerial_++;
    // Copied out because the request is moved away on the next line, and the callbacks need the
    // number.
    const std::uint64_t serial = request.serial;
    // The request must be filed before LoadAsset is called; an answer arriving during that call
    // would otherwise find no entry and be dropped.
    loading_.push_back(std::move(request));
    EnsurePrefabLoader(*resources);

    // The answer may come after this component is gone. The handle then gives null and the
    // callback does nothing.
    const engine::Handle<EntityComponent> self(this);
    LoadAssetCallbacks callbacks;
    callbacks.success = [self, entityId, serial](const std::string&, const LoadedAsset& asset, float,
                                                 const std::any&) {
        if (EntityComponent* entities = self.Get())
            entities->OnPrefabLoaded(entityId, serial, asset.As<engine::Prefab>());
    };
    callbacks.failure = [self, entityId, serial](const std::string&, LoadResourceStatus,
                                                 const std::string& message, const std::any&) {
        if (EntityComponent* entities = self.Get()) entities->OnPrefabFailed(entityId, serial, message);
    };
    resources->LoadAsset(entityAssetName, AssetKind::Prefab, priority, std::move(callbacks));
}

void EntityComponent::OnPrefabLoaded(int entityId, std::uint64_t serial,
                                     const std::shared_ptr<engine::Prefab>& prefab) {
    Loading request;
    if (!TakeLoading(entityId, serial, request)) return;  // hidden while loading
    if (!prefab) {
        const std::string error = "Entity asset '" + request.assetName + "' is not a prefab.";
        FrameworkLog::Error(error);
        FireShowFailure(request, error);
        return;
    }
    // ShowEntity has checked that the group exists and no code here removes one, so the result is
    // used without a null test.
    EntityGroup* group = GetEntityGroup(request.groupName);
    // A pooled instance must match both asset and logic type. Reusing it skips CreateInstance, so
    // OnInit runs once for an instance and not for each show.
    Entity* entity = group->TakeUnused(request.assetName, request.logicType);
    // On null CreateInstance has already reported the failure, so nothing more is done about it
    // here.
    if (!entity) entity = CreateInstance(*group, request, *prefab);
    if (entity) ShowInstance(*entity, request);
}

void EntityComponent::OnPrefabFailed(int entityId, std::uint64_t serial, const std::string& errorMessage) {
    Loading request;
    // A request hidden in the meantime gets neither a log line nor a failure event.
    if (!TakeLoading(entityId, serial, request)) return;
    const std::string error =
        "Show entity failure, asset name '" + request.assetName + "', error message '" + errorMessage + "'.";
    FrameworkLog::Error(error);
    FireShowFailure(request, error);
}

int EntityComponent::ReleaseUnusedInstances(std::string_view assetName) {
    int released = 0;
    for (const auto& group : groups_) released += group->ReleaseUnused(assetName);
    return released;
}

// Gives a record with its logic initialised but not yet shown, or null after reporting why. The
// record is added to the group only once object and logic both exist, so no failure leaves a
// half-filled one behind.
Entity* EntityComponent::CreateInstance(EntityGroup& group, const Loading& request,
                                        const engine::Prefab& prefab) {
    engine::GameObject* holder = group.Holder();
    engine::GameObject* object = holder ? prefab.Instantiate(&holder->transform(), false) : nullptr;
    if (!object) {
        const std::string error = "Can not instantiate entity asset '" + request.assetName + "'.";
        FrameworkLog::Error(error);
        FireShowFailure(request, error);
        return nullptr;
    }
    // A logic that the prefab already carries is preferred; only without one does the registry
    // create it and add it to the object.
    EntityLogic* logic = EntityLogicRegistry::Find(request.logicType, *object);
    if (!logic) {
        if (std::unique_ptr<EntityLogic> made = EntityLogicRegistry::Create(request.logicType)) {
            logic = static_cast<EntityLogic*>(object->AddComponentInstance(std::move(made)));
        }
    }
    if (!logic) {
        // Without this the object would stay under the group's holder with no record to find it
        // by.
        engine::GameObject::Destroy(object);
        const std::string error = "Can not create entity logic '" + request.logicType + "'.";
        FrameworkLog::Error(error);
        FireShowFailure(request, error);
        return nullptr;
    }

    Entity* entity = group.AddInstance();
    entity->id_ = request.entityId;
    entity->assetName_ = request.assetName;
    entity->logicTypeName_ = request.logicType;
    entity->object_ = object;
    entity->logic_ = logic;
    // The layers are read before OnInit, so changes made by the logic don't end up in the values
    // that a hide restores.
    CollectLayers(*object, entity->originalLayers_);
    // Linked before OnInit so the logic can already reach its record there.
    logic->entity_ = entity;
    logic->OnInit(request.userData);
    return entity;
}

void EntityComponent::ShowInstance(Entity& entity, Loading& request) {
    EntityLogic* logic = entity.Logic();
    // OnInit, or other code while the instance was pooled, may have destroyed the object. Nothing
    // has been marked as shown yet, so reporting the failure is enough.
    if (!logic) {
        const std::string error =
            "Entity asset '" + request.assetName + "' lost its instance before it showed.";
        FrameworkLog::Error(error);
        FireShowFailure(request, error);
        return;
    }
    // A reused record still carries the id of its last show.
    entity.id_ = request.entityId;
    entity.shown_ = true;
    // Each show takes a new number from the counter that load requests also use, so two shows of
    // one record can be told apart.
    entity.showSerial_ = nextSerial_++;
    entity.parent_ = nullptr;
    entity.children_.clear();
    shown_.push_back(&entity);
    // Both lists are filled before any callback, so a hide called from OnShow finds the entity.
    entity.group_->shown_.push_back(&entity);
    // Kept for the test after OnShow: a logic that hides and shows itself again leaves shown_
    // true, and only the serial tells that this show is over.
    const std::uint64_t showSerial = entity.showSerial_;

    logic->available_ = true;
    // Cleared first so that SetVisible(true) starts from the same state whatever the last use
    // left.
    logic->visible_ = false;
    logic->SetVisible(true);
    logic->OnShow(request.userData);
    // A logic may hide itself from its own show; then there is nothing to report.
    if (!entity.shown_ || entity.showSerial_ != showSerial) return;
    if (EventComponent* events = GameFramework::Get<EventComponent>()) {
        events->Fire(this, ShowEntitySuccessEventArgs::Create(&entity, request.logicType,
                                                              std::move(request.userData)));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Hide

void EntityComponent::HideEntity(int entityId, std::any userData) {
    // Hiding an entity that is still loading just forgets the request: no logic callback runs and
    // no hide event goes out.
    for (auto it = loading_.begin(); it != loading_.end(); ++it) {
        if (it->entityId == entityId) {
            loading_.erase(it);  // its answer finds no request and is dropped
            return;
        }
    }
    Entity* entity = GetEntity(entityId);
    if (!entity) {
        FrameworkLog::Warning("Can not find entity '" + IdText(entityId) + "'.");
        return;
    }
    HideShown(*entity, shuttingDown_, userData);
}

void EntityComponent::HideEntity(Entity* entity, std::any userData) {
    if (!entity) {
        FrameworkLog::Warning("Entity is invalid.");
        return;
    }
    // The record may be back in the pool, and hiding it from there would pool it a second time.
    if (!IsValidEntity(entity)) {
        FrameworkLog::Warning("Can not find entity '" + IdText(entity->id_) + "'.");
        return;
    }
    HideShown(*entity, shuttingDown_, userData);
}

void EntityComponent::HideAllLoadedEntities(std::any userData) {
    // HideShown erases from shown_, so the loop needs its own copy. Hiding a parent hides its
    // children too, hence the validity test on each entry.
    const std::vector<Entity*> snapshot = shown_;
    for (Entity* entity : snapshot) {
        if (IsValidEntity(entity)) HideShown(*entity, shuttingDown_, userData);
    }
}

void EntityComponent::HideAllLoadingEntities() {
    // The resource module still delivers its answers, but TakeLoading finds no match and they are
    // dropped without an event.
    loading_.clear();
}

// Hides the children first, depth first: for A with child B and grandchild C the order is C, B, A.
// Each child detaches from its parent while the parent is still shown.
void EntityComponent::HideShown(Entity& entity, bool isShutdown, const std::any& userData) {
    const std::vector<Entity*> children = entity.children_;
    for (Entity* child : children) {
        // Hiding one child runs callbacks that may hide or detach the next, so each is checked
        // again before its turn.
        if (IsValidEntity(child) && child->parent_ == &entity) HideShown(*child, isShutdown, userData);
    }
    // Runs before the entity is marked hidden, so both logics hear of the detachment ahead of
    // OnHide.
    if (entity.parent_) Detach(entity, userData);

    EntityLogic* logic = entity.Logic();
    // Looked up only after the children and the detachment, whose callbacks could have destroyed
    // the object. A lost instance gets no OnHide and no hide event.
    if (!logic) {
        DropLost(entity);
        return;
    }
    // The record leaves both lists before OnHide, so a hide of the same entity from inside that
    // callback finds nothing and can't recurse.
    entity.shown_ = false;
    std::erase(shown_, &entity);
    entity.group_->RemoveShown(&entity);

    logic->OnHide(isShutdown, userData);
    // Comes after OnHide so that layer changes made there are undone as well. Objects destroyed
    // since creation are skipped, and objects added later are not in the list.
    for (const auto& [object, layer] : entity.originalLayers_) {
        if (engine::GameObject* live = object.Get()) live->SetLayer(layer);
    }
    logic->SetVisible(false);
    logic->available_ = false;
    logic->OnRecycle();
    // Pooling waits until OnRecycle has returned; before that, a show started from a callback
    // could be given an instance still being cleaned up.
    entity.group_->Pool(&entity);
    FireHideComplete(entity.id_, entity.assetName_, entity.group_->Name(), userData);
}

// Clears a record whose object is gone without calling a logic or firing an event. Children lose
// their parent link but stay shown, and the record is not pooled because it has no instance to
// reuse.
void EntityComponent::DropLost(Entity& entity) {
    FrameworkLog::Warning("Entity '" + IdText(entity.id_) + "' (" + entity.assetName_ +
                          ") lost its object; it is forgotten.");
    if (entity.parent_) std::erase(entity.parent_->children_, &entity);
    for (Entity* child : entity.children_) child->parent_ = nullptr;
    entity.parent_ = nullptr;
    entity.children_.clear();
    entity.shown_ = false;
    std::erase(shown_, &entity);
    entity.group_->RemoveShown(&entity);
}

// ---------------------------------------------------------------------------------------------------------
// Attachment

void EntityComponent::AttachEntity(int childEntityId, int parentEntityId,
                                   std::string_view parentTransformPath, std::any userData) {
    Entity* child = GetEntity(childEntityId);
    if (!child) {
        FrameworkLog::Error("Can not find child entity '" + IdText(childEntityId) + "'.");
        return;
    }
    AttachEntity(child, parentEntityId, parentTransformPath, std::move(userData));
}

void EntityComponent::AttachEntity(Entity* child, int parentEntityId, std::string_view parentTransformPath,
                                   std::any userData) {
    if (!IsValidEntity(child)) {
        FrameworkLog::Error("Child entity is invalid.");
        return;
    }
    if (child->id_ == parentEntityId) {
        FrameworkLog::Error("Can not attach entity when child entity id equals to parent entity id '" +
                            IdText(parentEntityId) + "'.");
        return;
    }
    Entity* parent = GetEntity(parentEntityId);
    if (!parent) {
        FrameworkLog::Error("Can not find parent entity '" + IdText(parentEntityId) + "'.");
        return;
    }
    // Walks from the new parent up to the top. If C is under B and B under A, attaching A to C
    // visits C, B, A and is refused; such a ring would leave this walk and the recursive hide
    // without an end.
    for (const Entity* above = parent; above; above = above->parent_) {
        if (above == child) {
            FrameworkLog::Error("Can not attach entity '" + IdText(child->id_) +
                                "' under its own child entity '" + IdText(parentEntityId) + "'.");
            return;
        }
    }
    engine::GameObject* childObject = child->Instance();
    engine::GameObject* parentObject = parent->Instance();
    if (!childObject || !parentObject) {
        FrameworkLog::Error("Can not attach entity '" + IdText(child->id_) + "' to entity '" +
                            IdText(parentEntityId) + "': an object is gone.");
        return;
    }
    engine::Transform* parentTransform = &parentObject->transform();
    if (!parentTransformPath.empty()) {
        // A path that isn't found only warns; the child then goes under the parent's own
        // transform.
        if (engine::Transform* found = parentTransform->Find(parentTransformPath)) {
            parentTransform = found;
        } else {
            FrameworkLog::Warning("Can not find transform path '" + std::string(parentTransformPath) +
                                  "' from parent entity '" + IdText(parentEntityId) + "'.");
        }
    }

    // The old link is cut only after all checks have passed, so a refused attach leaves the entity
    // where it was.
    if (child->parent_) Detach(*child, userData);
    // The links on both sides are set before the callbacks, so queries made from them already see
    // the new parent.
    child->parent_ = parent;
    parent->children_.push_back(child);
    childObject->transform().SetParent(parentTransform, true);
    // The parent hears of it first, then the child. Each logic is looked up afresh because the
    // first callback may destroy an object.
    if (EntityLogic* parentLogic = parent->Logic())
        parentLogic->OnAttached(child->Logic(), parentTransform, userData);
    if (EntityLogic* childLogic = child->Logic())
        childLogic->OnAttachTo(parent->Logic(), parentTransform, userData);
}

void EntityComponent::DetachEntity(int childEntityId, std::any userData) {
    Entity* child = GetEntity(childEntityId);
    if (!child) {
        FrameworkLog::Error("Can not find child entity '" + IdText(childEntityId) + "'.");
        return;
    }
    // An entity without a parent passes through Detach unchanged, with no callback.
    Detach(*child, userData);
}

void EntityComponent::DetachChildEntities(int parentEntityId, std::any userData) {
    Entity* parent = GetEntity(parentEntityId);
    if (!parent) {
        FrameworkLog::Error("Can not find parent entity '" + IdText(parentEntityId) + "'.");
        return;
    }
    // Detach erases from the parent's list, so the loop uses a copy, and a child that a callback
    // has moved elsewhere is left alone.
    const std::vector<Entity*> children = parent->children_;
    for (Entity* child : children) {
        if (child->parent_ == parent) Detach(*child, userData);
    }
}

void EntityComponent::Detach(Entity& child, const std::any& userData) {
    Entity* parent = child.parent_;
    if (!parent) return;
    // Both links are cut before any callback, so a nested detach of the same child returns at the
    // null test above.
    child.parent_ = nullptr;
    std::erase(parent->children_, &child);
    if (engine::GameObject* object = child.Instance()) {
        engine::GameObject* holder = child.group_->Holder();
        // The object goes back under its group's holder, or to no parent when the holder is gone,
        // and so no longer depends on the old parent's object.
        object->transform().SetParent(holder ? &holder->transform() : nullptr, true);
    }
    if (EntityLogic* parentLogic = parent->Logic()) parentLogic->OnDetached(child.Logic(), userData);
    if (EntityLogic* childLogic = child.Logic()) childLogic->OnDetachFrom(parent->Logic(), userData);
}

// ---------------------------------------------------------------------------------------------------------
// Frame and shutdown

void EntityComponent::FrameworkUpdate(float elapse, float realElapse) {
    // Hooks may show and hide entities: run the ones shown at the start, each only while still that show.
    // The kept list is taken for the pass (a nested pass would start its own) and handed back after.
    std::vector<std::pair<Entity*, std::uint64_t>> snapshot = std::move(updateSnapshot_);
    snapshot.clear();
    for (Entity* entity : shown_) snapshot.emplace_back(entity, entity->showSerial_);
    for (const auto& [entity, serial] : snapshot) {
        // If an earlier hook hides B and shows it again, B is shown but with a new serial, so its
        // first update waits for the next pass.
        if (!entity->shown_ || entity->showSerial_ != serial) continue;
        EntityLogic* logic = entity->Logic();
        // The place where an object destroyed from outside is noticed in a normal frame; its
        // record is dropped before anything is called on it.
        if (!logic) {
            DropLost(*entity);
            continue;
        }
        logic->OnUpdate(elapse, realElapse);
    }
    // Emptied but not freed, so the next pass can reuse the storage.
    snapshot.clear();
    updateSnapshot_ = std::move(snapshot);
}

void EntityComponent::FrameworkShutdown() {
    // Each hide reads this flag and hands it to OnHide, so hides that logics start during the
    // shutdown carry it too.
    shuttingDown_ = true;
    // Requests are dropped first, so a late prefab answer can't show an entity once the shown ones
    // are hidden.
    HideAllLoadingEntities();
    HideAllLoadedEntities();
    shuttingDown_ = false;
}

// ---------------------------------------------------------------------------------------------------------
// Events

void EntityComponent::FireShowFailure(const Loading& request, const std::string& errorMessage) {
    // Without an event component nothing is sent; the callers have already logged the message.
    if (EventComponent* events = GameFramework::Get<EventComponent>()) {
        events->Fire(
            this, ShowEntityFailureEventArgs::Create(request.entityId, request.logicType, request.assetName,
                                                     request.groupName, errorMessage, request.userData));
    }
}

// userData comes by value because the event takes it over, while HideShown still shares the
// original with the other entities it hides.
void EntityComponent::FireHideComplete(int entityId, const std::string& assetName,
                                       const std::string& groupName, std::any userData) {
    if (EventComponent* events = GameFramework::Get<EventComponent>()) {
        events->Fire(
            this, HideEntityCompleteEventArgs::Create(entityId, assetName, groupName, std::move(userData)));
    }
}

}  // namespace appfw
