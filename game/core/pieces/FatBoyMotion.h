// The shared character's movement without a scene, for games whose rules own the positions: smooth turning
// towards the stick, running along the facing, and the short knock-back when two bodies meet.
#pragma once

#include <cstdint>
#include <span>

#include "engine/math/Vector2.h"

namespace QV::Main {

struct FatBoyMotion {
    static constexpr float kTurnRate = 14.0f;  // as the character's smoothed turn
    static constexpr float kKnockSeconds = 0.16f;

    engine::Vector2 pos;
    float facing = 0.0f;  // degrees about z; 0 faces up (+y)
    bool moving = false;
    float knockLeft = 0.0f;
    engine::Vector2 knockVelocity;

    engine::Vector2 Up() const;
    bool Knocked() const { return knockLeft > 0.0f; }
    // One step of a run: a zero direction stands; a longer one is cut to length 1. Ignored while knocked back.
    void MoveLerp(engine::Vector2 direction, float speed, float dt);
    // Plays the knock-back of one step; true while it runs.
    bool StepKnock(float dt);
    // Pushed `distance` away from the other point over the knock-back time.
    void KnockFrom(engine::Vector2 other, float distance);

    // The facing whose up axis points along the direction.
    static float FacingOf(engine::Vector2 direction);
    static engine::Vector2 Rotate(engine::Vector2 v, float degrees);
};

// Bodies of one radius that start touching this step, as bits of a pair mask (a < b: bit a * 8 + b), so a
// contact counts once until the two part again. Up to eight bodies.
class BodyContacts {
public:
    // Calls began(a, b) for every pair that starts touching; keeps the touching pairs for the next step.
    template <class F>
    void Update(std::span<const engine::Vector2> positions, float touchDistance, F&& began) {
        const float limit = touchDistance * touchDistance;
        const int n = static_cast<int>(positions.size() < 8 ? positions.size() : 8);
        for (int a = 0; a < n; ++a) {
            for (int b = a + 1; b < n; ++b) {
                const std::uint64_t bit = std::uint64_t{1} << (a * 8 + b);
                const bool touch = (positions[static_cast<size_t>(a)] - positions[static_cast<size_t>(b)])
                                       .SqrMagnitude() < limit;
                if (touch && (touching_ & bit) == 0) began(a, b);
                touching_ = touch ? (touching_ | bit) : (touching_ & ~bit);
            }
        }
    }
    void Clear() { touching_ = 0; }

private:
    std::uint64_t touching_ = 0;
};

}  // namespace QV::Main
