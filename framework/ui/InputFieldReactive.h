// Closes the on-screen keyboard when its input field is pressed again while the keyboard is open.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/widgets/InputField.h"

namespace QV {

class InputFieldReactive final : public engine::Behaviour, public engine::IPointerDownHandler {
    ENGINE_COMPONENT(InputFieldReactive)
public:
    InputFieldReactive() = default;
    // A copy finds its own object's field.
    InputFieldReactive(const InputFieldReactive& other) : engine::Behaviour(other) {}

    engine::Handle<engine::InputField> m_InputField;

    // Takes the input field of this object.
    void Reset();
    void Awake() override;
    // Only fields that hide the mobile input line are closed this way.
    void OnPointerDown(engine::PointerEventData& data) override;
};

// Registers the prefab name "InputFieldReactive" (no properties); safe to call more than once.
void RegisterInputFieldReactivePrefabTypes();

}  // namespace QV
