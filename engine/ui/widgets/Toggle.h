// An on/off switch: a click flips it, a graphic shows the on state, an optional group makes it exclusive.
#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Toggle)
public:
    Toggle() = default;
    Toggle(const Toggle& other);

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    // Shown while on, hidden while off (the checkmark).
    Graphic* CheckGraphic() const { return HasOwner() ? graphic_.Get(gameObject()) : nullptr; }
    void SetCheckGraphic(Graphic* graphic);
    void SetCheckGraphicPath(std::string path) { graphic_.SetPath(std::move(path)); }

    ToggleGroup* Group() const { return HasOwner() ? group_.Get(gameObject()) : nullptr; }
    void SetGroup(ToggleGroup* group);
    void SetGroupPath(std::string path) { group_.SetPath(std::move(path)); }

    // Listeners get the new state: Add / Remove(token) / Clear.
    Action<bool> onValueChanged;

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void ShowState();

    bool isOn_ = true;
    WidgetRef<Graphic> graphic_;
    WidgetRef<ToggleGroup> group_;
    Handle<ToggleGroup> registeredWith_;
};

}  // namespace engine
