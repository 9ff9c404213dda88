// Circle collider shape.
#include "engine/physics/CircleCollider2D.h"

namespace engine {

// Turns a radius, an offset and a pose into a circle piece; setting an equal radius leaves the
// shape clean.
void CircleCollider2D::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    MarkShapeDirty();
}

void CircleCollider2D::BuildGeometry(const ShapePose& pose, ColliderGeometry& out) const {
    // Only the radius uses RadiusScale; the centre goes through the full pose.
    const float r = radius_ * pose.RadiusScale();
    if (!(r >= kMinShapeExtent)) return;  // also rejects NaN
    const Vector2 centre = pose.Apply(Offset());
    out.kind = ColliderGeometry::Kind::Circle;
    out.radius = r;
    out.AddPiece(&centre, 1);
}

}  // namespace engine
