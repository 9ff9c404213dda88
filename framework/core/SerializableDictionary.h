// A dictionary authored as two lists (keys, values) and rebuilt from them after deserialisation.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "framework/core/QVDebug.h"

namespace QV {

template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue, std::less<>> {
public:
    // The lists stay as authored before serialisation.
    void OnBeforeSerialize() {}
    // Pairs up to the shorter list; a repeated key is logged and its later value skipped.
    void OnAfterDeserialize() {
        this->clear();
        const std::size_t count = std::min(_keys.size(), _values.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (!this->emplace(_keys[i], _values[i]).second) {
                QVDebug::Error("SerializableDictionary: a key is repeated; its later value is skipped.");
            }
        }
    }

    std::vector<TKey> _keys;
    std::vector<TValue> _values;
};

}  // namespace QV
