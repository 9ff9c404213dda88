// Prefab readers for the widgets. Links to parts ("handleRect", "content"...) are paths from the widget's
// object, found when first used since the parts are read after the widget.
#include "engine/ui/widgets/WidgetPrefabTypes.h"

#include "engine/prefab/ComponentRegistry.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {
namespace {

// Maps prefab property names to widget setters, with one reader per component type. Scalar
// properties fall back to the component's current value, so leaving one out keeps its default,
// while part links are set only when present. ReadSelectable covers what Button, Toggle, Slider
// and InputField share and runs first in their readers. The order of setters matters where one
// property limits another, as in the slider.
void ReadSelectable(Selectable& s, const PropertyReader& p) {
    s.SetInteractable(p.Bool("interactable", s.Interactable()));
    s.SetTransition(static_cast<Selectable::Transition>(
        p.Choice("transition", {"none", "colorTint"}, static_cast<int>(s.GetTransition()))));
    if (p.Has("targetGraphic")) s.SetTargetGraphicPath(p.String("targetGraphic"));
}

}  // namespace

void RegisterWidgetPrefabTypes() {
    ComponentRegistry::Register<Button>("Button",
                                        [](Button& b, const PropertyReader& p) { ReadSelectable(b, p); });
    ComponentRegistry::Register<Toggle>("Toggle", [](Toggle& t, const PropertyReader& p) {
        ReadSelectable(t, p);
        // Has guards the call because an empty path is a valid link: it resolves to the toggle's
        // own object.
        if (p.Has("graphic")) t.SetCheckGraphicPath(p.String("graphic"));
        if (p.Has("group")) t.SetGroupPath(p.String("group"));
        // Sets the state without running listeners; a toggle that is on claims its group later, in
        // OnEnable.
        t.SetIsOnWithoutNotify(p.Bool("isOn", t.IsOn()));
    });
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& g, const PropertyReader& p) {
        g.SetAllowSwitchOff(p.Bool("allowSwitchOff", g.AllowSwitchOff()));
    });
    ComponentRegistry::Register<Slider>("Slider", [](Slider& s, const PropertyReader& p) {
        ReadSelectable(s, p);
        if (p.Has("fillRect")) s.SetFillRectPath(p.String("fillRect"));
        if (p.Has("handleRect")) s.SetHandleRectPath(p.String("handleRect"));
        // The chosen position is cast straight to the enum, so the names must keep the order of
        // Direction: "bottomToTop" is at index 2, as is BottomToTop.
        s.SetDirection(static_cast<Slider::Direction>(
            p.Choice("direction", {"leftToRight", "rightToLeft", "bottomToTop", "topToBottom"},
                     static_cast<int>(s.GetDirection()))));
        s.SetMinValue(p.Float("minValue", s.MinValue()));
        s.SetMaxValue(p.Float("maxValue", s.MaxValue()));
        // Compared after both reads, so a prefab that gives only one limit is checked against the
        // default of the other: a minValue of 5 alone is above the default maximum of 1.
        if (s.MinValue() > s.MaxValue()) p.Error("maxValue", "below minValue");
        s.SetWholeNumbers(p.Bool("wholeNumbers", s.WholeNumbers()));
        // Read last because it is clamped and rounded by the settings above. With maxValue 100 and
        // value 50, reading the value first would clamp it to the default maximum of 1, and
        // raising the maximum afterwards would not bring 50 back.
        s.SetValueWithoutNotify(p.Float("value", s.Value()));
    });
    ComponentRegistry::Register<ScrollRect>("ScrollRect", [](ScrollRect& s, const PropertyReader& p) {
        if (p.Has("content")) s.SetContentPath(p.String("content"));
        if (p.Has("viewport")) s.SetViewportPath(p.String("viewport"));
        s.SetHorizontal(p.Bool("horizontal", s.Horizontal()));
        s.SetVertical(p.Bool("vertical", s.Vertical()));
        s.SetMovementType(static_cast<ScrollRect::MovementType>(p.Choice(
            "movementType", {"unrestricted", "elastic", "clamped"}, static_cast<int>(s.GetMovementType()))));
        s.SetElasticity(p.Float("elasticity", s.Elasticity()));
        s.SetInertia(p.Bool("inertia", s.Inertia()));
        s.SetDecelerationRate(p.Float("decelerationRate", s.DecelerationRate()));
    });
    ComponentRegistry::Register<InputField>("InputField", [](InputField& f, const PropertyReader& p) {
        ReadSelectable(f, p);
        if (p.Has("textComponent")) f.SetTextComponentPath(p.String("textComponent"));
        if (p.Has("placeholder")) f.SetPlaceholderPath(p.String("placeholder"));
        f.SetTextWithoutNotify(p.String("text", f.GetText()));
        f.SetHideMobileInput(p.Bool("hideMobileInput", f.HideMobileInput()));
    });
}

}  // namespace engine
