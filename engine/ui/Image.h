// A sprite drawn in a rect: simple, sliced, tiled or filled, with aspect keeping and an alpha hit test.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
    ENGINE_COMPONENT(Image)
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Image() = default;
    Image(const Image& other) = default;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) {
        sprite_ = std::move(sprite);
        SetVerticesDirty();
    }
    Type GetType() const { return type_; }
    void SetType(Type type) {
        type_ = type;
        SetVerticesDirty();
    }
    // Filled images draw this share of the rect (clamped to 0..1).
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) {
        fillMethod_ = method;
        SetVerticesDirty();
    }
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) {
        fillOrigin_ = origin;
        SetVerticesDirty();
    }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) {
        fillClockwise_ = value;
        SetVerticesDirty();
    }
    // Simple and filled images fit the sprite's aspect inside the rect.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) {
        preserveAspect_ = value;
        SetVerticesDirty();
    }
    // Hits need at least this alpha in the sprite's pixel under the point (0 = the whole rect takes hits).
    float AlphaHitTestMinimumThreshold() const { return alphaThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { alphaThreshold_ = threshold; }

    // Sets the rect's size to the sprite's pixel size (canvas units at 100 pixels per unit).
    void SetNativeSize();
    // The rect part drawn (filled, aspect-kept) in local space.
    Rect DrawnRect() const;

    bool IsRaycastLocationValid(Vector2 localPoint) const override;
    void PopulateMesh(VertexHelper& mesh) const override;
    void FillItem(int tag, DrawItem& item) const override;
    // Kept between frames unless a subclass draws more than the image does.
    bool RetainsMesh() const override;

private:
    // Sliced art: nine quads, each drawing its own part of the texture.
    bool SlicesTexture() const;
    const std::shared_ptr<Sprite>& SliceSprite(int cell) const;

    std::shared_ptr<Sprite> sprite_;
    mutable std::shared_ptr<Sprite> slicedFrom_;  // the sprite the slice cache was cut from
    mutable std::shared_ptr<Sprite> slices_[9];
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float alphaThreshold_ = 0.0f;
};

}  // namespace engine
