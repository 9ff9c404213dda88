// Circle collider: a radius around the offset, scaled by the object's largest scale axis.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D)
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildGeometry(const ShapePose& pose, ColliderGeometry& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
