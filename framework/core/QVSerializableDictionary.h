// Dictionaries that mirror themselves into a key array and a value array around serialisation.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace QV {

// The value box of the boxed-storage dictionaries (for values a serializer cannot hold inside an array).
template <class T>
struct QVSerializableDictionaryStorage {
    T data{};
};

// The live dictionary (ordered by key, so serialisation order is deterministic) plus the two arrays, which
// exist only between OnBeforeSerialize and OnAfterDeserialize.
template <class TKey, class TValue, class TValueStorage>
class QVSerializableDictionaryBase {
public:
    using Map = std::map<TKey, TValue, std::less<>>;

    QVSerializableDictionaryBase() = default;
    explicit QVSerializableDictionaryBase(const Map& dictionary) : m_dict(dictionary) {}
    virtual ~QVSerializableDictionaryBase() = default;

    // Clears, then sets every pair of the given dictionary.
    void CopyFrom(const Map& dictionary) {
        m_dict.clear();
        for (const auto& [key, value] : dictionary) m_dict[key] = value;
    }

    std::size_t Count() const { return m_dict.size(); }
    bool IsReadOnly() const { return false; }
    // Throws std::out_of_range for a missing key, as the indexer's read does.
    template <class K>
    const TValue& At(const K& key) const {
        const auto it = m_dict.find(key);
        if (it == m_dict.end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return it->second;
    }
    // Adds or replaces.
    void Set(const TKey& key, TValue value) { m_dict[key] = std::move(value); }
    TValue& operator[](const TKey& key) { return m_dict[key]; }
    // False (nothing changed) when the key is present.
    bool Add(const TKey& key, TValue value) { return m_dict.emplace(key, std::move(value)).second; }
    template <class K>
    bool ContainsKey(const K& key) const {
        return m_dict.find(key) != m_dict.end();
    }
    template <class K>
    bool Remove(const K& key) {
        const auto it = m_dict.find(key);
        if (it == m_dict.end()) return false;
        m_dict.erase(it);
        return true;
    }
    template <class K>
    bool TryGetValue(const K& key, TValue& out) const {
        const auto it = m_dict.find(key);
        if (it == m_dict.end()) return false;
        out = it->second;
        return true;
    }
    template <class K>
    const TValue* Find(const K& key) const {
        const auto it = m_dict.find(key);
        return it == m_dict.end() ? nullptr : &it->second;
    }
    void Clear() { m_dict.clear(); }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& pair : m_dict) keys.push_back(pair.first);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& pair : m_dict) values.push_back(pair.second);
        return values;
    }
    auto begin() const { return m_dict.begin(); }
    auto end() const { return m_dict.end(); }
    const Map& Dictionary() const { return m_dict; }

    void OnBeforeSerialize() {
        m_keys.emplace();
        m_values.emplace(m_dict.size());
        std::size_t i = 0;
        for (const auto& [key, value] : m_dict) {
            m_keys->push_back(key);
            SetValue(*m_values, i++, value);
        }
    }
    // Missing arrays or arrays of different lengths leave the dictionary as it is.
    void OnAfterDeserialize() {
        if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
        m_dict.clear();
        for (std::size_t i = 0; i < m_keys->size(); ++i) m_dict[(*m_keys)[i]] = GetValue(*m_values, i);
        m_keys.reset();
        m_values.reset();
    }

    // What a serializer writes and reads.
    std::optional<std::vector<TKey>> m_keys;
    std::optional<std::vector<TValueStorage>> m_values;

protected:
    virtual TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t index) const = 0;
    virtual void SetValue(std::vector<TValueStorage>& storage, std::size_t index,
                          const TValue& value) const = 0;

    Map m_dict;
};

// With two arguments the value is its own storage; with a third, each value travels in a storage box.
template <class TKey, class TValue, class TValueStorage = void>
class QVSerializableDictionary : public QVSerializableDictionaryBase<TKey, TValue, TValueStorage> {
    using Base = QVSerializableDictionaryBase<TKey, TValue, TValueStorage>;

public:
    using Base::Base;

protected:
    TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t index) const override {
        return storage[index].data;
    }
    void SetValue(std::vector<TValueStorage>& storage, std::size_t index,
                  const TValue& value) const override {
        TValueStorage box{};
        box.data = value;
        storage[index] = std::move(box);
    }
};

template <class TKey, class TValue>
class QVSerializableDictionary<TKey, TValue, void>
    : public QVSerializableDictionaryBase<TKey, TValue, TValue> {
    using Base = QVSerializableDictionaryBase<TKey, TValue, TValue>;

public:
    using Base::Base;

protected:
    TValue GetValue(const std::vector<TValue>& storage, std::size_t index) const override {
        return storage[index];
    }
    void SetValue(std::vector<TValue>& storage, std::size_t index, const TValue& value) const override {
        storage[index] = value;
    }
};

// Text to text (the configuration component's server addresses and value tables).
class QVStringDictionary : public QVSerializableDictionary<std::string, std::string> {
public:
    using QVSerializableDictionary::QVSerializableDictionary;
};

}  // namespace QV
