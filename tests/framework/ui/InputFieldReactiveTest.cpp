// Keyboard closer: a second tap on a focused field closes its keyboard only when the field hides the mobile
// input line.
#include "framework/ui/InputFieldReactive.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// Taps a focused input field twice and checks whether its keyboard is still open. The hook logs
// true when text input starts and false when it stops, so {true, false} means the second tap
// closed it and {true} that it stayed open. Cases share the fixture, so each one clears the log,
// builds its own field and removes it again.
class InputFieldReactiveTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    std::vector<bool> hook;

    void SetUp() override {
        InputField::SetTextInputHook([this](bool start) { hook.push_back(start); });
    }
    // The hook is set on the class, not on one field, and its lambda holds this fixture, so it
    // must be gone before the fixture is.
    void TearDown() override { InputField::SetTextInputHook(nullptr); }

    void Tap() { h.Tap({640, 360}); }
};

TEST_F(InputFieldReactiveTest, SecondTapClosesTheKeyboardOfAFieldWithoutInputLine) {
    const struct {
        const char* what;
        bool hideMobileInput;
        bool reactiveFirst;  // added before the field: it finds the field on its first press
        bool openAfterSecondTap;
        std::vector<bool> hook;
    } cases[] = {{"hides the input line", true, false, false, {true, false}},
                 {"hides the input line, closer added first", true, true, false, {true, false}},
                 {"shows the input line", false, false, true, {true}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        hook.clear();
        GameObject& go = uitest::MakeImage("Field", &canvas->transform(), {}, {300, 60})->gameObject();
        // Adding the closer before the field means there is no field to find yet at that moment;
        // the check on m_InputField covers both orders.
        QV::InputFieldReactive* reactive =
            k.reactiveFirst ? go.AddComponent<QV::InputFieldReactive>() : nullptr;
        auto* field = go.AddComponent<InputField>();
        if (!reactive) reactive = go.AddComponent<QV::InputFieldReactive>();
        field->SetHideMobileInput(k.hideMobileInput);
        Tap();
        ASSERT_TRUE(field->KeyboardOpen());
        Tap();
        EXPECT_EQ(field->KeyboardOpen(), k.openAfterSecondTap);
        EXPECT_EQ(reactive->m_InputField.Get(), field);
        EXPECT_EQ(hook, k.hook);
        GameObject::Destroy(&go);
        // Lets the destruction take effect before the next case puts a field at the same spot.
        h.Frame();
    }
}

}  // namespace
