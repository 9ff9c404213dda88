// A jagged lightning line between two transforms, drawn anew every frame by midpoint displacement.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/widgets/WidgetRef.h"

namespace QV {

class UVChainLightning final : public engine::Behaviour {
    ENGINE_COMPONENT(UVChainLightning)
public:
    // Splits stop this many halvings deep whatever `detail` says (a zero detail would never stop).
    static constexpr int kMaxDepth = 12;

    UVChainLightning() = default;
    // A copy finds its own line renderer and its own ends by path.
    UVChainLightning(const UVChainLightning& other);

    float detail = 1.0f;         // the smallest displacement still split
    float displacement = 15.0f;  // sideways jitter of the first split
    float yOffset = 0.0f;        // both ends are raised this much along the world up axis

    engine::Transform* start() const { return start_.Get(gameObject()); }
    engine::Transform* target() const { return target_.Get(gameObject()); }
    void SetStart(engine::Transform* t) { start_.Set(gameObject(), t); }
    void SetTarget(engine::Transform* t) { target_.Set(gameObject(), t); }
    void SetStartPath(std::string path) { start_.SetPath(std::move(path)); }
    void SetTargetPath(std::string path) { target_.SetPath(std::move(path)); }

    const std::vector<engine::Vector3>& LinePositions() const { return _linePosList; }

    void Awake() override;
    // Paused with the time scale at 0: the line keeps its last shape.
    void Update() override;

private:
    void CollectLinePos(engine::Vector3 from, engine::Vector3 to, float jitter, int depth);

    engine::WidgetRef<engine::Transform> start_, target_;
    engine::Handle<engine::LineRenderer> _lineRender;
    std::vector<engine::Vector3> _linePosList;
};

// Registers "UVChainLightning" ({"detail", "displacement", "yOffset", "start": path, "target": path}); safe
// to call more than once.
void RegisterUVChainLightningPrefabTypes();

}  // namespace QV
