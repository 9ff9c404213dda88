// Shared internals of the physics module (not for game code): fixture-to-collider lookup and pair keys.
#pragma once

#include <compare>
#include <cstdint>

class b2Fixture;

namespace engine {

class Collider2D;

// A collider pair by instance ids, smaller first: stable across runs and never reused.
struct PairKey {
    int64_t a = 0, b = 0;
    friend auto operator<=>(const PairKey&, const PairKey&) = default;
};

Collider2D* ColliderOf(const b2Fixture* fixture);
PairKey MakePairKey(const Collider2D& a, const Collider2D& b);

}  // namespace engine
