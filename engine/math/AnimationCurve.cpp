// Keyframe storage and Hermite evaluation for AnimationCurve.
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// Stores keys in strictly increasing time order and blends between neighbours with a cubic.
// Constructor and SetKeys both pass each key through AddKey, which alone keeps the order and drops
// duplicate times. Evaluate depends on that order for its binary search and for a non-zero time
// step.
AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_.clear();
    for (const Keyframe& k : keys) AddKey(k);
}

int AnimationCurve::AddKey(Keyframe key) {
    if (std::isnan(key.time)) {
        Log::Error("AnimationCurve: key with NaN time ignored");
        return -1;
    }
    // Finds the first key not earlier than the new one. With times 0, 1 and 3, a key at 2 goes in
    // at index 2.
    const auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    // The existing key wins; its value and tangents are not updated.
    if (it != keys_.end() && it->time == key.time) return -1;
    const auto index = it - keys_.begin();
    keys_.insert(it, key);
    return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) {
        Log::Error("AnimationCurve: no key at index " + std::to_string(index));
        return;
    }
    keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (!(time > keys_.front().time)) return keys_.front().value;  // also catches NaN
    if (time >= keys_.back().time) return keys_.back().value;
    // The range checks above leave time strictly between the first and last key, so both next and
    // its predecessor exist.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float dt = k1.time - k0.time;
    // Tangents are slopes per unit of time, while the polynomial runs over s from 0 to 1, so they
    // are scaled by the segment length.
    const float m0 = k0.outTangent * dt;
    const float m1 = k1.inTangent * dt;
    // An infinite tangent on either side holds the left value until the next key's time is
    // reached.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // With flat keys (0, 0) and (2, 10), time 0.5 gives s = 0.25; the weight of k1 is 0.15625 and
    // the result 1.5625.
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * k0.value + (s3 - 2.0f * s2 + s) * m0 + (-2.0f * s3 + 3.0f * s2) * k1.value +
           (s3 - s2) * m1;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart}};
    // Equal times were handled above, so this does not divide by zero. From (0, 0) to (2, 10) the
    // slope is 5, and time 0.5 evaluates to 2.5.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart}};
    return AnimationCurve{Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    // With equal times the second key is dropped as a duplicate, leaving one.
    return AnimationCurve{Keyframe{timeStart, value}, Keyframe{timeEnd, value}};
}

}  // namespace engine
