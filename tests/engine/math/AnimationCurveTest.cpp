/*
 * Checks how AnimationCurve evaluates its keys and how it keeps them in order. Curves come from
 * the factory functions, from explicit keyframes or from AddKey, and Evaluate then samples them
 * inside, on and beyond the key times. Outside the key range the nearest end value holds, and
 * within it the tangents shape a cubic between neighbouring keys.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurveTest, EmptyAndSingleKey) {
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.0f);
    const AnimationCurve one{Keyframe{1.0f, 3.0f}};
    EXPECT_EQ(one.Evaluate(-5.0f), 3.0f);
    EXPECT_EQ(one.Evaluate(5.0f), 3.0f);
}

TEST(AnimationCurveTest, LinearIsExactAndClampedOutside) {
    const AnimationCurve c = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(c.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(c.Evaluate(3.0f), 10.0f);
    EXPECT_EQ(c.Evaluate(2.0f), 10.0f);
    EXPECT_EQ(c.Evaluate(NAN), 0.0f);
    // Both ends lie at time 1, so only one key can remain, as key times are unique.
    EXPECT_EQ(AnimationCurve::Linear(1.0f, 4.0f, 1.0f, 8.0f).length(), 1);
}

TEST(AnimationCurveTest, EaseInOutIsFlatAtTheEnds) {
    const AnimationCurve c = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
    // Both give 3t² - 2t³, which is 0.1875 - 0.03125 = 0.15625 at a quarter.
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), engine::Mathf::SmoothStep(0.0f, 1.0f, 0.25f));
    EXPECT_LT(c.Evaluate(0.01f), 0.01f);
    EXPECT_GT(c.Evaluate(0.99f), 0.99f);
}

TEST(AnimationCurveTest, ConstantAndStepTangents) {
    const AnimationCurve c = AnimationCurve::Constant(0.0f, 1.0f, 7.0f);
    EXPECT_EQ(c.Evaluate(0.3f), 7.0f);
    // An infinite outgoing tangent turns the segment into a step: it holds 1 up to the next key
    // and jumps to 5 exactly there.
    const AnimationCurve step{Keyframe{0.0f, 1.0f, 0.0f, engine::Mathf::Infinity}, Keyframe{1.0f, 5.0f}};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, KeysStaySortedAndUnique) {
    AnimationCurve c;
    // AddKey returns the index where the key landed in time order. Time 0 goes in front of time 2
    // and gets index 0, and time 1 then lands between them at 1. An occupied time returns -1 and
    // leaves the old value alone.
    EXPECT_EQ(c.AddKey(2.0f, 20.0f), 0);
    EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(c.AddKey(1.0f, 5.0f), 1);
    EXPECT_EQ(c.AddKey(1.0f, 99.0f), -1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c.keys()[1].value, 5.0f);
    EXPECT_EQ(c.Evaluate(1.0f), 5.0f);
    c.RemoveKey(1);
    c.RemoveKey(7);  // logged, ignored
    EXPECT_EQ(c.length(), 2);
    // The keys arrive unsorted with time 3 twice. The first of the two wins, so its value 1 stays
    // and 9 is dropped.
    c.SetKeys({Keyframe{3.0f, 1.0f}, Keyframe{1.0f, 2.0f}, Keyframe{3.0f, 9.0f}});
    ASSERT_EQ(c.length(), 2);
    EXPECT_EQ(c.keys()[0].time, 1.0f);
    EXPECT_EQ(c.keys()[1].value, 1.0f);
}

TEST(AnimationCurveTest, HermiteUsesTangentsAcrossSegments) {
    // Slope-1 tangents on a slope-1 line reproduce the line exactly.
    const AnimationCurve c{Keyframe{0.0f, 0.0f, 1.0f, 1.0f}, Keyframe{1.0f, 1.0f, 1.0f, 1.0f},
                           Keyframe{3.0f, 3.0f, 1.0f, 1.0f}};
    // The segments are 1 and 2 long, so the line is met only if tangents are scaled by segment
    // length. Steps of 0.125 are exact in float, so the loop does reach 3.
    for (float t = 0.0f; t <= 3.0f; t += 0.125f) EXPECT_NEAR(c.Evaluate(t), t, 1e-5f) << t;
    // An overshooting tangent bulges above the straight line.
    const AnimationCurve bump{Keyframe{0.0f, 0.0f, 0.0f, 4.0f}, Keyframe{1.0f, 0.0f}};
    EXPECT_GT(bump.Evaluate(0.3f), 0.0f);
}

}  // namespace
