// Lightning line: end points, recursive midpoint displacement with the shared random source, line upload.
#include "framework/ui/UVChainLightning.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace QV {

// Rebuilds a jagged line between two transforms on each running frame and hands it to the object's
// LineRenderer. Awake looks the renderer up once; Update empties the shared point list, lets
// CollectLinePos fill it by recursive splitting, then adds the end point. The copy constructor
// leaves out the renderer handle and the point list, so a copy draws nothing until its own Awake
// has run.
UVChainLightning::UVChainLightning(const UVChainLightning& other)
    : engine::Behaviour(other),
      detail(other.detail),
      displacement(other.displacement),
      yOffset(other.yOffset),
      start_(other.start_),
      target_(other.target_) {}

void UVChainLightning::Awake() {
    _lineRender = gameObject().GetComponent<engine::LineRenderer>();
    if (!_lineRender)
        engine::Log::Error("UVChainLightning '" + gameObject().Name() + "': no LineRenderer on the object.");
}

void UVChainLightning::Update() {
    if (engine::Time::TimeScale() == 0.0f) return;
    engine::LineRenderer* line = _lineRender.Get();
    if (!line) return;
    const engine::Vector3 up = engine::Vector3::up() * yOffset;
    const engine::Transform* from = start();
    const engine::Transform* to = target();
    // A missing transform puts its end at the world origin, without the yOffset raise.
    const engine::Vector3 startPos = from ? from->Position() + up : engine::Vector3{};
    const engine::Vector3 endPos = to ? to->Position() + up : engine::Vector3{};
    _linePosList.clear();
    CollectLinePos(startPos, endPos, displacement, 0);
    // Each leaf of the recursion stores just its starting point, so that shared midpoints appear
    // once; the far end has to be added here.
    _linePosList.push_back(endPos);
    line->SetPositions(_linePosList);
}

void UVChainLightning::CollectLinePos(engine::Vector3 from, engine::Vector3 to, float jitter, int depth) {
    // With jitter 15 and detail 1 the values run 15, 7.5, 3.75, 1.875, 0.9375, so splitting stops
    // at depth 4 with 16 pieces, or 17 points with the end.
    if (jitter < detail || depth >= kMaxDepth) {
        _linePosList.push_back(from);
        return;
    }
    engine::Vector3 mid = (from + to) * 0.5f;
    mid.x += jitter * (engine::Random::Cosmetic().Value() - 0.5f);
    mid.y += jitter * (engine::Random::Cosmetic().Value() - 0.5f);
    // Every point but the last therefore keeps the start's z, even when the two ends differ in
    // depth.
    mid.z = from.z;
    CollectLinePos(from, mid, jitter * 0.5f, depth + 1);
    CollectLinePos(mid, to, jitter * 0.5f, depth + 1);
}

void RegisterUVChainLightningPrefabTypes() {
    engine::ComponentRegistry::Register<UVChainLightning>(
        "UVChainLightning", [](UVChainLightning& l, const engine::PropertyReader& p) {
            l.detail = p.Float("detail", l.detail);
            l.displacement = p.Float("displacement", l.displacement);
            l.yOffset = p.Float("yOffset", l.yOffset);
            if (p.Has("start")) l.SetStartPath(p.String("start"));
            if (p.Has("target")) l.SetTargetPath(p.String("target"));
        });
}

}  // namespace QV
