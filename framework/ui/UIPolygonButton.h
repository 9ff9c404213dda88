// A button image that draws nothing and takes touches only inside the polygon collider on its object.
#pragma once

#include "engine/core/Handle.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/Image.h"

namespace QV {

class UIPolygonButton final : public engine::Image {
    ENGINE_COMPONENT(UIPolygonButton)
public:
    UIPolygonButton() = default;
    // A copy finds its own object's polygon.
    UIPolygonButton(const UIPolygonButton& other) : engine::Image(other) {}

    // The polygon collider of this object, taken on first use; null when there is none.
    engine::PolygonCollider2D* areaPolygon() const;

    // The touch's world point must lie inside the polygon.
    bool IsRaycastLocationValid(engine::Vector2 localPoint) const override;
    void PopulateMesh(engine::VertexHelper& mesh) const override { mesh.Clear(); }

private:
    mutable engine::Handle<engine::PolygonCollider2D> areaPolygon_;
    mutable bool reportedMissing_ = false;
};

// Registers the prefab name "UIPolygonButton" ({"raycastTarget"}); safe to call more than once.
void RegisterUIPolygonButtonPrefabTypes();

}  // namespace QV
