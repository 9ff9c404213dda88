// Event trigger entries: typed callbacks, removal at run time, silence while disabled.
#include "engine/ui/EventTrigger.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// Sends simulated pointer input to an EventTrigger on a 200x200 pad and checks which callbacks ran
// and in what order. Px turns an offset from the centre of the 1280x720 screen into screen pixels,
// so Px(30, 0) is (670, 360), still on the pad. In each test Headless comes first, then the
// canvas, the pad and the trigger. The callbacks write to locals, which the assertions read once
// the simulated input has been handled.
Vector2 Px(float x, float y) {
    return {640.0f + x, 360.0f + y};
}

TEST(EventTriggerTest, EntriesFireByTypeAndCanBeRemovedOrSilenced) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    Image* pad = uitest::MakeImage("Pad", &canvas->transform(), {0, 0}, {200, 200});
    auto* trigger = pad->gameObject().AddComponent<EventTrigger>();
    std::vector<std::string> log;
    // Runs parallel to names below: entry i of one belongs to entry i of the other, so both change
    // together, as does the 8 in the loop.
    const EventTriggerType types[] = {EventTriggerType::PointerEnter, EventTriggerType::PointerExit,
                                      EventTriggerType::PointerDown,  EventTriggerType::PointerUp,
                                      EventTriggerType::PointerClick, EventTriggerType::BeginDrag,
                                      EventTriggerType::Drag,         EventTriggerType::EndDrag};
    const char* names[] = {"enter", "exit", "down", "up", "click", "begin", "drag", "end"};
    for (int i = 0; i < 8; ++i) {
        // The name is captured by value because the lambda outlives the loop pass; log is captured
        // by reference and must outlive the trigger's use of it.
        trigger->Add(types[i], [&log, name = names[i]](PointerEventData&) { log.push_back(name); });
    }
    Vector2 seenPress;
    auto token = trigger->Add(EventTriggerType::PointerDown,
                              [&](PointerEventData& d) { seenPress = d.pressPosition; });

    h.Tap(Px(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    EXPECT_EQ(seenPress, Px(0, 0));

    log.clear();
    h.Down(0, Px(0, 0));
    h.Frame();
    // Moving 30 pixels while held turns the press into a drag, so no click is logged and "up"
    // comes before "end".
    h.Move(0, Px(30, 0));
    h.Frame();
    h.Up(0, Px(30, 0));
    h.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "begin", "drag", "up", "end", "exit"}));

    // Removing one listener keeps the others of the same type.
    log.clear();
    // Forgets the (640, 360) left by earlier presses, so a listener that still ran would show up.
    seenPress = {};
    EXPECT_TRUE(trigger->Remove(EventTriggerType::PointerDown, token));
    // A token is good for one removal; the second attempt finds nothing.
    EXPECT_FALSE(trigger->Remove(EventTriggerType::PointerDown, token));
    h.Tap(Px(0, 0));
    EXPECT_EQ(seenPress, Vector2());
    // Still enter, down, up, click and exit: the logging listener for the down event survived.
    EXPECT_EQ(log.size(), 5u);

    log.clear();
    EXPECT_EQ(trigger->RemoveAll(EventTriggerType::PointerClick), 1);
    h.Tap(Px(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "exit"}));

    log.clear();
    trigger->SetEnabled(false);
    h.Tap(Px(0, 0));
    EXPECT_TRUE(log.empty());
}

TEST(EventTriggerTest, ACallbackMayRemoveEntriesWhileFiring) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    Image* pad = uitest::MakeImage("Pad", &canvas->transform(), {0, 0}, {200, 200});
    auto* trigger = pad->gameObject().AddComponent<EventTrigger>();
    int clicks = 0;
    trigger->Add(EventTriggerType::PointerClick, [&](PointerEventData&) {
        ++clicks;
        // Clears the very entry that is running, so the count is raised first and nothing captured
        // is touched afterwards.
        trigger->Clear();
    });
    h.Tap(Px(0, 0));
    h.Tap(Px(0, 0));
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

TEST(EventTriggerTest, CopiesStartWithoutTheOriginalsCallbacks) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    Image* pad = uitest::MakeImage("Pad", &canvas->transform(), {0, 0}, {200, 200});
    int clicks = 0;
    pad->gameObject().AddComponent<EventTrigger>()->Add(EventTriggerType::PointerClick,
                                                        [&](PointerEventData&) { ++clicks; });
    GameObject* copy = GameObject::Instantiate(pad->gameObject(), &canvas->transform());
    ASSERT_NE(copy->GetComponent<EventTrigger>(), nullptr);
    // The component itself is copied; only its entries are left behind.
    EXPECT_TRUE(copy->GetComponent<EventTrigger>()->Triggers().empty());
    h.Tap(Px(0, 0));  // the copy is on top and silent
    EXPECT_EQ(clicks, 0);
}

}  // namespace
