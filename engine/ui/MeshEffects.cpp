// Shadow copies go first in the mesh so the original draws over them.
#include "engine/ui/MeshEffects.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Rewrites a UI mesh's vertex list in place, either adding tinted copies or mirroring positions.
// Shadow and Outline note the original count, append copies through AppendCopy, then rotate the
// list so that the copies come first. An empty mesh stays empty.
void Shadow::AppendCopy(VertexHelper& mesh, size_t count, Vector2 offset) const {
    for (size_t i = 0; i < count; ++i) {
        UIVertex v = mesh.vertices[i];
        v.position.x += offset.x;
        v.position.y += offset.y;
        // Alphas multiply, so a faded graphic fades its copies too: effect alpha 0.5 over vertex
        // alpha 0.5 gives 0.25.
        v.color = Color(color_.r, color_.g, color_.b, color_.a * v.color.a);
        mesh.vertices.push_back(v);
    }
}

void Shadow::ModifyMesh(VertexHelper& mesh) {
    const size_t n = mesh.vertices.size();
    if (n == 0) return;
    mesh.vertices.reserve(n * 2);
    AppendCopy(mesh, n, distance_);
    // With n = 4, entries 4 to 7 move to the front and both halves keep their inner order.
    std::rotate(mesh.vertices.begin(), mesh.vertices.begin() + static_cast<std::ptrdiff_t>(n),
                mesh.vertices.end());
}

void Outline::ModifyMesh(VertexHelper& mesh) {
    const size_t n = mesh.vertices.size();
    if (n == 0) return;
    const Vector2 d = EffectDistance();
    mesh.vertices.reserve(n * 5);
    for (const Vector2 offset :
         {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)}) {
        // The count stays n, so each pass copies the originals and not the copies already
        // appended.
        AppendCopy(mesh, n, offset);
    }
    std::rotate(mesh.vertices.begin(), mesh.vertices.begin() + static_cast<std::ptrdiff_t>(n),
                mesh.vertices.end());
}

void MeshFlip::ModifyMesh(VertexHelper& mesh) {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform());
    if (!rect) return;
    const Vector2 centre = rect->ComputeRect().center();
    for (UIVertex& v : mesh.vertices) {
        // Reflection about the centre: with centre 10, x = 4 becomes 16.
        if (horizontal_) v.position.x = 2.0f * centre.x - v.position.x;
        if (vertical_) v.position.y = 2.0f * centre.y - v.position.y;
    }
}

}  // namespace engine
