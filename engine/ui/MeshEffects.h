// Stock mesh effects: a drop shadow, an outline (four shadows) and a mirror flip.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Draws a copy of the mesh offset by the distance in the effect colour, under the original.
class Shadow : public BaseMeshEffect {
    ENGINE_COMPONENT(Shadow)
public:
    Shadow() = default;
    Shadow(const Shadow& other) = default;
    Color EffectColor() const { return color_; }
    void SetEffectColor(Color color) {
        color_ = color;
        ++version_;
    }
    Vector2 EffectDistance() const { return distance_; }
    void SetEffectDistance(Vector2 distance) {
        distance_ = distance;
        ++version_;
    }
    void ModifyMesh(VertexHelper& mesh) override;
    bool MeshStamp(uint64_t& stamp) const override {
        stamp = version_;
        return true;
    }

protected:
    void AppendCopy(VertexHelper& mesh, size_t count, Vector2 offset) const;

private:
    Color color_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 distance_{1.0f, -1.0f};
    uint64_t version_ = 0;
};

// Four shadow copies at the diagonal offsets.
class Outline final : public Shadow {
    ENGINE_COMPONENT(Outline)
public:
    Outline() = default;
    Outline(const Outline& other) = default;
    void ModifyMesh(VertexHelper& mesh) override;
};

// Mirrors the mesh about the rect's centre horizontally and/or vertically.
class MeshFlip final : public BaseMeshEffect {
    ENGINE_COMPONENT(MeshFlip)
public:
    MeshFlip() = default;
    MeshFlip(const MeshFlip& other) = default;
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    void ModifyMesh(VertexHelper& mesh) override;
    bool MeshStamp(uint64_t& stamp) const override {
        stamp = (horizontal_ ? 1u : 0u) | (vertical_ ? 2u : 0u);
        return true;
    }

private:
    bool horizontal_ = true;
    bool vertical_ = false;
};

}  // namespace engine
