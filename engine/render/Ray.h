// A half-line from an origin along a unit direction, with its meeting point with a plane of constant z.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};  // unit length

    constexpr Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    // Distance along the ray to the plane z = planeZ; false when parallel or the plane lies behind.
    bool IntersectPlaneZ(float planeZ, float& distance) const {
        if (Mathf::Abs(direction.z) < 1e-7f) return false;
        distance = (planeZ - origin.z) / direction.z;
        return distance >= 0.0f;
    }
};

}  // namespace engine
