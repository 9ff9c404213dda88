// A ball on the fixed physics step with the game's mass and drag, as properties: a full-power shot rolls
// about twice as far as a half-power one before it comes to rest.
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/party/billiards/BilliardsRules.h"
#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/Headless.h"

namespace QV::Main {
namespace {

// Distance the ball rolls from an impulse until its speed reaches the stop threshold.
float RollDistance(float impulse) {
    testsupport::Headless h;
    engine::GameObject* go = physicstest::Make("Ball", {0, 0});
    engine::Rigidbody2D* body = physicstest::AddBody(go, engine::RigidbodyType2D::Dynamic, 0.0f);
    physicstest::AddCircle(go, 0.17f);
    body->SetMass(BilliardsRules::kBallMass);
    body->SetDrag(BilliardsRules::kBallDrag);
    h.Frame();
    body->AddForce({impulse, 0.0f}, engine::ForceMode2D::Impulse);
    for (int frame = 0; frame < 60 * 30 && body->Velocity().Magnitude() > BilliardsRules::kBallStopSpeed;
         ++frame)
        h.Frame();
    return body->Position().x;
}

TEST(BilliardsPhysicsTest, FullPowerRollsAboutTwiceAsFarAsHalfPower) {
    const float full = RollDistance(BilliardsRules::kShotMaxPower);
    const float half = RollDistance(BilliardsRules::kShotMaxPower * 0.5f);
    EXPECT_GT(half, 5.0f);
    EXPECT_NEAR(full / half, 2.0f, 0.15f);
}

}  // namespace
}  // namespace QV::Main
