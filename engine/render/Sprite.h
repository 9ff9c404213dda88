// A sprite: a named rectangle of a texture with a pivot and a scale, or a described shape where there is no art.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture2D;

// How a sprite without art is drawn. Image = the texture rectangle; Placeholder = nothing describes it.
enum class SpriteShape { Placeholder, Rect, Circle, RoundRect, Triangle, Image };

class Sprite {
public:
    // A rectangle of a texture; pivot is normalised (0..1 of the rect).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f, Vector4 border = {});
    // A shape of sizePixels drawn in colour, with an optional label.
    static std::shared_ptr<Sprite> CreateShape(std::string name, Vector2 sizePixels, SpriteShape shape, Color color,
                                               std::string label = {}, Vector2 pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = 100.0f, Vector4 border = {});
    // What a name no atlas describes draws as: a rectangle of PlaceholderColor(name) labelled with the name.
    static std::shared_ptr<Sprite> CreatePlaceholder(std::string name, Vector2 sizePixels = {100.0f, 100.0f},
                                                     float pixelsPerUnit = 100.0f);
    // The same colour for the same name on every run and machine.
    static Color PlaceholderColor(std::string_view name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Pixels of the texture (or of the described shape).
    Rect GetRect() const { return rect_; }
    Rect TextureRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }  // normalised
    Vector2 PivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Left, bottom, right, top borders in pixels (nine-slice).
    Vector4 Border() const { return border_; }
    // Native size in world units.
    Vector2 Size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }

    SpriteShape Shape() const { return shape_; }
    bool IsPlaceholder() const { return shape_ == SpriteShape::Placeholder; }
    Color ShapeColor() const { return color_; }
    const std::string& Label() const { return label_; }

private:
    std::string name_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
    std::shared_ptr<Texture2D> texture_;
    SpriteShape shape_ = SpriteShape::Placeholder;
    Color color_ = Color::white();
    std::string label_;
};

}  // namespace engine
