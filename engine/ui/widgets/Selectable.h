// Base of the pressable widgets: interactable switch, pointer state per finger, and an optional colour tint.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/widgets/WidgetRef.h"

namespace engine {

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
    struct ColorBlock {
        Color normal = Color::white();
        Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    Selectable() = default;
    Selectable(const Selectable& other);

    // Off: pointers still land here (and stop) but the widget does nothing.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Own switch and every canvas group above.
    bool IsInteractable() const;

    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    // The graphic the tint colours: the one set, else the graphic on this object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_.Set(gameObject(), graphic); }
    void SetTargetGraphicPath(std::string path) { targetGraphic_.SetPath(std::move(path)); }

    SelectionState CurrentSelectionState() const;
    // Some finger that pressed it is still down over it.
    bool IsPressed() const;
    bool IsHighlighted() const { return !inside_.empty(); }

    // Subclasses override these to change press handling; call the base to keep the pointer state.
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Re-applies the transition for the current state.
    void RefreshState();

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    WidgetRef<Graphic> targetGraphic_;
    std::vector<int> down_;    // fingers that pressed here and are still down
    std::vector<int> inside_;  // fingers over it
    // The target's own colour while a tint is applied over it.
    Color baseColor_ = Color::white();
    bool tinted_ = false;
};

}  // namespace engine
