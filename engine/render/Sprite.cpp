// Sprite factories and the stable placeholder colour (FNV-1a of the name picks a hue).
#include "engine/render/Sprite.h"

#include <cstdint>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Builds sprites from a texture rectangle, a described shape or just a name, and derives the
// placeholder colour from that name. The factories pass the scale through one guard, which turns
// zero, negative or NaN into 100 so that Size() can divide by it.
float SafePpu(float ppu) { return ppu > 0.0f ? ppu : 100.0f; }

// Takes h in 0..1, split into six sectors. For h 0.25, s 0.45, v 0.85: hp is 1.5, sector 1, c
// 0.3825, x half of that and m 0.4675, giving about (0.66, 0.85, 0.47).
Color FromHsv(float h, float s, float v) {
    const float c = v * s;
    const float hp = h * 6.0f;
    const float m = v - c;
    const int sector = static_cast<int>(hp) % 6;
    const float f = hp - Mathf::Floor(hp);
    const float x = c * ((sector % 2 == 0) ? f : 1.0f - f);
    float r = 0, g = 0, b = 0;
    switch (sector) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    return {r + m, g + m, b + m, 1.0f};
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       Vector4 border) {
    auto s = std::make_shared<Sprite>();
    // Read before the texture pointer is moved away below.
    if (texture) s->name_ = texture->Name();
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = SafePpu(pixelsPerUnit);
    s->border_ = border;
    s->texture_ = std::move(texture);
    s->shape_ = s->texture_ ? SpriteShape::Image : SpriteShape::Placeholder;
    if (!s->texture_) s->color_ = PlaceholderColor(s->name_);
    return s;
}

std::shared_ptr<Sprite> Sprite::CreateShape(std::string name, Vector2 sizePixels, SpriteShape shape, Color color,
                                            std::string label, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
    auto s = std::make_shared<Sprite>();
    s->name_ = std::move(name);
    s->rect_ = Rect(0.0f, 0.0f, sizePixels.x, sizePixels.y);
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = SafePpu(pixelsPerUnit);
    s->border_ = border;
    // Image needs a texture and this sprite has none, so it becomes a plain rectangle.
    s->shape_ = shape == SpriteShape::Image ? SpriteShape::Rect : shape;
    s->color_ = color;
    s->label_ = std::move(label);
    return s;
}

std::shared_ptr<Sprite> Sprite::CreatePlaceholder(std::string name, Vector2 sizePixels, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    // Colour and label must be taken before the name is moved from.
    s->color_ = PlaceholderColor(name);
    s->label_ = name;
    s->name_ = std::move(name);
    s->rect_ = Rect(0.0f, 0.0f, sizePixels.x, sizePixels.y);
    s->pixelsPerUnit_ = SafePpu(pixelsPerUnit);
    s->shape_ = SpriteShape::Placeholder;
    return s;
}

Color Sprite::PlaceholderColor(std::string_view name) {
    uint32_t hash = 2166136261u;
    // Bytes are read as unsigned so that non-ASCII names hash alike whether or not plain char is
    // signed.
    for (unsigned char ch : name) {
        hash ^= ch;
        hash *= 16777619u;
    }
    // Hue from the hash; saturation and value kept in a band that stays readable under a dark label.
    const float hue = static_cast<float>(hash % 360u) / 360.0f;
    // Two bits of the hash choose 0.45, 0.55, 0.65 or 0.75.
    const float sat = 0.45f + static_cast<float>((hash >> 9) % 4u) * 0.1f;
    return FromHsv(hue, sat, 0.85f);
}

}  // namespace engine
