// Loaders that turn the resource module's asset kinds into the engine's asset types.
#pragma once

#include "appfw/resource/ResourceComponent.h"

namespace appfw {

// Registers typed loaders on the component, once per component (later calls change nothing):
//   Prefab      → engine::Prefab (shared through one PrefabLibrary per root folder; treat it as const),
//   SpriteAtlas → engine::SpriteAtlas (the application's SpriteAtlasLibrary when its root is the folder),
//   Texture     → engine::Texture2D (PNG or JPEG; SpriteOrTexture loads fall back to it),
//   Material    → engine::Material (".mat" JSON: shader, floats, colours, textures beside the file),
//   AudioClip   → engine::AudioClip (AudioClipLibrary with the current application's AudioSystem).
// A file changed since it was loaded is read again on the next load after UnloadAsset.
void RegisterEngineAssetLoaders(ResourceComponent& resource);

}  // namespace appfw
