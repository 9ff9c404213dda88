// Builds a prefab's template tree from its JSON text, checking every key against the registries.
#pragma once

#include <functional>
#include <memory>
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
    // Resolves "layer": "Name" (returns -1 when unknown); null restores the built-in names
    // (Default 0, TransparentFX 1, Ignore Raycast 2, Water 4, UI 5).
    static void SetLayerLookup(std::function<int(std::string_view)> lookup);
};

}  // namespace engine
