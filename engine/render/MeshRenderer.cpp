// Mesh renderers: world bounds from the eight corners of the mesh box, drawn as the box's x/y face.
#include "engine/render/MeshRenderer.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"

namespace engine {

// Draws a mesh as a single flat quad. GetBounds carries the mesh's local box through the
// transform, and EmitDrawItems projects an x/y slice of the resulting world box through the
// camera. That box follows the world axes, so a rotated object gets a wider rectangle, not a
// turned one.
Bounds MeshRendererBase::GetBounds() const {
    const Transform& t = transform();
    const Bounds local = mesh_ ? mesh_->GetBounds() : Bounds();
    const Vector3 lo = local.min(), hi = local.max();
    // Corner 0 seeds both ends, which is why the loop starts at 1.
    Vector3 worldLo = t.TransformPoint(lo), worldHi = worldLo;
    for (int i = 1; i < 8; ++i) {
        // Each bit of i picks low or high on one axis: i = 5 gives hi.x, lo.y, hi.z. Under
        // rotation any corner can be the outermost, so two would not do.
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        const Vector3 p = t.TransformPoint(corner);
        worldLo = Vector3::Min(worldLo, p);
        worldHi = Vector3::Max(worldHi, p);
    }
    Bounds b;
    b.SetMinMax(worldLo, worldHi);
    return b;
}

void MeshRendererBase::EmitDrawItems(const Camera& camera, int cameraRank, int pass,
                                     DrawItems& out) const {
    // Must come before AddItem, or a renderer without a mesh would leave an item in the list.
    if (!mesh_) return;
    DrawItem& item = AddItem(out, DrawKind::Sprite, camera, cameraRank, pass);
    const Bounds b = GetBounds();
    const Vector3 lo = b.min(), hi = b.max();
    const float z = b.center.z;
    const std::array<Vector3, 4> corners{Vector3{lo.x, lo.y, z}, Vector3{hi.x, lo.y, z},
                                         Vector3{hi.x, hi.y, z}, Vector3{lo.x, hi.y, z}};
    for (size_t i = 0; i < 4; ++i) item.quad[i] = Vector2(camera.WorldToScreenPoint(corners[i]));
    const Material& material = EffectiveMaterial();
    const std::shared_ptr<Texture2D> texture = material.MainTexture();
    item.color = material.GetColor();
    item.sprite = mesh_->Name();
    item.label = texture ? texture->Name() : mesh_->Name();
    item.shape = SpriteShape::Placeholder;
}

}  // namespace engine
