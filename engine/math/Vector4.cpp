// Out-of-line Vector4 helpers: indexing and normalising.
#include "engine/math/Vector4.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Supplies the Vector4 operations kept out of the header: checked component access and the two
// that divide by a length. Both index operators send a bad index to one shared sink, cleared on
// each such access.
float g_badIndexSink = 0.0f;

float& BadIndex(int i) {
    Log::Error("Vector4 index out of range: " + std::to_string(i));
    g_badIndexSink = 0.0f;
    return g_badIndexSink;
}

}  // namespace

float& Vector4::operator[](int i) {
    switch (i) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: return BadIndex(i);
    }
}

float Vector4::operator[](int i) const {
    switch (i) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: return BadIndex(i);
    }
}

Vector4 Vector4::Normalized() const {
    const float mag = Magnitude();
    return mag > 1e-5f ? *this / mag : zero();
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 delta = target - current;
    const float sqrDist = delta.SqrMagnitude();
    // Returning target at zero distance avoids 0 / 0 below. From (0,0,0,0) to (3,4,0,0) with a
    // step of 2, 25 > 4 gives (1.2,1.6,0,0); a negative step moves away from target.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + delta / Mathf::Sqrt(sqrDist) * maxDistanceDelta;
}

}  // namespace engine
