// Puts the engine's own components in the prefab registry and their animatable properties in the bindings.
#pragma once

namespace engine {

// Registers every engine component type a prefab may list, with its properties, and the renderer bindings
// clips animate ("SpriteRenderer" color.r/g/b/a, sprite, size.x/y). Calling it again changes nothing.
//
// Property keys follow the getters ("sortingOrder", "gravityScale"); enums are lower-case names
// ("drawMode": "sliced", "bodyType": "kinematic"). Asset references are relative paths under
// Paths::AssetRoot(): a sprite is "atlasPath/spriteName" (".json" added when the atlas path has no
// extension; a sprite nothing describes draws as a placeholder), clips, controllers, skeletons and sounds
// are file paths, and one that cannot be loaded is a prefab error.
void RegisterEngineTypes();

}  // namespace engine
