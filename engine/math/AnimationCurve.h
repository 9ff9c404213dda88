// Keyframed float curve: cubic Hermite between keys, held constant outside them.
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key; infinite means a step
    float outTangent = 0.0f;  // slope leaving the key; infinite means a step

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_, float inTangent_ = 0.0f, float outTangent_ = 0.0f)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; a key at an existing time is dropped.
    AnimationCurve(std::initializer_list<Keyframe> keys);

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }

    // Inserts in time order; returns the index, or -1 when a key already sits at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    void RemoveKey(int index);

    // 0 with no keys; the first/last value outside the key range.
    float Evaluate(float time) const;

    // Straight line; an equal start and end time gives a single key.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
