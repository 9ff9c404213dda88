// Out-of-line Vector2 helpers: indexing, normalising and angles.
#include "engine/math/Vector2.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Implements the Vector2 operations that need a square root, an angle or error reporting. Both
// index operators send bad indices to BadIndex, which logs and hands back this shared float so
// that a reference can still be returned. The geometric functions compare squared lengths where
// they can and return early on near-zero input before dividing.
float g_badIndexSink = 0.0f;

float& BadIndex(int i) {
    Log::Error("Vector2 index out of range: " + std::to_string(i));
    // Clears what an earlier caller may have written through the returned reference, so a bad read
    // yields 0.
    g_badIndexSink = 0.0f;
    return g_badIndexSink;
}

}  // namespace

float& Vector2::operator[](int i) {
    switch (i) {
        case 0: return x;
        case 1: return y;
        default: return BadIndex(i);
    }
}

float Vector2::operator[](int i) const {
    switch (i) {
        case 0: return x;
        case 1: return y;
        default: return BadIndex(i);
    }
}

Vector2 Vector2::Normalized() const {
    const float mag = Magnitude();
    return mag > 1e-5f ? *this / mag : zero();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float sqrDist = delta.SqrMagnitude();
    // The sign check is needed because squaring would hide a negative step, which moves away from
    // target.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    // From (0, 0) to (3, 4) with a step of 2, the distance is 5 and the result (1.2, 1.6).
    return current + delta / Mathf::Sqrt(sqrDist) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos would give NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // Sign(0) is 1, so exactly opposite vectors give +180.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v / Mathf::Sqrt(sqr) * maxLength;
}

Vector2 Vector2::Project(Vector2 v, Vector2 onNormal) {
    const float sqr = onNormal.SqrMagnitude();
    if (sqr < 1e-15f) return zero();
    // Dividing by the squared length means onNormal need not be unit: (3, 4) onto (2, 0) gives 6 /
    // 4 = 1.5, hence (3, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

}  // namespace engine
