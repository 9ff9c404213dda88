// Out-of-line Vector3 helpers: indexing, normalising and angles.
#include "engine/math/Vector3.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Implements the Vector3 operations that need a square root, an angle or error reporting.
// Out-of-range indices end in BadIndex, which logs and returns this file-local float in place of a
// component. The geometric functions filter out near-zero lengths before dividing.
float g_badIndexSink = 0.0f;

float& BadIndex(int i) {
    Log::Error("Vector3 index out of range: " + std::to_string(i));
    // Each bad access starts again from 0, whatever was stored through an earlier reference.
    g_badIndexSink = 0.0f;
    return g_badIndexSink;
}

}  // namespace

float& Vector3::operator[](int i) {
    switch (i) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: return BadIndex(i);
    }
}

float Vector3::operator[](int i) const {
    switch (i) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: return BadIndex(i);
    }
}

Vector3 Vector3::Normalized() const {
    const float mag = Magnitude();
    // Short vectors must give exact zero: the Quaternion builders test the result for a squared
    // length of 0 to detect an unusable direction.
    return mag > 1e-5f ? *this / mag : zero();
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqrDist = delta.SqrMagnitude();
    // Also catches coincident points, which would otherwise divide by zero below.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + delta / Mathf::Sqrt(sqrDist) * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Keeps acos within its domain when rounding overshoots for parallel vectors.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // axis only selects the sign, so its length does not matter; a zero dot product counts as
    // positive.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    // Comparing squares skips the root for vectors already short enough. (2, 3, 6) has length 7,
    // so a limit of 3.5 halves it to (1, 1.5, 3).
    if (sqr <= maxLength * maxLength) return v;
    return v / Mathf::Sqrt(sqr) * maxLength;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqr = onNormal.SqrMagnitude();
    if (sqr < 1e-15f) return zero();
    // Works for any usable length of onNormal: (1, 3, 5) onto (0, 2, 0) scales it by 6 / 4, giving
    // (0, 3, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

}  // namespace engine
