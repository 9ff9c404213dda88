// The party rules' own seeded random stream, apart from the cosmetic one, so a seed replays a party.
#pragma once

#include <cstdint>
#include <random>

namespace QV::Main {

class PartyRandom {
public:
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // Uniform integer in [min, max], both included.
    int Range(int min, int max) {
        if (max <= min) return min;
        const std::uint64_t span = static_cast<std::uint64_t>(max - min) + 1;
        return min + static_cast<int>(engine_() % span);
    }
    // Uniform float in [min, max).
    float Range(float min, float max) {
        return min + (max - min) * static_cast<float>(engine_() >> 8) / static_cast<float>(1u << 24);
    }
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 engine_{1};
};

}  // namespace QV::Main
