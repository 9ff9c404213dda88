// Prefab readers of the mesh renderers, and the material description other readers share.
#pragma once

#include <memory>

#include "engine/prefab/PropertyReader.h"
#include "engine/render/Material.h"

namespace engine {

// "MeshRenderer" and "SkinnedMeshRenderer" with "mesh" (a name for a mesh without geometry, or
// {"name", "vertices": [[x, y, z]...], "uv": [[u, v]...], "triangles": [i...]}), "materials" (a list of
// material descriptions), "bones" (skinned: paths from the renderer's object, ".." climbs to the parent) and
// the renderer keys "sortingOrder", "sortingLayer", "enabled". Calling it again changes nothing.
void RegisterMeshPrefabTypes();

// {"name", "shader", "mainTexture": a texture name, "color"}. There is no art: a texture is known by name
// only.
std::shared_ptr<Material> ReadMaterialDescription(const PropertyReader& p);

}  // namespace engine
