// Point-to-segment offsets, overlap tests, interception and tangent points, and camera/UI point conversions.
#pragma once

#include <array>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace QV {

// A UI rectangle by its four world corners: bottom-left, top-left, top-right, bottom-right.
using UICorners = std::array<engine::Vector3, 4>;

class VectorUtils {
public:
    // From P to the nearest point of segment AB, given AP = P - A and AB = B - A (named apart from the
    // three-point forms, which the same arguments would make ambiguous).
    static engine::Vector3 PointToSegmentAP(engine::Vector3 ap, engine::Vector3 ab);
    // The same in offset; -1 when the nearest point is A with P before A, 1 when it is B with P beyond B, else 0.
    static int PointToSegmentAP(engine::Vector3 ap, engine::Vector3 ab, engine::Vector3& offset);
    static engine::Vector3 PointToSegment(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b);
    static int PointToSegment(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b, engine::Vector3& offset);

    // A circle against a rectangle of that size centred on the origin.
    static bool CircleAndRectOverlap(engine::Vector2 rectSize, engine::Vector2 circleCenter, float radius);
    // Two axis-aligned rectangles whose centres lie rectVector apart.
    static bool RectOverlap(engine::Vector2 rect1Size, engine::Vector2 rectVector, engine::Vector2 rect2Size);
    static engine::Vector3 IgnoreY(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }
    static void IgnoreYNonAlloc(engine::Vector3& v) { v.y = 0.0f; }

    // Meeting points (0, 1 or 2) of an interceptor at constant speed and a target at constant velocity.
    static int PredictionIntercept(engine::Vector3 target, engine::Vector3 interceptor, engine::Vector3 targetSpeed,
                                   float interceptorSpeed, engine::Vector3& closePoint, engine::Vector3& farPoint);
    static bool PredictionIntercept(engine::Vector3 target, engine::Vector3 interceptor, engine::Vector3 targetSpeed,
                                    float interceptorSpeed, engine::Vector3& interceptPoint);
    // Where the tangents from p touch the circle of that radius around the origin; false (zero points) when
    // p is not outside the circle.
    static bool TangencyPoint(float radius, engine::Vector2 p, engine::Vector2& left, engine::Vector2& right);
    static engine::Vector2 TangencyPoint(float radius, engine::Vector2 p, bool leftPoint);
    static engine::Vector2 AngleToVector(float degrees);
    // Where the line through linePoint along lineDirection meets the plane through planePoint with that
    // normal; linePoint itself when the line runs parallel to the plane.
    static engine::Vector3 LineOnPlane(engine::Vector3 linePoint, engine::Vector3 lineDirection, engine::Vector3 planeNormal);
    static engine::Vector3 LineOnPlane(engine::Vector3 linePoint, engine::Vector3 lineDirection, engine::Vector3 planePoint,
                                       engine::Vector3 planeNormal);

    static engine::Vector2 WorldPointToScreenPoint(const engine::Camera& camera, engine::Vector3 point);
    // planeZ is the distance from the camera.
    static engine::Vector3 ScreenPointToWorldPoint(const engine::Camera& camera, engine::Vector2 screenPoint, float planeZ);
    static engine::Vector2 UIPointToScreenPoint(const engine::Camera& uiCamera, engine::Vector3 worldPoint);
    // The point of the rectangle's plane under the screen point (the rectangle's centre plane when the ray
    // misses it).
    static engine::Vector3 ScreenPointToUIPoint(const engine::Camera& uiCamera, const UICorners& rect,
                                                engine::Vector2 screenPoint);
    static engine::Vector3 ScreenPointToUILocalPoint(const engine::Camera& uiCamera, const UICorners& parentRect,
                                                     const engine::Transform& parent, engine::Vector2 screenPoint);
    // Rectangles from corner 0 with the extents to corner 2, overlapping strictly on all four sides.
    static bool IsRectTransformOverlap(const UICorners& rect1, const UICorners& rect2);
};

class TXCameraUtils {
public:
    // Inside the viewport and in front of the camera.
    static bool IsInView(engine::Vector3 worldPoint, const engine::Camera& camera);
    // With the main camera; false without one.
    static bool IsInView(engine::Vector3 worldPoint);
};

}  // namespace QV
