// Buttons and their selectable base: clicks, listeners, interactable, several fingers, overrides, tint.
#include "engine/ui/widgets/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/widgets/WidgetTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;
using widgettest::MakeWidget;
using widgettest::Px;

namespace {

// A button whose press only counts and does not reach the base (as game buttons with their own press art do).
class CountingButton final : public Button {
    ENGINE_COMPONENT(CountingButton)
public:
    // The counters rise before callBase is looked at, so they count each hook call even when the
    // base is not told of it.
    int downs = 0, ups = 0, enters = 0, exits = 0;
    // Gates only down and up. Enter and exit reach the base either way, so hovering keeps working
    // while presses are withheld.
    bool callBase = true;
    void OnPointerDown(PointerEventData& d) override {
        ++downs;
        if (callBase) Button::OnPointerDown(d);
    }
    void OnPointerUp(PointerEventData& d) override {
        ++ups;
        if (callBase) Button::OnPointerUp(d);
    }
    void OnPointerEnter(PointerEventData& d) override {
        ++enters;
        Button::OnPointerEnter(d);
    }
    void OnPointerExit(PointerEventData& d) override {
        ++exits;
        Button::OnPointerExit(d);
    }
};

// Members are built in the order they are declared, so the headless engine is there before
// MakeCanvas runs and outlives the canvas pointer. The fixture does not delete the canvas itself.
class ButtonTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();

    // Makes a button whose clicks are counted through the given pointer. The listener keeps that
    // raw pointer, so the counter must live for as long as the button can still be clicked.
    Button* MakeButton(const std::string& name, Vector2 at, int* clicks) {
        auto* b = MakeWidget<Button>(name, &canvas->transform(), at);
        // No transition, so state changes leave the graphic alone and these tests see clicks only.
        b->SetTransition(Selectable::Transition::None);
        b->onClick.Add([clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(ButtonTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    int a = 0, b = 0;
    MakeButton("A", {-200, 0}, &a);
    MakeButton("B", {200, 0}, &b);
    h.Tap(Px(-200, 0));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    // Pressed on A, released on B: neither clicks.
    h.Down(0, Px(-200, 0));
    // Each pointer change gets a frame of its own, so press, move and release are handled as
    // separate steps.
    h.Frame();
    h.Move(0, Px(200, 0));
    h.Frame();
    h.Up(0, Px(200, 0));
    h.Frame();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    // Pressed and released on A after wandering off and back: still a click (no drag handler takes it).
    h.Down(0, Px(-200, 0));
    h.Frame();
    h.Move(0, Px(0, 0));
    h.Frame();
    h.Move(0, Px(-190, 0));
    h.Frame();
    h.Up(0, Px(-190, 0));
    h.Frame();
    EXPECT_EQ(a, 2);
}

TEST_F(ButtonTest, ListenersAddRemoveAndRemoveAll) {
    auto* button = MakeWidget<Button>("B", &canvas->transform(), {0, 0});
    std::vector<std::string> calls;
    // Add hands back a token, the only thing here that names this one listener for Remove later.
    const auto first = button->onClick.Add([&] { calls.push_back("first"); });
    button->onClick.Add([&] { calls.push_back("second"); });
    h.Tap(Px(0, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    calls.clear();
    // A token works once: the first Remove finds the listener and says true, the second finds
    // nothing and says false.
    EXPECT_TRUE(button->onClick.Remove(first));
    EXPECT_FALSE(button->onClick.Remove(first));
    h.Tap(Px(0, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));

    calls.clear();
    button->onClick.Clear();
    h.Tap(Px(0, 0));
    EXPECT_TRUE(calls.empty());
}

TEST_F(ButtonTest, EnsureAddsAButtonOnlyWhereMissing) {
    Image* image = uitest::MakeImage("Plain", &canvas->transform(), {0, 0}, {100, 100});
    ASSERT_EQ(image->gameObject().GetComponent<Button>(), nullptr);
    Button& added = Button::Ensure(image->gameObject());
    // Comparing addresses shows that the second call returned the button already there and did not
    // add or replace one.
    EXPECT_EQ(&Button::Ensure(image->gameObject()), &added);
    std::vector<Button*> buttons;
    image->gameObject().GetComponents(buttons);
    EXPECT_EQ(buttons.size(), 1u);
    int clicks = 0;
    added.onClick.Add([&] { ++clicks; });
    h.Tap(Px(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NotInteractableButtonsStopPointersButDoNotClick) {
    // Both buttons sit at the same spot and Top is made later, so it lies over Behind and takes
    // the taps.
    int top = 0, behind = 0;
    MakeButton("Behind", {0, 0}, &behind);
    Button* b = MakeButton("Top", {0, 0}, &top);

    struct Case {
        const char* what;
        // Each set blocks the button in one way and its reset undoes exactly that, because all
        // cases run in turn on the same button.
        std::function<void()> set, reset;
    };
    const Case cases[] = {
        {"own switch", [&] { b->SetInteractable(false); }, [&] { b->SetInteractable(true); }},
        {"group above", [&] { b->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false); },
         [&] { GameObject::Destroy(b->gameObject().GetComponent<CanvasGroup>()); }},
        {"disabled component", [&] { b->SetEnabled(false); }, [&] { b->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        c.set();
        h.Tap(Px(0, 0));
        EXPECT_EQ(top, 0) << c.what;
        EXPECT_EQ(behind, 0) << c.what;  // the graphic still takes the hit
        // Press clicks from code without a pointer, so it has to respect the same blocks by
        // itself.
        b->Press();
        EXPECT_EQ(top, 0) << c.what;
        c.reset();
        // Gives a reset that destroys a component a frame to take effect before the next case
        // starts.
        h.Frame();
    }
    EXPECT_TRUE(b->IsInteractable());
    // A last tap that does click shows that the zeros above came from the blocks and not from a
    // button that had stopped working.
    h.Tap(Px(0, 0));
    EXPECT_EQ(top, 1);
}

TEST_F(ButtonTest, SecondFingerClicksASecondButtonWhileTheFirstHolds) {
    // Needed before the second finger goes down, as the test relies on both being followed at
    // once.
    Input::Current().SetMultiTouchEnabled(true);
    int left = 0, right = 0;
    Button* l = MakeButton("Left", {-300, 0}, &left);
    Button* r = MakeButton("Right", {300, 0}, &right);
    h.Down(0, Px(-300, 0));
    h.Frame();
    h.Down(1, Px(300, 0));
    h.Frame();
    EXPECT_TRUE(l->IsPressed());
    EXPECT_TRUE(r->IsPressed());
    // The later finger lifts first. Only the button it pressed may click and let go; the other is
    // still held by finger 0.
    h.Up(1, Px(300, 0));
    h.Frame();
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(l->IsPressed());
    EXPECT_FALSE(r->IsPressed());
    h.Up(0, Px(-300, 0));
    h.Frame();
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(l->IsPressed());
}

TEST_F(ButtonTest, SubclassesOverridePressHandling) {
    auto* b = MakeWidget<CountingButton>("Counting", &canvas->transform(), {0, 0});
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    // From here the base hears neither press nor release, yet the click must still arrive.
    b->callBase = false;
    h.Down(0, Px(0, 0));
    h.Frame();
    EXPECT_EQ(b->downs, 1);
    EXPECT_EQ(b->enters, 1);
    EXPECT_FALSE(b->IsPressed());  // the override kept the press from the base
    h.Up(0, Px(0, 0));
    h.Frame();
    EXPECT_EQ(b->ups, 1);
    // Lifting a finger also ends its hover, so one touch gives one enter and one exit.
    EXPECT_EQ(b->exits, 1);
    EXPECT_EQ(clicks, 1);  // clicking is separate from the press hooks
}

TEST_F(ButtonTest, ColorTintFollowsTheStateAndRestoresTheColour) {
    auto* b = MakeWidget<Button>("Tinted", &canvas->transform(), {0, 0});
    Graphic* g = b->TargetGraphic();
    ASSERT_NE(g, nullptr);
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // The graphic's own colour is set before the tint, which is multiplied into it and must not
    // replace it.
    g->SetColor(red);
    Selectable::ColorBlock colors;
    colors.pressed = {0.5f, 0.5f, 0.5f, 1.0f};
    colors.highlighted = Color::white();
    b->SetColors(colors);

    h.Down(0, Px(0, 0));
    h.Frame();
    EXPECT_EQ(b->CurrentSelectionState(), Selectable::SelectionState::Pressed);
    // Red times the pressed grey, channel by channel: 1 * 0.5, 0 * 0.5, 0 * 0.5 and alpha 1 * 1.
    EXPECT_EQ(g->GetColor(), (Color{0.5f, 0.0f, 0.0f, 1.0f}));
    h.Up(0, Px(0, 0));
    h.Frame();
    EXPECT_EQ(b->CurrentSelectionState(), Selectable::SelectionState::Normal);
    EXPECT_EQ(g->GetColor(), red);

    b->SetInteractable(false);
    EXPECT_EQ(b->CurrentSelectionState(), Selectable::SelectionState::Disabled);
    // The disabled colour was not set above, so this is the block's default at work: red 1 * 0.78
    // and alpha 1 * 0.5. No frame runs in between, so the tint must change within SetInteractable.
    EXPECT_EQ(g->GetColor(), (Color{0.78f, 0.0f, 0.0f, 0.5f}));
    // Switching the transition off gives the graphic its own colour back and leaves it alone.
    b->SetTransition(Selectable::Transition::None);
    EXPECT_EQ(g->GetColor(), red);
    b->SetInteractable(true);
    h.Down(0, Px(0, 0));
    h.Frame();
    EXPECT_EQ(g->GetColor(), red);
}

TEST_F(ButtonTest, InstantiatedButtonsAreIndependent) {
    auto* b = MakeWidget<Button>("Original", &canvas->transform(), {-200, 0});
    b->SetTransition(Selectable::Transition::None);
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    GameObject* copy = GameObject::Instantiate(b->gameObject(), &canvas->transform());
    auto& copyRect = *copy->GetComponent<RectTransform>();
    // Moves the copy off the original, so that a tap at x = 200 can only reach the copy.
    copyRect.SetAnchoredPosition({200, 0});
    Button* copied = copy->GetComponent<Button>();
    ASSERT_NE(copied, nullptr);
    // The reference to the graphic must point into the copy, or the copy would tint the original.
    EXPECT_EQ(copied->TargetGraphic(), copy->GetComponent<Graphic>());
    int copyClicks = 0;
    // Cleared first, so the result does not depend on whether listeners are carried over to a
    // copy.
    copied->onClick.Clear();
    copied->onClick.Add([&] { ++copyClicks; });
    h.Tap(Px(200, 0));
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
