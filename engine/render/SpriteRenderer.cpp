// Sprite quads: corners are listed by uv so that flips only reorder them.
#include "engine/render/SpriteRenderer.h"

#include <cstring>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

// Turns a sprite, its size mode and flips into a screen quad for each camera. Emitting a draw item
// takes the world corners, which come from a cache refreshed when the local corners or the
// transform change; bounds use the same corners. The first sprite set supplies the size unless one
// was given; later ones keep it unless native size is asked for.
void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite, bool nativeSize) {
    sprite_ = std::move(sprite);
    if (sprite_ && (nativeSize || !hasSize_)) {
        size_ = sprite_->Size();
        hasSize_ = true;
    }
}

void SpriteRenderer::SetSize(Vector2 size) {
    size_ = size;
    hasSize_ = true;
}

Vector2 SpriteRenderer::DrawSize() const {
    // Simple mode ignores the stored size, which takes effect in the other modes.
    if (drawMode_ == SpriteDrawMode::Simple) return sprite_ ? sprite_->Size() : Vector2{};
    return size_;
}

void SpriteRenderer::LocalCorners(Vector3 out[4]) const {
    const Vector2 size = DrawSize();
    const Vector2 pivot = sprite_ ? sprite_->Pivot() : Vector2{0.5f, 0.5f};
    // With pivot 0.25 and width 4, x runs from -1 to 3; flipped, the same corners lie at 1 and -3.
    const float x0 = -pivot.x * size.x, x1 = x0 + size.x;
    const float y0 = -pivot.y * size.y, y1 = y0 + size.y;
    // uv (0,0), (1,0), (1,1), (0,1); a flip mirrors about the pivot.
    const float u0 = flipX_ ? -x0 : x0, u1 = flipX_ ? -x1 : x1;
    const float v0 = flipY_ ? -y0 : y0, v1 = flipY_ ? -y1 : y1;
    out[0] = {u0, v0, 0.0f};
    out[1] = {u1, v0, 0.0f};
    out[2] = {u1, v1, 0.0f};
    out[3] = {u0, v1, 0.0f};
}

// Returns the left, bottom, right and top borders as fractions of the drawn size: 20 pixels at 100
// per unit is 0.2 units, or 0.25 of a width of 0.8. All are zero when there is nothing to slice.
Vector4 SpriteRenderer::SliceShares() const {
    if (!sprite_ || sprite_->Shape() != SpriteShape::Image || !sprite_->Texture()) return {};
    const Vector2 size(Mathf::Abs(size_.x), Mathf::Abs(size_.y));
    const float k = sprite_->PixelsPerUnit() > 0.0f ? 1.0f / sprite_->PixelsPerUnit() : 0.0f;
    const Vector4 b = sprite_->Border();
    float l = b.x * k, bo = b.y * k, r = b.z * k, t = b.w * k;
    if (size.x <= 0.0f || size.y <= 0.0f || l + bo + r + t <= 0.0f) return {};
    // Borders wider than the drawn size shrink together.
    if (l + r > size.x) {
        // Borders of 0.6 and 0.2 on a width of 0.4 are halved to 0.3 and 0.1, so the shares become
        // 0.75 and 0.25 and never sum above one, rounding aside.
        const float f = size.x / (l + r);
        l *= f;
        r *= f;
    }
    if (bo + t > size.y) {
        const float f = size.y / (bo + t);
        bo *= f;
        t *= f;
    }
    return {l / size.x, bo / size.y, r / size.x, t / size.y};
}

const Vector3* SpriteRenderer::WorldCorners() const {
    Vector3 local[4];
    LocalCorners(local);
    const Transform& t = transform();
    // Bitwise: the cached corners must be exactly what mapping these would give.
    if (corners_.transform != t.InstanceId() || corners_.version != t.Version() ||
        std::memcmp(corners_.local, local, sizeof local) != 0) {
        // The world pose once; each corner as TransformPoint maps it.
        const Vector3 position = t.Position();
        const Quaternion rotation = t.Rotation();
        const Vector3 scale = t.LossyScale();
        for (int i = 0; i < 4; ++i) {
            corners_.local[i] = local[i];
            corners_.world[i] = position + rotation * Vector3::Scale(scale, local[i]);
        }
        corners_.transform = t.InstanceId();
        corners_.version = t.Version();
    }
    // Points into the cache, so a later call may overwrite the values.
    return corners_.world;
}

Bounds SpriteRenderer::GetBounds() const {
    const Vector3* corners = WorldCorners();
    // Starting from a real corner keeps the origin out of the box.
    Vector3 lo = corners[0], hi = lo;
    for (int i = 1; i < 4; ++i) {
        lo = Vector3::Min(lo, corners[i]);
        hi = Vector3::Max(hi, corners[i]);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

void SpriteRenderer::EmitDrawItems(const Camera& camera, int cameraRank, int pass, DrawItems& out) const {
    if (!sprite_) return;
    DrawItem& item = AddItem(out, DrawKind::Sprite, camera, cameraRank, pass);
    const Vector3* corners = WorldCorners();
    for (int i = 0; i < 4; ++i) item.quad[static_cast<size_t>(i)] = Vector2(camera.WorldToScreenPoint(corners[i]));
    // Described shapes have their own colour, which the renderer's colour tints; an image takes
    // the renderer's colour alone.
    const bool described = sprite_->Shape() != SpriteShape::Image;
    item.color = described ? color_ * sprite_->ShapeColor() : color_;
    item.sprite = sprite_->Name();
    item.label = sprite_->Label();
    item.shape = sprite_->Shape();
    item.drawMode = drawMode_;
    if (drawMode_ == SpriteDrawMode::Tiled) {
        const Vector2 native = sprite_->Size();
        // At least one tile per axis: size 3 over native 2 gives 1.5, size 1 gives 1. A zero
        // native side also gives 1 instead of dividing.
        item.tiles = {native.x > 0 ? Mathf::Max(1.0f, size_.x / native.x) : 1.0f,
                      native.y > 0 ? Mathf::Max(1.0f, size_.y / native.y) : 1.0f};
    }
    if (drawMode_ == SpriteDrawMode::Sliced) item.sliceShares = SliceShares();
    item.spriteRef = sprite_;
}

}  // namespace engine
