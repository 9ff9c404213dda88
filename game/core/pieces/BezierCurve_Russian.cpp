// Bezier sampling by repeated, unclamped linear interpolation.
#include "game/core/pieces/BezierCurve_Russian.h"

#include <algorithm>

namespace QV::Main {

namespace {
// Finds a curve point by de Casteljau's scheme: neighbouring controls are blended at t, and the
// results are blended again until one point is left. Evaluate does this on points handed in, while
// the Bezier methods read the control objects' positions through P at the time of the call.
// ResetPath runs formula over evenly spaced t values to fill BzlPoints.
engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    return engine::Vector3::LerpUnclamped(a, b, t);
}
}  // namespace

engine::Vector3 BezierCurve_Russian::Evaluate(std::span<const engine::Vector3> c, float t) {
    switch (c.size()) {
        case 2: return Lerp(c[0], c[1], t);
        case 3: return Lerp(Lerp(c[0], c[1], t), Lerp(c[1], c[2], t), t);
        case 4: {
            const engine::Vector3 a = Lerp(c[0], c[1], t);
            const engine::Vector3 b = Lerp(c[1], c[2], t);
            const engine::Vector3 d = Lerp(c[2], c[3], t);
            return Lerp(Lerp(a, b, t), Lerp(b, d, t), t);
        }
        default: return engine::Vector3::zero();
    }
}

// An index past the list or an empty handle counts as the origin, so an unset control object pulls
// the curve there instead of stopping the sampling.
engine::Vector3 BezierCurve_Russian::P(size_t i) const {
    if (i >= points.size() || !points[i]) return engine::Vector3::zero();
    return points[i]->Position();
}

engine::Vector3 BezierCurve_Russian::lineBezier(float t) const {
    return Lerp(P(0), P(1), t);
}

engine::Vector3 BezierCurve_Russian::quardaticBezier(float t) const {
    return Lerp(Lerp(P(0), P(1), t), Lerp(P(1), P(2), t), t);
}

engine::Vector3 BezierCurve_Russian::cubicBezier(float t) const {
    const engine::Vector3 a = Lerp(P(0), P(1), t);
    const engine::Vector3 b = Lerp(P(1), P(2), t);
    const engine::Vector3 c = Lerp(P(2), P(3), t);
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

engine::Vector3 BezierCurve_Russian::formula(float t) const {
    if (points.size() == 4) return cubicBezier(t);
    if (points.size() == 3) return quardaticBezier(t);
    return engine::Vector3::zero();
}

void BezierCurve_Russian::Awake() {
    // A negative accuracy counts as 0, which leaves one element; accuracy 20 gives 21 points, both
    // ends included.
    BzlPoints.assign(static_cast<size_t>(std::max(accuracy, 0) + 1), engine::Vector3::zero());
    ResetPath();
}

const std::vector<engine::Vector3>& BezierCurve_Russian::ResetPath() {
    // The array keeps its creation size; a grown accuracy fills only what fits.
    const int count = std::min(accuracy + 1, static_cast<int>(BzlPoints.size()));
    for (int i = 0; i < count; ++i) {
        // With accuracy 20, i = 5 samples t = 0.25 and i = 20 samples t = 1; accuracy 0 takes t =
        // 0 and avoids the division.
        BzlPoints[static_cast<size_t>(i)] =
            formula(accuracy > 0 ? static_cast<float>(i) / static_cast<float>(accuracy) : 0.0f);
    }
    return BzlPoints;
}

}  // namespace QV::Main
