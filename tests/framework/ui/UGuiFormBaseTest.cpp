// Widget binding by child path on a form: real buttons, sliders and toggles, missing children, auto-added
// buttons, and the slider's timed value animation.
#include "framework/ui/UGuiFormBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/ui/UIExtension.h"
#include "tests/engine/ui/widgets/WidgetTestScene.h"
#include "tests/framework/core/LogCapture.h"
#include "tests/support/Headless.h"

namespace {

using widgettest::MakeWidget;
using widgettest::Px;

// Binds callbacks to widgets through a form, which finds each child by a slash-separated path and
// returns the widget it bound, or null. SetUp builds the form and its children first, as a bind
// looks the child up at once. Taps are sent after a frame has run, while Press and SetValue act on
// a widget directly. The last test runs a routine on the form and steps the clock to follow a
// slider's value.
class BindForm final : public QV::UGuiFormBase {
    ENGINE_COMPONENT(BindForm)
};

// A canvas holding the form's root, with widgets under "Top" placed apart so taps hit one each.
class UGuiFormBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Form and Top both stretch over their parent with no size offset, so widget positions
        // count from the canvas centre and the same numbers can be passed to Px for a tap.
        engine::RectTransform* root = uitest::MakeRect("Form", &canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f},
                                                       {0, 0}, {0, 0});
        form = root->gameObject().AddComponent<BindForm>();
        engine::RectTransform* top =
            uitest::MakeRect("Top", &root->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        button = MakeWidget<engine::Button>("Btn_Back", &top->transform(), {-300, 0});
        button->SetTransition(engine::Selectable::Transition::None);
        slider = MakeWidget<engine::Slider>("Volume", &top->transform(), {0, 200});
        toggle = MakeWidget<engine::Toggle>("Mute", &top->transform(), {300, 0});
        // Has an image but no widget, which makes it the target for binds that must refuse or add
        // one.
        plain = uitest::MakeImage("Plain", &top->transform(), {0, -200}, {100, 100});
    }

    testsupport::Headless h;
    engine::Canvas* canvas = uitest::MakeCanvas();
    BindForm* form = nullptr;
    engine::Button* button = nullptr;
    engine::Slider* slider = nullptr;
    engine::Toggle* toggle = nullptr;
    engine::Image* plain = nullptr;
};

TEST_F(UGuiFormBaseTest, BoundListenersRunOnTapsAndValueChanges) {
    int clicks = 0;
    std::vector<float> values;
    std::vector<bool> states;
    // Paths start below the form's own object, so "Form" is not part of them. Comparing with the
    // stored pointer shows that the existing widget was bound and no new one added.
    EXPECT_EQ(form->AddButtonListener("Top/Btn_Back", [&] { ++clicks; }), button);
    EXPECT_EQ(form->AddSliderListener("Top/Volume", [&](float v) { values.push_back(v); }), slider);
    EXPECT_EQ(form->AddToggleListener("Top/Mute", [&](bool on) { states.push_back(on); }), toggle);
    h.Frame();

    h.Tap(Px(-300, 0));
    EXPECT_EQ(clicks, 1);
    // Runs the same listener without a pointer, so the count goes up immediately.
    button->Press();
    EXPECT_EQ(clicks, 2);

    // The starting state is read rather than assumed; the tap must report its opposite, exactly
    // once.
    const bool wasOn = toggle->IsOn();
    h.Tap(Px(300, 0));
    EXPECT_EQ(states, (std::vector<bool>{!wasOn}));

    slider->SetValue(0.25f);
    EXPECT_EQ(values, (std::vector<float>{0.25f}));
}

TEST_F(UGuiFormBaseTest, MissingChildLogsAndGivesNull) {
    qvtest::LogCapture log;
    EXPECT_EQ(form->AddButtonListener("Top/Nope", [] {}), nullptr);
    // Asking for auto-add does not help here: it may add a widget to an existing child but never
    // creates the child.
    EXPECT_EQ(form->AddSliderListener("Nope", [](float) {}, true), nullptr);
    EXPECT_EQ(form->AddToggleListener("Top/Btn_Back/Nope", [](bool) {}), nullptr);
    EXPECT_TRUE(log.HasError("Top/Nope"));
    EXPECT_TRUE(log.HasError("Top/Btn_Back/Nope"));
    // One error per failed bind. The count also covers the plain "Nope" path, whose text occurs in
    // the other two messages and so could not be told apart by searching.
    EXPECT_EQ(log.Count(engine::LogType::Error), 3u);
}

TEST_F(UGuiFormBaseTest, ChildWithoutTheWidgetGetsOneOnlyWhenAsked) {
    int clicks = 0;
    // The child exists but has no button, so nothing is bound and this callback is dropped.
    EXPECT_EQ(form->AddButtonListener("Top/Plain", [&] { ++clicks; }), nullptr);
    EXPECT_EQ(plain->gameObject().GetComponent<engine::Button>(), nullptr);

    engine::Button* added = form->AddButtonListener("Top/Plain", [&] { ++clicks; }, true);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(plain->gameObject().GetComponent<engine::Button>(), added);
    // A second bind reuses the added button rather than stacking another.
    EXPECT_EQ(form->AddButtonListener("Top/Plain", nullptr, true), added);
    h.Frame();
    h.Tap(Px(0, -200));
    // One click, not two: the callback of the refused bind was not kept, and the later bind with a
    // null callback did no harm.
    EXPECT_EQ(clicks, 1);

    // An existing widget is returned as is, with or without auto-add.
    EXPECT_EQ(form->AddSliderListener("Top/Volume", nullptr, true), slider);
    // The button added above does not count as a toggle, and without auto-add the answer is null
    // again.
    EXPECT_EQ(form->AddToggleListener("Top/Plain", nullptr), nullptr);
}

TEST_F(UGuiFormBaseTest, SmoothValueReachesItsEndValue) {
    // Set before the listener is bound, so this 0 is not among the recorded values.
    slider->SetValue(0.0f);
    std::vector<float> seen;
    form->AddSliderListener("Top/Volume", [&](float v) { seen.push_back(v); });
    form->StartRoutine(QV::UIExtension::SmoothValue(engine::Handle<engine::Slider>(slider), 0.8f, 0.5f));
    // Half of the 0.5 second run. Only the bounds are checked, which leaves the shape of the curve
    // free.
    h.Seconds(0.25f);
    EXPECT_GT(slider->Value(), 0.0f);
    EXPECT_LT(slider->Value(), 0.8f);
    // Now 0.75 seconds in all, past the end: the value must stop at 0.8 and not overshoot.
    h.Seconds(0.5f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.8f);
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.back(), 0.8f);
    // The values may repeat but never step back on the way up.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
}

}  // namespace
