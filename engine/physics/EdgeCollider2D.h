// Edge collider: a line strip of local points, each segment a two-sided edge (walls, floors, slopes).
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
    ENGINE_COMPONENT(EdgeCollider2D)
public:
    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildGeometry(const ShapePose& pose, ColliderGeometry& out) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
