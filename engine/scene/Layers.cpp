// The process-wide layer name table.
#include "engine/scene/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::array<std::string, Layers::kCount> DefaultNames() {
    std::array<std::string, Layers::kCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = DefaultNames();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[layer];
}

void Layers::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) {
        Log::Error("Layers::SetLayerName: layer must be in 0..31.");
        return;
    }
    Names()[layer] = std::move(name);
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) {
            mask |= 1u << layer;
        } else {
            // A misspelt or unregistered name would make masked queries silently hit nothing.
            Log::Error("Layers::GetMask: unknown layer name '" + std::string(name) + "'.");
        }
    }
    return mask;
}

void Layers::ResetNames() { Names() = DefaultNames(); }

}  // namespace engine
