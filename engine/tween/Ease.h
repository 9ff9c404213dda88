// Easing curves for tweens: which curve a tween follows and how linear progress maps onto it.
#pragma once

namespace engine {

// Unset means the library default, OutQuad.
// clang-format off
enum class Ease {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

namespace Eases {

inline constexpr Ease kDefault = Ease::OutQuad;
inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kElasticAmplitude = 1.0f;
inline constexpr float kElasticPeriod = 0.3f;

// Eased progress for linear progress t; exactly 0 for t <= 0 and exactly 1 for t >= 1.
float Evaluate(Ease ease, float t);

}  // namespace Eases

}  // namespace engine
