/*
 * Pins the numeric edge cases of the Mathf helpers: ties in rounding, values outside the int
 * range, NaN, angles across a full turn and ranges of zero length. Most checks are independent
 * calls with fixed inputs. SmoothDamp is the exception, because it carries a velocity from one
 * call to the next through a reference. Exact comparison is used where the result must be a
 * precise value, and a float tolerance where arithmetic may round.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using engine::Mathf;

TEST(MathfTest, RoundIsHalfToEven) {
    struct Case {
        float in;
        int out;
    };
    // A tie goes to the even neighbour, so 0.5 gives 0 while 1.5 gives 2. The literal 2.4999999f
    // is stored as exactly 2.5 and is therefore a tie as well, whereas 2.5000002f is the next
    // float above it and rounds up to 3.
    const Case cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},   {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
                          {-2.5f, -2}, {2.4999999f, 2}, {2.5000002f, 3}, {-2.6f, -3}, {7.0f, 7},  {0.0f, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
}

TEST(MathfTest, RoundingAppliesToTheFloatProduct) {
    // In float 0.1f * 25 is exactly 2.5 (in double it is 2.50000004), so it goes to the even 2.
    volatile float a = 0.1f, b = 25.0f, c = 0.3f, d = 5.0f;
    EXPECT_EQ(Mathf::RoundToInt(a * b), 2);
    EXPECT_EQ(Mathf::RoundToInt(c * d), 2);
    // The products are 4.5 and 5.5, so the ties go to 4 and 6.
    EXPECT_EQ(Mathf::RoundToInt(9.0f * 0.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(11.0f * 0.5f), 6);
}

TEST(MathfTest, IntConversionsSaturateAndTolerateNaN) {
    EXPECT_EQ(Mathf::RoundToInt(NAN), 0);
    // A plain cast of a float outside the int range is undefined in C++, so such values are held
    // at the int limits and NaN becomes 0.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.0001f), 2);
}

TEST(MathfTest, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive here too.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(MathfTest, LerpClampsButUnclampedExtrapolates) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // With equal ends the fraction would be 0 divided by 0; the expected answer is 0, not NaN.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
}

TEST(MathfTest, AnglesWrapTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // Exactly half a turn is equally far both ways, and the positive direction is the one
    // expected.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 720.0f + 90.0f), 90.0f);
    // The result is 350 plus half of the 20 degree gap. It is not wrapped, so 360 is expected and
    // not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(MathfTest, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10.0f, 360.0f), 350.0f);
    // A tiny negative value rounds to a full length; it must wrap to 0 to stay in [0, length).
    const float r = Mathf::Repeat(-1e-6f, 360.0f);
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 360.0f);
    // A zero length gives 0 where the usual division would produce NaN.
    EXPECT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f);
    // The value climbs to 2 and then comes back, so 3 is one past the top and reads 1, and 4 is
    // back at 0.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 2.0f), 0.0f);
}

TEST(MathfTest, MoveTowardsStopsAtTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathfTest, Approximately) {
    // In float this sum is the very next value above 1, a gap that rounding alone can cause. Near
    // zero the tolerance is much tighter, so even 1e-30 counts as different from 0.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, SmoothStepAndClamp) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    // 0.25 eases to 0.15625, which is then scaled by the range of 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(-2.0f), 0.0f);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    float velocity = 0.0f;
    float value = 0.0f;
    // 600 steps of 1/60 cover ten seconds, over thirty times the smoothing time. The velocity must
    // be kept between the calls, since each step continues from it.
    for (int i = 0; i < 600; ++i) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // Speed cap: one step can move at most maxSpeed * dt.
    velocity = 0.0f;
    // The time step comes before the speed limit in the arguments: dt is 1 and the limit is 0.1,
    // so one step covers at most 0.1 of the way to 100.
    const float capped = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 0.01f, 1.0f, 0.1f);
    EXPECT_LE(capped, 0.1f + 1e-5f);
    // A zero time step changes nothing.
    velocity = 1.0f;
    EXPECT_EQ(Mathf::SmoothDamp(2.0f, 10.0f, velocity, 0.3f, 0.0f), 2.0f);
}

}  // namespace
