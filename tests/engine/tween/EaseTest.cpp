// Ease curves: exact ends for every ease, the default, and the shapes a naive formula gets wrong.
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::Ease;
namespace Eases = engine::Eases;

// Evaluates easing curves directly, with no engine running, and compares them with exact ends,
// hand-computed values and known overshoots. The list below feeds the test of properties shared by
// all curves; a new ease has to be added to it to be covered there. The other tests pick single
// curves whose shape or default is easy to get wrong.
constexpr Ease kAll[] = {
    Ease::Unset,     Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,
    Ease::OutQuart,  Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,
    Ease::OutExpo,   Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,
    Ease::OutBack,   Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,
    Ease::OutBounce, Ease::InOutBounce,
};

// The ends are compared exactly because some formulas miss them: a plain 2^(10(t-1)) gives about
// 0.001 at t = 0. Progress outside 0 to 1 is clamped. The tolerance of 0.02 leaves room for steep
// curves: out-circ at 1e-4 is already sqrt(2e-4), about 0.014.
TEST(EaseTest, EveryEaseIsExactAtBothEndsAndContinuousNearThem) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(Eases::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Eases::Evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(Eases::Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Eases::Evaluate(e, 1.5f), 1.0f);
        EXPECT_NEAR(Eases::Evaluate(e, 1e-4f), 0.0f, 0.02f);
        EXPECT_NEAR(Eases::Evaluate(e, 1.0f - 1e-4f), 1.0f, 0.02f);
        EXPECT_TRUE(std::isfinite(Eases::Evaluate(e, 0.5f)));
    }
}

TEST(EaseTest, UnsetIsTheOutQuadDefault) {
    EXPECT_EQ(Eases::kDefault, Ease::OutQuad);
    for (float t : {0.1f, 0.5f, 0.9f}) {
        EXPECT_EQ(Eases::Evaluate(Ease::Unset, t), Eases::Evaluate(Ease::OutQuad, t));
    }
    EXPECT_FLOAT_EQ(Eases::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Two worked rows: in-circ at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and in-out-quad at 0.75 is 1 -
    // 2 * 0.25^2 = 0.875.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuint, 0.5f, 0.03125f},    {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Eases::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, BackOvershootsByTheStandardAmount) {
    // With s = 1.70158 in-back dips to about -0.1 and out-back peaks at about 1.1.
    float minimum = 0.0f;
    float maximum = 0.0f;
    // In-back is lowest near t = 0.42 and out-back, its mirror image, highest near 0.58. Sampling
    // in steps of 0.001 gets close enough to both for the tolerance.
    for (int i = 0; i <= 1000; ++i) {
        const float t = i / 1000.0f;
        minimum = std::min(minimum, Eases::Evaluate(Ease::InBack, t));
        maximum = std::max(maximum, Eases::Evaluate(Ease::OutBack, t));
    }
    EXPECT_NEAR(minimum, -0.1f, 2e-3f);
    EXPECT_NEAR(maximum, 1.1f, 2e-3f);
}

TEST(EaseTest, OutElasticOvershootsThenSettles) {
    // Amplitude 1, period 0.3: the first peak is at t = 0.15 above 1.
    EXPECT_GT(Eases::Evaluate(Ease::OutElastic, 0.15f), 1.3f);
    EXPECT_NEAR(Eases::Evaluate(Ease::OutElastic, 0.075f), 1.0f, 1e-5f);  // crosses 1 at s = p/4
    EXPECT_NEAR(Eases::Evaluate(Ease::OutElastic, 0.9f), 1.0f, 2.5e-3f);  // 2^-9 envelope
    // In-elastic mirrors out-elastic: at 0.85 it is 1 minus the other's value at 0.15, or 1 -
    // 1.354, about -0.35.
    EXPECT_LT(Eases::Evaluate(Ease::InElastic, 0.85f), 0.0f);
}

// Comparisons with NaN are false, so a clamp written as two range checks would let it through and
// pass it on to the animated value.
TEST(EaseTest, NanProgressGivesZero) {
    EXPECT_EQ(Eases::Evaluate(Ease::OutQuad, std::nanf("")), 0.0f);
}

}  // namespace
