// Conversions between screen pixels and rect transforms, seen through a camera (null = overlay pixels).
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;

namespace RectTransformUtility {

// The screen point on the rect's plane, in the rect's local space; false when the view ray misses the plane.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
// The screen point on the rect's plane, in world space.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint);
// The screen point on a transform's local xy plane, in world space, without bringing canvases up to date
// (for loops that already did).
bool ScreenPointToPlane(const Transform& plane, Vector2 screenPoint, const Camera* camera,
                        Vector3& worldPoint);
// Inside the rect (edges included).
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
// Screen pixels of a world point (the point itself with no camera).
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);

}  // namespace RectTransformUtility

}  // namespace engine
