// Alpha and input switches for a UI subtree; groups multiply down the tree unless one ignores its parents.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup final : public Component {
    ENGINE_COMPONENT(CanvasGroup)
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup& other) = default;

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1
    // Not interactable: its widgets and handlers ignore pointers (raycasts still stop at them).
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Not blocking: its graphics are invisible to raycasts, pointers go through to what is behind.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // What the groups above an object (self included) say, stopping at one that ignores its parents.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Resolve(const GameObject& go);

    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
