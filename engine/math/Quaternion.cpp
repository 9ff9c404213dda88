// Quaternion construction, interpolation and Euler read-back.
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

// Builds rotations from angles, axes and directions, blends between them and reads them back as
// Euler angles. Normalized is the common base: it turns unusable input into identity, and most
// paths pass through it before or after their arithmetic. LookRotation builds an orthonormal frame
// for FromAxes, or hands over to FromToRotation when the frame is undefined. RotateTowards
// measures with Angle and then steps with SlerpUnclamped. Since q and -q are the same rotation,
// the measuring and blending code checks the sign of the dot product.
constexpr Quaternion Scaled(Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
constexpr Quaternion Sum(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// Wraps degrees into [0, 360); readings within a thousandth of a degree below a full turn are rounding noise of 0.
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line.
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    const float f = static_cast<float>(r);
    return f >= 360.0f - 1e-3f ? 0.0f : f;
}

// Rotation whose matrix columns are the given orthonormal axes.
Quaternion FromAxes(Vector3 r, Vector3 u, Vector3 f) {
    const float m00 = r.x, m10 = r.y, m20 = r.z;
    const float m01 = u.x, m11 = u.y, m21 = u.z;
    const float m02 = f.x, m12 = f.y, m22 = f.z;
    // For a rotation matrix the trace equals 4w² - 1. Each branch takes its root from a component
    // that is not close to zero, because the other three are divided by it. A half turn about y
    // has trace -1 and m11 = 1, so the third branch gives s = 4 and (0, 1, 0, 0).
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // A quaternion holds the sine and cosine of half the turn, so 90 degrees about y becomes (0,
    // 0.7071, 0, 0.7071).
    const float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f, hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    // Normalized returns exact zero for very short vectors, so an axis of length 1e-5 or less also
    // ends here.
    if (n.SqrMagnitude() == 0.0f) return Identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Abs treats q and -q as equal, and Min keeps rounding from pushing acos out of its domain.
    const float d = Mathf::Min(Mathf::Abs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    // The cutoff makes rotations less than about 0.16 degrees apart read as exactly 0, which
    // RotateTowards relies on to finish.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = a.Normalized();
    b = b.Normalized();
    float cosine = Dot(a, b);
    // Flipping b leaves its rotation unchanged but makes the blend take the shorter arc.
    if (cosine < 0.0f) {
        b = Scaled(b, -1.0f);
        cosine = -cosine;
    }
    // Nearly parallel: the sine weights lose precision, and a straight blend is indistinguishable.
    if (cosine > 0.9995f) return Sum(Scaled(a, 1.0f - t), Scaled(b, t)).Normalized();
    // cosine now lies in [0, 0.9995], so sine is at least about 0.03 and can be divided by.
    const float theta = std::acos(cosine);
    const float sine = std::sin(theta);
    return Sum(Scaled(a, std::sin((1.0f - t) * theta) / sine), Scaled(b, std::sin(t * theta) / sine)).Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Negating the weight has the same effect as negating b, giving the shorter arc.
    const float tb = Dot(a, b) < 0.0f ? -t : t;
    return Sum(Scaled(a, 1.0f - t), Scaled(b, tb)).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Returns the target itself and keeps the zero angle out of the division below.
    if (angle == 0.0f) return to.Normalized();
    // With 90 degrees to go and a limit of 30, t is 1/3. Only the upper end is capped, so a
    // negative limit turns away from to.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    const Vector3 u0 = up.Normalized();
    if (f.SqrMagnitude() == 0.0f || u0.SqrMagnitude() == 0.0f) return Identity();
    const Vector3 side = Vector3::Cross(u0, f);
    // Parallel inputs leave the sideways axis undefined. The threshold matches the one in
    // Vector3::Normalized, so side does not normalise to zero below.
    if (side.Magnitude() <= 1e-5f) return FromToRotation(Vector3::forward(), f);
    const Vector3 r = side.Normalized();
    // f and r are perpendicular unit vectors, so their cross product is already unit length and
    // replaces the given up with one square to f.
    return FromAxes(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 f = from.Normalized();
    const Vector3 t = to.Normalized();
    if (f.SqrMagnitude() == 0.0f || t.SqrMagnitude() == 0.0f) return Identity();
    const float d = Vector3::Dot(f, t);
    if (d >= 1.0f - 1e-6f) return Identity();
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: any axis perpendicular to from will do; pick one deterministically.
        Vector3 axis = Vector3::Cross(Vector3::right(), f);
        // The first cross product vanishes when f lies along the x axis; up is then perpendicular
        // to it.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(f, t);
    // The cross product carries sin and the last part 1 + cos, which is the half-angle quaternion
    // up to scale, so normalising finishes it without trigonometry. Near opposite directions all
    // four parts shrink to zero, hence the separate case above.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Normalized() const {
    // Double keeps tiny but valid quaternions from underflowing to "zero".
    const double lenSq = double(x) * x + double(y) * y + double(z) * z + double(w) * w;
    // Written as a negation so that NaN also takes the identity path.
    if (!(lenSq > 0.0) || !std::isfinite(lenSq)) return Identity();
    const double inv = 1.0 / std::sqrt(lenSq);
    return {static_cast<float>(x * inv), static_cast<float>(y * inv), static_cast<float>(z * inv),
            static_cast<float>(w * inv)};
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Rotation matrix entries needed for R = Ry * Rx * Rz.
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // This is |cos x|, never negative, so x comes out within -90 to 90 before wrapping. Euler(100,
    // 0, 0) therefore reads back as (80, 180, 180), the same rotation.
    const double cosX = std::sqrt(m02 * m02 + m22 * m22);
    const double ex = std::atan2(-m12, cosX);
    double ey, ez;
    if (cosX > 1e-6) {
        // Both arguments carry the same factor cos x, which atan2 cancels; near zero that factor
        // would leave only noise.
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so put it all in y.
        ey = std::atan2(-m20, m00);
        // With z held at 0, m00 and -m20 reduce to cos y and sin y.
        ez = 0.0;
    }
    constexpr double toDeg = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(ex * toDeg), WrapDegrees(ey * toDeg), WrapDegrees(ez * toDeg)};
}

}  // namespace engine
