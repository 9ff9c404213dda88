// A collider's shape as convex pieces in its body's frame: what the world turns into fixtures.
#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Transform;

// A transform's pose in the plane: position and the turn about z.
struct Pose2D {
    Vector2 position;
    float angle = 0.0f;  // radians
};
Pose2D ReadPose(const Transform& transform);

// Where a collider's local space sits in its body's frame (no scale in Box2D bodies, so scale is baked here).
struct ShapePose {
    Vector2 position;
    float angle = 0.0f;  // radians
    Vector2 scale{1.0f, 1.0f};

    Vector2 Apply(Vector2 local) const;
    // Largest absolute scale axis, used for radii.
    float RadiusScale() const;
};

struct ColliderGeometry {
    enum class Kind { None, Circle, Polygon, Edge };
    struct Piece {
        std::array<Vector2, 8> points{};
        int count = 0;
        friend bool operator==(const Piece&, const Piece&) = default;
    };

    Kind kind = Kind::None;  // None: nothing to build (disabled or degenerate)
    float radius = 0.0f;     // circles: points[0] is the centre
    std::vector<Piece> pieces;

    void Clear();
    void AddPiece(const Vector2* points, int count);
    // Whether Box2D can hull these points into a polygon of real area.
    static bool UsablePolygon(const Vector2* points, int count);
    // Same kind and piece layout: the fixtures can be reshaped in place.
    bool SameLayout(const ColliderGeometry& other) const;
    friend bool operator==(const ColliderGeometry&, const ColliderGeometry&) = default;
};

// Smallest extent Box2D handles (its linear slop); anything thinner gets no fixture.
inline constexpr float kMinShapeExtent = 0.005f;

}  // namespace engine
