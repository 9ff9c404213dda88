// Polygon hit test: the touch on the button's plane is carried to world space and tested against the
// collider.
#include "framework/ui/UIPolygonButton.h"

#include "engine/core/Log.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace QV {

engine::PolygonCollider2D* UIPolygonButton::areaPolygon() const {
    if (!areaPolygon_ && HasOwner()) areaPolygon_ = gameObject().GetComponent<engine::PolygonCollider2D>();
    return areaPolygon_.Get();
}

bool UIPolygonButton::IsRaycastLocationValid(engine::Vector2 localPoint) const {
    const engine::PolygonCollider2D* polygon = areaPolygon();
    if (!polygon) {
        // Without its polygon the button has no hit area at all.
        if (!reportedMissing_) {
            engine::Log::Error("UIPolygonButton '" + gameObject().Name() +
                               "': no PolygonCollider2D on the object.");
            reportedMissing_ = true;
        }
        return false;
    }
    // The point on the button's plane; the camera's orthographic projection gives the same x and y at depth
    // 0.
    const engine::Vector3 world = transform().TransformPoint({localPoint.x, localPoint.y, 0.0f});
    return polygon->OverlapPoint({world.x, world.y});
}

void RegisterUIPolygonButtonPrefabTypes() {
    engine::ComponentRegistry::Register<UIPolygonButton>(
        "UIPolygonButton", [](UIPolygonButton& b, const engine::PropertyReader& p) {
            b.SetRaycastTarget(p.Bool("raycastTarget", b.RaycastTarget()));
        });
}

}  // namespace QV
