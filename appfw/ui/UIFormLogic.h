// Base of every form's logic: a behaviour on the form's root object that the UI component drives through
// hooks.
#pragma once

#include <any>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace appfw {

class UIForm;

// A form prefab names its logic class on the root ("logic": "QV.Main.HomeForm"), registered with
// engine::LogicRegistry::Register<T>(name); the UI component takes the first UIFormLogic on the instance
// root. One logic object lives with one instance for the whole session: a reused instance keeps every field.
// The component does the framework's part around each hook (available and shown before OnOpen; hidden, then
// unavailable after OnClose), so an override need not call the base.
class UIFormLogic : public engine::Behaviour {
public:
    UIFormLogic() = default;
    // Copies (Instantiate) start unbound: the framework state belongs to one instance.
    UIFormLogic(const UIFormLogic& other) : engine::Behaviour(other) {}

    // The form this instance serves; null on a template.
    UIForm* GetUIForm() const { return form_; }
    // The instance object's name (template name + " [copy]").
    const std::string& Name() const;
    void SetName(std::string name);
    // Open and not yet closed.
    bool Available() const { return available_; }
    bool Visible() const { return visible_; }
    // Activates or deactivates the instance object; refused (warning) while the form is not available.
    virtual void SetVisible(bool visible);
    engine::Transform* CachedTransform() const { return cachedTransform_; }
    // The root's layer when the instance was made; restored at every close.
    int OriginalLayer() const { return originalLayer_; }

protected:
    friend class UIComponent;
    friend class UIGroup;

    // Once per instance, before its first open.
    virtual void OnInit(const std::any& /*userData*/) {}
    // After every close, when the instance goes back to the pool.
    virtual void OnRecycle() {}
    virtual void OnOpen(const std::any& /*userData*/) {}
    virtual void OnClose(bool /*isShutdown*/, const std::any& /*userData*/) {}
    // A form above, opened with pauseCoveredUIForm, paused this one / no longer does.
    virtual void OnPause() {}
    virtual void OnResume() {}
    // Another form is above this one / this one is on top again.
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const std::any& /*userData*/) {}
    // Every frame while open, paused and hidden forms included.
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    // After an open, close or refocus re-sorted the group, when the group's depth or the place changed.
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}

private:
    UIForm* form_ = nullptr;
    engine::Transform* cachedTransform_ = nullptr;
    int originalLayer_ = 0;
    bool available_ = false;
    bool visible_ = false;
};

}  // namespace appfw
