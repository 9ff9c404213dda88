// Ease formulas; each maps [0,1] onto a curve that starts at 0 and ends at 1.
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Turns linear progress into eased progress through one switch over the curve kind. Both ends are
// answered before the switch, so the formulas only see values strictly between 0 and 1. Most Out
// curves are the In curve mirrored through u = 1 - t, and the InOut curves join two half-size
// pieces at t = 0.5. Bounce and elastic curves share the helpers below.
constexpr float kPi = Mathf::PI;

float Pow2(float x) {
    return std::exp2(x);
}

float OutBounce(float t) {
    // n equals d squared, so each parabola reaches 1 where the next begins: at t = 1/d, n * t * t
    // is 1. The second arc is centred on 1.5/d with its low point at 0.75, and half a unit of d
    // away it gains 0.25, again reaching 1.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// With amplitude 1 the phase shift is a quarter period.
float ElasticWave(float t) {
    constexpr float p = Eases::kElasticPeriod;
    // At t = 0 the sine's argument is minus a quarter turn, giving -1. With amplitude 1,
    // OutElastic therefore starts at 1 - 1 = 0.
    constexpr float s = p / 4.0f;
    return std::sin((t - s) * (2.0f * kPi) / p) * Eases::kElasticAmplitude;
}

}  // namespace

float Eases::Evaluate(Ease ease, float t) {
    // Exact ends matter for curves that only come close: InExpo would give 2^-10, about 0.001, at
    // t = 0.
    if (!(t > 0.0f)) return 0.0f;  // NaN lands here too
    if (t >= 1.0f) return 1.0f;
    constexpr float s = kBackOvershoot;
    constexpr float s2 = kBackOvershoot * 1.525f;
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
            return 1.0f - u * u;
        case Ease::InOutQuad:
            // Both halves meet at 0.5: 2 * 0.25 on the left, 1 - 2 * 0.25 on the right. The higher
            // powers use 4, 8 and 16 for the same reason.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - u * u * u * u;
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - 8.0f * u * u * u * u;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1.0f - u * u * u * u * u;
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - 16.0f * u * u * u * u * u;
        case Ease::InExpo:
            return Pow2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - Pow2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? Pow2(20.0f * t - 10.0f) / 2.0f : (2.0f - Pow2(-20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - u * u);
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - 4.0f * u * u) + 1.0f) / 2.0f;
        case Ease::InBack:
            // Negative while t is below s / (s + 1), so the value first moves backwards; callers
            // must accept results outside 0 to 1.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack:
            return 1.0f - u * u * ((s + 1.0f) * u - s);
        case Ease::InOutBack:
            return t < 0.5f ? (4.0f * t * t * ((s2 + 1.0f) * 2.0f * t - s2)) / 2.0f
                            : 1.0f - (4.0f * u * u * ((s2 + 1.0f) * 2.0f * u - s2)) / 2.0f;
        case Ease::InElastic:
            return -Pow2(10.0f * (t - 1.0f)) * ElasticWave(t - 1.0f);
        case Ease::OutElastic:
            return Pow2(-10.0f * t) * ElasticWave(t) + 1.0f;
        case Ease::InOutElastic: {
            // Rescales to -1..1 so each half runs a full elastic curve at half height. With
            // amplitude 1 the midpoint is 0.5 * -1 + 1 = 0.5.
            const float x = 2.0f * t - 1.0f;
            return x < 0.0f ? -0.5f * Pow2(10.0f * x) * ElasticWave(x)
                            : 0.5f * Pow2(-10.0f * x) * ElasticWave(x) + 1.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(u);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that matches no case; it gets the OutQuad curve, as Unset does.
    return 1.0f - u * u;
}

}  // namespace engine
