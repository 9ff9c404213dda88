/*
 * Drives a headless app with finger and key events and checks what its input object reports
 * afterwards. Events are sent first and the checks come after a Frame call, so the order of Down,
 * Move, Up and Frame decides the phase a test expects. gtest builds a new fixture for each test,
 * which gives each one its own Headless instance.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "tests/support/Headless.h"

namespace {

using engine::TouchPhase;

class InputTest : public ::testing::Test {
protected:
    engine::Input& in() { return h.App().GetInput(); }
    testsupport::Headless h;
};

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    h.Down(0, {10, 10});
    h.Frame();
    ASSERT_EQ(in().TouchCount(), 1);
    EXPECT_EQ(in().GetTouch(0)->phase, TouchPhase::Began);
    EXPECT_TRUE(in().AnyKeyDown());
    h.Frame();
    EXPECT_EQ(in().GetTouch(0)->phase, TouchPhase::Stationary);
    h.Move(0, {15, 12});
    h.Frame();
    EXPECT_EQ(in().GetTouch(0)->phase, TouchPhase::Moved);
    // The finger moved from x 10 to x 15, so the delta is 5, while the press position must stay at
    // the original 10.
    EXPECT_FLOAT_EQ(in().GetTouch(0)->deltaPosition.x, 5.0f);
    EXPECT_FLOAT_EQ(in().GetTouch(0)->pressPosition.x, 10.0f);
    h.Up(0, {15, 12});
    h.Frame();
    EXPECT_EQ(in().GetTouch(0)->phase, TouchPhase::Ended);
    h.Frame();
    EXPECT_EQ(in().TouchCount(), 0);
}

TEST_F(InputTest, PressAndReleaseInOneFrameIsSeenAsBeganThenEnded) {
    h.Down(3, {1, 1});
    h.Up(3, {1, 1});
    h.Frame();
    ASSERT_EQ(in().TouchCount(), 1);
    EXPECT_EQ(in().GetTouch(0)->phase, TouchPhase::Began);
    EXPECT_TRUE(in().GetMouseButtonDown());
    // No new event is sent here: the release from the first frame has to be carried over, so that
    // a quick tap shows both its start and its end.
    h.Frame();
    ASSERT_EQ(in().TouchCount(), 1);
    EXPECT_EQ(in().GetTouch(0)->phase, TouchPhase::Ended);
    EXPECT_TRUE(in().GetMouseButtonUp());
}

TEST_F(InputTest, SingleTouchIgnoresSecondFingerUntilFirstLifts) {
    in().SetMultiTouchEnabled(false);
    h.Down(0, {1, 1});
    h.Frame();
    h.Down(1, {50, 50});
    h.Frame();
    ASSERT_EQ(in().TouchCount(), 1);
    EXPECT_EQ(in().GetTouch(0)->fingerId, 0);
    // Finger 1 is still down and sends no second Down, so a count of 2 requires that its press was
    // remembered while it was ignored.
    in().SetMultiTouchEnabled(true);
    h.Frame();
    EXPECT_EQ(in().TouchCount(), 2);
}

TEST_F(InputTest, UnknownFingerEventsAreIgnored) {
    h.Move(7, {1, 1});
    h.Up(8, {1, 1});
    h.Frame();
    EXPECT_EQ(in().TouchCount(), 0);
}

TEST_F(InputTest, KeysDownHeldUp) {
    in().PushKeyDown(32);
    h.Frame();
    EXPECT_TRUE(in().GetKeyDown(32));
    EXPECT_TRUE(in().GetKey(32));
    h.Frame();
    EXPECT_FALSE(in().GetKeyDown(32));
    EXPECT_TRUE(in().GetKey(32));
    in().PushKeyUp(32);
    h.Frame();
    EXPECT_TRUE(in().GetKeyUp(32));
    EXPECT_FALSE(in().GetKey(32));
}

TEST_F(InputTest, RecorderSeesEachFramesEvents) {
    int recordedFrame = 0;
    size_t count = 0;
    in().SetRecorder([&](int frame, const std::vector<engine::InputEvent>& events) {
        recordedFrame = frame;
        count = events.size();
    });
    h.Frame();
    h.Down(0, {2, 2});
    h.Move(0, {3, 3});
    h.Frame();
    // The lambda overwrites both captures on each call, so they hold the values of the second
    // frame: two events, Down and Move.
    EXPECT_EQ(recordedFrame, 2);
    EXPECT_EQ(count, 2u);
}

}  // namespace
