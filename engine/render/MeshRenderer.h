// Renderers of a shared mesh: the plain mesh renderer and the base the skinned one shares with it.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws its mesh as one labelled quad over the mesh bounds on the object's transform (there is no 3D art):
// the label is the first material's main texture name, or the mesh name when that has no texture.
class MeshRendererBase : public Renderer {
public:
    MeshRendererBase() = default;
    MeshRendererBase(const MeshRendererBase& other) = default;

    // Shared between copies, like the materials it is drawn with; null draws nothing.
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    Bounds GetBounds() const override;
    void EmitDrawItems(const Camera& camera, int cameraRank, int pass,
                       DrawItems& out) const override;

private:
    std::shared_ptr<Mesh> mesh_;
};

class MeshRenderer final : public MeshRendererBase {
    ENGINE_COMPONENT(MeshRenderer)
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;
};

}  // namespace engine
