// Toggle group membership and exclusivity.
#include "engine/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/widgets/Toggle.h"

namespace engine {

// Tracks toggles by handle and switches the rest off when one goes on. Toggle::Set calls
// NotifyToggleOn, which calls Set(false) on the other members, and each of those asks back through
// AnyTogglesOn whether it may go off. Handles that no longer lead to a toggle are skipped on
// reading and dropped at the next UnregisterToggle.
void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const Handle<Toggle>& h : toggles_) {
        if (h.Get() == &toggle) return;
    }
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&](const Handle<Toggle>& h) { return h.Get() == &toggle || !h; }),
                   toggles_.end());
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const Handle<Toggle>& h : toggles_) {
        if (Toggle* t = h.Get()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Toggles() returns a separate list, so a listener that enables or disables a member does not
    // disturb this loop.
    for (Toggle* t : Toggles()) {
        if (t != &toggle) t->Set(false, sendCallback);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles()) {
        if (t->IsOn()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allow = allowSwitchOff_;
    // Lifted for the loop, or the last toggle on would refuse to go off.
    allowSwitchOff_ = true;
    for (Toggle* t : Toggles()) t->Set(false, sendCallback);
    allowSwitchOff_ = allow;
}

void ToggleGroup::Start() {
    // A group that must keep one on starts with one on.
    const std::vector<Toggle*> members = Toggles();
    if (!allowSwitchOff_ && !members.empty() && !AnyTogglesOn()) members.front()->SetIsOn(true);
}

}  // namespace engine
