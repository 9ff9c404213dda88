// The localized text component and its prefab reader.
#include "framework/ui/UILocalization.h"

#include "appfw/localization/LocalizationComponent.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"

namespace QV {

// Shows the translation of a key in the Text on the same object. Text looks that component up on
// demand and caches a handle, so a dead or unset handle is looked up again. SetKey and KeyText
// store a key and apply it at once, while a key read from a prefab waits for a later SetText.
engine::Text* UILocalization::Text() {
    if (!m_Text) m_Text = engine::Handle<engine::Text>(gameObject().GetComponent<engine::Text>());
    return m_Text.Get();
}

void UILocalization::SetKey(std::string key) {
    m_Key = std::move(key);
    SetText();
}

void UILocalization::SetText() {
    // An empty key leaves the shown text as it was.
    if (m_Key.empty()) {
        QVDebug::Error("Key is null or empty!");
        return;
    }
    engine::Text* text = Text();
    if (text == nullptr) return;
    appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    if (localization == nullptr) {
        QVDebug::Error("UILocalization: no localization component for key " + m_Key);
        return;
    }
    text->SetText(localization->GetString(m_Key));
}

void UILocalization::KeyText(engine::Text* text, std::string key) {
    if (text == nullptr) return;
    // Reuses an existing UILocalization, so keying the same text twice replaces the key.
    text->gameObject().GetOrAddComponent<UILocalization>()->SetKey(std::move(key));
}

void UILocalization::Awake() {
    Text();
    // SetText does not check the enabled state, so it works on the disabled component.
    SetEnabled(false);
}

void RegisterUILocalizationPrefabType() {
    engine::ComponentRegistry::Register<UILocalization>(
        "UILocalization", [](UILocalization& c, const engine::PropertyReader& p) {
            c.m_Key = p.String("key");  // the form's pass sets the text
        });
}

}  // namespace QV
