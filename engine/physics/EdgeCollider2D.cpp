// Edge collider shape.
#include "engine/physics/EdgeCollider2D.h"

#include <cmath>

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    MarkShapeDirty();
}

void EdgeCollider2D::BuildGeometry(const ShapePose& pose, ColliderGeometry& out) const {
    const Vector2 offset = Offset();
    // Starting at 1 pairs a point with the one before it; with no points or one, the loop doesn't
    // run and the kind isn't set.
    for (size_t i = 1; i < points_.size(); ++i) {
        const Vector2 segment[2] = {pose.Apply(points_[i - 1] + offset), pose.Apply(points_[i] + offset)};
        const float length = Vector2::Distance(segment[0], segment[1]);
        // Written as a negated comparison so that a NaN length is skipped too; the second test
        // skips an infinite one.
        if (!(length >= kMinShapeExtent) || !std::isfinite(length)) continue;  // too short for Box2D
        out.AddPiece(segment, 2);
    }
    if (!out.pieces.empty()) out.kind = ColliderGeometry::Kind::Edge;
}

}  // namespace engine
