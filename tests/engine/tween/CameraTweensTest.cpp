// Camera shortcuts: the field of view eases from its start value to the end, stops with the time scale,
// is found by Kill(camera) and dies silently with its camera.
#include "engine/tween/CameraTweens.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Camera;
using engine::Ease;
namespace Tweens = engine::Tweens;

class CameraTweensTest : public ::testing::Test {
protected:
    void SetUp() override { camera = Camera::CreateMain(); }
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }
    testsupport::Headless h;
    Camera* camera = nullptr;
};

TEST_F(CameraTweensTest, FieldOfViewFollowsItsEaseAndEndsExactly) {
    ASSERT_FLOAT_EQ(camera->FieldOfView(), 60.0f);
    Tweens::DoFieldOfView(camera, 115.0f, 1.5f).SetEase(Ease::InOutCubic);
    // Made between frames, it advances from the next one.
    h.Frames(45);
    // 0.75 s of 1.5 s: in-out cubic is at half way.
    EXPECT_NEAR(camera->FieldOfView(), 87.5f, 0.01f);
    h.Frames(15);
    EXPECT_NEAR(camera->FieldOfView(), 60.0f + 55.0f * engine::Eases::Evaluate(Ease::InOutCubic, 1.0f / 1.5f),
                0.01f);
    h.Seconds(1.0f);
    EXPECT_EQ(camera->FieldOfView(), 115.0f);
}

TEST_F(CameraTweensTest, StandsStillAtTimeScaleZeroAndIsKilledByItsCamera) {
    engine::Tween t = Tweens::DoFieldOfView(camera, 95.0f, 1.0f).SetEase(Ease::Linear);
    h.Frames(30);
    const float mid = camera->FieldOfView();
    EXPECT_NEAR(mid, 77.5f, 0.01f);
    engine::Time::SetTimeScale(0.0f);
    h.Seconds(2.0f);
    EXPECT_EQ(camera->FieldOfView(), mid);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Tweens::Kill(camera), 1);
    EXPECT_FALSE(t.IsActive());
    h.Seconds(1.0f);
    EXPECT_EQ(camera->FieldOfView(), mid);

    engine::Tween gone = Tweens::DoFieldOfView(camera, 30.0f, 1.0f);
    engine::GameObject::Destroy(&camera->gameObject());
    h.Seconds(1.5f);
    EXPECT_FALSE(gone.IsActive());
}

TEST_F(CameraTweensTest, NoCameraIsAnErrorAndNoTween) {
    testsupport::LogCapture log;
    EXPECT_FALSE(Tweens::DoFieldOfView(nullptr, 90.0f, 1.0f).IsActive());
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
