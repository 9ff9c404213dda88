// Input fields: focus by click, the text input hook, typing, backspace over UTF-8, submit, losing focus.
#include "engine/ui/widgets/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/widgets/WidgetTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;
using widgettest::MakeWidget;
using widgettest::Px;

namespace {

// Fixture that records each call of the text input hook, so tests can check when the keyboard was
// asked for and let go, and in what order.
class InputFieldTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    std::vector<bool> hook;

    void SetUp() override {
        // The hook is static, shared by all fields, and the lambda holds this fixture's pointer.
        InputField::SetTextInputHook([this](bool start) { hook.push_back(start); });
    }
    // TearDown runs before the members are destroyed. Left in place, the hook could still be
    // called after the vector it writes to is gone.
    void TearDown() override { InputField::SetTextInputHook(nullptr); }

    // Builds a 300x60 field with two stretched children, one for the typed text and one for the
    // placeholder, and connects both to it.
    InputField* MakeField(const std::string& name, Vector2 at) {
        auto* f = MakeWidget<InputField>(name, &canvas->transform(), at, {300, 60});
        RectTransform* textRect =
            uitest::MakeRect("Text", &f->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
        auto* text = textRect->gameObject().AddComponent<Text>();
        // The label covers the whole field. Taps have to pass through it to the field underneath.
        text->SetRaycastTarget(false);
        RectTransform* holder =
            uitest::MakeRect("Placeholder", &f->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
        auto* placeholder = holder->gameObject().AddComponent<Text>();
        placeholder->SetRaycastTarget(false);
        f->SetTextComponent(text);
        f->SetPlaceholder(placeholder);
        return f;
    }

    // Typed text arrives through Input like touches; returns the focused field's text after the frame.
    void Type(std::string_view utf8) {
        Input::Current().PushText(utf8);
        h.Frame();
    }
    // Down and up get separate frames, so the key is up again before the next call presses it.
    void Key(int key) {
        Input::Current().PushKeyDown(key);
        h.Frame();
        Input::Current().PushKeyUp(key);
        h.Frame();
    }
};

TEST_F(InputFieldTest, ClickFocusesTypingEditsAndReturnSubmits) {
    InputField* f = MakeField("Name", {0, 0});
    std::vector<std::string> changes, submits;
    f->onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
    f->onSubmit.Add([&](const std::string& t) { submits.push_back(t); });
    Type("x");  // nobody focused
    EXPECT_EQ(f->GetText(), "");

    h.Tap(Px(0, 0));
    EXPECT_TRUE(f->IsFocused());
    EXPECT_TRUE(f->KeyboardOpen());
    EXPECT_EQ(hook, (std::vector<bool>{true}));
    // Focus alone does not hide the placeholder; it goes once there is text.
    EXPECT_TRUE(f->Placeholder()->Enabled());

    Type("n");
    Type("\xC3\xA9");  // é, two bytes
    EXPECT_EQ(f->GetText(), "n\xC3\xA9");
    EXPECT_EQ(f->TextComponent()->GetText(), "n\xC3\xA9");
    EXPECT_FALSE(f->Placeholder()->Enabled());

    Key(KeyCode::Backspace);  // takes the whole character
    // The text drops from three bytes to one. Removing a single byte would leave 0xC3 alone, which
    // is broken UTF-8.
    EXPECT_EQ(f->GetText(), "n");
    Key(KeyCode::Return);
    EXPECT_EQ(submits, (std::vector<std::string>{"n"}));
    EXPECT_FALSE(f->IsFocused());
    EXPECT_EQ(hook, (std::vector<bool>{true, false}));
    // One entry per real edit. The "x" typed without focus and the Return key add none.
    EXPECT_EQ(changes, (std::vector<std::string>{"n", "n\xC3\xA9", "n"}));

    // Unfocused, keys do nothing.
    Key(KeyCode::Backspace);
    EXPECT_EQ(f->GetText(), "n");
}

TEST_F(InputFieldTest, FocusMovesAndIsLostByPressingElsewhere) {
    InputField* a = MakeField("A", {0, 100});
    InputField* b = MakeField("B", {0, -100});
    h.Tap(Px(0, 100));
    EXPECT_TRUE(a->IsFocused());
    h.Tap(Px(0, 100));  // pressing itself keeps it
    EXPECT_TRUE(a->IsFocused());
    h.Tap(Px(0, -100));
    EXPECT_FALSE(a->IsFocused());
    EXPECT_TRUE(b->IsFocused());
    Type("b");
    EXPECT_EQ(b->GetText(), "b");
    EXPECT_EQ(a->GetText(), "");

    h.Tap(Px(500, 300));  // empty space
    EXPECT_FALSE(b->IsFocused());
    // A opens, A closes as B opens, then B closes. The second tap on A adds nothing, so keeping
    // focus does not restart the keyboard.
    EXPECT_EQ(hook, (std::vector<bool>{true, false, true, false}));

    // Code activates and deactivates; a hidden field lets go of the keyboard.
    a->ActivateInputField();
    EXPECT_TRUE(a->KeyboardOpen());
    a->gameObject().SetActive(false);
    EXPECT_FALSE(a->IsFocused());
    Type("z");
    EXPECT_EQ(a->GetText(), "");
    b->SetInteractable(false);
    // Activating from code is refused too while the field is not interactable.
    b->ActivateInputField();
    EXPECT_FALSE(b->IsFocused());
}

TEST_F(InputFieldTest, SettingTextAndFlags) {
    InputField* f = MakeField("F", {0, 0});
    int changes = 0;
    f->onValueChanged.Add([&](const std::string&) { ++changes; });
    f->SetText("abc");
    f->SetText("abc");
    f->SetTextWithoutNotify("quiet");
    // Only the first "abc" counts: the second is no change and the last setter is silent by
    // design.
    EXPECT_EQ(changes, 1);
    // Silent towards listeners only; the visible label is still brought up to date.
    EXPECT_EQ(f->TextComponent()->GetText(), "quiet");
    EXPECT_FALSE(f->HideMobileInput());
    f->SetHideMobileInput(true);
    EXPECT_TRUE(f->HideMobileInput());
    f->ActivateInputField();
    Key(KeyCode::Escape);
    EXPECT_FALSE(f->IsFocused());
    EXPECT_EQ(f->GetText(), "quiet");
}

// Closes its field when the field is pressed (as a keyboard closer on the field's object does).
class CloseOnPress final : public Component, public IPointerDownHandler {
    ENGINE_COMPONENT(CloseOnPress)
public:
    void OnPointerDown(PointerEventData&) override {
        // The field is looked up at press time on the same object, and an object without one is
        // simply left alone.
        if (auto* f = gameObject().GetComponent<InputField>()) f->DeactivateInputField();
    }
};

TEST_F(InputFieldTest, APressThatClosesTheFieldDoesNotReopenItOnItsClick) {
    InputField* f = MakeField("F", {0, 0});
    h.Tap(Px(0, 0));
    ASSERT_TRUE(f->IsFocused());
    f->gameObject().AddComponent<CloseOnPress>();
    // A tap is a press followed by a click. The press closes the field, so the click finds it
    // unfocused and must not take that as a reason to focus it.
    h.Tap(Px(0, 0));
    EXPECT_FALSE(f->IsFocused());
    // Checks the whole history, since a quick reopen and close would add a second pair even though
    // the field ends unfocused.
    EXPECT_EQ(hook, (std::vector<bool>{true, false}));
    // The next tap finds it closed before its press, so it focuses again.
    f->gameObject().GetComponent<CloseOnPress>()->SetEnabled(false);
    h.Tap(Px(0, 0));
    EXPECT_TRUE(f->IsFocused());
}

}  // namespace
