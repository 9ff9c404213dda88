// Game object creation, activation, instantiation and deferred destruction.
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneShape.h"

namespace engine {
namespace {

// Builds, clones, activates and tears down trees of game objects. An object owns its components,
// while the tree itself lives in the parent and child links of the transforms. Activity changes
// set the flags of a subtree first and then let each affected component run its hooks. Destroy
// only marks and queues; DestroyNow and DestroyComponentNow run the final hooks, unlink and free.
// New and cloned objects must be linked to a parent or scene before they are activated, since
// activation can run hooks.
void CollectTree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (size_t i = 0; i < root->ChildCount(); ++i) CollectTree(root->Child(i), out);
}

}  // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    // Children first; their transforms still point at ours until they go.
    if (transform_) {
        // A copy is walked and the member list emptied, so nothing reaches a child through this
        // transform while the children are being deleted.
        std::vector<Transform*> children = transform_->children_;
        transform_->children_.clear();
        for (Transform* child : children) {
            child->parent_ = nullptr;
            delete &child->gameObject();
        }
    }
    // Components other than the transform go before it, newest first.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

// The transform is installed before anything else because parent links, child counts and the
// activity walk all go through it.
GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (!Application::Current()) {
        Log::Error("GameObject::Create needs a running application.");
        return nullptr;
    }
    auto* object = new GameObject(std::move(name));
    object->InstallTransform(std::make_unique<Transform>());
    if (parent) {
        object->transform_->parent_ = parent;
        parent->children_.push_back(object->transform_);
        object->transform_->MarkDirty();
        object->RefreshActiveInHierarchy(parent->gameObject().ActiveInHierarchy());
    } else {
        SceneManager::AddRoot(object);
        object->RefreshActiveInHierarchy(true);
    }
    return object;
}

void GameObject::InstallTransform(std::unique_ptr<Transform> transform) {
    transform->owner_ = this;
    transform_ = transform.get();
    // The transform always takes index 0; ReplaceTransformInstance overwrites that index and the
    // destructor leaves it for last.
    components_.insert(components_.begin(), std::move(transform));
}

// Swaps in another transform object while keeping local pose, parent, children and the place among
// the siblings. Pointers to the old transform held elsewhere become invalid.
Transform* GameObject::ReplaceTransformInstance(std::unique_ptr<Transform> replacement) {
    MarkSceneShapeChanged();
    Transform* old = transform_;
    replacement->owner_ = this;
    replacement->localPosition_ = old->localPosition_;
    replacement->localRotation_ = old->localRotation_;
    replacement->localScale_ = old->localScale_;
    replacement->poseWatched_ = old->poseWatched_;
    replacement->parent_ = old->parent_;
    replacement->children_ = std::move(old->children_);
    for (Transform* child : replacement->children_) child->parent_ = replacement.get();
    if (old->parent_) {
        auto& siblings = old->parent_->children_;
        std::replace(siblings.begin(), siblings.end(), old, replacement.get());
    }
    transform_ = replacement.get();
    // This frees the old transform, so every link to it has to be redirected before this point.
    components_[0] = std::move(replacement);
    // The lifecycle flags are set directly, so the replacement takes over without Awake or
    // OnEnable being called.
    transform_->awoken_ = true;
    transform_->live_ = activeInHierarchy_;
    transform_->MarkDirty();
    return transform_;
}

// The scene is read from the topmost object, so the answer for a child follows its root.
Scene* GameObject::GetScene() const {
    const GameObject* root = this;
    while (root->Parent()) root = root->Parent();
    return root->scene_;
}

size_t GameObject::ChildCount() const { return transform_->ChildCount(); }
GameObject* GameObject::Child(size_t index) const {
    Transform* t = transform_->GetChild(index);
    return t ? &t->gameObject() : nullptr;
}
GameObject* GameObject::Parent() const {
    return transform_->Parent() ? &transform_->Parent()->gameObject() : nullptr;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("GameObject::SetLayer: layer must be in 0..31.");
        return;
    }
    // Setting the same layer again must not report a changed assignment.
    if (layer == layer_) return;
    layer_ = layer;
    MarkLayerAssignmentChanged();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    GameObject* parent = Parent();
    // A root counts as having an active parent. Under an inactive parent, switching an object on
    // changes only its own flag, and the hooks wait until the parent becomes active.
    RefreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

// Sets flags in one walk and runs hooks in a second loop over the objects that really changed.
void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool target = parentActive && activeSelf_ && !destroyPending_;
    if (target == activeInHierarchy_) return;
    // Set the flags of the whole subtree first, so hooks see a consistent hierarchy. The walk's lists are
    // kept between calls (a hook that changes activity again takes fresh ones while these are out).
    static std::vector<GameObject*> spareChanged;
    static std::vector<GameObject*> spareStack;
    std::vector<GameObject*> changed = std::move(spareChanged);
    std::vector<GameObject*> stack = std::move(spareStack);
    changed.clear();
    stack.clear();
    stack.push_back(this);
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        GameObject* parent = go->Parent();
        // Parents are handled before their children, so the parent's flag is already the new one.
        // The starting object uses the value passed in.
        const bool active = (go == this ? parentActive : parent->activeInHierarchy_) && go->activeSelf_ &&
                            !go->destroyPending_;
        // Children depend on this object's flag, so if it did not change, its whole subtree can be
        // skipped.
        if (active == go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = active;
        // Raised on each switch to inactive and never lowered; the routine scheduler ends routines
        // whose stored count differs.
        if (!active) ++go->deactivationCount_;
        changed.push_back(go);
        // Pushed in reverse so the first child is popped first, giving hooks parent-first, sibling
        // order.
        for (size_t i = go->ChildCount(); i-- > 0;) stack.push_back(go->Child(i));
    }
    spareStack = std::move(stack);
    for (GameObject* go : changed) {
        // Indexed with the size read each time, because a hook may add components and move the
        // vector's storage.
        for (size_t i = 0; i < go->components_.size(); ++i) go->components_[i]->SyncLiveState();
    }
    changed.clear();
    spareChanged = std::move(changed);
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
    if (dynamic_cast<Transform*>(component.get())) {
        Log::Error("GameObject::AddComponent: an object has exactly one transform; use ReplaceTransform.");
        return nullptr;
    }
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    MarkSceneShapeChanged();
    // Registered before the sync, which may run Awake and OnEnable and queue the behaviour's
    // start.
    if (auto* behaviour = dynamic_cast<Behaviour*>(c)) Application::Current()->RegisterBehaviour(behaviour);
    c->SyncLiveState();
    return c;
}

// Visits parents before children. When inactive objects are left out, an inactive one hides its
// entire subtree.
void GameObject::ForEachInTree(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    fn(const_cast<GameObject&>(*this));
    for (size_t i = 0, n = ChildCount(); i < n; ++i) Child(i)->ForEachInTree(fn, includeInactive);
}

// Copies the tree without registering behaviours or running hooks; Instantiate does both once the
// copy is complete. Components awaiting destruction and those whose Clone returns null are left
// out.
GameObject* GameObject::CloneTree(const GameObject& original) {
    auto* copy = new GameObject(original.Name());
    copy->activeSelf_ = original.activeSelf_;
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    for (const auto& c : original.components_) {
        if (c->destroyPending_) continue;
        std::unique_ptr<Component> clone = c->Clone();
        if (!clone) continue;
        clone->owner_ = copy;
        // The copied transform must be known before the children below are linked to it.
        if (c.get() == original.transform_) {
            copy->transform_ = static_cast<Transform*>(clone.get());
            copy->components_.insert(copy->components_.begin(), std::move(clone));
        } else {
            copy->components_.push_back(std::move(clone));
        }
    }
    for (size_t i = 0, n = original.ChildCount(); i < n; ++i) {
        GameObject* child = CloneTree(*original.Child(i));
        child->transform_->parent_ = copy->transform_;
        copy->transform_->children_.push_back(child->transform_);
    }
    return copy;
}

// Covers inactive objects too, so each behaviour is known to the application before a later
// activation queues its start.
void GameObject::RegisterBehaviours() {
    for (auto& c : components_) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(c.get())) Application::Current()->RegisterBehaviour(behaviour);
    }
    for (size_t i = 0, n = ChildCount(); i < n; ++i) Child(i)->RegisterBehaviours();
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    if (!Application::Current()) {
        Log::Error("GameObject::Instantiate needs a running application.");
        return nullptr;
    }
    // Read from the original, before the copy gets a parent that would change what its local pose
    // means.
    Vector3 worldPos = original.transform_->Position();
    Quaternion worldRot = original.transform_->Rotation();
    GameObject* copy = CloneTree(original);
    copy->SetName(original.Name() + std::string(kCloneSuffix));
    copy->RegisterBehaviours();
    if (parent) {
        copy->transform_->parent_ = parent;
        parent->children_.push_back(copy->transform_);
        // Otherwise the copied local pose is taken relative to the new parent: local x 5 under an
        // unrotated, unscaled parent at x 2 ends up at world x 7.
        if (worldPositionStays) {
            copy->transform_->SetPosition(worldPos);
            copy->transform_->SetRotation(worldRot);
        }
        copy->transform_->MarkDirty();
        copy->RefreshActiveInHierarchy(parent->gameObject().activeInHierarchy_);
    } else {
        SceneManager::AddRoot(copy);
        copy->transform_->MarkDirty();
        copy->RefreshActiveInHierarchy(true);
    }
    return copy;
}

// Splits off the root name and leaves the rest to that root's transform. "/Level/Door/Handle"
// looks for root "Level" and then "Door/Handle" below it. Activity is not checked for roots.
GameObject* GameObject::Find(std::string_view path) {
    Application* app = Application::Current();
    if (!app) return nullptr;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& scene : app->Scenes().Scenes()) {
        if (scene->IsUnloading()) continue;
        for (GameObject* root : scene->Roots()) {
            if (root->Name() != rootName || root->destroyPending_) continue;
            if (rest.empty()) return root;
            // A miss moves on to the next root, so several roots may share a name.
            if (Transform* found = root->transform_->Find(rest)) return &found->gameObject();
        }
    }
    return nullptr;
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    // The mark keeps a second call from queueing the object twice. Its hooks run later, in
    // DestroyNow.
    object->destroyPending_ = true;
    Application::Current()->QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    // Each object relies on having its transform, so it can only go together with the object.
    if (component == component->owner_->transform_) {
        Log::Error("GameObject::Destroy: a transform cannot be destroyed; destroy its object.");
        return;
    }
    component->destroyPending_ = true;
    MarkSceneShapeChanged();
    Application::Current()->QueueDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object) SceneManager::MoveToPersistent(object);
}

// Works in two passes so that the whole tree is inactive, with OnDisable delivered, before the
// first OnDestroy runs.
void GameObject::DestroyNow(GameObject* object) {
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    Application* app = Application::Current();
    for (GameObject* go : tree) {
        go->destroyPending_ = true;
        if (go->activeInHierarchy_) {
            go->activeInHierarchy_ = false;
            // Raised here as well because this path bypasses RefreshActiveInHierarchy, and
            // routines of the object must end.
            ++go->deactivationCount_;
        }
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            // With the mark set, the sync can only disable: a component that never awoke does not
            // get Awake now.
            c->destroyPending_ = true;
            c->SyncLiveState();
        }
    }
    for (GameObject* go : tree) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            // OnDestroy is paired with Awake, so components that never awoke are skipped. The flag
            // is cleared first to keep the hook from running twice.
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
            }
            // The application must drop its pointer before the behaviour is freed.
            if (auto* behaviour = dynamic_cast<Behaviour*>(c); behaviour && app) app->UnregisterBehaviour(behaviour);
        }
    }
    // Only the top object is unlinked here; its descendants are deleted by the destructor.
    if (Transform* parent = object->transform_->parent_) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object->transform_), siblings.end());
        object->transform_->parent_ = nullptr;
    } else {
        SceneManager::RemoveRoot(object);
    }
    delete object;
}

// Expects destroyPending_ to be set already, as Destroy does; that is what makes the sync deliver
// OnDisable.
void GameObject::DestroyComponentNow(Component* component) {
    GameObject* owner = component->owner_;
    MarkSceneShapeChanged();
    component->SyncLiveState();
    if (component->awoken_) {
        component->awoken_ = false;
        component->OnDestroy();
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        if (Application* app = Application::Current()) app->UnregisterBehaviour(behaviour);
    }
    auto& list = owner->components_;
    // Searched for only after the hooks, which may have changed the list. Erasing the entry frees
    // the component.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
            list.erase(it);
            break;
        }
    }
}

}  // namespace engine
