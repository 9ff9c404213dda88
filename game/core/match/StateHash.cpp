// FNV-1a word mixing.
#include "game/core/match/StateHash.h"

#include <algorithm>

namespace QV::Main {

// Folds one word into the running hash by xor, then multiply, so the order of Add calls matters.
// The Add overloads reduce their values to such words.
StateHash& StateHash::Word(std::uint64_t word) {
    hash_ = (hash_ ^ word) * 1099511628211ull;
    return *this;
}

StateHash& StateHash::Add(float value) {
    if (!(value == value)) return Word(0x7FF8000000000000ull);  // NaN hashes as itself
    // The clamp keeps the product within int64 range, outside which the cast is undefined. The
    // cast drops the remaining fraction: 1.2345 becomes 1234.
    const double scaled = std::clamp(static_cast<double>(value) * 1000.0, -9.0e18, 9.0e18);
    return Word(static_cast<std::uint64_t>(static_cast<std::int64_t>(scaled)));
}

StateHash& StateHash::Add(engine::Vector2 value) {
    return Add(value.x).Add(value.y);
}

StateHash& StateHash::Add(const engine::RandomStream& stream) {
    const engine::RandomStream::State state = stream.GetState();
    for (std::uint32_t s : state.s) Word(s);
    return *this;
}

}  // namespace QV::Main
