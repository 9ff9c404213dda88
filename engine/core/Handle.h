// Weak, generation-checked reference to an object or component: reads empty once the target is destroyed.
#pragma once

#include <cstddef>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* target) : id_(target ? target->Id() : ObjectId{}) {}

    // The target, or null when it was destroyed (or never set).
    T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    void Reset() { id_ = {}; }
    ObjectId Id() const { return id_; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.IsNull(); }

private:
    ObjectId id_;
};

}  // namespace engine
