// Ice-disk push-out without a scene: the seats' spawn points and facings, the spin, the dash force, the
// knock, the computer's dash timing and the fall edge of the disk.
#pragma once

#include <array>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"

namespace QV::Main {

class PushAllRules {
public:
    // The dash: a force along the facing at the press while the button is held.
    static constexpr float kMaxSpeed = 14.0f;
    // The spin in degrees per second.
    static constexpr float kRotaSpeed = 210.0f;
    // The knock of every collision, along its normal.
    static constexpr float kHitImpulse = 5.0f;
    static constexpr int kRocks = 18;
    static constexpr float kFallShrink = 0.1f;
    static constexpr float kFallEffectSeconds = 1.0f;
    // The ice's edge: a character whose centre passes it falls (the "Disk" trigger is this radius less the
    // character's).
    static constexpr float kIceRadius = 3.7f;
    static constexpr float kBodyRadius = 0.36f;

    // The computer: its first wait, its dash length, and its random waits near the centre or once the
    // people are out.
    static constexpr float kAIFirstWait = 1.71f;
    static constexpr float kAIDashMin = 0.5f;
    static constexpr float kAIDashMax = 1.0f;
    static constexpr float kAICentreNear = 1.2f;
    static constexpr float kAIWanderMin = 0.6f;
    static constexpr float kAIWanderMax = 2.4f;

    static constexpr std::array<engine::Vector2, 4> kSpawn{engine::Vector2{1.6f, -1.6f}, engine::Vector2{-1.6f, 1.6f},
                                                           engine::Vector2{-1.6f, -1.6f}, engine::Vector2{1.6f, 1.6f}};
    // Start rotations about z: every seat faces the centre.
    static constexpr std::array<float, 4> kRotate{45.0f, -135.0f, -45.0f, 135.0f};

    // The facing (local up) of a rotation about z in degrees.
    static engine::Vector2 Facing(float degrees);
    // Degrees still to spin in the sense (+1 counter-clockwise, -1 clockwise) until the facing points at the
    // origin, in [0, 360); 0 when the facing or the position has length 0.
    static float SpinToCentre(engine::Vector2 facing, engine::Vector2 position, float sense);
    // The computer's wait after a dash: random near the centre or once no person plays, else the time the
    // spin takes to face the centre.
    static float NextWait(engine::Vector2 position, engine::Vector2 facing, float sense, bool peopleOut,
                          engine::RandomStream& random);
    static bool OffTheIce(engine::Vector2 position) { return position.Magnitude() > kIceRadius; }

    // One computer seat's button: a first wait, then dashes of 0.5 to 1 s, each followed by its next wait.
    class Bot {
    public:
        enum class Act { None, Press, Release };
        void Start();
        // One step of dt; nextWait() gives the wait after a release (asked after the release has happened).
        template <class NextWaitFn>
        Act Step(float dt, engine::RandomStream& random, NextWaitFn nextWait);
        bool Dashing() const { return phase == Phase::Dashing; }
        float Timer() const { return timer; }

    private:
        enum class Phase { Waiting, Dashing };
        Phase phase = Phase::Waiting;
        float timer = kAIFirstWait;
    };
};

template <class NextWaitFn>
PushAllRules::Bot::Act PushAllRules::Bot::Step(float dt, engine::RandomStream& random, NextWaitFn nextWait) {
    timer -= dt;
    if (timer > 0.0f) return Act::None;
    if (phase == Phase::Waiting) {
        phase = Phase::Dashing;
        timer += random.Range(kAIDashMin, kAIDashMax);
        return Act::Press;
    }
    phase = Phase::Waiting;
    timer += nextWait();
    return Act::Release;
}

}  // namespace QV::Main
