/*
 * Pins down the numeric behaviour of the two-component vector: tolerant equality, the length at
 * which normalising gives zero, and angles in degrees with counter-clockwise positive. Checks on
 * whole vectors go through the vector's own tolerant ==, while checks on single components compare
 * the floats themselves.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace {

using engine::Vector2;
using engine::Vector3;

TEST(Vector2Test, EqualityUsesSquaredDistanceTolerance) {
    const Vector2 a{1.0f, 2.0f};
    EXPECT_TRUE(a == Vector2(1.0f + 7e-6f, 2.0f));   // squared distance 4.9e-11
    EXPECT_FALSE(a == Vector2(1.0f + 2e-5f, 2.0f));  // squared distance 4e-10
    EXPECT_TRUE(a != Vector2(1.0f, 2.1f));
}

TEST(Vector2Test, NormalizeThreshold) {
    EXPECT_EQ(Vector2(3.0f, 4.0f).Normalized(), Vector2(0.6f, 0.8f));
    // A length of 1e-5 still gives zero, while 2e-5 gives a unit vector. The components are
    // compared one by one because == would also accept a leftover of a few millionths.
    const Vector2 tiny = Vector2(1e-5f, 0.0f).Normalized();
    EXPECT_EQ(tiny.x, 0.0f);
    EXPECT_EQ(tiny.y, 0.0f);
    EXPECT_FLOAT_EQ(Vector2(2e-5f, 0.0f).Normalized().x, 1.0f);
    Vector2 v{0.0f, -5.0f};
    v.Normalize();
    EXPECT_EQ(v, Vector2::down());
}

TEST(Vector2Test, ArithmeticAndIndexing) {
    Vector2 v{1.0f, 2.0f};
    v += Vector2{1.0f, 1.0f};
    v *= 2.0f;
    EXPECT_EQ(v, Vector2(4.0f, 6.0f));
    EXPECT_EQ(2.0f * v / 4.0f, Vector2(2.0f, 3.0f));
    EXPECT_EQ(-v, Vector2(-4.0f, -6.0f));
    v[1] = 9.0f;
    EXPECT_EQ(v[0], 4.0f);
    EXPECT_EQ(v.y, 9.0f);
    EXPECT_EQ(v[5], 0.0f);  // logged, not a crash
}

TEST(Vector2Test, ConvertsToAndFromVector3) {
    const Vector3 v3 = Vector2{1.0f, 2.0f};
    EXPECT_EQ(v3.z, 0.0f);
    const Vector2 v2 = Vector3{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(v2, Vector2(1.0f, 2.0f));
    // The planar length ignores z.
    EXPECT_FLOAT_EQ(Vector2(Vector3{3.0f, 4.0f, 12.0f}).Magnitude(), 5.0f);
}

TEST(Vector2Test, Angles) {
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right(), Vector2::left()), 180.0f);
    // A zero vector has no direction, so the angle is defined as 0 instead of coming from a
    // division by zero length.
    EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
    // The first vector points at 45 degrees and the second at -45, so the turn is 90 degrees
    // clockwise and the sign is negative.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2(1.0f, 1.0f), Vector2(1.0f, -1.0f)), -90.0f);
    // Nearly parallel unit vectors must not produce NaN from acos of 1.0000001.
    EXPECT_EQ(Vector2::Angle(Vector2(0.6f, 0.8f), Vector2(0.6f, 0.8f) * 3.0f), 0.0f);
}

TEST(Vector2Test, Helpers) {
    EXPECT_FLOAT_EQ(Vector2::Distance({0.0f, 0.0f}, {3.0f, 4.0f}), 5.0f);
    EXPECT_FLOAT_EQ(Vector2::Dot({1.0f, 2.0f}, {3.0f, 4.0f}), 11.0f);
    // Lerp limits t to 1 and stops at the end point, while LerpUnclamped carries on past it to 15.
    EXPECT_EQ(Vector2::Lerp({0.0f, 0.0f}, {10.0f, 10.0f}, 1.5f), Vector2(10.0f, 10.0f));
    EXPECT_EQ(Vector2::LerpUnclamped({0.0f, 0.0f}, {10.0f, 10.0f}, 1.5f), Vector2(15.0f, 15.0f));
    EXPECT_EQ(Vector2::MoveTowards({0.0f, 0.0f}, {10.0f, 0.0f}, 3.0f), Vector2(3.0f, 0.0f));
    // Only 1 unit is left, so a step of 3 lands on the target instead of overshooting to 12.
    EXPECT_EQ(Vector2::MoveTowards({9.0f, 0.0f}, {10.0f, 0.0f}, 3.0f), Vector2(10.0f, 0.0f));
    EXPECT_EQ(Vector2::ClampMagnitude({30.0f, 40.0f}, 5.0f), Vector2(3.0f, 4.0f));
    EXPECT_EQ(Vector2::ClampMagnitude({0.3f, 0.4f}, 5.0f), Vector2(0.3f, 0.4f));
    EXPECT_EQ(Vector2::Scale({2.0f, 3.0f}, {4.0f, 5.0f}), Vector2(8.0f, 15.0f));
    EXPECT_EQ(Vector2::Min({1.0f, 5.0f}, {2.0f, 4.0f}), Vector2(1.0f, 4.0f));
    EXPECT_EQ(Vector2::Max({1.0f, 5.0f}, {2.0f, 4.0f}), Vector2(2.0f, 5.0f));
    // The dot product 6 over the axis's squared length 4 gives 1.5, and 1.5 times (2, 0) is (3,
    // 0). The axis need not be a unit vector.
    EXPECT_EQ(Vector2::Project({3.0f, 4.0f}, {2.0f, 0.0f}), Vector2(3.0f, 0.0f));
    EXPECT_EQ(Vector2::Project({3.0f, 4.0f}, Vector2::zero()), Vector2::zero());
    EXPECT_EQ(Vector2::Reflect({1.0f, -1.0f}, Vector2::up()), Vector2(1.0f, 1.0f));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
}

}  // namespace
