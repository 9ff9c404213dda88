// A list wrapper whose one field is the list, for serializers that take a field, not a bare list.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <vector>

namespace QV {

// Forwards each call straight to one public std::vector, so the methods and direct use of `list`
// see the same items. Searches compare with == and stop at the first match. Methods taking an
// index do not check it, so the caller must keep it in range. Adding or removing items can
// invalidate references and iterators taken earlier.
template <class T>
class SerializableList {
public:
    SerializableList() = default;
    // Only reserves room: Count() stays 0 and operator[] has nothing to reach until items are
    // added.
    explicit SerializableList(std::size_t capacity) { list.reserve(capacity); }
    template <std::ranges::range Range>
    explicit SerializableList(const Range& items) : list(std::begin(items), std::end(items)) {}

    T& operator[](std::size_t index) { return list[index]; }
    const T& operator[](std::size_t index) const { return list[index]; }
    std::size_t Count() const { return list.size(); }
    bool IsReadOnly() const { return false; }
    void Add(T item) { list.push_back(std::move(item)); }
    void Clear() { list.clear(); }
    bool Contains(const T& item) const { return std::find(list.begin(), list.end(), item) != list.end(); }
    // Overwrites from the index on and grows the target when it is too short: 3 items copied to
    // index 2 of a 4-item array make it 5 long. Items past the copied part stay.
    void CopyTo(std::vector<T>& array, std::size_t index) const {
        if (array.size() < index + list.size()) array.resize(index + list.size());
        std::copy(list.begin(), list.end(), array.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // -1 when absent.
    int IndexOf(const T& item) const {
        const auto it = std::find(list.begin(), list.end(), item);
        return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    }
    // An index equal to Count() appends.
    void Insert(std::size_t index, T item) {
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    }
    bool Remove(const T& item) {
        const auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }
    void RemoveAt(std::size_t index) { list.erase(list.begin() + static_cast<std::ptrdiff_t>(index)); }
    // Needs index + count <= Count(); a count of 0 removes nothing.
    void RemoveRange(std::size_t index, std::size_t count) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index),
                   list.begin() + static_cast<std::ptrdiff_t>(index + count));
    }
    auto begin() { return list.begin(); }
    auto end() { return list.end(); }
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

    std::vector<T> list;
};

}  // namespace QV
