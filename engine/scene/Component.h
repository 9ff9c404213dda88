// Components live on a game object; behaviours are the components the frame drives (start, update, step, late).
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

// The type tag: one address per component type, so a lookup of a final type is a pointer compare.
#define ENGINE_COMPONENT_TAG(Type)                                                      \
public:                                                                                 \
    using EngineComponentSelf [[maybe_unused]] = Type;                                  \
    static const void* StaticTypeTag() {                                                \
        static const char tag = 0;                                                      \
        return &tag;                                                                    \
    }                                                                                   \
    const void* TypeTag() const override { return StaticTypeTag(); }

// Declares the clone and type-name hooks every concrete component needs (instantiate copies by value).
#define ENGINE_COMPONENT(Type)                                                          \
    ENGINE_COMPONENT_TAG(Type)                                                          \
    std::unique_ptr<::engine::Component> Clone() const override {                       \
        return std::make_unique<Type>(*this);                                           \
    }                                                                                   \
    std::string_view TypeName() const override { return #Type; }

// For components that are never copied by Instantiate (framework modules, services): the copy skips them.
#define ENGINE_COMPONENT_NOCOPY(Type)                                                   \
    ENGINE_COMPONENT_TAG(Type)                                                          \
    std::unique_ptr<::engine::Component> Clone() const override { return nullptr; }     \
    std::string_view TypeName() const override { return #Type; }

// Whether T's tag names T itself and no type derives from it: then a tag compare finds exactly the T's.
template <class T>
concept TaggedFinalComponent = std::is_final_v<T> && requires { typename T::EngineComponentSelf; } &&
                               std::is_same_v<typename T::EngineComponentSelf, std::remove_const_t<T>>;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);  // copies settings, not the owner or lifecycle state
    ~Component() override = default;

    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual std::string_view TypeName() const = 0;
    // The concrete type's tag (ENGINE_COMPONENT); null for a type declared without it.
    virtual const void* TypeTag() const { return nullptr; }

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool HasOwner() const { return owner_ != nullptr; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy, with OnEnable delivered.
    bool IsActiveAndEnabled() const { return live_; }

    template <class T>
    T* GetComponent() const;

    // Lifecycle hooks. Awake runs once when the object is first active; OnEnable/OnDisable on every real change.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Application;
    void SyncLiveState();

protected:
    // Called when Enabled() flips, before the enable or disable hook (for caches of enabled flags).
    virtual void OnEnabledFlagChanged() {}

private:
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool destroyPending_ = false;
};

// A component driven by the frame. Start runs before its first step or frame hook.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}

    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Lower runs earlier in each phase; ties run in creation order. Read once, when the behaviour is added.
    virtual int ExecutionOrder() const { return 0; }

    bool Started() const { return started_; }

    // Routines (engine/routine/Routine.h): run now up to the first wait, end with the object's deactivation.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    bool StopRoutine(const RoutineHandle& handle);
    int StopRoutine(std::string_view name);  // every routine of this behaviour started with that name
    int StopAllRoutines();

private:
    friend class Application;
    bool started_ = false;
    bool queuedForStart_ = false;
    uint64_t serial_ = 0;
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
}  // namespace engine
