// A button: a press and release on it (no drag in between) calls its click listeners.
#pragma once

#include "engine/core/Action.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)
public:
    Button() = default;
    Button(const Button& other) = default;  // listeners are copied with the button

    // The object's button, added where missing.
    static Button& Ensure(GameObject& go);

    // Listeners: onClick.Add(fn) → token, onClick.Remove(token), onClick.Clear() removes them all.
    Action<> onClick;

    // Clicks as a pointer would (ignored when not active or not interactable).
    void Press();

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
