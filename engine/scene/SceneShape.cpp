#include "engine/scene/SceneShape.h"

namespace engine {

namespace {
uint64_t g_sceneShapeVersion = 1;
}

uint64_t SceneShapeVersion() {
    return g_sceneShapeVersion;
}

void MarkSceneShapeChanged() {
    ++g_sceneShapeVersion;
}

}  // namespace engine
