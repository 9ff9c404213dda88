// Reads of a loose map by key with the caller's default, typed list and map copies, and map helpers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/ObjectConvert.h"

namespace QV {

// Every getter gives its default when the map is null, the key is absent or its value is null.
class DictionaryConvert {
public:
    using Map = ObjectMapPtr;

    static QVObject objectValue(const Map& map, const std::string& key, QVObject defaultValue = {});
    static int intValue(const Map& map, const std::string& key, int defaultValue = 0);
    static std::int64_t longValue(const Map& map, const std::string& key, std::int64_t defaultValue = 0);
    static float floatValue(const Map& map, const std::string& key, float defaultValue = 0.0f);
    static double doubleValue(const Map& map, const std::string& key, double defaultValue = 0.0);
    static bool boolValue(const Map& map, const std::string& key, bool defaultValue = false);
    static std::string stringValue(const Map& map, const std::string& key, const std::string& defaultValue = {});
    static engine::Vector2 vector2Value(const Map& map, const std::string& key, engine::Vector2 defaultValue = {});
    static engine::Vector3 vector3Value(const Map& map, const std::string& key, engine::Vector3 defaultValue = {});
    static engine::Vector4 vector4Value(const Map& map, const std::string& key, engine::Vector4 defaultValue = {});
    static engine::Rect rectValue(const Map& map, const std::string& key, engine::Rect defaultValue = {});
    // From a stored list: (item 0, item 1) as floats, a missing item reading 0.
    static engine::Vector2 vector2ListValue(const Map& map, const std::string& key, engine::Vector2 defaultValue = {});
    // The stored map (list); null when the stored value is of another kind.
    static ObjectMapPtr dictionaryValue(const Map& map, const std::string& key, ObjectMapPtr defaultValue = nullptr);
    static ObjectListPtr listValue(const Map& map, const std::string& key, ObjectListPtr defaultValue = nullptr);

    // New lists of the stored list's items converted (null items read 0 or empty); empty without a list.
    static std::vector<int> intListValue(const Map& map, const std::string& key);
    static std::vector<float> floatListValue(const Map& map, const std::string& key);
    static std::vector<double> doubleListValue(const Map& map, const std::string& key);
    static std::vector<std::optional<std::string>> stringListValue(const Map& map, const std::string& key);
    static std::vector<std::vector<int>> intListListValue(const Map& map, const std::string& key);
    static std::vector<std::vector<float>> floatListListValue(const Map& map, const std::string& key);
    static std::vector<std::vector<double>> doubleListListValue(const Map& map, const std::string& key);
    static std::vector<std::vector<std::optional<std::string>>> stringListListValue(const Map& map, const std::string& key);
    // The stored map with its keys read as integers (keys that do not read are logged and skipped).
    static std::map<int, int> intDictValue(const Map& map, const std::string& key);
    static std::map<int, float> intFloatDictValue(const Map& map, const std::string& key);

    static bool tryGetBoolValue(const Map& map, const std::string& key);
    static bool isEmpty(const Map& map) { return !map || map->empty(); }
    // Sets every entry of entries into map; nothing when either is null or both are the same map.
    static void addEntriesFromDictionary(const Map& map, const Map& entries);
    // Removes every key of filter from map and returns map.
    static Map filterBy(const Map& map, const Map& filter);

    template <class M, class K>
    static bool containsKey(const M* map, const K& key) {
        return map != nullptr && map->find(key) != map->end();
    }
    template <class M, class K>
    static bool containsKey(const std::shared_ptr<M>& map, const K& key) {
        return containsKey(map.get(), key);
    }
    template <class M>
    static M copy(const M& map) {
        return map;
    }
    static Map copy(const Map& map) { return map ? std::make_shared<ObjectMap>(*map) : nullptr; }
    template <class M>
    static std::vector<typename M::key_type> getKeys(const M& map) {
        std::vector<typename M::key_type> keys;
        for (const auto& entry : map) keys.push_back(entry.first);
        return keys;
    }
    template <class M>
    static std::vector<typename M::mapped_type> getValues(const M& map) {
        std::vector<typename M::mapped_type> values;
        for (const auto& entry : map) values.push_back(entry.second);
        return values;
    }
};

}  // namespace QV
