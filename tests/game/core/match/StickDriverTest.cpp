// The stick driver: dead zone and tilt, turning at its rate, and each drive on a real body.
#include "game/core/match/StickDriver.h"

#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/Headless.h"

namespace QV::Main {
namespace {

constexpr float kStep = 1.0f / 60.0f;

TEST(StickDriver, DeadZoneCentresAndTiltIsRescaled) {
    EXPECT_EQ(StickDriver::Shape({0.1f, 0.0f}, 0.15f), engine::Vector2::zero());
    // With no dead zone a zero stick still has no direction, so it must come out as zero and not
    // as a division by its length.
    EXPECT_EQ(StickDriver::Shape({0.0f, 0.0f}, 0.0f), engine::Vector2::zero());
    const engine::Vector2 full = StickDriver::Shape({0.0f, -1.0f}, 0.15f);
    EXPECT_NEAR(full.y, -1.0f, 1e-6f);
    // The tilt left beyond the dead zone is stretched back to the full range: (0.575 - 0.15) / (1
    // - 0.15) = 0.5. Without this the output would jump at the zone's edge.
    const engine::Vector2 half = StickDriver::Shape({0.575f, 0.0f}, 0.15f);
    EXPECT_NEAR(half.x, 0.5f, 1e-5f);
}

TEST(StickDriver, TurnsTowardTheStickAtItsRate) {
    const StickDriver driver({.drive = StickDrive::Turn, .turnRate = 90.0f});
    // Stick up means a heading of 90 degrees; half a second at 90 degrees per second covers 45 of
    // them.
    EXPECT_NEAR(driver.NextHeading(0.0f, {0.0f, 1.0f}, 0.5f), 45.0f, 1e-4f);
    EXPECT_NEAR(driver.NextHeading(80.0f, {0.0f, 1.0f}, 0.5f), 90.0f, 1e-4f) << "no overshoot";
    // The stick points to about -179.4 degrees, which is 10.6 ahead of 170 across the half turn. A
    // tenth of a second allows 9, hence 179; the long way round would give 161.
    EXPECT_NEAR(driver.NextHeading(170.0f, {-1.0f, -0.01f}, 0.1f), 179.0f, 0.1f) << "the shorter way round";
    EXPECT_FLOAT_EQ(driver.NextHeading(30.0f, {}, 1.0f), 30.0f) << "a centred stick keeps the heading";
}

class StickDriverBody : public ::testing::Test {
protected:
    testsupport::Headless h;
    // Apart, so they never touch.
    engine::Rigidbody2D* Body(float x) {
        engine::GameObject* go = physicstest::Make("Body", {x, 0});
        engine::Rigidbody2D* rb = physicstest::AddBody(go, engine::RigidbodyType2D::Dynamic, 0.0f);
        physicstest::AddCircle(go, 0.5f);
        return rb;
    }
};

TEST_F(StickDriverBody, EachDriveMovesTheBodyTheStickWay) {
    engine::Rigidbody2D* pushed = Body(0.0f);
    engine::Rigidbody2D* moved = Body(20.0f);
    engine::Rigidbody2D* turned = Body(40.0f);
    const StickDriver force({.drive = StickDrive::Force, .strength = 60.0f, .maxSpeed = 2.0f});
    const StickDriver velocity({.drive = StickDrive::Velocity, .strength = 3.0f});
    const StickDriver turn({.drive = StickDrive::Turn, .strength = 2.0f, .turnRate = 180.0f});
    // Thirty steps of 1/60 make half a second. Drive comes before the frame so that the physics
    // step moves the bodies with the input just given.
    for (int i = 0; i < 30; ++i) {
        force.Drive(*pushed, {1.0f, 0.0f}, kStep);
        velocity.Drive(*moved, {0.0f, -1.0f}, kStep);
        turn.Drive(*turned, {0.0f, 1.0f}, kStep);
        h.Frame();
    }
    EXPECT_GT(pushed->Position().x, 0.5f);
    EXPECT_LE(pushed->Velocity().Magnitude(), 2.0f + 1e-3f) << "the force drive keeps under its cap";
    EXPECT_NEAR(moved->Velocity().y, -3.0f, 1e-4f);
    EXPECT_LT(moved->Position().y, -1.0f);
    EXPECT_NEAR(turned->Rotation(), 90.0f, 1.0f) << "half a second at 180 degrees per second";
    EXPECT_GT(turned->Position().y, 0.3f);
    // This driver names no dead zone, so its default must cover 0.05. The body was moving at 3,
    // and a centred stick sets its velocity to zero instead of leaving it to coast.
    velocity.Drive(*moved, {0.05f, 0.0f}, kStep);
    EXPECT_EQ(moved->Velocity(), engine::Vector2::zero()) << "inside the dead zone the body stops";
}

}  // namespace
}  // namespace QV::Main
