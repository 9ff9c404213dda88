/*
 * Checks that a strip of edge segments blocks circles from above and from below, answers raycasts,
 * and ignores segments that are too short. The first test lets bodies settle for simulated
 * seconds, while the second needs only ray queries.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/Headless.h"

namespace {

using namespace physicstest;

TEST(EdgeCollider2DTest, LineStripIsATwoSidedWall) {
    testsupport::Headless h;
    std::vector<std::string> log;
    GameObject* floor = Make("Floor", {0, 0});
    auto* edge = floor->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{-5, 1}, {0, 0}, {5, 1}});
    Recorder* onFloor = Record(floor, log);
    GameObject* ball = Make("Ball", {0, 2});
    AddBody(ball, RigidbodyType2D::Dynamic);
    AddCircle(ball, 0.5f);
    // A ball rising under a flat ceiling is held by the edge's lower side.
    GameObject* ceiling = Make("Ceiling", {8, 0});
    ceiling->AddComponent<EdgeCollider2D>()->SetPoints({{-2, 0}, {2, 0}});
    GameObject* riser = Make("Riser", {8, -2});
    AddBody(riser, RigidbodyType2D::Dynamic)->SetGravityScale(-1.0f);
    AddCircle(riser, 0.25f);
    h.Seconds(3.0f);
    // The strip counts as one collider, so resting against both of its segments in the valley
    // still gives a single enter.
    EXPECT_EQ(onFloor->enters, 1);
    EXPECT_NEAR(Pos(ball).x, 0.0f, 0.05f);  // rolled into the valley
    EXPECT_GT(Pos(ball).y, 0.4f);
    // The ceiling lies at y = 0 and the circle's radius is 0.25, so its centre stops at -0.25.
    EXPECT_NEAR(Pos(riser).y, -0.25f, 0.02f);
    const auto hits = Physics2D::RaycastAll({-3, 5}, {0, -1});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, edge);
    // The left segment falls from y = 1 at x = -5 to 0 at x = 0, so at x = -3 it is at 0.6.
    EXPECT_NEAR(hits[0].point.y, 0.6f, 1e-3f);
}

TEST(EdgeCollider2DTest, TooShortSegmentsAreSkipped) {
    testsupport::Headless h;
    GameObject* go = Make("Edge", {0, 0});
    auto* edge = go->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{0, 0}, {0.001f, 0}});
    h.Frame();
    EXPECT_TRUE(Physics2D::RaycastAll({0, 1}, {0, -1}).empty());
    edge->SetPoints({{0, 0}, {0.001f, 0}, {1, 0}});
    // The query follows SetPoints with no frame between them, so new points must take effect at
    // once.
    EXPECT_EQ(Physics2D::RaycastAll({0.5f, 1}, {0, -1}).size(), 1u);
}

}  // namespace
