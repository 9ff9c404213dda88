// The one shared seedable random source (xoshiro128**), with a scripted queue for tests.
#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Every draw below takes one value u in [0,1]: the next scripted value if any is queued, else the generator.
// Each call consumes a fixed number of u values (noted per call), so scripted tests stay in step.
class Random {
public:
    struct State {
        std::uint32_t s[4];
        bool operator==(const State&) const = default;
    };

    static void SetSeed(std::uint32_t seed);
    static State GetState();
    // An all-zero state is invalid for the generator: logs an error and reseeds with 0.
    static void SetState(const State& state);

    // Raw 32-bit output (one u; a scripted u maps to round(u * 0xFFFFFFFF)).
    static std::uint32_t NextUInt();
    // [0,1], both ends inclusive (one u).
    static float Value();
    // [min,max) without bias; min when max <= min (still one u).
    // A scripted u maps to min + floor(u * (max - min)), clamped to max - 1.
    static int Range(int min, int max);
    // min + (max - min) * u, both ends inclusive (one u).
    static float Range(float min, float max);
    // Uniform over the disc of radius 1 (two u: angle, then radius).
    static Vector2 InsideUnitCircle();
    // Uniform direction on the unit circle (one u: angle, counter-clockwise from +x).
    static Vector2 OnUnitCircle();
    // Uniform over the ball of radius 1 (three u: height, angle, radius).
    static Vector3 InsideUnitSphere();
    // Uniform random rotation (three u).
    static Quaternion Rotation();

    // Queues u (clamped to [0,1]) for the next draws, before the generator resumes.
    static void PushScripted(float u);
    static void ClearScripted();
    static int ScriptedCount();
};

}  // namespace engine
