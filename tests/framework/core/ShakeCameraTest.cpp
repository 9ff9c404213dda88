// Camera shake: cycles end at the rest pose and disable, one-sided shakes stay on the positive side.
#include "framework/core/ShakeCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/support/Headless.h"

namespace QV {
namespace {

// Runs the camera shake frame by frame in a headless scene and checks the offset while it moves
// and the pose it leaves behind. Each test disables the component first, sets its fields, and then
// starts it through Restart or by enabling it, so the shake begins with the finished settings. The
// rest pose is the transform's own pose before the start, and the shake is added to it and later
// taken away.
TEST(ShakeCameraTest, OneSidedShakeStaysPositiveAndEndsAtRest) {
    testsupport::Headless h;
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->transform().SetLocalPosition({0, 0, -8});
    auto* shake = camera->AddComponent<ShakeCamera>();
    shake->SetEnabled(false);
    shake->mPositionShake = {0.5f, 0, 0};
    shake->mBothDir = false;
    shake->mCycleTime = 0.1f;
    shake->mCycleCount = 3;
    shake->Restart();
    float maxX = 0.0f;
    // The limit of 30 frames keeps a shake that never disables itself from looping forever; the
    // Enabled check after the loop then reports it.
    for (int frame = 0; frame < 30 && shake->Enabled(); ++frame) {
        h.Frame();
        const float x = camera->transform().LocalPosition().x;
        // The small negative allowance absorbs float rounding around zero.
        EXPECT_GE(x, -1e-5f) << frame;
        maxX = std::max(maxX, x);
    }
    EXPECT_GT(maxX, 0.1f);
    EXPECT_FALSE(shake->Enabled()) << "auto-disabled after its cycles";
    // Exact comparison is intended: the rest position has to be put back, not merely approached by
    // the last step of the shake.
    EXPECT_EQ(camera->transform().LocalPosition().x, 0.0f);
    EXPECT_EQ(camera->transform().LocalPosition().z, -8.0f);
}

TEST(ShakeCameraTest, BothSidesAndRoundedCycleCount) {
    testsupport::Headless h;
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    auto* shake = camera->AddComponent<ShakeCamera>();
    shake->SetEnabled(false);
    shake->mAngleShake = {0, 0, 10};
    // The fractional count is turned into mCycleCount when the shake is enabled: 2.5 becomes 2,
    // where rounding halves up would give 3.
    shake->mFCycleCount = 2.5f;
    shake->mCycleTime = 0.2f;
    shake->SetEnabled(true);
    EXPECT_EQ(shake->mCycleCount, 2) << "halves round to even";
    float minZ = 0.0f;
    for (int frame = 0; frame < 12; ++frame) {
        h.Frame();
        float z = camera->transform().LocalEulerAngles().z;
        // Euler angles can be read back in the range 0 to 360, so a swing to -5 may show as 355;
        // subtracting 360 makes it negative again.
        if (z > 180.0f) z -= 360.0f;
        minZ = std::min(minZ, z);
    }
    EXPECT_LT(minZ, -1.0f);
    // Disabling from outside must restore the rotation as well, not only the automatic stop after
    // the last cycle.
    shake->SetEnabled(false);
    EXPECT_NEAR(camera->transform().LocalEulerAngles().z, 0.0f, 1e-4f);
}

TEST(ShakeCameraTest, ZeroCycleTimeEndsAtRestWithoutNaN) {
    testsupport::Headless h;
    appfw::testing::LogCapture log;
    // Dividing elapsed time by a cycle time of zero would put NaN or infinity into the transform,
    // and a negative one has no valid phase, so both must end at the rest pose.
    for (const float cycleTime : {0.0f, -0.1f}) {
        engine::GameObject* camera = engine::GameObject::Create("Camera");
        camera->transform().SetLocalPosition({1, 2, -8});
        auto* shake = camera->AddComponent<ShakeCamera>();
        shake->SetEnabled(false);
        shake->mPositionShake = {0.5f, 0.5f, 0};
        shake->mAngleShake = {0, 0, 10};
        shake->mCycleTime = cycleTime;
        shake->SetEnabled(true);
        for (int frame = 0; frame < 5; ++frame) h.Frame();
        const engine::Vector3 p = camera->transform().LocalPosition();
        EXPECT_EQ(p.x, 1.0f) << cycleTime;
        EXPECT_EQ(p.y, 2.0f) << cycleTime;
        EXPECT_FALSE(std::isnan(camera->transform().LocalEulerAngles().z)) << cycleTime;
        EXPECT_FALSE(shake->Enabled()) << cycleTime;
    }
    // One warning for each of the two cycle times, although five frames run for each.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2u);
}

}  // namespace
}  // namespace QV
