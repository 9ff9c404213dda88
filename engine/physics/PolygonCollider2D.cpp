// Polygon collider shape.
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/ConvexDecomposition.h"

namespace engine {

// Keeps an outline beside its convex split: setting points splits them at once and marks the shape
// dirty, while building geometry only poses the stored pieces. A new collider starts as a unit
// square around the origin.
PolygonCollider2D::PolygonCollider2D() { SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}); }

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    pieces_ = DecomposeConvex(points_);
    if (pieces_.empty() && !points_.empty()) Log::Warning("PolygonCollider2D: the outline has no area; no shape.");
    MarkShapeDirty();
}

void PolygonCollider2D::BuildGeometry(const ShapePose& pose, ColliderGeometry& out) const {
    const Vector2 offset = Offset();
    for (const auto& piece : pieces_) {
        Vector2 pts[8];
        const int count = static_cast<int>(piece.size());
        // The offset is added in local space, so the pose acts on it too.
        for (int i = 0; i < count; ++i) pts[i] = pose.Apply(piece[i] + offset);
        if (ColliderGeometry::UsablePolygon(pts, count)) out.AddPiece(pts, count);
    }
    if (!out.pieces.empty()) out.kind = ColliderGeometry::Kind::Polygon;
}

}  // namespace engine
