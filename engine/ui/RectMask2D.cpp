// Rect mask: the hit test is the rect test; drawing is cut to the rect's screen bounding box.
#include "engine/ui/RectMask2D.h"

#include "engine/math/Mathf.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// Tests points against the mask's rect and gives the screen box that encloses it. The hit test
// works in the rect's local space, so it stays exact for a rotated rect, while the box is
// axis-aligned and may be larger. Both read ComputeRect without syncing the root canvas, so
// callers must have done that first.
bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform());
    if (!rect) return true;
    Vector3 world;
    if (!RectTransformUtility::ScreenPointToPlane(*rect, screenPoint, eventCamera, world)) return false;
    const Vector3 local = rect->InverseTransformPoint(world);
    const Rect r = rect->ComputeRect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RectMask2D::ScreenBounds(const Camera* camera, Vector2& min, Vector2& max) const {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform());
    // Without a rect transform the bounds stay infinite and cut nothing, matching the hit test,
    // which then accepts every point.
    min = {-Mathf::Infinity, -Mathf::Infinity};
    max = {Mathf::Infinity, Mathf::Infinity};
    if (!rect) return;
    const Rect r = rect->ComputeRect();
    const Vector3 corners[4] = {
        {r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMin(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMin(), r.yMax(), 0}};
    min = {Mathf::Infinity, Mathf::Infinity};
    max = {-Mathf::Infinity, -Mathf::Infinity};
    // Rotation can make any corner the extreme one: a 2 by 2 square turned 45 degrees needs a box
    // about 2.83 wide.
    for (const Vector3& c : corners) {
        const Vector2 s = RectTransformUtility::WorldToScreenPoint(camera, rect->TransformPoint(c));
        min = Vector2::Min(min, s);
        max = Vector2::Max(max, s);
    }
}

void RectMask2D::OnEnable() {
    CanvasSystem::MarkStructureChanged();
}
void RectMask2D::OnDisable() {
    CanvasSystem::MarkStructureChanged();
}

}  // namespace engine
