// Value records of server answers that carry a key and a value, or a typed list.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "framework/core/QVValue.h"

namespace QV {

template <class T1, class T2>
class QVKeyValue : public QVValue {
public:
    QVKeyValue() = default;
    QVKeyValue(T1 key, T2 value) : mKey(std::move(key)), mValue(std::move(value)) {}
    const T1& Key() const { return mKey; }
    const T2& Value() const { return mValue; }

    T1 mKey{};
    T2 mValue{};
};

// The list may be missing (a record read without one); Count is then 0.
template <class T>
class QVArray : public QVValue {
public:
    QVArray() : mValue(std::vector<T>()) {}
    explicit QVArray(const std::vector<T>* values) {
        if (values != nullptr) mValue = *values;
    }
    int Type() const { return mType; }
    void SetType(int type) { mType = type; }
    std::optional<std::vector<T>>& Value() { return mValue; }
    std::size_t Count() const { return mValue ? mValue->size() : 0; }
    const T& operator[](std::size_t index) const { return (*mValue)[index]; }

    int mType = 0;
    std::optional<std::vector<T>> mValue;
};

}  // namespace QV
