// A mesh renderer bound to a skeleton: its bones are transforms found by path or set by code.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace engine {

// Drawn like a mesh renderer on its own transform: the bounds are not deformed by the bones.
class SkinnedMeshRenderer final : public MeshRendererBase {
    ENGINE_COMPONENT(SkinnedMeshRenderer)
public:
    SkinnedMeshRenderer() = default;
    // A copy whose bones came from paths finds them again in its own hierarchy; set bones are kept.
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other);

    // In mesh order; an entry reads null when its transform is gone or its path found nothing.
    const std::vector<Handle<Transform>>& Bones() const;
    void SetBones(std::vector<Handle<Transform>> bones);
    void SetBones(const std::vector<Transform*>& bones);
    // Bones by path from this object, resolved on first use (a prefab's tree is complete by then). A leading
    // ".." climbs to the parent: "../Armature/Hips".
    void SetBonePaths(std::vector<std::string> paths);
    const std::vector<std::string>& BonePaths() const { return bonePaths_; }

private:
    void ResolveBonePaths() const;

    std::vector<std::string> bonePaths_;
    // Filled lazily from the paths, hence mutable behind the const getter.
    mutable std::vector<Handle<Transform>> bones_;
    mutable bool pathsPending_ = false;
};

}  // namespace engine
