// Curved flights, grid rounding and constraint clean-up.
#include "game/core/pieces/ZintraExtension.h"

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/scene/ParentConstraint.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace QV::Main {

// Stateless helpers for curved movement, rounding and constraints. BezierMovePoints samples a
// quadratic curve at three points, and DoBezierMove passes them to a Catmull-Rom path tween that
// starts at the transform's current position.
void ZintraExtension::BezierMovePoints(engine::Vector3 from, engine::Vector3 end, float offset,
                                       engine::Vector3 out[3]) {
    const engine::Vector3 mid = (from + end) * 0.5f;
    engine::Vector3 normal(-mid.y, mid.x, 0.0f);
    const float length = normal.Magnitude();
    // A midpoint with x and y near 0 has no usable normal; the control point then stays on the
    // midpoint and the path is straight.
    normal = length > 1e-5f ? normal * (1.0f / length) : engine::Vector3::zero();
    const engine::Vector3 control = mid + normal * offset;
    const float ts[3] = {1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        const float t = ts[i];
        const float u = 1.0f - t;
        // From (0, 0) over control (3, 6) to (6, 0), t = 1/3 gives about (2, 2.67); t = 1 gives
        // the end point itself.
        out[i] = from * (u * u) + control * (2.0f * t * u) + end * (t * t);
    }
}

engine::Tween ZintraExtension::DoBezierMove(engine::Transform* transform, engine::Vector3 end, float offset,
                                            float duration) {
    if (transform == nullptr) return {};
    engine::Vector3 pts[3];
    BezierMovePoints(transform->Position(), end, offset, pts);
    return engine::Tweens::DoPath(transform, std::vector<engine::Vector3>(pts, pts + 3), duration,
                                  engine::PathType::CatmullRom, engine::PathMode::Full3D, 10);
}

engine::Vector2 ZintraExtension::RoundToInt(engine::Vector2 v) {
    return {static_cast<float>(engine::Mathf::RoundToInt(v.x)),
            static_cast<float>(engine::Mathf::RoundToInt(v.y))};
}

engine::Vector2 ZintraExtension::RoundToInt(engine::Vector3 v) {
    return RoundToInt(engine::Vector2(v.x, v.y));
}

void ZintraExtension::RemoveAllSource(engine::ParentConstraint& constraint) {
    // Goes backwards so that a removal does not shift the indices still to come. Casting before
    // the subtraction makes an empty constraint start at -1, which skips the loop.
    for (int i = static_cast<int>(constraint.SourceCount()) - 1; i >= 0; --i) constraint.RemoveSource(i);
}

}  // namespace QV::Main
