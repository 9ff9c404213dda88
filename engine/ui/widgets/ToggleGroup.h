// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
    ENGINE_COMPONENT(ToggleGroup)
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : Behaviour(other), allowSwitchOff_(other.allowSwitchOff_) {}

    // Off: clicking the toggle that is on leaves it on, and the group starts with one on.
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // Toggles register themselves while enabled.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other member off (their listeners run when sendCallback).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

    void Start() override;

private:
    std::vector<Handle<Toggle>> toggles_;  // registration order
    bool allowSwitchOff_ = false;
};

}  // namespace engine
