// Vector geometry; thresholds follow the engine's zero-vector test (squared length below 1e-10).
#include "framework/core/VectorUtils.h"

#include <cmath>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace QV {
namespace {

// Answers geometry questions from its arguments alone and keeps no state of its own. Most
// overloads lead to one worker: the three-point segment forms subtract A and call the AP form, and
// the boolean interception form runs the full solver and drops the later meeting. A screen point
// becomes a UI point by way of a camera ray, a hit on the rectangle's plane and, for the local
// form, the parent's inverse transform. The overlap tests compare strictly, so shapes that only
// touch do not overlap.
constexpr float kZeroSqr = 9.9999994e-11f;

// Gives the zero vector for a length of 0.00001 or less instead of dividing by it. LineOnPlane and
// IsInView rely on that: a zero vector makes their dot product 0, which they treat as parallel and
// as not in view.
engine::Vector3 Normalised(engine::Vector3 v) {
    const float length = v.Magnitude();
    return length > 0.00001f ? v / length : engine::Vector3{};
}

}  // namespace

engine::Vector3 VectorUtils::PointToSegmentAP(engine::Vector3 ap, engine::Vector3 ab) {
    engine::Vector3 offset;
    PointToSegmentAP(ap, ab, offset);
    return offset;
}

int VectorUtils::PointToSegmentAP(engine::Vector3 ap, engine::Vector3 ab, engine::Vector3& offset) {
    const float lengthSqr = ab.SqrMagnitude();
    // A and B practically coincide, so A is the nearest point; leaving here also keeps the
    // division by lengthSqr below away from zero.
    if (lengthSqr < kZeroSqr) {
        offset = -ap;
        return 0;
    }
    float t = engine::Vector3::Dot(ap, ab);
    // The sign alone tells that P lies before A, so the division can wait until after this test.
    if (t < 0.0f) {
        offset = -ap;
        return -1;
    }
    t /= lengthSqr;
    if (t > 1.0f) {
        offset = ab - ap;
        return 1;
    }
    // With AP = (3, 4, 0) and AB = (10, 0, 0), t is 30 / 100 = 0.3, the nearest point is (3, 0, 0)
    // from A and the offset is (0, -4, 0).
    offset = ab * t - ap;
    return 0;
}

engine::Vector3 VectorUtils::PointToSegment(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b) {
    return PointToSegmentAP(p - a, b - a);
}

int VectorUtils::PointToSegment(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b, engine::Vector3& offset) {
    return PointToSegmentAP(p - a, b - a, offset);
}

bool VectorUtils::CircleAndRectOverlap(engine::Vector2 rectSize, engine::Vector2 circleCenter, float radius) {
    // The rectangle is symmetric about the origin, so absolute values fold the centre into one
    // quadrant and a single side and corner are left to test.
    float a = std::fabs(circleCenter.x);
    float b = std::fabs(circleCenter.y);
    float hx = rectSize.x / 2.0f;
    float hy = rectSize.y / 2.0f;
    // Compared as products so a centre on an axis (b = 0) or a flat rectangle needs no division.
    if (a * hy > hx * b) {
        // Swapping the axes makes the side across b the one the centre direction leaves through.
        // Size (4, 2) with centre (3, 0) gives 3 * 1 > 2 * 0, so a = 0, b = 3, hx = 1, hy = 2, and
        // radius 1.5 overlaps because 3 < 3.5.
        std::swap(a, b);
        std::swap(hx, hy);
    }
    // The centre lies over the side, so only the distance along b counts; a centre inside the
    // rectangle passes here too.
    if (hx > a) return b < hy + radius;
    // Past the end of the side the corner (hx, hy) is the nearest point, so its squared distance
    // is held against the squared radius.
    return (hy - b) * (hy - b) + (hx - a) * (hx - a) < radius * radius;
}

bool VectorUtils::RectOverlap(engine::Vector2 rect1Size, engine::Vector2 rectVector, engine::Vector2 rect2Size) {
    return std::fabs(rectVector.x) < (rect1Size.x + rect2Size.x) / 2.0f &&
           std::fabs(rectVector.y) < (rect1Size.y + rect2Size.y) / 2.0f;
}

// Solves |rel - v * t| = interceptorSpeed * t for the time t, which squares to e * t² - 2 * d * t
// + rr = 0. Both points are cleared first, so one that is not found reads as zero; the return
// value tells how many are valid.
int VectorUtils::PredictionIntercept(engine::Vector3 target, engine::Vector3 interceptor, engine::Vector3 targetSpeed,
                                     float interceptorSpeed, engine::Vector3& closePoint, engine::Vector3& farPoint) {
    closePoint = {};
    farPoint = {};
    if (interceptorSpeed <= 0.0f) return 0;
    // A target at rest is met where it stands, whatever the distance.
    if (targetSpeed.SqrMagnitude() < kZeroSqr) {
        closePoint = target;
        return 1;
    }
    const engine::Vector3 v = targetSpeed;
    const engine::Vector3 rel = interceptor - target;
    const float c = v.SqrMagnitude();
    const float d = engine::Vector3::Dot(rel, v);
    const float e = c - interceptorSpeed * interceptorSpeed;
    const float rr = rel.SqrMagnitude();
    // At equal speeds the t² term vanishes and the quadratic formula would divide by zero, so the
    // linear rest, t = rr / (2 * d), is solved instead.
    if (e == 0.0f) {
        if (d == 0.0f) return 0;
        const float t = rr / (2.0f * d);
        if (t <= 0.0f) return 0;
        closePoint = target + v * t;
        return 1;
    }
    const float disc = 4.0f * d * d - 4.0f * e * rr;
    // No real root means that the slower interceptor can never reach the target's line in time.
    if (disc < 0.0f) return 0;
    const float root = std::sqrt(disc);
    float t1 = (2.0f * d - root) / (2.0f * e);
    float t2 = (2.0f * d + root) / (2.0f * e);
    // A negative e, for a faster interceptor, reverses the order of the roots. Target at 0 moving
    // at (1, 0, 0), interceptor at (6, 0, 0) with speed 2: e = -3, root = 24, the roots are 2 and
    // -6, and after the swap t2 = 2 gives the meeting at (2, 0, 0).
    if (t1 > t2) std::swap(t1, t2);
    if (t1 >= 0.0f) {
        closePoint = target + v * t1;
        farPoint = target + v * t2;
        return t1 == t2 ? 1 : 2;
    }
    // The earlier root lies in the past, so the later one is the single meeting and goes into
    // closePoint.
    if (t2 >= 0.0f) {
        closePoint = target + v * t2;
        return 1;
    }
    return 0;
}

bool VectorUtils::PredictionIntercept(engine::Vector3 target, engine::Vector3 interceptor, engine::Vector3 targetSpeed,
                                      float interceptorSpeed, engine::Vector3& interceptPoint) {
    engine::Vector3 farPoint;
    return PredictionIntercept(target, interceptor, targetSpeed, interceptorSpeed, interceptPoint, farPoint) > 0;
}

bool VectorUtils::TangencyPoint(float radius, engine::Vector2 p, engine::Vector2& left, engine::Vector2& right) {
    left = {};
    right = {};
    const float a = p.SqrMagnitude();
    // Written as a negated comparison so that a NaN in p is turned away as well.
    if (!(a > radius * radius)) return false;
    // c is the midpoint of the chord between the two touching points, and h is half that chord.
    // Radius 3 and p = (5, 0) give c = (1.8, 0), h = sqrt(1.8 * 3.2) = 2.4, left = (1.8, -2.4) and
    // right = (1.8, 2.4).
    const engine::Vector2 c = p * (radius * radius / a);
    const float h = std::sqrt(engine::Vector2::Dot(c, p - c));
    const float length = std::sqrt(a);
    const engine::Vector2 n = length > 0.00001f ? p / length : engine::Vector2{};
    const engine::Vector2 side{n.y, -n.x};
    left = c + side * h;
    right = c - side * h;
    return true;
}

engine::Vector2 VectorUtils::TangencyPoint(float radius, engine::Vector2 p, bool leftPoint) {
    engine::Vector2 left, right;
    // The result is ignored because both points are already zero when there is no tangent.
    TangencyPoint(radius, p, left, right);
    return leftPoint ? left : right;
}

// Counter-clockwise from the x axis: 0 gives (1, 0) and 90 gives about (0, 1).
engine::Vector2 VectorUtils::AngleToVector(float degrees) {
    const float a = degrees * 0.017453292f;
    return {std::cos(a), std::sin(a)};
}

engine::Vector3 VectorUtils::LineOnPlane(engine::Vector3 linePoint, engine::Vector3 lineDirection, engine::Vector3 planeNormal) {
    return LineOnPlane(linePoint, lineDirection, engine::Vector3{}, planeNormal);
}

engine::Vector3 VectorUtils::LineOnPlane(engine::Vector3 linePoint, engine::Vector3 lineDirection, engine::Vector3 planePoint,
                                         engine::Vector3 planeNormal) {
    const engine::Vector3 n = Normalised(planeNormal);
    const float along = engine::Vector3::Dot(lineDirection, n);
    if (std::fabs(along) < 1e-7f) return linePoint;
    // The length of lineDirection cancels out, and the hit may lie behind linePoint. From (0, 5,
    // 0) along (0, -2, 0) to the plane y = 0 the factor is 5 / -2, which lands on the origin.
    return linePoint - lineDirection * (engine::Vector3::Dot(linePoint - planePoint, n) / along);
}

engine::Vector2 VectorUtils::WorldPointToScreenPoint(const engine::Camera& camera, engine::Vector3 point) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(point);
    return {screen.x, screen.y};
}

engine::Vector3 VectorUtils::ScreenPointToWorldPoint(const engine::Camera& camera, engine::Vector2 screenPoint, float planeZ) {
    return camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, planeZ});
}

engine::Vector2 VectorUtils::UIPointToScreenPoint(const engine::Camera& uiCamera, engine::Vector3 worldPoint) {
    return WorldPointToScreenPoint(uiCamera, worldPoint);
}

engine::Vector3 VectorUtils::ScreenPointToUIPoint(const engine::Camera& uiCamera, const UICorners& rect,
                                                  engine::Vector2 screenPoint) {
    const engine::Ray ray = uiCamera.ScreenPointToRay(screenPoint);
    const engine::Vector3 normal = engine::Vector3::Cross(rect[1] - rect[0], rect[3] - rect[0]);
    const engine::Vector3 n = Normalised(normal);
    const float along = engine::Vector3::Dot(ray.direction, n);
    // Tested here as well because LineOnPlane would answer a parallel ray with the ray's origin;
    // this way the caller gets the middle of the rectangle. A hit is not clamped to the
    // rectangle's edges.
    if (std::fabs(along) < 1e-7f) return (rect[0] + rect[2]) * 0.5f;
    return LineOnPlane(ray.origin, ray.direction, rect[0], n);
}

engine::Vector3 VectorUtils::ScreenPointToUILocalPoint(const engine::Camera& uiCamera, const UICorners& parentRect,
                                                       const engine::Transform& parent, engine::Vector2 screenPoint) {
    return parent.InverseTransformPoint(ScreenPointToUIPoint(uiCamera, parentRect, screenPoint));
}

bool VectorUtils::IsRectTransformOverlap(const UICorners& rect1, const UICorners& rect2) {
    const float x1 = rect1[0].x, y1 = rect1[0].y;
    const float w1 = std::fabs(rect1[2].x - rect1[0].x), h1 = std::fabs(rect1[2].y - rect1[0].y);
    const float x2 = rect2[0].x, y2 = rect2[0].y;
    const float w2 = std::fabs(rect2[2].x - rect2[0].x), h2 = std::fabs(rect2[2].y - rect2[0].y);
    // Only x and y count. Spans 0 to 2 and 2 to 4 fail on 2 < 2.
    return x1 < x2 + w2 && x2 < x1 + w1 && y1 < y2 + h2 && y2 < y1 + h1;
}

bool TXCameraUtils::IsInView(engine::Vector3 worldPoint, const engine::Camera& camera) {
    const engine::Vector3 viewport = camera.WorldToViewportPoint(worldPoint);
    if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) return false;
    const engine::Transform& t = camera.transform();
    const engine::Vector3 toPoint = Normalised(worldPoint - t.Position());
    // The viewport test alone is not enough, since a point behind a perspective camera can also
    // project into the 0 to 1 range.
    return engine::Vector3::Dot(toPoint, t.Forward()) > 0.0f;
}

bool TXCameraUtils::IsInView(engine::Vector3 worldPoint) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera != nullptr && IsInView(worldPoint, *camera);
}

}  // namespace QV
