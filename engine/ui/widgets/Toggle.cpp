// Toggle state, its checkmark and its group membership.
#include "engine/ui/widgets/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

// A copy joins its group when enabled, not through the original's registration.
Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      isOn_(other.isOn_),
      graphic_(other.graphic_),
      group_(other.group_) {}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_.Set(gameObject(), graphic);
    ShowState();
}

void Toggle::SetGroup(ToggleGroup* group) {
    // The old group is left first; otherwise it would go on switching this toggle off with its own
    // members.
    if (ToggleGroup* old = registeredWith_.Get(); old && old != group) old->UnregisterToggle(*this);
    registeredWith_.Reset();
    group_.Set(gameObject(), group);
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        registeredWith_ = group;
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    // Changed before the group is told. If B goes on while A is on, NotifyToggleOn calls
    // A.Set(false), and A may go off only because AnyTogglesOn already finds B. The other members'
    // listeners therefore run before this toggle's own.
    isOn_ = value;
    ToggleGroup* group = registeredWith_.Get();
    if (group && IsActiveAndEnabled()) {
        if (isOn_) {
            group->NotifyToggleOn(*this, sendCallback);
        } else if (!group->AllowSwitchOff() && !group->AnyTogglesOn()) {
            // Restored before ShowState and the callback, so a refused switch-off reaches neither
            // the graphic nor the listeners.
            isOn_ = true;  // the group needs one on
            return;
        }
    }
    ShowState();
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState() {
    if (Graphic* g = CheckGraphic()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = Group()) {
        group->RegisterToggle(*this);
        registeredWith_ = group;
        // A toggle that is enabled while on takes over the group, turning off the member that was
        // on.
        if (isOn_) group->NotifyToggleOn(*this);
    }
    ShowState();
}

void Toggle::OnDisable() {
    // Uses the group actually joined, since the group_ link may have been pointed elsewhere by
    // SetGroupPath in the meantime.
    if (ToggleGroup* group = registeredWith_.Get()) group->UnregisterToggle(*this);
    registeredWith_.Reset();
    Selectable::OnDisable();
}

}  // namespace engine
