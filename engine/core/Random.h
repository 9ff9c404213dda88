// Seedable random streams (xoshiro128**) with scripted queues for tests: the shared source, the cosmetic
// stream for effects, and streams a game owns for its rules.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Every draw below takes one value u in [0,1]: the next scripted value if any is queued, else the generator.
// Each call consumes a fixed number of u values (noted per call), so scripted tests stay in step.
class RandomStream {
public:
    struct State {
        std::uint32_t s[4];
        bool operator==(const State&) const = default;
    };

    explicit RandomStream(std::uint32_t seed = 0) { SetSeed(seed); }

    void SetSeed(std::uint32_t seed);
    State GetState() const { return state_; }
    // An all-zero state is invalid for the generator: logs an error and reseeds with 0.
    void SetState(const State& state);

    // Raw 32-bit output (one u; a scripted u maps to round(u * 0xFFFFFFFF)).
    std::uint32_t NextUInt();
    // [0,1], both ends inclusive (one u).
    float Value();
    // [min,max) without bias; min when max <= min (still one u).
    // A scripted u maps to min + floor(u * (max - min)), clamped to max - 1.
    int Range(int min, int max);
    // min + (max - min) * u, both ends inclusive (one u).
    float Range(float min, float max);
    // Uniform over the disc of radius 1 (two u: angle, then radius).
    Vector2 InsideUnitCircle();
    // Uniform direction on the unit circle (one u: angle, counter-clockwise from +x).
    Vector2 OnUnitCircle();
    // Uniform over the ball of radius 1 (three u: height, angle, radius).
    Vector3 InsideUnitSphere();
    // Uniform random rotation (three u).
    Quaternion Rotation();

    // Queues u (clamped to [0,1]) for the next draws, before the generator resumes.
    void PushScripted(float u);
    void ClearScripted() { scripted_.clear(); }
    int ScriptedCount() const { return static_cast<int>(scripted_.size()); }

private:
    std::uint32_t NextRaw();
    bool PopScripted(float& u);

    State state_{};
    std::deque<float> scripted_;
};

// The shared source (framework draws, and tests' PushScripted) behind static calls, and the cosmetic stream.
// A game's rules draw from a RandomStream the game owns and seeds; shakes, lightning and other effects draw
// from Cosmetic(), so a visual change never changes a match.
class Random {
public:
    using State = RandomStream::State;
    static constexpr std::uint32_t kCosmeticSeed = 0x5EEDC0DEu;

    static RandomStream& Shared();
    // Effects only; seeded apart from the shared source (SetSeed leaves it alone).
    static RandomStream& Cosmetic();

    static void SetSeed(std::uint32_t seed) { Shared().SetSeed(seed); }
    static State GetState() { return Shared().GetState(); }
    static void SetState(const State& state) { Shared().SetState(state); }
    static std::uint32_t NextUInt() { return Shared().NextUInt(); }
    static float Value() { return Shared().Value(); }
    static int Range(int min, int max) { return Shared().Range(min, max); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static Vector2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
    static Vector2 OnUnitCircle() { return Shared().OnUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
    static Quaternion Rotation() { return Shared().Rotation(); }
    static void PushScripted(float u) { Shared().PushScripted(u); }
    static void ClearScripted() { Shared().ClearScripted(); }
    static int ScriptedCount() { return Shared().ScriptedCount(); }
};

}  // namespace engine
