// A process-wide count of changes to the scene's shape: a component added or removed (or marked for
// removal), an object's parent changed, a transform replaced. Caches of what a walk up or across the
// hierarchy finds keep it and look again when it moves.
#pragma once

#include <cstdint>

namespace engine {

uint64_t SceneShapeVersion();
void MarkSceneShapeChanged();

// A process-wide count of objects moved to another layer (systems that filter by layer look again).
uint64_t LayerAssignmentVersion();
void MarkLayerAssignmentChanged();

}  // namespace engine
