// Builds a prefab's template tree from its JSON text, checking every key against the registries.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefab/Prefab.h"
#include "engine/prefab/PrefabErrors.h"

namespace engine {

class PrefabLoader {
public:
    // Any problem fails the load (null): bad JSON, duplicate or unknown keys, unknown component types or
    // properties, wrongly typed values, unknown logic classes or layer names. Every problem is logged and,
    // when errors is given, appended to it. fileLabel names the file in messages.
    static std::unique_ptr<Prefab> Load(std::string_view jsonText, std::string_view fileLabel,
                                        PrefabErrors* errors = nullptr);
    // Reuse: a node with "prefab": "UI/Widgets/SkinButton.prefab" places that prefab (an asset path under the
    // asset root); a node with "style": "SkinButton" starts from that style preset. The node's own keys then
    // override: objects (a transform) merge key by key, other values replace, "components" merge into the
    // first unmerged component of the same type (or are added), "children" merge into the child of the same
    // name (or are added). Order: placed prefab,
    // then style, then the node. A cycle, a missing prefab or an unknown style fails the load.
    //
    // Where placed prefabs are read from; null restores reading files under Paths::AssetRoot().
    static void SetPrefabSource(std::function<std::optional<std::string>(std::string_view assetPath)> source);
    // Adds the presets of {"Name": {node keys...}, ...}; a preset given again replaces the older one. False
    // (logged, nothing added) for text that is not such an object.
    static bool AddStyles(std::string_view jsonText, std::string_view fileLabel);
    static bool HasStyle(std::string_view name);
    static void ClearStyles();

    // Resolves "layer": "Name" (returns -1 when unknown); null restores the built-in names
    // (Default 0, TransparentFX 1, Ignore Raycast 2, Water 4, UI 5).
    static void SetLayerLookup(std::function<int(std::string_view)> lookup);
};

}  // namespace engine
