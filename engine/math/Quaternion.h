// Rotation quaternion of 32-bit floats; Euler angles in degrees applied z, then x, then y.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Degrees; q = qy * qx * qz, so z turns first, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Turn of degrees about axis (normalised here); a zero axis gives identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Conjugate: the inverse of a unit quaternion.
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations, [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    // Spherical interpolation, t clamped to [0,1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc, t clamped; from all-zero it jumps to b for t > 0.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from toward to by at most maxDegreesDelta.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // Rotation whose local z points along forward and local y as near up as possible.
    // Zero forward or zero up gives identity; up parallel to forward falls back to FromToRotation.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // Shortest rotation turning direction from onto direction to; identity when either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Hamilton product: (a * b) applies b first, then a.
    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Rotates v; the all-zero quaternion leaves v unchanged.
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 q{x, y, z};
        const Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    constexpr Quaternion& operator*=(Quaternion o) { return *this = *this * o; }
    // Same rotation when the dot product exceeds 0.999999.
    constexpr bool operator==(Quaternion o) const { return Dot(*this, o) > 0.999999f; }
    constexpr bool operator!=(Quaternion o) const { return !(*this == o); }

    // Unit quaternion; an all-zero (or non-finite) one gives identity.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }
};

}  // namespace engine
