// Raw image: the texture is wrapped in a sprite over its uv rect so the back ends draw it like any image.
#include "engine/ui/RawImage.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
    texture_ = std::move(texture);
    sprite_.reset();
    SetVerticesDirty();
}

void RawImage::SetUVRect(Rect rect) {
    uvRect_ = rect;
    sprite_.reset();
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !texture_) return;
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({static_cast<float>(texture_->Width()) * uvRect_.width,
                        static_cast<float>(texture_->Height()) * uvRect_.height});
}

void RawImage::FillItem(int tag, DrawItem& item) const {
    Graphic::FillItem(tag, item);
    if (!texture_) return;
    if (!sprite_) {
        const float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
        // Sprite rects are top-left based; the uv rect is bottom-left based.
        const Rect px(uvRect_.x * w, (1.0f - uvRect_.y - uvRect_.height) * h, uvRect_.width * w,
                      uvRect_.height * h);
        sprite_ = Sprite::Create(texture_, px, {0.5f, 0.5f});
        if (sprite_) sprite_->SetName(texture_->Name());
    }
    if (!sprite_) return;
    item.sprite = sprite_->Name();
    item.shape = SpriteShape::Image;
    item.spriteRef = sprite_;
}

}  // namespace engine
