// Draw list ordering and lookups.
#include "engine/render/DrawList.h"

#include <tuple>

#include "engine/render/Material.h"

namespace engine {

bool SortKey::operator<(const SortKey& o) const {
    // Distance is compared reversed so that farther items come first.
    return std::tie(camera, layer, order, group, innerLayer, innerOrder) <
               std::tie(o.camera, o.layer, o.order, o.group, o.innerLayer, o.innerOrder) ||
           (std::tie(camera, layer, order, group, innerLayer, innerOrder) ==
                std::tie(o.camera, o.layer, o.order, o.group, o.innerLayer, o.innerOrder) &&
            (distance > o.distance || (distance == o.distance && std::tie(creation, sub) < std::tie(o.creation, o.sub))));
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
