// Polygon collider: an outline of local points (convex or concave), split into convex pieces on one body.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
    ENGINE_COMPONENT(PolygonCollider2D)
public:
    PolygonCollider2D();

    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);
    // Convex pieces the outline was split into (local, before offset and scale).
    const std::vector<std::vector<Vector2>>& Pieces() const { return pieces_; }

protected:
    void BuildGeometry(const ShapePose& pose, ColliderGeometry& out) const override;

private:
    std::vector<Vector2> points_;
    std::vector<std::vector<Vector2>> pieces_;
};

}  // namespace engine
