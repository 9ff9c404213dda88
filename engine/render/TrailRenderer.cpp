// Trail points age with scaled time, so a paused game freezes its trails.
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Transform.h"

namespace engine {

// Records where the object has been and draws those points as one tapering line. Simulate ages,
// expires and lays points, GetBounds encloses them, and EmitDrawItems turns them into a line from
// the object back to the oldest point. Points are appended in time order, which drawing relies on.
// This copy takes the settings but leaves points_ and scratch_ empty.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other),
      emitting_(other.emitting_),
      time_(other.time_),
      minVertexDistance_(other.minVertexDistance_),
      startWidth_(other.startWidth_),
      endWidth_(other.endWidth_),
      startColor_(other.startColor_),
      endColor_(other.endColor_) {}

void TrailRenderer::Simulate(float deltaTime) {
    for (Point& p : points_) p.age += deltaTime;
    std::erase_if(points_, [this](const Point& p) { return p.age > time_; });
    if (!emitting_) return;
    const Vector3 here = transform().Position();
    // Distance is measured from the last laid point, not the last frame, so slow movement adds up:
    // at a spacing of 0.1, steps of 0.04 lay a point on the third (0.12).
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance_) {
        points_.push_back({here, 0.0f});
    }
}

void TrailRenderer::OnDisable() {
    // Otherwise, enabling the object elsewhere would draw a streak from its old place.
    points_.clear();
    Renderer::OnDisable();
}

Bounds TrailRenderer::GetBounds() const {
    const Vector3 here = transform().Position();
    // Starts from the object itself because the drawn line does, even when no point lies there.
    Vector3 lo = here, hi = here;
    for (const Point& p : points_) {
        lo = Vector3::Min(lo, p.position);
        hi = Vector3::Max(hi, p.position);
    }
    // Half the larger width reaches past the centre line: widths 0.2 and 0 pad by 0.1.
    const float pad = Mathf::Max(startWidth_, endWidth_) * 0.5f;
    Bounds b;
    b.SetMinMax(lo - Vector3{pad, pad, 0.0f}, hi + Vector3{pad, pad, 0.0f});
    return b;
}

void TrailRenderer::EmitDrawItems(const Camera& camera, int cameraRank, int pass, DrawItems& out) const {
    if (points_.empty()) return;
    // Newest first so that the start colour and width sit at the object.
    std::vector<Vector3>& line = scratch_;
    line.clear();
    line.push_back(transform().Position());
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        // A point just laid at the object equals the line's head; skipping it avoids a zero-length
        // segment.
        if (!(it->position == line.back())) line.push_back(it->position);
    }
    if (line.size() < 2) return;
    FillLineItem(AddItem(out, DrawKind::Line, camera, cameraRank, pass), camera, line, startWidth_, endWidth_,
                 startColor_, endColor_);
}

}  // namespace engine
