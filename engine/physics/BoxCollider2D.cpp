// Box collider shape.
#include "engine/physics/BoxCollider2D.h"

namespace engine {

// Turns a size, an offset and a pose into a four-corner polygon. An unchanged size returns early,
// so it does not mark the shape dirty.
void BoxCollider2D::SetSize(Vector2 size) {
    if (size.x == size_.x && size.y == size_.y) return;
    size_ = size;
    MarkShapeDirty();
}

void BoxCollider2D::BuildGeometry(const ShapePose& pose, ColliderGeometry& out) const {
    const float w = Mathf::Abs(size_.x * pose.scale.x), h = Mathf::Abs(size_.y * pose.scale.y);
    // Written as a negated >= so that NaN fails too; out then gets no piece. Abs lets mirrored
    // scales through.
    if (!(w >= kMinShapeExtent && h >= kMinShapeExtent)) return;
    const Vector2 o = Offset(), half = size_ * 0.5f;
    const Vector2 corners[4] = {pose.Apply({o.x - half.x, o.y - half.y}), pose.Apply({o.x + half.x, o.y - half.y}),
                                pose.Apply({o.x + half.x, o.y + half.y}), pose.Apply({o.x - half.x, o.y + half.y})};
    out.kind = ColliderGeometry::Kind::Polygon;
    out.AddPiece(corners, 4);
}

}  // namespace engine
