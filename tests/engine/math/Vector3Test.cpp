/*
 * Pins down the three-component vector: its constants, tolerant equality, cross product direction,
 * angles and geometric helpers. The constants are checked against each other first, and later
 * tests use them as axes and expected results.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

TEST(Vector3Test, DefaultsAndConstants) {
    constexpr Vector3 v{1.0f, 2.0f};
    // The static_assert proves at compile time that the two-argument constructor sets z to 0 and
    // can be used in constant expressions.
    static_assert(v.z == 0.0f);
    EXPECT_EQ(Vector3::forward(), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Vector3::back(), -Vector3::forward());
    EXPECT_EQ(Vector3::left(), -Vector3::right());
    EXPECT_EQ(Vector3::down(), -Vector3::up());
    EXPECT_EQ(Vector3::one() - Vector3::one(), Vector3::zero());
}

TEST(Vector3Test, EqualityToleranceLetsATweenLandExactly) {
    const Vector3 target{1.5f, -2.0f, 0.0f};
    // Code that waits for a tween to arrive can compare with ==, since a small rounding error
    // stays within the tolerance. The next two lines place the squared limit between 4.8e-11 and
    // 2e-10.
    EXPECT_TRUE(Vector3::Lerp({0.0f, 0.0f, 0.0f}, target, 1.0f) == target);
    EXPECT_TRUE(target == target + Vector3(4e-6f, 4e-6f, 4e-6f));  // 4.8e-11
    EXPECT_FALSE(target == target + Vector3(1e-5f, 1e-5f, 0.0f));  // 2e-10
}

TEST(Vector3Test, NormalizeThreshold) {
    EXPECT_EQ(Vector3(0.0f, 0.0f, 1e-5f).Normalized().SqrMagnitude(), 0.0f);
    EXPECT_FLOAT_EQ(Vector3(0.0f, 0.0f, 1.1e-5f).Normalized().z, 1.0f);
    // The length is the square root of 4 + 9 + 36, which is 7.
    EXPECT_EQ(Vector3(2.0f, 3.0f, 6.0f).Normalized(), Vector3(2.0f / 7.0f, 3.0f / 7.0f, 6.0f / 7.0f));
}

TEST(Vector3Test, CrossIsLeftOrRightHandedConsistently) {
    // The operand order fixes the sign: swapping right and up would give back instead of forward.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::up()), Vector3::zero());
}

TEST(Vector3Test, Angles) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::forward()), 90.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::forward()), 0.0f);
    // The axis only decides the sign: the same quarter turn is positive about forward and negative
    // about back.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right(), Vector3::up(), Vector3::forward()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right(), Vector3::up(), Vector3::back()), -90.0f);
}

TEST(Vector3Test, Helpers) {
    EXPECT_FLOAT_EQ(Vector3::Distance({1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 5.0f}), 2.0f);
    EXPECT_EQ(Vector3::MoveTowards({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, 4.0f), Vector3(0.0f, 0.0f, 4.0f));
    EXPECT_EQ(Vector3::ClampMagnitude({0.0f, 10.0f, 0.0f}, 2.0f), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3::Project({1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 5.0f}), Vector3(0.0f, 0.0f, 3.0f));
    EXPECT_EQ(Vector3::ProjectOnPlane({1.0f, 2.0f, 3.0f}, Vector3::forward()), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up()), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Vector3::Scale({1.0f, 2.0f, 3.0f}, {2.0f, 2.0f, 0.0f}), Vector3(2.0f, 4.0f, 0.0f));
    Vector3 v{1.0f, 2.0f, 3.0f};
    v[2] = 7.0f;
    v -= Vector3::one();
    v /= 2.0f;
    // With z set to 7, subtracting one gives (0, 1, 6), and halving that gives (0, 0.5, 3).
    EXPECT_EQ(v, Vector3(0.0f, 0.5f, 3.0f));
    EXPECT_EQ(v[3], 0.0f);  // logged, not a crash
}

}  // namespace
