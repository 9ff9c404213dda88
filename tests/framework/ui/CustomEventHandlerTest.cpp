// Pointer callbacks: each pointer event of a real press, drag and release reaches its callback; unset
// callbacks are skipped.
#include "framework/ui/CustomEventHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// Drives one handler on a 400x400 image with simulated presses and checks which callbacks ran, and
// in what order. The callbacks append to the shared calls log, which the tests compare with an
// expected list or clear between gestures. Input is queued through Headless and a frame is run
// after each step. Members are built in declaration order, so the environment has to come before
// the canvas, and the canvas before the handler placed under it.
class CustomEventHandlerTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    QV::CustomEventHandler* handler = uitest::MakeImage("Pad", &canvas->transform(), {}, {400, 400})
                                          ->gameObject()
                                          .AddComponent<QV::CustomEventHandler>();
    std::vector<std::string> calls;

    void SetAll() {
        using Callback = QV::CustomEventHandler::Callback;
        // The stored callbacks keep only the name pointer, which is fine for string literals since
        // they live as long as the program. Pointer 1 going down is logged as "down#1".
        auto note = [this](const char* name) -> Callback {
            return [this, name](PointerEventData& d) {
                calls.push_back(name + std::string("#") + std::to_string(d.pointerId));
            };
        };
        handler->ActionDrag = note("drag");
        handler->ActionEndDrag = note("enddrag");
        handler->ActionPointerClick = note("click");
        handler->ActionPointerDown = note("down");
        handler->ActionPointerUp = note("up");
        handler->ActionPointerEnter = note("enter");
        handler->ActionPointerExit = note("exit");
    }
};

TEST_F(CustomEventHandlerTest, EveryPointerEventReachesItsCallback) {
    SetAll();
    h.Frame();
    h.Tap({640, 360}, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter#1", "down#1", "up#1", "click#1", "exit#1"}));

    calls.clear();
    h.Down(0, {640, 360});
    h.Frame();
    // A move of 60 units with the finger held is what turns this press into a drag.
    h.Move(0, {700, 360});
    h.Frame();
    h.Up(0, {700, 360});
    h.Frame();
    // A drag past the threshold: no click, but the drag and its end.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"enter#0", "down#0", "drag#0", "up#0", "enddrag#0", "exit#0"}));
}

TEST_F(CustomEventHandlerTest, UnsetCallbacksIgnoreTheirEvents) {
    handler->ActionPointerClick = [this](PointerEventData&) { calls.push_back("click"); };
    h.Frame();
    h.Down(0, {640, 360});
    h.Frame();
    h.Move(0, {700, 360});
    h.Frame();
    h.Up(0, {700, 360});
    h.Frame();
    EXPECT_TRUE(calls.empty());  // dragged: no click, and nothing else is set
    // The same handler still reports a click when the pointer stays put, so the empty log above
    // came from the drag.
    h.Tap({640, 360});
    EXPECT_EQ(calls, (std::vector<std::string>{"click"}));
}

}  // namespace
