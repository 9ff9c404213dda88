// Mirrors a graphic's mesh about the centre of its rect: horizontally, vertically or both.
#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace QV {

class Flip final : public engine::BaseMeshEffect {
    ENGINE_COMPONENT(Flip)
public:
    enum class EFlipType { Horizontal = 0, Vertical = 1, HorizontalAndVertical = 2 };

    Flip() = default;
    Flip(const Flip& other) : engine::BaseMeshEffect(other), m_FlipType(other.m_FlipType) {}

    EFlipType FlipType() const { return m_FlipType; }
    void SetFlipType(EFlipType type) { m_FlipType = type; }  // meshes are rebuilt every frame
    void ModifyMesh(engine::VertexHelper& mesh) override;
    bool MeshStamp(uint64_t& stamp) const override {
        stamp = static_cast<uint64_t>(m_FlipType);
        return true;
    }

    EFlipType m_FlipType = EFlipType::Horizontal;

private:
    std::vector<engine::UIVertex> vertexCache;  // reused between passes
};

// Registers the prefab name "Flip" ({"flipType": "horizontal" | "vertical" | "horizontalAndVertical"}).
void RegisterFlipPrefabTypes();

}  // namespace QV
