// Prefab registration of the pointer-callback component.
#include "framework/ui/CustomEventHandler.h"

#include "engine/prefab/ComponentRegistry.h"

namespace QV {

void RegisterCustomEventHandlerPrefabTypes() {
    engine::ComponentRegistry::Register<CustomEventHandler>("CustomEventHandler", {});
}

}  // namespace QV
