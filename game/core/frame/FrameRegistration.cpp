// Form logics and control prefab readers of the mini-game frame.
#include "game/core/frame/FrameRegistration.h"

#include "engine/prefab/ComponentRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/forms/GameGuide_Russian.h"
#include "game/core/frame/forms/QVChooseAIDifficult_Russian.h"
#include "game/core/frame/forms/QVCountDown_Russian.h"
#include "game/core/frame/forms/QVPartyGameEndForm_Russian.h"
#include "game/core/pieces/ExplosionEffects.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"
#include "game/core/pieces/controls/AniControls_Russian.h"
#include "game/core/pieces/shop/ShopPreviewEntities_Russian.h"

namespace QV::Main {

namespace {

// Connects names found in prefabs to C++ types: form logics by name alone, controls by name plus a
// reader that copies prefab properties into the component. The readers for buttons, toggles and
// sliders build on this one, which handles the part they share. A property the prefab leaves out
// keeps the component's current value, passed as the fallback or guarded by Has.
void ReadSelectable(engine::Selectable& s, const engine::PropertyReader& p) {
    s.SetInteractable(p.Bool("interactable", s.Interactable()));
    // The choice is cast straight to the enum, so the order of the names must match the values of
    // Transition.
    s.SetTransition(static_cast<engine::Selectable::Transition>(
        p.Choice("transition", {"none", "colorTint"}, static_cast<int>(s.GetTransition()))));
    if (p.Has("targetGraphic")) s.SetTargetGraphicPath(p.String("targetGraphic"));
}

void ReadSlider(engine::Slider& s, const engine::PropertyReader& p) {
    ReadSelectable(s, p);
    if (p.Has("fillRect")) s.SetFillRectPath(p.String("fillRect"));
    if (p.Has("handleRect")) s.SetHandleRectPath(p.String("handleRect"));
    s.SetMinValue(p.Float("minValue", s.MinValue()));
    s.SetMaxValue(p.Float("maxValue", s.MaxValue()));
    s.SetWholeNumbers(p.Bool("wholeNumbers", s.WholeNumbers()));
    // The value goes in last, when the range and the whole-number setting are already in place,
    // and without raising a change event while the prefab loads.
    s.SetValueWithoutNotify(p.Float("value", s.Value()));
}

}  // namespace

// The strings are lookup keys: renaming one here without the prefabs and callers that use it
// breaks the lookup.
void RegisterFrameTypes() {
    RegisterExplosionEffects();
    engine::LogicRegistry::Register<QVCountDown_Russian>("QVCountDown_Russian");
    engine::LogicRegistry::Register<GameGuide_Russian>("GameGuide_Russian");
    engine::LogicRegistry::Register<QVChooseAIDifficult_Russian>("QVChooseAIDifficult_Russian");
    engine::LogicRegistry::Register<QVEndForm_Russian>("QVEndForm_Russian");
    engine::LogicRegistry::Register<QVPartyGameEndForm_Russian>("QVPartyGameEndForm_Russian");
    RegisterShopPreviewEntities();

    using engine::ComponentRegistry;
    using engine::PropertyReader;
    ComponentRegistry::Register<AniButton_Russian>(
        "AniButton_Russian", [](AniButton_Russian& b, const PropertyReader& p) {
            ReadSelectable(b, p);
            b.UseDefaultAni = p.Bool("useDefaultAni", b.UseDefaultAni);
            b.UseSound = p.Bool("useSound", b.UseSound);
        });
    ComponentRegistry::Register<AniToggle_Russian>(
        "AniToggle_Russian", [](AniToggle_Russian& t, const PropertyReader& p) {
            ReadSelectable(t, p);
            if (p.Has("graphic")) t.SetCheckGraphicPath(p.String("graphic"));
            // Set without notifying, so that loading a prefab does not count as the player
            // switching the toggle.
            t.SetIsOnWithoutNotify(p.Bool("isOn", t.IsOn()));
            t.UseDefaultAni = p.Bool("useDefaultAni", t.UseDefaultAni);
        });
    // ReadSlider takes the base Slider, so one reader serves both slider types.
    ComponentRegistry::Register<AniSlider_Russian>("AniSlider_Russian", ReadSlider);
    ComponentRegistry::Register<EventSlider_Russian>("EventSlider_Russian", ReadSlider);
    ComponentRegistry::Register<EventButton_Russian>(
        "EventButton_Russian", [](EventButton_Russian& b, const PropertyReader& p) { ReadSelectable(b, p); });
    ComponentRegistry::Register<JoyStickFLW_Russian>(
        "JoyStickFLW_Russian", [](JoyStickFLW_Russian& j, const PropertyReader& p) {
            // The joystick skips ReadSelectable; its dead zone is the one property read.
            j.OuterDeadZone = p.Float("outerDeadZone", j.OuterDeadZone);
        });
}

}  // namespace QV::Main
