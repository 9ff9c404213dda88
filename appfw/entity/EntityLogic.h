// Base of the game's entity logics: a behaviour on the entity's instance object whose hooks the entity
// component drives.
#pragma once

#include <any>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace appfw {

class Entity;
class EntityComponent;

// Created once per instance and kept while the instance is pooled, so its fields survive from one show to the
// next. Concrete logics put ENGINE_COMPONENT(ClassName) first and register with EntityLogicRegistry. The
// framework owns the visibility and the activation: the hooks are notifications and need not call the base.
class EntityLogic : public engine::Behaviour {
public:
    EntityLogic() = default;
    EntityLogic(const EntityLogic& other) : engine::Behaviour(other) {}

    // The framework record this logic runs for; null on a logic the entity component did not create.
    Entity* GetEntity() const { return entity_; }
    // The instance object's name.
    const std::string& Name() const;
    void SetName(std::string name);
    engine::Transform& CachedTransform() const { return transform(); }
    // Shown (between the framework's show and hide).
    bool Available() const { return available_; }
    bool Visible() const { return available_ && visible_; }
    // Shows or hides the object while the entity stays shown; refused (warning) when it is not shown.
    void SetVisible(bool visible);

protected:
    friend class EntityComponent;

    // Hooks in slot order.
    virtual void OnInit(const std::any& userData);
    virtual void OnRecycle();
    virtual void OnShow(const std::any& userData);
    virtual void OnHide(bool isShutdown, const std::any& userData);
    virtual void OnAttached(EntityLogic* childEntity, engine::Transform* parentTransform,
                            const std::any& userData);
    virtual void OnDetached(EntityLogic* childEntity, const std::any& userData);
    virtual void OnAttachTo(EntityLogic* parentEntity, engine::Transform* parentTransform,
                            const std::any& userData);
    virtual void OnDetachFrom(EntityLogic* parentEntity, const std::any& userData);
    // Every frame while shown, whether or not the object is active.
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
    // Applies a visibility change to the scene; the default activates or deactivates the object.
    virtual void InternalSetVisible(bool visible);

private:
    Entity* entity_ = nullptr;
    bool available_ = false;
    bool visible_ = false;
};

}  // namespace appfw
