// Draw list ordering and lookups.
#include "engine/render/DrawList.h"


#include "engine/render/Material.h"

namespace engine {

bool SortKey::operator<(const SortKey& o) const {
    // Field by field with early outs: this runs inside the frame's sort. Distance is compared reversed so
    // that farther items come first.
    if (camera != o.camera) return camera < o.camera;
    if (layer != o.layer) return layer < o.layer;
    if (order != o.order) return order < o.order;
    if (group != o.group) return group < o.group;
    if (innerLayer != o.innerLayer) return innerLayer < o.innerLayer;
    if (innerOrder != o.innerOrder) return innerOrder < o.innerOrder;
    if (distance != o.distance) return distance > o.distance;
    if (creation != o.creation) return creation < o.creation;
    return sub < o.sub;
}

void DrawItem::TakeMaterial(const Material& material) {
    shader = material.Shader();
    textureOffset = material.MainTextureOffset();
    if (shader != Material::kFlowLight) {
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
    // Follows each cycle of the permutation, swapping items along it; a done place is marked by its own index.
    for (uint32_t start = 0; start < order.size(); ++start) {
        uint32_t at = start;
        while (order[at] != start) {
            const uint32_t from = order[at];
            std::swap(slots_[at], slots_[from]);
            order[at] = at;
            at = from;
        }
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
