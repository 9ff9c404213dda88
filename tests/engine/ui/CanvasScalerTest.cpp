// Scale factors from the reference resolution, and the canvas pose under the UI camera.
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

TEST(CanvasScalerTest, MatchBlendsWidthAndHeight) {
    CanvasScaler scaler;
    EXPECT_EQ(scaler.ReferenceResolution(), Vector2(1280, 720));
    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
    struct Case {
        float w, h, match, expected;
    };
    const Case cases[] = {
        {1280, 720, 1.0f, 1.0f},        {1920, 1080, 1.0f, 1.5f},       {2560, 1080, 1.0f, 1.5f},
        {2560, 1080, 0.0f, 2.0f},       {2560, 720, 0.5f, 1.41421356f},  // geometric mean of 2 and 1
        {720, 1280, 1.0f, 1.77777778f},                                  // portrait, still matched on height
    };
    for (const Case& c : cases) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactorFor(c.w, c.h), c.expected, 1e-4f)
            << c.w << "x" << c.h << " match " << c.match;
    }
    scaler.SetMatchWidthOrHeight(3.0f);
    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
    scaler.SetScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetConstantScaleFactor(2.0f);
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(640, 480), 2.0f);
    scaler.SetConstantScaleFactor(-1.0f);  // refused
    EXPECT_FLOAT_EQ(scaler.ConstantScaleFactor(), 2.0f);
    scaler.SetReferenceResolution({0, 720});  // refused
    EXPECT_EQ(scaler.ReferenceResolution(), Vector2(1280, 720));
}

TEST(CanvasScalerTest, CameraCanvasFillsTheOrthographicView) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    Camera* cam = canvas->WorldCamera();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->Orthographic());
    // The default UI camera sees 10 world units of height: 720 canvas units map onto them.
    RectTransform& rect = canvas->GetRectTransform();
    EXPECT_NEAR(rect.LossyScale().y, 10.0f / 720.0f, 1e-7f);
    EXPECT_NEAR(rect.Position().z, cam->transform().Position().z + canvas->PlaneDistance(), 1e-4f);
    cam->SetOrthographicSize(360.0f);
    h.Frame();
    EXPECT_NEAR(rect.LossyScale().x, 1.0f, 1e-6f);
    // The canvas keeps following its camera.
    cam->transform().SetPosition({50, 0, -100});
    h.Frame();
    EXPECT_NEAR(rect.Position().x, 50.0f, 1e-4f);
    Screen::SetResolution(720, 1280);
    h.Frame();
    EXPECT_NEAR(rect.Size().x, 405.0f, 1e-2f);
    EXPECT_NEAR(rect.Size().y, 720.0f, 1e-2f);
}

}  // namespace
