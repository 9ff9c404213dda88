// Prefab registration of the guide marker.
#include "framework/ui/GraphicRaycastGuide.h"

#include "engine/prefab/ComponentRegistry.h"

namespace QV {

void RegisterGraphicRaycastGuidePrefabTypes() {
    engine::ComponentRegistry::Register<GraphicRaycastGuide>("GraphicRaycastGuide", {});
}

}  // namespace QV
