// A one-line text entry: a click focuses it and opens the system's text input; the frame's typed text
// (Input::InputString), backspace and return edit and submit it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(InputField)
public:
    InputField() = default;
    InputField(const InputField& other);

    const std::string& GetText() const { return text_; }
    // Listeners of onValueChanged run when the text really changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    // Shows the text; the placeholder shows while the text is empty.
    Text* TextComponent() const;
    void SetTextComponent(Text* text);
    void SetTextComponentPath(std::string path) { textComponent_.SetPath(std::move(path)); }
    Graphic* Placeholder() const;
    void SetPlaceholder(Graphic* placeholder);
    void SetPlaceholderPath(std::string path) { placeholder_.SetPath(std::move(path)); }

    // On phones: no edit box above the keyboard. Kept for the platform; the desktop has no such box.
    bool HideMobileInput() const { return hideMobileInput_; }
    void SetHideMobileInput(bool value) { hideMobileInput_ = value; }

    // Focused: receives typed text, with the system's text input (the on-screen keyboard) open.
    bool IsFocused() const { return focused_; }
    bool KeyboardOpen() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    Action<const std::string&> onValueChanged;
    // Return while focused: runs with the text, then the field loses focus.
    Action<const std::string&> onSubmit;

    // Starts (true) or stops (false) the system's text input; the default drives SDL when its video runs.
    static void SetTextInputHook(std::function<void(bool start)> hook);

    void OnPointerClick(PointerEventData& data) override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void Append(std::string_view utf8);
    void Backspace();

    std::string text_;
    WidgetRef<Text> textComponent_;
    WidgetRef<Graphic> placeholder_;
    bool hideMobileInput_ = false;
    bool focused_ = false;
    int focusedFrame_ = -1;   // touches of the frame that focused it do not take the focus away
    float closedAt_ = -1.0f;  // unscaled time of the last deactivation
};

}  // namespace engine
