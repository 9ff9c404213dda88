// Out-of-line scalar helpers: angle wrapping, damping and rounding.
#include "engine/math/Mathf.h"

#include <climits>

namespace engine {

namespace {

// Float to int with saturation; a plain cast is undefined outside the int range.
int SaturateToInt(float v) {
    // NaN is the one value unequal to itself, and it would slip past both range tests below.
    if (v != v) return 0;
    // INT_MAX has no exact float and would round up to 2147483648, so the test uses that power of
    // two with >=. The lower bound is exact and castable, hence the strict < there.
    if (v >= 2147483648.0f) return INT_MAX;
    if (v < -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing on target here prevents an overshoot. A negative maxDelta never passes this test, so
    // the step below then leads away from target.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns target as given, not current + delta: from 350 to 10 the delta is 20, so a maxDelta
    // of 30 yields 10 while a maxDelta of 5 yields 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    // Repeat gives [0, 360), and the upper half is then shifted down: 10 to 350 is 340, which
    // becomes -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::Repeat(float t, float length) {
    // The negated test also catches a NaN length, and a zero length never reaches the division.
    if (!(length > 0.0f)) return 0.0f;
    // floor rounds down, so negative t wraps upward: -1 with length 360 gives -1 + 360 = 359.
    const float r = Clamp(t - std::floor(t / length) * length, 0.0f, length);
    // Rounding can land exactly on length for tiny negative t; that is a full wrap.
    return r >= length ? 0.0f : r;
}

float Mathf::PingPong(float t, float length) {
    // One full bounce spans twice the length. With length 3, t = 4 stays 4 and folds back to 3 -
    // |4 - 3| = 2.
    const float r = Repeat(t, length * 2.0f);
    return length - Abs(r - length);
}

bool Mathf::Approximately(float a, float b) {
    // The floor lets 0 match 0, since the relative part is then 0 and the comparison is strict.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, velocity, smoothTime, Infinity, deltaTime);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // No elapsed time leaves velocity untouched and keeps a zero deltaTime from counting as a
    // step.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Capping the distance limits the speed; target is then moved to match, so the real one is
    // kept in goal for the overshoot test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float goal = target;
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the goal.
    if ((goal - current > 0.0f) == (output > goal)) {
        output = goal;
        velocity = 0.0f;
    }
    return output;
}

float Mathf::Round(float v) {
    const float f = std::floor(v);
    const float frac = v - f;  // exact for every float
    if (frac < 0.5f) return f;
    if (frac > 0.5f) return f + 1.0f;
    // Exact ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    return std::fmod(f, 2.0f) == 0.0f ? f : f + 1.0f;
}

int Mathf::FloorToInt(float v) { return SaturateToInt(std::floor(v)); }
int Mathf::CeilToInt(float v) { return SaturateToInt(std::ceil(v)); }
int Mathf::RoundToInt(float v) { return SaturateToInt(Round(v)); }

}  // namespace engine
