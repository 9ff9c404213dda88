// Showing and hiding scene objects only on a real change, and adding to per-key totals.
#pragma once

#include "engine/scene/GameObject.h"

namespace QV {

class QVZintraExtension {
public:
    // Calls the engine only when the object's own flag differs, so enable and disable hooks do not run again.
    static void TrySetActive(engine::GameObject* object, bool active) {
        if (object != nullptr && object->ActiveSelf() != active) object->SetActive(active);
    }
    // Adds the amount under the key, inserting it when the key is missing.
    template <class Map>
    static void AddExt(Map& map, const typename Map::key_type& key, typename Map::mapped_type amount) {
        const auto [it, inserted] = map.try_emplace(key, amount);
        if (!inserted) it->second += amount;
    }
};

}  // namespace QV
