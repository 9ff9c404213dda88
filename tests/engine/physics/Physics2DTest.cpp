/*
 * Builds small scenes of circles and boxes and checks what the static Physics2D queries return for
 * them: rays, overlaps and circle casts. Most tests query straight after building the scene, with
 * no frame run, so the answers have to reflect objects, layers and transforms as they stand at the
 * call. Results are turned into object names by the two Names helpers, and comparing those lists
 * checks order as well as membership. Each test gets a new fixture from GoogleTest, so objects
 * made in one do not appear in another's expected lists.
 */
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/scene/Layers.h"
#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/Headless.h"

namespace {

using namespace physicstest;

class Physics2DTest : public ::testing::Test {
protected:
    testsupport::Headless h;
};

// Keeps the order of the hits and reads through each collider pointer, so a hit without a collider
// must not be passed in.
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& hit : hits) out.push_back(hit.collider->gameObject().Name());
    return out;
}

std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> out;
    for (const Collider2D* c : colliders) out.push_back(c->gameObject().Name());
    return out;
}

TEST_F(Physics2DTest, RaycastAllPutsCollidersHoldingTheOriginFirstThenByDistance) {
    AddCircle(Make("White", {0, 0}), 0.5f);
    AddCircle(Make("Far", {6, 0}), 0.5f);
    AddCircle(Make("Near", {3, 0}), 0.5f);
    // A trigger reaching 0.75 each way from the origin: rays report triggers too, and this one
    // holds the ray's start.
    AddBox(Make("Zone", {0, 0}), {1.5f, 1.5f}, true);
    AddBox(Make("Behind", {-3, 0}), {1, 1});
    // The direction has length 2, yet the distances below are in world units: Near is hit at 3 -
    // 0.5 = 2.5, not at half that.
    const auto hits = Physics2D::RaycastAll({0, 0}, {2, 0});
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"White", "Zone", "Near", "Far"}));
    EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
    // A ray that starts inside a collider has no surface to report, so the normal is the reversed
    // ray direction.
    EXPECT_FLOAT_EQ(hits[0].normal.x, -1.0f);
    EXPECT_NEAR(hits[2].distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hits[2].point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hits[2].normal.x, -1.0f, 1e-4f);
    // With no length given, the fraction is measured against 1e5: Far is entered at 6 - 0.5 = 5.5.
    EXPECT_NEAR(hits[3].fraction, 5.5f / 1e5f, 1e-6f);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject().Name(), "White");
    // A length of 2 stops short of Near's edge at 2.5, leaving the two colliders around the
    // origin.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 2.0f)), (std::vector<std::string>{"White", "Zone"}));
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {1, 0}));
}

TEST_F(Physics2DTest, LayerMasksAndDisabledColliders) {
    const int water = Layers::NameToLayer("Water");
    GameObject* a = Make("A", {2, 0});
    AddBox(a, {1, 1});
    GameObject* b = Make("B", {4, 0});
    AddBox(b, {1, 1});
    b->SetLayer(water);
    GameObject* hidden = Make("Hidden", {6, 0});
    AddBox(hidden, {1, 1});
    hidden->SetLayer(Layers::IgnoreRaycast);
    // The default mask leaves out the IgnoreRaycast layer, so Hidden appears only when kAllLayers
    // is passed below.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 100.0f, 1 << water)), std::vector<std::string>{"B"});
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 100.0f, Physics2D::kAllLayers).size(), 3u);
    a->GetComponent<Collider2D>()->SetEnabled(false);  // seen at once, before the next step
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), std::vector<std::string>{"B"});
    b->SetActive(false);
    EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {1, 0}).empty());
}

TEST_F(Physics2DTest, OverlapsFindShapesIncludingTriggersInCreationOrder) {
    AddCircle(Make("Circle", {0, 0}), 1.0f);
    AddBox(Make("Trigger", {1.5f, 0}), {1, 1}, true);
    AddBox(Make("Far", {10, 0}), {1, 1});
    // The circle ends at x = 1 and the trigger box starts there, so 0.9 lies in the circle alone.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.9f, 0})), std::vector<std::string>{"Circle"});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.1f, 0}, 0.2f)), (std::vector<std::string>{"Circle", "Trigger"}));
    EXPECT_EQ(Physics2D::OverlapCircle({1.1f, 0}, 0.2f)->gameObject().Name(), "Circle");
    EXPECT_TRUE(Physics2D::OverlapCircleAll({3, 3}, 0.5f).empty());
    // A thin box misses the circle upright and reaches it turned by 90 degrees.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 1.6f}, {0.2f, 1.6f}, 0.0f)), std::vector<std::string>{"Circle"});
    EXPECT_TRUE(Physics2D::OverlapBoxAll({0, 2.3f}, {3.0f, 0.2f}, 0.0f).empty());
    // Turned upright, the box spans y from 2.3 - 1.5 = 0.8 to 3.8 and meets the circle's top at 1;
    // lying flat it starts at 2.2.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 2.3f}, {3.0f, 0.2f}, 90.0f)), std::vector<std::string>{"Circle"});
    EXPECT_EQ(Physics2D::OverlapBox({10, 0}, {0.1f, 0.1f}, 45.0f)->gameObject().Name(), "Far");
    // The list a caller keeps gets the same answer, cleared first.
    std::vector<Collider2D*> kept{nullptr, nullptr, nullptr};
    // The three nulls must be gone afterwards, since Names would dereference them.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({1.1f, 0}, 0.2f, kept), 2);
    EXPECT_EQ(Names(kept), (std::vector<std::string>{"Circle", "Trigger"}));
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({3, 3}, 0.5f, kept), 0);
    EXPECT_TRUE(kept.empty());
}

TEST_F(Physics2DTest, CircleCastOfZeroDistanceIsAnOverlapAndASweepIsSorted) {
    AddBox(Make("Player1", {0, 0}), {1, 1}, true);
    AddBox(Make("Player2", {0.8f, 0}), {1, 1}, true);
    AddBox(Make("Wall", {5, 0}), {1, 1});
    // The circle covers x from 0.1 to 0.7, which meets Player1 (up to 0.5) and Player2 (from 0.3).
    const auto here = Physics2D::CircleCastAll({0.4f, 0}, 0.3f, {1, 0}, 0.0f);
    EXPECT_EQ(Names(here), (std::vector<std::string>{"Player1", "Player2"}));
    const auto swept = Physics2D::CircleCastAll({0.4f, 0}, 0.3f, {1, 0}, 10.0f);
    ASSERT_EQ(Names(swept), (std::vector<std::string>{"Player1", "Player2", "Wall"}));
    // Distance is the travel of the circle's centre: it stops one radius before the wall's face at
    // 4.5, at 4.2, having started from 0.4.
    EXPECT_NEAR(swept[2].distance, 4.5f - 0.4f - 0.3f, 0.02f);
    EXPECT_NEAR(swept[2].point.x, 4.5f, 0.02f);
}

TEST_F(Physics2DTest, QueriesSeeMovesMadeEarlierInTheFrame) {
    GameObject* box = Make("Box", {0, 0});
    AddBox(box, {1, 1});
    GameObject* body = Make("Body", {0, 5});
    AddBody(body, RigidbodyType2D::Kinematic);
    auto* circle = AddCircle(body, 0.5f);
    // Puts both objects into the physics world at their first poses, so the queries below have to
    // notice a change.
    h.Frame();
    box->transform().SetPosition({10, 0, 0});
    body->transform().SetPosition({-10, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({10, 0})), std::vector<std::string>{"Box"});
    EXPECT_EQ(Physics2D::OverlapPoint({-10, 0}), circle);
    // Scale changes too, and a collider made this frame.
    box->transform().SetLocalScale({4, 1, 1});
    // Scaled by 4, the box spans 8 to 12; at its old width it would end at 10.5 and miss this
    // point.
    EXPECT_EQ(Physics2D::OverlapPoint({11.5f, 0}), box->GetComponent<Collider2D>());
    AddCircle(Make("New", {20, 0}), 0.5f);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({20, 0})), std::vector<std::string>{"New"});
    // The kinematic body still sweeps to its new pose in the step rather than jumping there twice.
    h.Frame();
    EXPECT_NEAR(Pos(body).x, -10.0f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({-10, 0}), circle);
}

TEST_F(Physics2DTest, HitsReportTheBodyAndObjectOfChildColliders) {
    GameObject* car = Make("Car", {0, 0});
    auto* rb = AddBody(car, RigidbodyType2D::Kinematic);
    GameObject* door = GameObject::Create("Door", &car->transform());
    door->transform().SetLocalPosition({2, 0, 0});
    AddBox(door, {1, 1});
    // The ray comes from the right and meets the door's near face at 2 + 0.5 = 2.5. The car has no
    // collider of its own, so the hit names the door's transform but the car's body.
    const RaycastHit2D hit = Physics2D::Raycast({5, 0}, {-1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.transform, &door->transform());
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
}

}  // namespace
