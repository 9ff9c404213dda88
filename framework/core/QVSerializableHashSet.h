// A set that mirrors itself into one array around serialisation.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

namespace QV {

// The live set is ordered, so serialisation order is deterministic. Set operations take any range of T.
template <class T>
class QVSerializableHashSet {
public:
    using Set = std::set<T, std::less<>>;

    QVSerializableHashSet() = default;
    explicit QVSerializableHashSet(const Set& set) : m_hashSet(set) {}
    virtual ~QVSerializableHashSet() = default;

    void CopyFrom(const Set& set) { m_hashSet = set; }

    std::size_t Count() const { return m_hashSet.size(); }
    bool IsReadOnly() const { return false; }
    // False for a duplicate, and the item already stored stays.
    bool Add(const T& item) { return m_hashSet.insert(item).second; }
    bool Remove(const T& item) { return m_hashSet.erase(item) > 0; }
    bool Contains(const T& item) const { return m_hashSet.count(item) > 0; }
    void Clear() { m_hashSet.clear(); }
    // Writes in ascending order and grows the array only when needed: three items at index 1 of a
    // two-element array resize it to four. Elements before the index and beyond the copied items
    // keep their values.
    void CopyTo(std::vector<T>& array, std::size_t index) const {
        if (array.size() < index + m_hashSet.size()) array.resize(index + m_hashSet.size());
        std::copy(m_hashSet.begin(), m_hashSet.end(), array.begin() + static_cast<std::ptrdiff_t>(index));
    }
    auto begin() const { return m_hashSet.begin(); }
    auto end() const { return m_hashSet.end(); }

    template <class Range>
    void UnionWith(const Range& other) {
        m_hashSet.insert(std::begin(other), std::end(other));
    }
    template <class Range>
    void ExceptWith(const Range& other) {
        for (const T& item : other) m_hashSet.erase(item);
    }
    template <class Range>
    void IntersectWith(const Range& other) {
        // Copying the range first gives an ordered lookup for the test below and lets the range be
        // this set itself.
        const Set keep = ToSet(other);
        std::erase_if(m_hashSet, [&keep](const T& item) { return keep.count(item) == 0; });
    }
    template <class Range>
    void SymmetricExceptWith(const Range& other) {
        // Going through a set removes repeats, which would otherwise toggle an item twice: {1, 2}
        // with [2, 3, 3] gives {1, 3}, while toggling 3 twice would lose it.
        for (const T& item : ToSet(other)) {
            if (!m_hashSet.erase(item)) m_hashSet.insert(item);
        }
    }
    template <class Range>
    bool IsSubsetOf(const Range& other) const {
        const Set set = ToSet(other);
        // std::includes needs both sides sorted the same way, hence the conversion. An empty set
        // is a subset of any range.
        return std::includes(set.begin(), set.end(), m_hashSet.begin(), m_hashSet.end());
    }
    template <class Range>
    bool IsSupersetOf(const Range& other) const {
        const Set set = ToSet(other);
        return std::includes(m_hashSet.begin(), m_hashSet.end(), set.begin(), set.end());
    }
    template <class Range>
    bool IsProperSubsetOf(const Range& other) const {
        // The size is taken after repeats are dropped, so {1} is not a proper subset of [1, 1].
        return IsSubsetOf(other) && ToSet(other).size() > m_hashSet.size();
    }
    template <class Range>
    bool IsProperSupersetOf(const Range& other) const {
        return IsSupersetOf(other) && ToSet(other).size() < m_hashSet.size();
    }
    template <class Range>
    bool Overlaps(const Range& other) const {
        for (const T& item : other) {
            if (m_hashSet.count(item) > 0) return true;
        }
        return false;
    }
    template <class Range>
    bool SetEquals(const Range& other) const {
        // Order and repeats in the range do not count: [2, 1, 1] equals {1, 2}.
        return ToSet(other) == m_hashSet;
    }

    // Replaces an array left from an earlier call, so the copy matches the set at this moment.
    void OnBeforeSerialize() { m_keys.emplace(m_hashSet.begin(), m_hashSet.end()); }
    // A missing array leaves the set as it is.
    void OnAfterDeserialize() {
        if (!m_keys) return;
        m_hashSet.clear();
        // Repeated entries in the array collapse: [3, 1, 3] restores {1, 3}.
        m_hashSet.insert(m_keys->begin(), m_keys->end());
        // Dropping the array makes a second call without new data a no-op, so it cannot undo later
        // changes to the set.
        m_keys.reset();
    }

    // What a serializer writes and reads. Present but empty differs from missing: an empty array
    // clears the set on restore.
    std::optional<std::vector<T>> m_keys;

protected:
    template <class Range>
    static Set ToSet(const Range& range) {
        return Set(std::begin(range), std::end(range));
    }

    Set m_hashSet;
};

}  // namespace QV
