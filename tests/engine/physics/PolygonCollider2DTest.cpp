/*
 * Checks which points a polygon collider covers, where a falling ball comes to rest on it and what
 * bounds it reports. Shape queries go straight to the collider, and once also through the
 * world-wide Physics2D lookup. The ball case has to run frames, since contacts come from
 * simulation steps.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/Headless.h"

namespace {

using namespace physicstest;

class PolygonCollider2DTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    std::vector<std::string> log;
};

TEST_F(PolygonCollider2DTest, ConcaveOutlineCollidesOnlyWhereItIsSolid) {
    GameObject* l = Make("L", {0, 0});
    auto* poly = l->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}});
    // The inner corner at (1, 1) makes the L concave, so it is held as two convex pieces.
    EXPECT_EQ(poly->Pieces().size(), 2u);
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 3.5f}));
    EXPECT_TRUE(poly->OverlapPoint({3.5f, 0.5f}));
    EXPECT_FALSE(poly->OverlapPoint({2.5f, 2.5f}));  // the notch
    // A ball dropped into the notch lands on the lower arm, at y = 1 + r.
    GameObject* ball = Make("Ball", {2.5f, 3.0f});
    AddBody(ball, RigidbodyType2D::Dynamic);
    AddCircle(ball, 0.25f);
    Recorder* onL = Record(l, log);
    h.Seconds(2.0f);
    EXPECT_EQ(onL->enters, 1);
    EXPECT_NEAR(Pos(ball).y, 1.25f, 0.03f);
    const Bounds b = poly->GetBounds();
    EXPECT_NEAR(b.min().x, 0.0f, 1e-4f);
    EXPECT_NEAR(b.max().y, 4.0f, 1e-4f);
}

TEST_F(PolygonCollider2DTest, FollowsOffsetAndScale) {
    GameObject* go = Make("P", {1, 1});
    auto* poly = go->AddComponent<PolygonCollider2D>();  // unit square by default
    poly->SetOffset({1, 0});
    go->transform().SetLocalScale({2, 2, 1});
    // The offset scales with the object: 1 becomes 2 world units, so the square's origin lands at
    // x = 1 + 2 = 3.
    EXPECT_TRUE(poly->OverlapPoint({3.9f, 1.9f}));
    EXPECT_FALSE(poly->OverlapPoint({1.5f, 1.0f}));
}

TEST_F(PolygonCollider2DTest, FlatOutlineHasNoShape) {
    GameObject* go = Make("Flat", {0, 0});
    auto* poly = go->AddComponent<PolygonCollider2D>();
    // Three points on one line enclose no area, so even a query on that line finds nothing.
    poly->SetPoints({{0, 0}, {1, 0}, {2, 0}});
    h.Frame();
    EXPECT_FALSE(poly->OverlapPoint({1, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);
}

}  // namespace
