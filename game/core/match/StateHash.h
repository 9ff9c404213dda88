// A hash of a game's rule state for the shared determinism check (FNV-1a over 64-bit words).
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"

namespace QV::Main {

class StateHash {
public:
    // Integers, enums and flags, as one word each.
    template <class T>
        requires(std::is_integral_v<T> || std::is_enum_v<T>)
    StateHash& Add(T value) {
        if constexpr (std::is_enum_v<T>) {
            return Word(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
        } else if constexpr (std::is_signed_v<T>) {
            return Word(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
        } else {
            return Word(static_cast<std::uint64_t>(value));
        }
    }
    // A real number kept to a thousandth (so a last-bit difference of one platform's maths does not count).
    StateHash& Add(float value);
    StateHash& Add(engine::Vector2 value);
    // Where a random stream stands.
    StateHash& Add(const engine::RandomStream& stream);
    std::uint64_t Value() const { return hash_; }

private:
    StateHash& Word(std::uint64_t word);
    std::uint64_t hash_ = 1469598103934665603ull;
};

}  // namespace QV::Main
