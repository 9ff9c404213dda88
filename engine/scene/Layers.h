// Names of the 32 object layers and the masks built from them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;

    // Index of the layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    // Name of a layer; empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    // Mask with the bits of every named layer; an unknown name adds no bit and is a logged error.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Back to the built-in names (Default, TransparentFX, Ignore Raycast, Water, UI).
    static void ResetNames();
};

}  // namespace engine
