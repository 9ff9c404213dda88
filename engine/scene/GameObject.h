// A named node of the scene: active flag, tag, layer, its transform and components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject final : public Object {
public:
    // Creates an active object at the root of the active scene, or under parent.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Deep copy of the template's tree; the copy's name gets kCloneSuffix. Active copies run Awake and OnEnable here.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    // Finds by slash path from a scene root ("Builtin/UI/UICamera"); inactive objects are found too.
    static GameObject* Find(std::string_view path);
    // Destroys at the end of the frame (object with its children, or one component).
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Keeps a root object across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    static constexpr std::string_view kCloneSuffix = " [copy]";  // seven characters, stripped by form code

    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    Scene* GetScene() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Enable/disable hooks fire only when active-in-hierarchy really changes.
    void SetActive(bool active);
    // Advances each time the object leaves the active hierarchy; links to it compare this.
    uint32_t DeactivationCount() const { return deactivationCount_; }
    bool IsDestroyPending() const { return destroyPending_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AddComponentInstance(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetOrAddComponent() {
        if (T* existing = GetComponent<T>()) return existing;
        return AddComponent<T>();
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // First match in the tree, self first, depth-first pre-order; inactive objects skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same, appended to out (a caller that keeps out allocates nothing once its room has grown).
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // Nearest match on self or an ancestor.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Hierarchy shortcuts (the transform holds the hierarchy).
    size_t ChildCount() const;
    GameObject* Child(size_t index) const;
    GameObject* Parent() const;
    Component* AddComponentInstance(std::unique_ptr<Component> component);

    // Replaces the transform by a subclass (a rect transform for UI), keeping the pose and hierarchy. The old
    // transform is deleted: handles to it read empty, raw pointers to it dangle, so do this before handing it out.
    template <class T>
    T* ReplaceTransform();

private:
    friend class Transform;
    friend class Application;
    friend class SceneManager;
    friend class Scene;

    explicit GameObject(std::string name);
    static void DestroyNow(GameObject* object);
    static void DestroyComponentNow(Component* component);
    void RegisterBehaviours();
    void InstallTransform(std::unique_ptr<Transform> transform);
    Transform* ReplaceTransformInstance(std::unique_ptr<Transform> transform);
    void RefreshActiveInHierarchy(bool parentActive);
    void ForEachInTree(const std::function<void(GameObject&)>& fn, bool includeInactive) const;
    static GameObject* CloneTree(const GameObject& original);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;  // components_[0] is the transform
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    uint32_t deactivationCount_ = 0;
    Scene* scene_ = nullptr;  // set on roots; children ask their root
};

}  // namespace engine

#include "engine/scene/Component.h"

namespace engine {

template <class T>
T* GameObject::GetComponent() const {
    if constexpr (TaggedFinalComponent<T>) {
        const void* tag = T::StaticTypeTag();
        for (const auto& c : components_) {
            if (c->TypeTag() == tag && !c->destroyPending_) return static_cast<T*>(c.get());
        }
    } else {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                if (!c->destroyPending_) return t;
            }
        }
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    if constexpr (TaggedFinalComponent<T>) {
        const void* tag = T::StaticTypeTag();
        for (const auto& c : components_) {
            if (c->TypeTag() == tag && !c->destroyPending_) out.push_back(static_cast<T*>(c.get()));
        }
    } else {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                if (!c->destroyPending_) out.push_back(t);
            }
        }
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy_) {
        if (T* t = GetComponent<T>()) return t;
    }
    for (size_t i = 0, n = ChildCount(); i < n; ++i) {
        const GameObject& child = *Child(i);
        if (!includeInactive && !child.activeInHierarchy_) continue;
        if (T* t = child.GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    ForEachInTree([&out](GameObject& go) { go.GetComponents<T>(out); }, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->Parent()) {
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* GameObject::ReplaceTransform() {
    if (auto* already = dynamic_cast<T*>(transform_)) return already;
    return static_cast<T*>(ReplaceTransformInstance(std::make_unique<T>()));
}

}  // namespace engine

#include "engine/scene/Transform.h"
