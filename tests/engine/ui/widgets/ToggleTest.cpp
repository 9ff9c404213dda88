// Toggles and toggle groups: clicks flip, listeners, checkmark, exclusivity and switching off.
#include "engine/ui/widgets/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/widgets/ToggleGroup.h"
#include "tests/engine/ui/widgets/WidgetTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;
using widgettest::MakeWidget;
using widgettest::Px;

namespace {

// Fixture for toggles on a canvas, each with a checkmark child that shows its state.
class ToggleTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();

    // Without a parent the toggle goes straight on the canvas. Group tests pass a row, so that
    // toggles and group can be copied together.
    Toggle* MakeToggle(const std::string& name, Vector2 at, bool on, Transform* parent = nullptr) {
        auto* t = MakeWidget<Toggle>(name, parent ? parent : &canvas->transform(), at);
        t->SetTransition(Selectable::Transition::None);
        // The state is set before the checkmark is attached, so SetCheckGraphic has to bring the
        // checkmark in line with it.
        t->SetIsOnWithoutNotify(on);
        Image* check = uitest::MakeImage("Checkmark", &t->transform(), {0, 0}, {40, 40});
        // The checkmark lies over the middle of the toggle and would otherwise be what the tap
        // hits.
        check->SetRaycastTarget(false);
        t->SetCheckGraphic(check);
        return t;
    }
};

TEST_F(ToggleTest, ClickFlipsAndNotifies) {
    Toggle* t = MakeToggle("T", {0, 0}, false);
    std::vector<bool> seen;
    t->onValueChanged.Add([&](bool on) { seen.push_back(on); });
    EXPECT_FALSE(t->CheckGraphic()->Enabled());
    h.Tap(Px(0, 0));
    EXPECT_TRUE(t->IsOn());
    EXPECT_TRUE(t->CheckGraphic()->Enabled());
    h.Tap(Px(0, 0));
    EXPECT_FALSE(t->IsOn());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    // Setting the same value is silent; setting without notify changes quietly.
    t->SetIsOn(false);
    t->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(t->IsOn());
    EXPECT_TRUE(t->CheckGraphic()->Enabled());
    EXPECT_EQ(seen.size(), 2u);

    t->onValueChanged.Clear();
    h.Tap(Px(0, 0));
    // The quiet set above left it on, so this tap turns it off. Flipping does not depend on having
    // listeners.
    EXPECT_FALSE(t->IsOn());
    EXPECT_EQ(seen.size(), 2u);

    t->SetInteractable(false);
    h.Tap(Px(0, 0));
    EXPECT_FALSE(t->IsOn());
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
    RectTransform* row = uitest::MakeRect("Row", &canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto* group = row->gameObject().AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", {-200, 0}, true, row);
    Toggle* b = MakeToggle("B", {0, 0}, false, row);
    Toggle* c = MakeToggle("C", {200, 0}, false, row);
    // Only A is on when they join, so joining breaks no rule. Listeners come afterwards and log
    // just what the taps do.
    for (Toggle* t : {a, b, c}) t->SetGroup(group);
    std::vector<std::string> log;
    for (Toggle* t : {a, b, c}) {
        // The toggle pointer is captured by value because the loop variable is gone by the time
        // the listener runs.
        t->onValueChanged.Add(
            [&log, t](bool on) { log.push_back(t->gameObject().Name() + (on ? "+" : "-")); });
    }

    h.Tap(Px(0, 0));
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    // The order matters: the old toggle reports off before the new one reports on.
    EXPECT_EQ(log, (std::vector<std::string>{"A-", "B+"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));

    // Clicking the one that is on leaves it on.
    log.clear();
    // A plain toggle would flip off here, but that would leave the group with none on, so the
    // click changes nothing and nobody is notified.
    h.Tap(Px(0, 0));
    EXPECT_TRUE(b->IsOn());
    EXPECT_TRUE(log.empty());

    // With switching off allowed it goes off, and the group may be all off.
    group->SetAllowSwitchOff(true);
    h.Tap(Px(0, 0));
    EXPECT_FALSE(b->IsOn());
    EXPECT_FALSE(group->AnyTogglesOn());

    // C goes on first, so one toggle is on when switching off is forbidden again.
    c->SetIsOn(true);
    group->SetAllowSwitchOff(false);
    // An explicit call from code may empty the group even while clicks may not, and it leaves the
    // setting as it was.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(group->AllowSwitchOff());

    // A disabled member leaves the group.
    a->SetIsOn(true);
    a->gameObject().SetActive(false);
    // The list holds active members only, in the order they joined.
    EXPECT_EQ(group->Toggles(), (std::vector<Toggle*>{b, c}));
    b->SetIsOn(true);
    // A is on but outside the group, so turning B on does not reach it and both are on at once.
    EXPECT_TRUE(a->IsOn());
}

TEST_F(ToggleTest, GroupWithNoneOnStartsWithTheFirstOn) {
    RectTransform* row = uitest::MakeRect("Row", &canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto* group = row->gameObject().AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", {-200, 0}, false, row);
    Toggle* b = MakeToggle("B", {0, 0}, false, row);
    a->SetGroup(group);
    b->SetGroup(group);
    // The group is checked after a frame, by which time it must have turned on its first member,
    // A.
    h.Frame();
    EXPECT_TRUE(a->IsOn());
    EXPECT_FALSE(b->IsOn());
}

TEST_F(ToggleTest, CopiesJoinTheirOwnGroup) {
    RectTransform* row = uitest::MakeRect("Row", &canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto* group = row->gameObject().AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", {-200, 0}, true, row);
    a->SetGroup(group);
    // Copies the row as a whole, with the group and the toggle inside it, so references between
    // them can be pointed at the copies.
    GameObject* rowCopy = GameObject::Instantiate(row->gameObject(), &canvas->transform());
    auto* groupCopy = rowCopy->GetComponent<ToggleGroup>();
    Toggle* aCopy = rowCopy->transform().Find("A")->gameObject().GetComponent<Toggle>();
    EXPECT_EQ(aCopy->Group(), groupCopy);
    EXPECT_EQ(aCopy->CheckGraphic(),
              rowCopy->transform().Find("A/Checkmark")->gameObject().GetComponent<Graphic>());
    // Each group lists just its own toggle: the copy neither joined the original group nor took
    // the original toggle with it.
    EXPECT_EQ(group->Toggles(), (std::vector<Toggle*>{a}));
    EXPECT_EQ(groupCopy->Toggles(), (std::vector<Toggle*>{aCopy}));
}

}  // namespace
