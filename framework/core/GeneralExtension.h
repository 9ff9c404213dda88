// List, map, number and date-text operations that spare screens and games their null and bounds checks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/QVDateTime.h"

namespace QV::Main {

class GeneralExtension {
public:
    // Appends item when it is not null (for pointers) and not in the list yet.
    template <class T>
    static void AddNoDuplication(std::vector<T>& list, const T& item) {
        if constexpr (std::is_pointer_v<T>) {
            if (item == nullptr) return;
        }
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void AddNoDuplication(std::vector<T>& list, std::span<const T> items) {
        for (const T& item : items) AddNoDuplication(list, item);
    }
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }
    // Rows outer, columns inner.
    template <class T>
    static std::vector<T> ToList(const std::vector<std::vector<T>>& grid) {
        std::vector<T> all;
        for (const auto& row : grid) all.insert(all.end(), row.begin(), row.end());
        return all;
    }
    template <class Map, class K, class V>
    static void TryAdd(Map& map, const K& key, const V& value, bool isOverride) {
        const auto it = map.find(key);
        if (it == map.end()) {
            map.emplace(key, value);
        } else if (isOverride) {
            it->second = value;
        }
    }
    // Removes the first occurrence.
    template <class T>
    static bool TryRemove(std::vector<T>& list, const T& item) {
        const auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }
    template <class K, class V, class C, class A>
    static bool TryRemove(std::map<K, V, C, A>& map, const K& key) {
        return map.erase(key) > 0;
    }
    template <class T>
    static bool TryRemoveAt(std::vector<T>& list, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return false;
        list.erase(list.begin() + index);
        return true;
    }
    static bool EqualsOfDateStr(std::string_view str, std::string_view equalsStr) { return str == equalsStr; }
    // The part before index followed by insertStr (the rest is dropped); nothing when index is not inside.
    static std::optional<std::string> ReplaceAt(std::string_view str, int index, std::string_view insertStr);
    // Whole seconds as "HH:mm:ss", hours not capped at 24; negative times read as 0.
    static std::string ToTimeStr(int time);
    // The entry nearest to temp (the later of two at the same distance); temp itself, with a warning, for
    // fewer than two entries.
    static float GetCloser(float temp, std::span<const float> nums);
    // Rounds away from zero to a whole number: 2.3 -> 3, 2.0 -> 2, -0.4 -> -1.
    static int ToIntLarger(float temp);

    // The date text stored at key in the key-value store, empty when absent.
    template <class Store>
    static std::string GetDateTimeStr(const Store& store, std::string_view key) {
        const auto* entry = store.GetDictionary(key);
        return entry == nullptr ? std::string() : entry->Value();
    }
    // Stores the short date text of time ("yyyy-MM-dd", the invariant form the launch reads back).
    template <class Store>
    static void SetValue(Store& store, std::string_view key, QVDateTime time) {
        store.SetValue(key, ShortDateText(time));
    }
    static std::string ShortDateText(QVDateTime time);
};

}  // namespace QV::Main
