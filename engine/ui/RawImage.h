// A texture drawn in a rect, with the part of it shown given as a uv rect.
#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage final : public Graphic {
    ENGINE_COMPONENT(RawImage)
public:
    RawImage() = default;
    RawImage(const RawImage& other) = default;

    const std::shared_ptr<Texture2D>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture);
    Rect UVRect() const { return uvRect_; }
    void SetUVRect(Rect rect);
    void SetNativeSize();

    void FillItem(int tag, DrawItem& item) const override;
    bool RetainsMesh() const override { return true; }

private:
    std::shared_ptr<Texture2D> texture_;
    mutable std::shared_ptr<Sprite> sprite_;  // the texture wrapped for the draw list
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
