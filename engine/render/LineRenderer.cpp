// Line points are projected per camera; widths are converted to pixels at the line's first point.
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

// Stores a line's points and turns them into a draw item for each camera pass. The setters bump
// revision_, which tells World() to rebuild its cached world points and their extremes. GetBounds
// and EmitDrawItems both read that cache, and FillLineItem projects the points to pixels.
void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Log::Error("LineRenderer::SetPositionCount: negative count " + std::to_string(count) + ".");
        count = 0;
    }
    positions_.resize(static_cast<size_t>(count));
    ++revision_;
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer::SetPosition: index " + std::to_string(index) + " outside 0.." +
                   std::to_string(PositionCount() - 1) + ".");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
    ++revision_;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Out of range gives a zero vector without a log line, unlike SetPosition.
    if (index < 0 || index >= PositionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    positions_ = std::move(positions);
    ++revision_;
}

const LineRenderer::WorldPoints& LineRenderer::World() const {
    const Transform& t = transform();
    WorldPoints& w = world_;
    // The cache holds only while transform, its version, the points and the space flag all match;
    // code that changes positions_ must bump revision_ or stale points are drawn.
    if (w.transform == t.InstanceId() && w.version == t.Version() && w.revision == revision_ &&
        w.worldSpace == useWorldSpace_) {
        return w;
    }
    w.transform = t.InstanceId();
    w.version = t.Version();
    w.revision = revision_;
    w.worldSpace = useWorldSpace_;
    w.points.clear();
    for (const Vector3& p : positions_) w.points.push_back(useWorldSpace_ ? p : t.TransformPoint(p));
    if (w.points.empty()) {
        // With no points the extremes collapse to the transform's position, which GetBounds uses
        // as its centre.
        w.lo = w.hi = t.Position();
    } else {
        w.lo = w.hi = w.points.front();
        for (const Vector3& p : w.points) {
            w.lo = Vector3::Min(w.lo, p);
            w.hi = Vector3::Max(w.hi, p);
        }
    }
    return w;
}

Bounds LineRenderer::GetBounds() const {
    const WorldPoints& w = World();
    Bounds b;
    if (w.points.empty()) {
        b.center = w.lo;
        return b;
    }
    // Half the wider end on x and y: widths 0.2 and 0.6 pad by 0.3.
    const float pad = Mathf::Max(startWidth_, endWidth_) * 0.5f;
    b.SetMinMax(w.lo - Vector3{pad, pad, 0.0f}, w.hi + Vector3{pad, pad, 0.0f});
    return b;
}

void LineRenderer::EmitDrawItems(const Camera& camera, int cameraRank, int pass, DrawItems& out) const {
    // One point makes no line, and this also guarantees FillLineItem the non-empty list its
    // front() calls need.
    if (positions_.size() < 2) return;
    FillLineItem(AddItem(out, DrawKind::Line, camera, cameraRank, pass), camera, World().points, startWidth_,
                 endWidth_, startColor_, endColor_);
}

float WorldWidthToPixels(const Camera& camera, Vector3 worldPoint, float width) {
    // Steps along the camera's up axis, so the offset lies across the view: ends at (100, 200) and
    // (100, 212) give 12 pixels.
    const Vector3 a = camera.WorldToScreenPoint(worldPoint);
    const Vector3 b = camera.WorldToScreenPoint(worldPoint + camera.transform().Up() * width);
    return (Vector2(b) - Vector2(a)).Magnitude();
}

void FillLineItem(DrawItem& item, const Camera& camera, const std::vector<Vector3>& points, float startWidth,
                  float endWidth, Color startColor, Color endColor) {
    item.points.clear();
    Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    for (const Vector3& p : points) {
        const Vector2 s(camera.WorldToScreenPoint(p));
        item.points.push_back(s);
        lo = Vector2::Min(lo, s);
        hi = Vector2::Max(hi, s);
    }
    // Box corners in order around the projected points, line width not included.
    item.quad = {lo, Vector2{hi.x, lo.y}, hi, Vector2{lo.x, hi.y}};
    item.startWidth = WorldWidthToPixels(camera, points.front(), startWidth);
    item.endWidth = WorldWidthToPixels(camera, points.front(), endWidth);
    item.color = startColor;
    item.endColor = endColor;
}

}  // namespace engine
