// Screen to rect conversions: the view ray through the pixel meets the rect's plane.
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::RectTransformUtility {

// Turns screen points into points on a rect's plane by chaining: the containment test uses the
// local conversion, which uses the world one, which syncs the root canvas and then intersects the
// plane. ScreenPointToPlane skips that sync. Output points are written only on success.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint) {
    rect.SyncRootCanvas();
    return ScreenPointToPlane(rect, screenPoint, camera, worldPoint);
}

bool ScreenPointToPlane(const Transform& rect, Vector2 screenPoint, const Camera* camera,
                        Vector3& worldPoint) {
    // With no camera, world xy equals screen pixels and the ray runs along +z.
    Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    Vector3 direction(0.0f, 0.0f, 1.0f);
    if (camera) {
        const Ray ray = camera->ScreenPointToRay(screenPoint);
        origin = ray.origin;
        direction = ray.direction;
    }
    const Vector3 normal = rect.Rotation() * Vector3(0.0f, 0.0f, 1.0f);
    const float denom = Vector3::Dot(direction, normal);
    // The ray is almost parallel to the plane, so dividing would give a huge or infinite distance.
    if (Mathf::Abs(denom) < 1e-7f) return false;
    // An unrotated plane at z = 5 with the overlay ray gives 5 / 1, so t = 5.
    const float t = Vector3::Dot(rect.Position() - origin, normal) / denom;
    // Planes behind a camera are refused, but an overlay rect at negative z can still be hit.
    if (camera && t < 0.0f) return false;
    worldPoint = origin + direction * t;
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // The conversion above already synced the canvas, so the unsynced read is current here.
    const Rect r = rect.ComputeRect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

}  // namespace engine::RectTransformUtility
