// Keyboard closer: a press on the focused field deactivates it.
#include "framework/ui/InputFieldReactive.h"

#include "engine/prefab/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace QV {

void InputFieldReactive::Reset() {
    m_InputField = gameObject().GetComponent<engine::InputField>();
}

void InputFieldReactive::Awake() {
    // Prefabs and code add it without an editor to link the field.
    if (!m_InputField) Reset();
}

void InputFieldReactive::OnPointerDown(engine::PointerEventData& /*data*/) {
    if (!m_InputField) Reset();  // the field may have been added after this behaviour woke
    engine::InputField* field = m_InputField.Get();
    if (field && field->HideMobileInput() && field->KeyboardOpen()) field->DeactivateInputField();
}

void RegisterInputFieldReactivePrefabTypes() {
    engine::ComponentRegistry::Register<InputFieldReactive>("InputFieldReactive", {});
}

}  // namespace QV
