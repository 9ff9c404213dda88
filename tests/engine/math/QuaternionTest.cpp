/*
 * Checks rotations: building them from angles, axes and directions, reading angles back, blending
 * between them and comparing them. Two things shape most of the checks. One rotation can be
 * written as several angle triples and as both q and -q, so many tests compare the effect on a
 * vector or the absolute dot product instead of raw components. Degenerate input, such as zero
 * axes, an all-zero quaternion or opposite directions, has to give a usable rotation without NaN.
 * The two helpers below serve both kinds of check.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Quaternion;
using engine::Vector3;

// The components are printed on failure so that the one holding NaN or infinity can be seen.
void ExpectFinite(Quaternion q) {
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w))
        << q.x << " " << q.y << " " << q.z << " " << q.w;
}

// The tolerance is absolute and applies to each component, so it suits unit vectors; angles in
// degrees are given a wider one.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    // A product applies its right-hand factor first: the 50 degree turn about z, then 40 about x,
    // then 30 about y. Euler still takes its arguments in x, y, z order.
    const Quaternion composed = Quaternion::AngleAxis(30.0f, Vector3::up()) *
                                Quaternion::AngleAxis(40.0f, Vector3::right()) *
                                Quaternion::AngleAxis(50.0f, Vector3::forward());
    EXPECT_TRUE(Quaternion::Euler(40.0f, 30.0f, 50.0f) == composed);
    EXPECT_TRUE(Quaternion::Euler(Vector3{40.0f, 30.0f, 50.0f}) == composed);
}

TEST(QuaternionTest, PositiveZTurnIsCounterClockwise) {
    // These checks fix the sign of a positive turn: +90 about z takes right to up, and +90 about y
    // takes forward to right.
    ExpectNear(Quaternion::Euler(0.0f, 0.0f, 90.0f) * Vector3::right(), Vector3::up());
    ExpectNear(Quaternion::AngleAxis(-90.0f, Vector3::forward()) * Vector3::up(), Vector3::right());
    ExpectNear(Quaternion::AngleAxis(90.0f, Vector3::up()) * Vector3::forward(), Vector3::right());
}

TEST(QuaternionTest, EulerReadBackIsNormalisedToFullTurn) {
    struct Case {
        Vector3 in;
        Vector3 expected;
    };
    // Negative and large angles are brought into one turn: -90 reads as 270, 450 as 90, and -720.5
    // as 359.5. The x angles stay within 90 degrees of level, because beyond that the same
    // rotation reads back as a different triple.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},       {{0.0f, 0.0f, 90.0f}, {0.0f, 0.0f, 90.0f}},
        {{0.0f, 0.0f, -90.0f}, {0.0f, 0.0f, 270.0f}},   {{0.0f, 0.0f, 360.0f}, {0.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f, 450.0f}, {0.0f, 0.0f, 90.0f}},    {{0.0f, 0.0f, 180.0f}, {0.0f, 0.0f, 180.0f}},
        {{0.0f, 0.0f, -720.5f}, {0.0f, 0.0f, 359.5f}},  {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
        {{-10.0f, -20.0f, -30.0f}, {350.0f, 340.0f, 330.0f}}, {{80.0f, 200.0f, 300.0f}, {80.0f, 200.0f, 300.0f}},
        {{0.0f, 0.0f, 1e-4f}, {0.0f, 0.0f, 1e-4f}},
        // Rounding noise just below a full turn reads as 0, keeping the range [0, 360).
        {{0.0f, 0.0f, -1e-4f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        ExpectNear(e, c.expected, 2e-3f);
        // The range is checked apart from the values, since a result of 360 or slightly below 0
        // could pass a tolerance test.
        for (float v : {e.x, e.y, e.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
    }
}

TEST(QuaternionTest, EulerRoundTripGivesTheSameRotation) {
    // The x range runs past 90 on purpose. A rotation with x = 126 can equally be written with x =
    // 54 and both y and z turned by 180, so the angles may differ while the rotation is the same.
    for (float x = -170.0f; x <= 180.0f; x += 37.0f) {
        for (float y = -180.0f; y <= 180.0f; y += 41.0f) {
            for (float z = -180.0f; z <= 360.0f; z += 43.0f) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Quaternion back = Quaternion::Euler(q.EulerAngles());
                // The absolute value accepts both q and -q, which turn a vector identically.
                EXPECT_NEAR(std::abs(Quaternion::Dot(q, back)), 1.0f, 1e-5f) << x << " " << y << " " << z;
            }
        }
    }
    // Straight up or down: y and z turn about one axis, the rotation still survives.
    for (float x : {90.0f, -90.0f}) {
        const Quaternion q = Quaternion::Euler(x, 30.0f, 20.0f);
        EXPECT_NEAR(std::abs(Quaternion::Dot(q, Quaternion::Euler(q.EulerAngles()))), 1.0f, 1e-5f);
    }
}

TEST(QuaternionTest, LookRotationAboutZMapsUpOntoDirection) {
    struct Case {
        Vector3 dir;
        float z;
    };
    // The expected z is the direction's angle from the x axis minus 90, because up and not right
    // is mapped onto it. For (1, 1) that is 45 - 90 = -45, which reads as 315.
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f}, 270.0f},  // clockwise quarter turn
        {{0.0f, 1.0f, 0.0f}, 0.0f},    {{-1.0f, 0.0f, 0.0f}, 90.0f}, {{0.0f, -1.0f, 0.0f}, 180.0f},
        {{1.0f, 1.0f, 0.0f}, 315.0f},  {{-3.0f, 3.0f, 0.0f}, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir.x << "," << c.dir.y);
        const Quaternion q = Quaternion::LookRotation(Vector3::forward(), c.dir);
        ExpectNear(q * Vector3::up(), c.dir.Normalized());
        // Forward must not move, which shows that the rotation is purely about z.
        ExpectNear(q * Vector3::forward(), Vector3::forward());
        const Vector3 e = q.EulerAngles();
        EXPECT_NEAR(e.x, 0.0f, 1e-3f);
        EXPECT_NEAR(e.y, 0.0f, 1e-3f);
        EXPECT_NEAR(e.z, c.z, 1e-3f);
    }
}

TEST(QuaternionTest, LookRotationGeneralAndDegenerate) {
    // This vector has length 3, so the expected direction is (1/3, 2/3, -2/3) and the input need
    // not be normalised.
    const Vector3 forward{1.0f, 2.0f, -2.0f};
    const Quaternion q = Quaternion::LookRotation(forward);
    ExpectNear(q * Vector3::forward(), forward.Normalized());
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-5f);  // stays level
    // The level check above would also pass upside down, so the up vector must point to the upper
    // side.
    EXPECT_GT((q * Vector3::up()).y, 0.0f);

    // If the forward or the up vector is zero, no orientation can be worked out and the identity
    // is returned.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::Identity());
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::forward(), Vector3::zero()) == Quaternion::Identity());
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero(), Vector3::zero()) == Quaternion::Identity());
    // Up parallel to forward: still points forward, no NaN.
    const Quaternion straightUp = Quaternion::LookRotation(Vector3::up(), Vector3::up());
    ExpectFinite(straightUp);
    ExpectNear(straightUp * Vector3::forward(), Vector3::up());
}

TEST(QuaternionTest, FromToRotation) {
    // The target has length 5, so the direction to reach is (0, 0.6, 0.8).
    const Vector3 from{1.0f, 0.0f, 0.0f}, to{0.0f, 3.0f, 4.0f};
    ExpectNear(Quaternion::FromToRotation(from, to) * from, to.Normalized());
    // For opposite directions the cross product gives no axis, and any perpendicular one will do.
    // Only the resulting direction is checked, not which axis was chosen.
    ExpectNear(Quaternion::FromToRotation(from, -from) * from, -from);
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down());
    EXPECT_TRUE(Quaternion::FromToRotation(from, from * 2.0f) == Quaternion::Identity());
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3::zero(), to) == Quaternion::Identity());
}

TEST(QuaternionTest, AllZeroQuaternionIsTolerated) {
    // All zeros describes no rotation, yet a quaternion can hold it. Normalising treats it as the
    // identity, and it leaves a rotated vector unchanged.
    const Quaternion zero{0.0f, 0.0f, 0.0f, 0.0f};
    const Quaternion target = Quaternion::Euler(0.0f, 0.0f, 120.0f);
    EXPECT_TRUE(zero.Normalized() == Quaternion::Identity());
    Quaternion n = zero;
    n.Normalize();
    EXPECT_EQ(n.w, 1.0f);

    // The zero side adds nothing to the blend, so any positive t gives a scaled copy of the target
    // that normalises back to it. At 1e-6 the copy is tiny and must still not be taken for zero.
    for (float t : {1e-6f, 0.25f, 1.0f, 3.0f}) {
        const Quaternion q = Quaternion::Lerp(zero, target, t);
        ExpectFinite(q);
        EXPECT_TRUE(q == target) << t;
    }
    // At t = 0 the blend itself is zero, so the identity takes its place.
    EXPECT_TRUE(Quaternion::Lerp(zero, target, 0.0f) == Quaternion::Identity());
    EXPECT_TRUE(Quaternion::Lerp(zero, zero, 0.5f) == Quaternion::Identity());

    ExpectFinite(Quaternion::Slerp(zero, target, 0.5f));
    ExpectFinite(Quaternion::Slerp(target, zero, 0.5f));
    ExpectFinite(Quaternion::RotateTowards(zero, target, 10.0f));
    EXPECT_TRUE(std::isfinite(Quaternion::Angle(zero, target)));
    ExpectNear(zero.EulerAngles(), Vector3::zero());
    ExpectNear(zero * Vector3{1.0f, 2.0f, 3.0f}, Vector3{1.0f, 2.0f, 3.0f});
    const Quaternion nan{NAN, 0.0f, 0.0f, 1.0f};
    EXPECT_TRUE(nan.Normalized() == Quaternion::Identity());
}

TEST(QuaternionTest, InterpolationClampsTheFactor) {
    const Quaternion a = Quaternion::Euler(0.0f, 0.0f, 20.0f);
    const Quaternion b = Quaternion::Euler(0.0f, 0.0f, 100.0f);
    // Halfway along the 80 degree gap from 20 is 60. The unclamped call below goes on to 20 + 1.5
    // * 80 = 140.
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).EulerAngles().z, 60.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);
    EXPECT_TRUE(Quaternion::Slerp(a, b, -1.0f) == a);
    EXPECT_NEAR(Quaternion::SlerpUnclamped(a, b, 1.5f).EulerAngles().z, 140.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::Lerp(a, b, 2.0f) == b);
    EXPECT_TRUE(Quaternion::Lerp(a, b, -1.0f) == a);
    EXPECT_NEAR(Quaternion::Lerp(a, b, 0.5f).EulerAngles().z, 60.0f, 1e-3f);  // symmetric midpoint
    // Both take the shorter way, also across 0 and with the target's sign flipped.
    const Quaternion c = Quaternion::Euler(0.0f, 0.0f, 350.0f);
    const Quaternion d = Quaternion::Euler(0.0f, 0.0f, 10.0f);
    // Negating all four components keeps the rotation but makes the dot product with c negative.
    // Without a sign correction the blend would take the long way round.
    const Quaternion dFlipped{-d.x, -d.y, -d.z, -d.w};
    for (const Quaternion& target : {d, dFlipped}) {
        // The shorter way from 350 to 10 passes through 0. A midpoint a hair below zero has to
        // read as 0 and not as nearly 360 for this to hold.
        EXPECT_NEAR(Quaternion::Slerp(c, target, 0.5f).EulerAngles().z, 0.0f, 1e-3f);
        EXPECT_NEAR(Quaternion::Lerp(c, target, 0.5f).EulerAngles().z, 0.0f, 1e-3f);
    }
    // Identical inputs.
    EXPECT_TRUE(Quaternion::Slerp(a, a, 0.3f) == a);
}

TEST(QuaternionTest, EqualityUsesDotThreshold) {
    const Quaternion id = Quaternion::Identity();
    // The dot product is the cosine of half the angle between them, so the equality limit lies
    // between 0.9999985 and 0.9999996, or between 0.2 and 0.1 degrees of turn.
    EXPECT_TRUE(id == Quaternion::Euler(0.0f, 0.0f, 0.1f));   // dot 0.9999996
    EXPECT_FALSE(id == Quaternion::Euler(0.0f, 0.0f, 0.2f));  // dot 0.9999985
    EXPECT_TRUE(id != Quaternion::Euler(0.0f, 0.0f, 0.2f));
    // q and -q are the same rotation but have dot -1.
    EXPECT_FALSE(id == Quaternion(0.0f, 0.0f, 0.0f, -1.0f));
}

TEST(QuaternionTest, AngleProductAndInverse) {
    const Quaternion a = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    const Quaternion b = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), b), 90.0f, 1e-3f);
    // Exactly 0 is required. A dot product one rounding step below 1 would come out of acos as
    // about 0.04 degrees, so nearly equal inputs need their own treatment.
    EXPECT_EQ(Quaternion::Angle(a, a), 0.0f);
    // Unlike ==, the angle ignores the sign of the quaternion.
    EXPECT_EQ(Quaternion::Angle(a, Quaternion(-a.x, -a.y, -a.z, -a.w)), 0.0f);
    EXPECT_TRUE(a * Quaternion::Inverse(a) == Quaternion::Identity());
    const Vector3 v{1.0f, -2.0f, 0.5f};
    // The product must act like b first and then a, and the in-place form below has to multiply on
    // the right in the same way.
    ExpectNear((a * b) * v, a * (b * v));
    ExpectNear(Quaternion::Inverse(a) * (a * v), v);
    Quaternion c = a;
    c *= b;
    EXPECT_TRUE(c == a * b);
    EXPECT_FLOAT_EQ(Quaternion::Dot(Quaternion::Identity(), Quaternion::Identity()), 1.0f);
}

TEST(QuaternionTest, RotateTowardsStepsAndStops) {
    const Quaternion target = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    EXPECT_NEAR(Quaternion::RotateTowards(Quaternion::Identity(), target, 30.0f).EulerAngles().z, 30.0f, 1e-3f);
    // The step of 120 exceeds the 90 degrees left, so the result stops at the target. With no
    // angle left at all, the target is returned as well.
    EXPECT_TRUE(Quaternion::RotateTowards(Quaternion::Identity(), target, 120.0f) == target);
    EXPECT_TRUE(Quaternion::RotateTowards(target, target, 5.0f) == target);
}

TEST(QuaternionTest, AngleAxisWithZeroAxisIsIdentity) {
    EXPECT_TRUE(Quaternion::AngleAxis(45.0f, Vector3::zero()) == Quaternion::Identity());
    // The axis has length 5, which must not affect the angle: half a turn about z still takes
    // right to left.
    ExpectNear(Quaternion::AngleAxis(180.0f, Vector3{0.0f, 0.0f, 5.0f}) * Vector3::right(), Vector3::left());
}

}  // namespace
