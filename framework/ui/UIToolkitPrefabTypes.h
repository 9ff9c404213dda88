// One call that makes every form toolkit component placeable in prefab files.
#pragma once

namespace QV {

// Registers the engine UI prefab types, then every toolkit component's prefab name; safe to call more than
// once.
void RegisterUIToolkitPrefabTypes();

}  // namespace QV
