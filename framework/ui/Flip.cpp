// Positions only: colours, uvs and depth stay, so a flipped text still reads left to right per glyph.
#include "framework/ui/Flip.h"

#include "engine/prefab/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace QV {

// Reflects each vertex about the rect's centre, working in a scratch copy that is then written
// back to the mesh. An inactive component, or an object without a RectTransform, leaves the mesh
// unchanged.
void Flip::ModifyMesh(engine::VertexHelper& mesh) {
    if (!IsActiveAndEnabled()) return;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform());
    if (!rect) return;
    const engine::Vector2 c = rect->ComputeRect().center();
    vertexCache.assign(mesh.vertices.begin(), mesh.vertices.end());
    for (engine::UIVertex& v : vertexCache) {
        switch (m_FlipType) {
            case EFlipType::Horizontal:
                // With the centre at x = 50, a vertex at 20 moves to 2 * 50 - 20 = 80.
                v.position.x = 2.0f * c.x - v.position.x;
                break;
            case EFlipType::Vertical:
                v.position.y = 2.0f * c.y - v.position.y;
                break;
            // Mirroring both axes equals a half turn, so the triangles keep their winding.
            case EFlipType::HorizontalAndVertical:
                v.position.x = 2.0f * c.x - v.position.x;
                v.position.y = 2.0f * c.y - v.position.y;
                break;
            default:
                break;
        }
    }
    mesh.vertices.assign(vertexCache.begin(), vertexCache.end());
    vertexCache.clear();
}

void RegisterFlipPrefabTypes() {
    engine::ComponentRegistry::Register<Flip>("Flip", [](Flip& f, const engine::PropertyReader& p) {
        // The names follow the order of EFlipType's values, which the cast relies on.
        f.SetFlipType(static_cast<Flip::EFlipType>(p.Choice(
            "flipType", {"horizontal", "vertical", "horizontalAndVertical"}, static_cast<int>(f.FlipType()))));
    });
}

}  // namespace QV
