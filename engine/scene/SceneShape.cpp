#include "engine/scene/SceneShape.h"

namespace engine {

namespace {
uint64_t g_sceneShapeVersion = 1;
uint64_t g_layerAssignmentVersion = 1;
}

uint64_t SceneShapeVersion() {
    return g_sceneShapeVersion;
}

void MarkSceneShapeChanged() {
    ++g_sceneShapeVersion;
}

uint64_t LayerAssignmentVersion() {
    return g_layerAssignmentVersion;
}

void MarkLayerAssignmentChanged() {
    ++g_layerAssignmentVersion;
}

}  // namespace engine
