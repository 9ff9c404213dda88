// Helpers of the body-frame shape description.
#include "engine/physics/ColliderGeometry.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

Pose2D ReadPose(const Transform& transform) {
    const Vector3 p = transform.Position();
    // The angle is read off the turned right axis, so only the heading in the plane counts: after
    // a quarter turn about z the axis is (0, 1) and atan2(1, 0) gives pi/2.
    const Vector3 right = transform.Rotation() * Vector3::right();
    return {Vector2(p.x, p.y), std::atan2(right.y, right.x)};
}

Vector2 ShapePose::Apply(Vector2 local) const {
    // Scale first, then turn, then move. Local (1, 0) with scale (2, 1), a quarter turn and
    // position (5, 0) goes to (2, 0), then (0, 2), then (5, 2).
    const Vector2 s = Vector2::Scale(local, scale);
    const float c = std::cos(angle), sn = std::sin(angle);
    return {position.x + c * s.x - sn * s.y, position.y + sn * s.x + c * s.y};
}

float ShapePose::RadiusScale() const { return Mathf::Max(Mathf::Abs(scale.x), Mathf::Abs(scale.y)); }

void ColliderGeometry::Clear() {
    kind = Kind::None;
    radius = 0.0f;
    pieces.clear();
}

void ColliderGeometry::AddPiece(const Vector2* points, int count) {
    Piece piece;
    // Points past the eighth are dropped, since a Piece has room for eight.
    piece.count = count < 8 ? count : 8;
    for (int i = 0; i < piece.count; ++i) piece.points[i] = points[i];
    pieces.push_back(piece);
}

bool ColliderGeometry::UsablePolygon(const Vector2* points, int count) {
    if (count < 3 || count > 8) return false;
    float twiceArea = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % count];
        if (!std::isfinite(a.x) || !std::isfinite(a.y)) return false;
        // Shoelace sum, positive for counter-clockwise points; the absolute value below lets
        // either winding pass.
        twiceArea += a.x * b.y - a.y * b.x;
    }
    return Mathf::Abs(twiceArea) * 0.5f >= kMinShapeExtent * kMinShapeExtent;
}

bool ColliderGeometry::SameLayout(const ColliderGeometry& other) const {
    // A polygon shape holds up to eight vertices whatever its count, so the piece count is all that matters.
    return kind == other.kind && pieces.size() == other.pieces.size();
}

}  // namespace engine
