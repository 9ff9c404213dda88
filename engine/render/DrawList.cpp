// Draw list ordering and lookups.
#include "engine/render/DrawList.h"


#include "engine/render/Material.h"

namespace engine {

void DrawItem::TakeMaterial(const Material& material) {
    shader = material.Shader();
    const Material::ItemProperties& props = material.ItemProps();
    textureOffset = props.mainTextureOffset;
    if (!props.flowLight) {
        flowLight.reset();
        return;
    }
    FlowLightBand band;
    band.color = material.GetColor("_FlowlightColor");
    band.power = material.GetFloat("_Power");
    band.largeWidth = material.GetFloat("_LargeWidth");
    band.littleWidth = material.GetFloat("_LittleWidth");
    band.skew = material.GetFloat("_SkewRadio");
    band.length = material.GetFloat("_Lengthlitandlar");
    band.moveTime = material.GetFloat("_MoveTime");
    band.moveSpeed = material.GetFloat("_MoveSpeed");
    flowLight = band;
}

void DrawItem::Reset() {
    kind = DrawKind::Sprite;
    key = SortKey{};
    pass = 0;
    quad = {};
    color = Color::white();
    sprite.clear();
    label.clear();
    text.clear();
    font.clear();
    shape = SpriteShape::Placeholder;
    drawMode = SpriteDrawMode::Simple;
    tiles = {1.0f, 1.0f};
    sliceShares = Vector4{};
    spriteRef.reset();
    shader.clear();
    textureOffset = Vector2{};
    flowLight.reset();
    outlineColor = Color::clear();
    outlineShare = 0.0f;
    points.clear();
    startWidth = endWidth = 0.0f;
    endColor = Color::white();
    source.reset();
    clipped = false;
    clipMin = clipMax = Vector2{};
}

DrawItem& DrawItems::Add() {
    if (size_ == slots_.size()) {
        slots_.emplace_back();
    } else {
        slots_[size_].Reset();
    }
    return slots_[size_++];
}

void DrawItems::Append(const DrawItem* first, const DrawItem* last) {
    for (; first != last; ++first) {
        if (size_ == slots_.size()) {
            slots_.push_back(*first);
            ++size_;
        } else {
            slots_[size_++] = *first;
        }
    }
}

void DrawItems::Permute(std::vector<uint32_t>& order) {
    // Follows each cycle of the permutation: its first item waits aside while every place takes the item
    // it wants, one move each; a done place is marked by its own index.
    for (uint32_t start = 0; start < order.size(); ++start) {
        if (order[start] == start) continue;
        aside_ = std::move(slots_[start]);
        uint32_t at = start;
        while (order[at] != start) {
            const uint32_t from = order[at];
            slots_[at] = std::move(slots_[from]);
            order[at] = at;
            at = from;
        }
        slots_[at] = std::move(aside_);
        order[at] = at;
    }
}

void DrawList::Clear() {
    passes.clear();
    items.clear();
}

const DrawItem* DrawList::FindBySource(std::string_view path) const {
    const int i = IndexOfSource(path);
    return i < 0 ? nullptr : &items[static_cast<size_t>(i)];
}

const DrawItem* DrawList::FindBySprite(std::string_view sprite) const {
    for (const DrawItem& item : items) {
        if (item.sprite == sprite) return &item;
    }
    return nullptr;
}

int DrawList::IndexOfSource(std::string_view path) const {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].Source() == path) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
