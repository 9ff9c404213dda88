// Marks the object a guide lets touches reach; it has no behaviour of its own.
#pragma once

#include "engine/scene/Component.h"

namespace QV {

class GraphicRaycastGuide final : public engine::Behaviour {
    ENGINE_COMPONENT(GraphicRaycastGuide)
public:
    GraphicRaycastGuide() = default;
    GraphicRaycastGuide(const GraphicRaycastGuide& other) = default;
};

// Registers the prefab name "GraphicRaycastGuide" (no properties); safe to call more than once.
void RegisterGraphicRaycastGuidePrefabTypes();

}  // namespace QV
