// Base of every event argument record: pooled, and tagged with the integer channel it travels on.
#pragma once

#include "appfw/referencepool/ReferencePool.h"

#include <cstdint>
#include <string_view>

namespace appfw {

// A stable event id from a type name (32-bit FNV-1a), so args types need no central id table.
constexpr int EventIdOf(std::string_view typeName) {
    std::uint32_t hash = 2166136261u;
    for (char c : typeName) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Arguments of one event; handlers must not keep them: they are cleared and pooled after delivery.
class GameEventArgs : public IReference {
  public:
    virtual int Id() const = 0;
};

}  // namespace appfw
