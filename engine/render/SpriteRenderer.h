// Draws a sprite on its object's transform: tint, flips, and simple / nine-sliced / tiled draw modes.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer final : public Renderer {
    ENGINE_COMPONENT(SpriteRenderer)
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other) = default;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    // Keeps the draw size across the change unless nativeSize asks for the new sprite's own size
    // (a renderer that never had a size takes the sprite's).
    void SetSprite(std::shared_ptr<Sprite> sprite, bool nativeSize = false);
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // World-unit size used by the sliced and tiled modes (simple mode draws the sprite's native size).
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);
    // What is actually drawn, in local units.
    Vector2 DrawSize() const;
    // Sliced art: the shares of the drawn size its borders keep at their own size (left, bottom, right, top).
    Vector4 SliceShares() const;

    Bounds GetBounds() const override;
    void EmitDrawItems(const Camera& camera, int cameraRank, int pass, DrawItems& out) const override;

private:
    void LocalCorners(Vector3 out[4]) const;
    // The corners in the world at uv (0,0), (1,0), (1,1), (0,1): mapped again only when the transform's pose
    // or the local corners changed, so the visibility test and the draw share one mapping.
    const Vector3* WorldCorners() const;

    struct CornerCache {
        int64_t transform = 0;  // instance id: a copy on another object maps its own
        uint64_t version = 0;
        Vector3 local[4];
        Vector3 world[4];
    };
    mutable CornerCache corners_;

    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    bool hasSize_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
