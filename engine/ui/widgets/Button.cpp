// Button clicks.
#include "engine/ui/widgets/Button.h"

namespace engine {

Button& Button::Ensure(GameObject& go) {
    return *go.GetOrAddComponent<Button>();
}

void Button::Press() {
    // Tested here and not in the click handler, so a press made by code obeys the same conditions.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace engine
