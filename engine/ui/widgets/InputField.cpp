// Input field focus, editing and the system text input hook.
#include "engine/ui/widgets/InputField.h"

#include <SDL.h>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

void SdlTextInput(bool start) {
    // Without a running video subsystem there is no SDL text input to switch; the field's own
    // focus state still changes.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (start) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

std::function<void(bool)>& Hook() {
    // One hook serves all fields, and it is built on first use, so it exists whenever a caller
    // asks for it.
    static std::function<void(bool)> hook = SdlTextInput;
    return hook;
}

// One field has the focus at a time.
Handle<InputField>& Focused() {
    static Handle<InputField> focused;
    return focused;
}

}  // namespace

// Focus stays with the original.
InputField::InputField(const InputField& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      onSubmit(other.onSubmit),
      text_(other.text_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_),
      hideMobileInput_(other.hideMobileInput_) {}

void InputField::SetTextInputHook(std::function<void(bool)> hook) {
    // An empty function puts the SDL default back, so the stored hook is never empty and focus
    // changes can call it unchecked.
    Hook() = hook ? std::move(hook) : std::function<void(bool)>(SdlTextInput);
}

void InputField::SetText(std::string text) {
    // Equal text stops here, so a listener that writes the same value back does not start another
    // round of notifications.
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    Refresh();
}

Text* InputField::TextComponent() const {
    return HasOwner() ? textComponent_.Get(gameObject()) : nullptr;
}

void InputField::SetTextComponent(Text* text) {
    textComponent_.Set(gameObject(), text);
    Refresh();
}

Graphic* InputField::Placeholder() const {
    return HasOwner() ? placeholder_.Get(gameObject()) : nullptr;
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_.Set(gameObject(), placeholder);
    Refresh();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) return;
    // The old field must close first: closing calls the hook with false, which in the other order
    // would stop the text input just started for this field.
    if (InputField* other = Focused().Get(); other && other != this) other->DeactivateInputField();
    focused_ = true;
    focusedFrame_ = Time::FrameCount();
    Focused() = this;
    Hook()(true);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    closedAt_ = Time::UnscaledTime();
    if (Focused().Get() == this) Focused().Reset();
    Hook()(false);
}

void InputField::Append(std::string_view utf8) {
    if (utf8.empty()) return;
    SetText(text_ + std::string(utf8));
}

void InputField::Backspace() {
    if (text_.empty()) return;
    // The text is not empty here, so the index cannot wrap. For the bytes 61 C3 A9 it starts at 2,
    // steps over A9 to C3 at 1, and the first byte alone is kept.
    size_t end = text_.size() - 1;
    // Back over UTF-8 continuation bytes to the start of the last character.
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    SetText(text_.substr(0, end));
}

void InputField::Refresh() {
    // Text may be set before the component has an owner; OnEnable refreshes the display later.
    if (!HasOwner()) return;
    if (Text* t = TextComponent()) t->SetText(text_);
    if (Graphic* p = Placeholder()) p->SetEnabled(text_.empty());
}

void InputField::OnPointerClick(PointerEventData& data) {
    // A press that closed the field (a keyboard closer on the object) does not reopen it with its click.
    if (closedAt_ >= data.clickTime) return;
    ActivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    Input& input = Input::Current();
    // A press anywhere else takes the focus away.
    if (Time::FrameCount() != focusedFrame_) {
        for (const Touch& touch : input.Touches()) {
            if (touch.phase != TouchPhase::Began) continue;
            if (EventSystem::Current().PressedObject(touch.fingerId) != &gameObject()) {
                DeactivateInputField();
                return;
            }
        }
    }
    // Typed text goes in before the Return check, so characters arriving in the same frame as
    // Return are part of what is submitted.
    if (!input.InputString().empty()) Append(input.InputString());
    if (input.GetKeyDown(KeyCode::Backspace)) Backspace();
    if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter)) {
        // Listeners get a copy, so one that clears or replaces the field's text does not change
        // the value being submitted. Focus is already released when they run, so a listener may
        // activate the field again.
        const std::string submitted = text_;
        DeactivateInputField();
        onSubmit.Invoke(submitted);
        return;
    }
    if (input.GetKeyDown(KeyCode::Escape)) DeactivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable() {
    // Hiding a focused field also has to stop the system text input; for an unfocused field this
    // does nothing.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
