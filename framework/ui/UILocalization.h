// A text's localization key, set in the current language when its form asks.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace QV {

// Disabled once created: it acts only through SetText and SetKey.
class UILocalization : public engine::Behaviour {
    ENGINE_COMPONENT(UILocalization)
public:
    UILocalization() = default;
    UILocalization(const UILocalization& other) : engine::Behaviour(other), m_Key(other.m_Key) {}

    const std::string& Key() const { return m_Key; }
    // The text graphic on this object, looked up on first use; null when there is none.
    engine::Text* Text();
    void SetKey(std::string key);
    // The localization component's string for the key, unformatted; an empty key is logged.
    void SetText();

    void Awake() override;

    // Shows the key's text on a text graphic and keeps it keyed there, so its form's pass re-localizes it on
    // a language switch (texts that code fills, such as list cells). A null text does nothing.
    static void KeyText(engine::Text* text, std::string key);

private:
    friend void RegisterUILocalizationPrefabType();

    std::string m_Key;
    engine::Handle<engine::Text> m_Text;
};

// Registers the prefab name "UILocalization" ({"key": ...}); safe to call more than once.
void RegisterUILocalizationPrefabType();

}  // namespace QV
