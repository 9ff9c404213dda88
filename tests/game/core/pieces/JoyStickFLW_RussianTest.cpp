/*
 * Checks two on-screen joysticks, from the plain output calculation up to touches sent through a
 * headless UI. In JoyStickFLW_Russian the ring jumps to the press, the thumb follows the drag
 * inside it, and the distance from the ring's centre becomes an output of length 0 to 1. On
 * release the output is cleared before the callback runs, and the ring returns to its place. For
 * JoyStick_Russian the scaling of the drag is checked. Each touch is followed by at least one
 * frame before its effect is read.
 */
#include "game/core/pieces/JoyStickFLW_Russian.h"

#include <gtest/gtest.h>

#include "engine/ui/EmptyGraphic.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

namespace {

using engine::Vector2;
using QV::Main::JoyStick_Russian;
using QV::Main::JoyStickFLW_Russian;

TEST(JoyStickFLW_RussianTest, OutputMaths) {
    // Ring 200 wide, dead zone 0.2: radius 100, full output from 80.01.
    const float radius = 100.0f;
    const float raw = radius - 0.2f * radius + 0.01f;
    struct Case {
        Vector2 offset;
        float length;
        Vector2 clamped;
    };
    // 40 / 80.01 is just under 0.5. An offset of 90 lies past the full-output radius but inside
    // the ring, so the output is 1 and the offset stays; 150 is also cut back to 100. The tiny
    // 1e-6 gives zero output.
    const Case cases[] = {
        {{0, 0}, 0.0f, {0, 0}},         {{40, 0}, 40.0f / raw, {40, 0}}, {{0, -80.01f}, 1.0f, {0, -80.01f}},
        {{90, 0}, 1.0f, {90, 0}},       {{150, 0}, 1.0f, {100, 0}},      {{0, 300}, 1.0f, {0, 100}},
        {{1e-6f, 0}, 0.0f, {1e-6f, 0}},
    };
    for (const Case& c : cases) {
        // ComputeOutput changes the offset in place, so it gets a copy and the case keeps its
        // input for the failure text.
        Vector2 offset = c.offset;
        const Vector2 out = JoyStickFLW_Russian::ComputeOutput(offset, radius, raw);
        EXPECT_NEAR(out.Magnitude(), c.length, 1e-4f) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(offset, c.clamped);
        EXPECT_LE(out.Magnitude(), 1.0f);
    }
}

class JoystickScene : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = uitest::MakeCanvas();
        auto* area = uitest::MakeRect("Area", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                      {0, 0}, {600, 600});
        area->gameObject().AddComponent<engine::EmptyGraphic>();
        auto* ring =
            uitest::MakeRect("joy", area, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-100, -100}, {200, 200});
        uitest::MakeRect("stick", ring, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
        // The area is inactive while the component is added, so OuterDeadZone is set before
        // activation; the raw radius checked below depends on it.
        area->gameObject().SetActive(false);
        joy = area->gameObject().AddComponent<JoyStickFLW_Russian>();
        joy->OuterDeadZone = 0.2f;
        area->gameObject().SetActive(true);
        joy->OnStickDown = [this] { ++downs; };
        joy->OnStickUp = [this] {
            upValue = joy->Value();
            ++ups;
        };
        ringRect = ring;
        h.Frame();
    }

    testsupport::Headless h;
    engine::Canvas* canvas = nullptr;
    JoyStickFLW_Russian* joy = nullptr;
    engine::RectTransform* ringRect = nullptr;
    int downs = 0;
    int ups = 0;
    Vector2 upValue{9, 9};
};

TEST_F(JoystickScene, RingJumpsToThePressAndTheThumbStaysInside) {
    EXPECT_FLOAT_EQ(joy->JoyStickRadius, 100.0f);
    EXPECT_NEAR(joy->JoyRawRadius, 80.01f, 1e-4f);
    // The screen point (640, 360) is the middle of the area, so the ring's anchored position
    // becomes (0, 0). Moving 40 pixels then gives 40 / 80.01, and 150 pixels upwards is cut to the
    // radius of 100.
    h.Down(0, Vector2(640, 360));
    h.Frame();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ringRect->AnchoredPosition(), Vector2(0, 0));
    h.Move(0, Vector2(680, 360));
    h.Frame();
    EXPECT_NEAR(joy->Value().x, 0.5f, 0.01f);
    EXPECT_NEAR(joy->Value().y, 0.0f, 1e-4f);
    h.Move(0, Vector2(640, 510));
    h.Frame();
    EXPECT_NEAR(joy->Value().Magnitude(), 1.0f, 1e-4f);
    auto* thumb = dynamic_cast<engine::RectTransform*>(ringRect->Find("stick"));
    ASSERT_NE(thumb, nullptr);
    EXPECT_NEAR(thumb->AnchoredPosition().y, 100.0f, 0.01f);
    h.Up(0, Vector2(640, 510));
    h.Frame();
    EXPECT_EQ(ups, 1);
    // The output is zero before the release callback reads it; the ring goes back but stays visible.
    EXPECT_EQ(upValue, Vector2(0, 0));
    EXPECT_EQ(ringRect->AnchoredPosition(), Vector2(-100, -100));
    EXPECT_TRUE(ringRect->gameObject().ActiveSelf());
}

TEST_F(JoystickScene, InactiveJoystickTakesNoInput) {
    joy->ActiveJoy(false);
    EXPECT_FALSE(ringRect->gameObject().ActiveSelf());
    EXPECT_EQ(joy->Value(), Vector2(0, 0));
    // This press falls inside the 600 by 600 area, so it is the inactive state that keeps the ring
    // and the callbacks from reacting.
    h.Down(0, Vector2(700, 400));
    h.Frame();
    h.Up(0, Vector2(700, 400));
    h.Frame();
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(ringRect->AnchoredPosition(), Vector2(-100, -100));
    joy->ActiveJoy(true);
    EXPECT_TRUE(ringRect->gameObject().ActiveSelf());
}

TEST(JoyStick_RussianTest, FixedJoystickScalesTheDragByStickMax) {
    testsupport::Headless h;
    engine::Canvas* canvas = uitest::MakeCanvas();
    auto* area = uitest::MakeRect("Fixed", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                  {0, 0}, {600, 600});
    area->gameObject().AddComponent<engine::EmptyGraphic>();
    uitest::MakeRect("stick", area, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    auto* joy = area->gameObject().AddComponent<JoyStick_Russian>();
    joy->ActiveJoy(true);
    h.Frame();
    h.Down(0, Vector2(640, 360));
    h.Frame();
    // A drag of 45 pixels gives 0.5, so full output lies at 90; the later drag of 300 pixels stops
    // at 1.
    h.Move(0, Vector2(685, 360));
    h.Frame();
    h.Frame();
    EXPECT_NEAR(joy->Value().x, 0.5f, 1e-4f);
    h.Move(0, Vector2(940, 360));
    h.Frame();
    h.Frame();
    EXPECT_NEAR(joy->Value().x, 1.0f, 1e-4f);
    EXPECT_NEAR(joy->Value().y, 0.0f, 1e-4f);
    h.Up(0, Vector2(940, 360));
    h.Frame();
    h.Frame();
    EXPECT_EQ(joy->Value(), Vector2(0, 0));
}

}  // namespace
