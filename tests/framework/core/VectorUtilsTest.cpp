// Segment offsets, overlaps, interception, tangents, line-plane points and the camera view test.
#include "framework/core/VectorUtils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "tests/support/Headless.h"

namespace {

using QV::VectorUtils;
using engine::Vector2;
using engine::Vector3;

// Compares vectors component by component within a small tolerance, as the geometry tests below
// need for float results. Those tests use figures small enough to work out by hand and concentrate
// on the borders: points beyond a segment's ends, shapes that only touch, targets that cannot be
// caught and lines parallel to a plane. Apart from the camera test, which needs a headless scene
// with a main camera, they call static functions and share no state.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(VectorUtilsTest, PointToSegmentTable) {
    struct Case {
        Vector3 p;
        // 1 means the point lies past B, -1 before A, and 0 that its foot falls on the segment.
        int side;
        // Runs from P to the nearest point of the segment: for P (2, 3, 0) that point is (2, 0,
        // 0), giving (0, -3, 0).
        Vector3 offset;
    };
    const Vector3 a{0, 0, 0}, b{4, 0, 0};
    const Case cases[] = {
        {{6, 1, 0}, 1, {-2, -1, 0}},   // beyond B: B - P
        {{-1, 2, 0}, -1, {1, -2, 0}},  // before A: A - P
        {{2, 3, 0}, 0, {0, -3, 0}},
    };
    for (const auto& c : cases) {
        Vector3 offset;
        EXPECT_EQ(VectorUtils::PointToSegment(c.p, a, b, offset), c.side);
        ExpectNear(offset, c.offset);
        // This overload returns the offset itself instead of the side.
        ExpectNear(VectorUtils::PointToSegment(c.p, a, b), c.offset);
    }
    Vector3 offset;
    // With A equal to B the squared length is zero and a projection would divide by it; the offset
    // must simply lead to A.
    EXPECT_EQ(VectorUtils::PointToSegment(Vector3{1, 1, 0}, a, a, offset), 0);  // a point segment
    ExpectNear(offset, {-1, -1, 0});
}

TEST(VectorUtilsTest, Overlaps) {
    // The 4 by 2 rectangle is centred on the origin, so its right edge is at 2 and the circle's
    // centre at 2.5 is 0.5 away: radius 0.6 reaches it, 0.4 does not.
    EXPECT_TRUE(VectorUtils::CircleAndRectOverlap({4, 2}, {2.5f, 0}, 0.6f));
    EXPECT_FALSE(VectorUtils::CircleAndRectOverlap({4, 2}, {2.5f, 0}, 0.4f));
    EXPECT_TRUE(VectorUtils::CircleAndRectOverlap({4, 2}, {0, 1.5f}, 0.6f));
    // Enlarging the rectangle by the radius on each side would accept this circle, as 0.5 is below
    // 0.7 on both axes; the corner needs the true distance.
    EXPECT_FALSE(VectorUtils::CircleAndRectOverlap({4, 2}, {2.5f, 1.5f}, 0.7f));  // corner distance 0.707
    EXPECT_TRUE(VectorUtils::CircleAndRectOverlap({4, 2}, {2.5f, 1.5f}, 0.75f));
    // The half widths add up to 2, so centres 1.9 apart overlap and centres 2.0 apart only touch,
    // which does not count.
    EXPECT_TRUE(VectorUtils::RectOverlap({2, 2}, {1.9f, 0}, {2, 2}));
    EXPECT_FALSE(VectorUtils::RectOverlap({2, 2}, {2.0f, 0}, {2, 2}));
    // Corners run bottom left, top left, top right, bottom right.
    const QV::UICorners r1{Vector3{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}};
    const QV::UICorners r2{Vector3{1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}};
    const QV::UICorners r3{Vector3{2, 0, 0}, {2, 2, 0}, {4, 2, 0}, {4, 0, 0}};
    EXPECT_TRUE(VectorUtils::IsRectTransformOverlap(r1, r2));
    EXPECT_FALSE(VectorUtils::IsRectTransformOverlap(r1, r3));  // touching edges do not overlap
}

TEST(VectorUtilsTest, PredictionIntercept) {
    Vector3 close, far;
    // A target at rest is met where it stands, so there is a single solution.
    EXPECT_EQ(VectorUtils::PredictionIntercept({3, 4, 0}, {0, 0, 0}, {0, 0, 0}, 1.0f, close, far), 1);
    ExpectNear(close, {3, 4, 0});
    // An interceptor with no speed never reaches a target that is elsewhere, and the count is 0.
    EXPECT_EQ(VectorUtils::PredictionIntercept({3, 4, 0}, {0, 0, 0}, {1, 0, 0}, 0.0f, close, far), 0);

    // A target moving at 1 along x from the origin, an interceptor at (0, 10) with speed 2.
    ASSERT_EQ(VectorUtils::PredictionIntercept({0, 0, 0}, {0, 10, 0}, {1, 0, 0}, 2.0f, close, far), 1);
    const float t = close.x;  // the target's distance equals its travel time at speed 1
    // The distances give t² + 100 = 4t², so t is about 5.77 and the interceptor travels about
    // 11.55.
    EXPECT_NEAR((close - Vector3{0, 10, 0}).Magnitude(), 2.0f * t, 1e-3f);

    // A faster target running past: two meeting points, the earlier one first.
    ASSERT_EQ(VectorUtils::PredictionIntercept({-10, 0, 0}, {0, 1, 0}, {3, 0, 0}, 2.0f, close, far), 2);
    // The meeting times solve 5t² - 60t + 101 = 0, about 2.03 and 9.97; the target moves towards
    // positive x, so the smaller x is the earlier meeting.
    EXPECT_LT(close.x, far.x);
    Vector3 hit;
    // The target flees at 5 from a pursuer with speed 1, so the gap only grows.
    EXPECT_FALSE(VectorUtils::PredictionIntercept({10, 0, 0}, {0, 0, 0}, {5, 0, 0}, 1.0f, hit));
}

TEST(VectorUtilsTest, TangentsAnglesAndPlanes) {
    Vector2 left, right;
    // For radius 1 and distance 2 the tangent points have x = 1 / 2 and y = ±sqrt(1 - 0.25), about
    // 0.866; left is the negative one here.
    ASSERT_TRUE(VectorUtils::TangencyPoint(1.0f, {2, 0}, left, right));
    EXPECT_NEAR(left.x, 0.5f, 1e-5f);
    EXPECT_NEAR(left.y, -std::sqrt(0.75f), 1e-5f);
    EXPECT_NEAR(right.y, std::sqrt(0.75f), 1e-5f);
    // No tangent passes through a point inside the circle, and at the centre the distance to
    // divide by would be zero as well.
    EXPECT_FALSE(VectorUtils::TangencyPoint(1.0f, {0.5f, 0}, left, right));
    EXPECT_FALSE(VectorUtils::TangencyPoint(1.0f, {0, 0}, left, right));
    EXPECT_NEAR(VectorUtils::TangencyPoint(1.0f, {2, 0}, true).y, -std::sqrt(0.75f), 1e-5f);
    EXPECT_NEAR(VectorUtils::TangencyPoint(1.0f, {2, 0}, false).y, std::sqrt(0.75f), 1e-5f);

    // Angles are in degrees and turn from the x axis towards the y axis.
    const Vector2 up = VectorUtils::AngleToVector(90.0f);
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);

    // The third argument is a point on the plane and the fourth its normal, whose length of 3
    // shows that it need not be normalized: the line falls to y = 2.
    ExpectNear(VectorUtils::LineOnPlane({1, 5, 1}, {0, -1, 0}, {0, 2, 0}, {0, 3, 0}), {1, 2, 1});
    // Without a crossing the starting point comes back, so the result alone does not tell a caller
    // that the line missed.
    ExpectNear(VectorUtils::LineOnPlane({1, 5, 1}, {1, 0, 0}, {0, 1, 0}), {1, 5, 1});  // parallel
    ExpectNear(VectorUtils::IgnoreY({1, 2, 3}), {1, 0, 3});
}

TEST(VectorUtilsTest, CameraViewAndScreenPoints) {
    testsupport::Headless h;
    // IsInView takes no camera argument, so a main camera has to exist before it is called.
    engine::Camera* camera = engine::Camera::CreateMain();
    EXPECT_TRUE(QV::TXCameraUtils::IsInView({0, 0, 0}));
    EXPECT_FALSE(QV::TXCameraUtils::IsInView({0, 0, -20}));  // behind the camera
    EXPECT_FALSE(QV::TXCameraUtils::IsInView({100, 0, 0}));
    const Vector2 screen = VectorUtils::WorldPointToScreenPoint(*camera, {0, 0, 0});
    // A screen point has no depth of its own: 8 has to match the origin's depth from this camera,
    // or another point on the same ray would come back.
    ExpectNear(VectorUtils::ScreenPointToWorldPoint(*camera, screen, 8.0f), {0, 0, 0});
    const QV::UICorners plane{Vector3{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    // Here the depth comes from the plane through the corners at z = 0 instead of a number.
    ExpectNear(VectorUtils::ScreenPointToUIPoint(*camera, plane, screen), {0, 0, 0});
}

}  // namespace
