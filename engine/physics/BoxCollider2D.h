// Box collider: a rectangle of a size around the offset, following the object's scale and rotation.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)
public:
    Vector2 Size() const { return size_; }
    // Changeable at run time; touching contacts survive the change.
    void SetSize(Vector2 size);

protected:
    void BuildGeometry(const ShapePose& pose, ColliderGeometry& out) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
