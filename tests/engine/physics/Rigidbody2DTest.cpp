/*
 * Drives bodies through small scenes and compares their motion with hand-worked physics. Setters
 * and forces are applied first, then frames are run, and positions or velocities are read back.
 * Much of what is checked is timing: impulses and position setters show at once, while accumulated
 * forces and move requests wait for the next step. Other cases cover type switches, leaving and
 * rejoining the world, copying, removal and bad numbers.
 */
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/Headless.h"

namespace {

using namespace physicstest;

// The expected values below count one frame as one physics step of this length, so 30 frames are
// 0.5 s and 60 frames are 1 s.
constexpr float kStep = 1.0f / 60.0f;

class Rigidbody2DTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    std::vector<std::string> log;

    // Makes a dynamic circle without gravity, so its velocity changes only through what the test
    // does to it. Tests that need gravity set the scale themselves afterwards.
    Rigidbody2D* Floating(const char* name = "Body", Vector2 at = {0, 0}) {
        GameObject* go = Make(name, at);
        Rigidbody2D* rb = AddBody(go, RigidbodyType2D::Dynamic, 0.0f);
        AddCircle(go, 0.5f);
        return rb;
    }
};

TEST_F(Rigidbody2DTest, ForceAccumulatesIntoTheNextStepAndImpulseActsAtOnce) {
    Rigidbody2D* rb = Floating();
    rb->SetMass(2.0f);
    rb->AddForce({10, 0});
    rb->AddForce({10, 0});
    // Forces are only collected here; reading the velocity before the frame proves that nothing
    // has been applied yet.
    EXPECT_FLOAT_EQ(rb->Velocity().x, 0.0f);
    h.Frame();
    // The two forces add up to 20; divided by mass 2 that is 10, and over one step of 1/60 s it
    // gives about 0.167.
    EXPECT_NEAR(rb->Velocity().x, 20.0f / 2.0f * kStep, 1e-5f);
    h.Frame();  // the force was cleared by the step
    EXPECT_NEAR(rb->Velocity().x, 20.0f / 2.0f * kStep, 1e-5f);
    rb->AddForce({0, 4}, ForceMode2D::Impulse);
    // No frame runs in between: an impulse of 4 on mass 2 changes the velocity by 2 immediately.
    EXPECT_NEAR(rb->Velocity().y, 2.0f, 1e-5f);
}

TEST_F(Rigidbody2DTest, MassIsSetNotDerivedFromShapeArea) {
    Rigidbody2D* small = Floating("Small", {0, 0});
    Rigidbody2D* big = Floating("Big", {5, 0});
    // Radius 2 against 0.5 is 16 times the area. If mass came from the shape, the same impulse
    // would move the big body far more slowly.
    big->gameObject().GetComponent<CircleCollider2D>()->SetRadius(2.0f);
    h.Frame();
    small->AddForce({0, 1}, ForceMode2D::Impulse);
    big->AddForce({0, 1}, ForceMode2D::Impulse);
    EXPECT_NEAR(small->Velocity().y, 1.0f, 1e-5f);
    EXPECT_NEAR(big->Velocity().y, 1.0f, 1e-5f);
}

TEST_F(Rigidbody2DTest, DragGravityScaleAndFreezeRotation) {
    Rigidbody2D* up = Floating("Up");
    up->SetGravityScale(-1.2f);
    Rigidbody2D* dragged = Floating("Dragged", {5, 0});
    dragged->SetDrag(1.0f);
    dragged->SetVelocity({6, 0});
    Rigidbody2D* frozen = Floating("Frozen", {10, 0});
    frozen->SetFreezeRotation(true);
    // An impulse would normally spin the body right away, so this shows that the freeze also holds
    // against direct torque, not just against contacts.
    frozen->AddTorque(100.0f, ForceMode2D::Impulse);
    h.Frames(30);
    EXPECT_GT(Pos(&up->gameObject()).y, 0.5f);
    // A negative scale turns gravity upwards: 9.81 * 1.2 over 0.5 s gives about 5.89 up.
    EXPECT_NEAR(up->Velocity().y, 9.81f * 1.2f * 0.5f, 0.05f);
    // Box2D damping: v / (1 + h c) per step.
    EXPECT_NEAR(dragged->Velocity().x, 6.0f * std::pow(1.0f / (1.0f + kStep), 30.0f), 1e-3f);
    EXPECT_FLOAT_EQ(frozen->AngularVelocity(), 0.0f);
    EXPECT_NEAR(frozen->Rotation(), 0.0f, 1e-6f);
}

TEST_F(Rigidbody2DTest, AngularVelocityInDegreesTurnsTheObject) {
    Rigidbody2D* rb = Floating();
    // Angular drag would slow the turn and leave it short of the 90 degrees expected after one
    // second.
    rb->SetAngularDrag(0.0f);
    rb->SetAngularVelocity(90.0f);
    h.Frames(60);
    EXPECT_NEAR(rb->Rotation(), 90.0f, 0.1f);
    EXPECT_NEAR(rb->transform().EulerAngles().z, 90.0f, 0.1f);
}

TEST_F(Rigidbody2DTest, StaticAndStraightBackIsAVelocityKill) {
    Rigidbody2D* rb = Floating();
    rb->SetVelocity({5, 3});
    rb->SetAngularVelocity(45.0f);
    h.Frame();
    // Both switches happen with no frame between them, yet passing through Static must still clear
    // linear and angular velocity. An implementation that only looked at the final type would miss
    // this.
    rb->SetBodyType(RigidbodyType2D::Static);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    h.Frame();
    EXPECT_FLOAT_EQ(rb->Velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(rb->Velocity().y, 0.0f);
    EXPECT_FLOAT_EQ(rb->AngularVelocity(), 0.0f);
    EXPECT_EQ(rb->BodyType(), RigidbodyType2D::Dynamic);
}

TEST_F(Rigidbody2DTest, TypeSwitchesApplyAtTheNextStep) {
    Rigidbody2D* rb = Floating();
    rb->SetGravityScale(1.0f);
    rb->SetBodyType(RigidbodyType2D::Static);
    // Static was requested before any step ran, so gravity gets no chance to move the body in
    // these ten frames.
    h.Frames(10);
    EXPECT_FLOAT_EQ(Pos(&rb->gameObject()).y, 0.0f);
    rb->SetIsKinematic(true);
    EXPECT_TRUE(rb->IsKinematic());
    rb->SetVelocity({1, 0});
    h.Frames(60);
    EXPECT_NEAR(Pos(&rb->gameObject()).x, 1.0f, 1e-3f);  // kinematic: no gravity, keeps its velocity
    EXPECT_FLOAT_EQ(Pos(&rb->gameObject()).y, 0.0f);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    h.Frames(10);
    EXPECT_LT(Pos(&rb->gameObject()).y, 0.0f);
    // Going from kinematic to dynamic keeps the velocity, unlike a pass through Static, which
    // clears it.
    EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-4f);
}

TEST_F(Rigidbody2DTest, SleepZeroesVelocityUntilWoken) {
    Rigidbody2D* rb = Floating();
    rb->SetVelocity({2, 0});
    rb->Sleep();
    EXPECT_FALSE(rb->IsAwake());
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_FLOAT_EQ(rb->Velocity().x, 0.0f);
    // Velocity was zeroed by the sleep itself, so the body must stay at the origin and not resume
    // its old speed.
    h.Frames(5);
    EXPECT_FLOAT_EQ(Pos(&rb->gameObject()).x, 0.0f);
    // Wake first, then set the velocity again, because the one set before the sleep is gone.
    rb->WakeUp();
    rb->SetVelocity({2, 0});
    h.Frames(5);
    EXPECT_TRUE(rb->IsAwake());
    EXPECT_GT(Pos(&rb->gameObject()).x, 0.1f);
}

TEST_F(Rigidbody2DTest, MovePositionReachesTheTargetInOneStep) {
    GameObject* go = Make("K", {0, 0});
    Rigidbody2D* rb = AddBody(go, RigidbodyType2D::Kinematic);
    AddBox(go, {1, 1});
    rb->MovePosition({1, 2});
    rb->MoveRotation(30.0f);
    // The move is a request for the next step; until a frame runs the object stays where it was.
    EXPECT_FLOAT_EQ(Pos(go).x, 0.0f);
    h.Frame();
    EXPECT_NEAR(Pos(go).x, 1.0f, 1e-4f);
    EXPECT_NEAR(Pos(go).y, 2.0f, 1e-4f);
    EXPECT_NEAR(rb->Rotation(), 30.0f, 1e-3f);
    // Whatever speed carried the body to its target must not remain, or it would drift on in later
    // steps.
    EXPECT_FLOAT_EQ(rb->Velocity().x, 0.0f);
}

TEST_F(Rigidbody2DTest, PositionSetterTeleportsBodyAndObject) {
    Rigidbody2D* rb = Floating();
    rb->SetPosition({3, 4});
    rb->SetRotation(90.0f);
    // Read before any frame: the setter moves the object at once. The frame below then checks that
    // the step does not pull the body back.
    EXPECT_NEAR(Pos(&rb->gameObject()).x, 3.0f, 1e-6f);
    EXPECT_NEAR(rb->transform().EulerAngles().z, 90.0f, 1e-3f);
    h.Frame();
    EXPECT_NEAR(rb->Position().y, 4.0f, 1e-5f);
}

TEST_F(Rigidbody2DTest, NotSimulatedLeavesTheWorldAndComesBack) {
    GameObject* ground = Make("Ground", {0, -0.5f});
    AddBox(ground, {10, 1});
    Recorder* onGround = Record(ground, log);
    GameObject* go = Make("Box", {0, 0.5f});
    Rigidbody2D* rb = AddBody(go, RigidbodyType2D::Dynamic);
    AddBox(go, {1, 1});
    h.Frames(3);
    // The ground's top is at -0.5 + 0.5 = 0 and the box's bottom at 0.5 - 0.5 = 0, so they touch
    // from the start. The exit and re-enter counts below build on this first contact.
    ASSERT_EQ(onGround->enters, 1);
    rb->SetSimulated(false);
    h.Frames(10);
    // Leaving the world ends the contact, so the ground gets an exit although nothing moved apart.
    EXPECT_EQ(onGround->exits, 1);
    // The box is outside the simulation, so gravity does not act on it and it stays at its height.
    EXPECT_NEAR(Pos(go).y, 0.5f, 0.02f);
    rb->SetSimulated(true);
    h.Frames(3);
    EXPECT_EQ(onGround->enters, 2);
}

TEST_F(Rigidbody2DTest, InstantiatedCopyGetsItsOwnBody) {
    Rigidbody2D* rb = Floating("Original", {0, 0});
    rb->SetVelocity({1, 0});
    h.Frame();
    GameObject* copy = GameObject::Instantiate(rb->gameObject());
    // Moved away from the original, so that the two bodies do not overlap and each position can be
    // checked by itself.
    copy->transform().SetPosition({0, 5, 0});
    h.Frames(60);
    auto* copyBody = copy->GetComponent<Rigidbody2D>();
    ASSERT_NE(copyBody, nullptr);
    EXPECT_NE(copyBody, rb);
    EXPECT_NEAR(Pos(copy).y, 5.0f, 1e-4f);
    EXPECT_GT(Pos(&rb->gameObject()).x, 0.9f);
}

TEST_F(Rigidbody2DTest, RemovingTheBodyLeavesItsCollidersStatic) {
    GameObject* go = Make("Box", {0, 3});
    Rigidbody2D* rb = AddBody(go, RigidbodyType2D::Dynamic);
    auto* box = AddBox(go, {1, 1});
    h.Frame();
    EXPECT_EQ(box->AttachedRigidbody(), rb);
    GameObject::Destroy(rb);
    h.Frames(10);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    // The box may fall a little before the body is gone, so its height is sampled only now and
    // then compared with itself ten frames later.
    const float y = Pos(go).y;
    h.Frames(10);
    EXPECT_FLOAT_EQ(Pos(go).y, y);
    // The collider outlives its body and still answers queries at the place where the object
    // stopped.
    EXPECT_TRUE(box->OverlapPoint({0, y}));
}

TEST_F(Rigidbody2DTest, BadInputIsLoggedAndSafe) {
    Rigidbody2D* rb = Floating();
    rb->SetMass(-3.0f);
    EXPECT_GT(rb->Mass(), 0.0f);
    h.Frame();
    // The bad value goes in through the transform, so the transfer from object to body has to
    // reject it. Two frames give it time to spread if it were let through.
    rb->transform().SetPosition({std::nanf(""), 0, 0});
    h.Frames(2);
    EXPECT_TRUE(std::isfinite(rb->Position().x));
    // A valid position afterwards must reach the body again; one rejected value does not cut the
    // link between object and body.
    rb->transform().SetPosition({1, 0, 0});
    h.Frame();
    EXPECT_NEAR(rb->Position().x, 1.0f, 1e-5f);
}

}  // namespace
