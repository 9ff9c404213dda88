// Hot-potato dynamite without a scene: spawn layout, the bomb's fuse and pass cool-down, the damped
// knock-back, who a blast takes and the computer's chase and flee directions.
#pragma once

#include <array>
#include <span>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"

namespace QV::Main {

enum class DynamitePlayerState { Normal = 0, HaveBomb = 1, Dead = 2 };

class DynamiteRules {
public:
    static constexpr float kBoomDelay = 8.0f;
    static constexpr float kGlowBelow = 2.5f;
    static constexpr float kPassOnCD = 0.15f;
    static constexpr float kPlayerSpeed = 2.5f;
    static constexpr float kKnockTime = 0.5f;
    static constexpr float kDispenseDelay = 1.0f;
    static constexpr float kShakeTime = 0.5f;
    static constexpr float kHideDelay = 1.0f;

    static constexpr std::array<engine::Vector2, 4> kSpawn{
        engine::Vector2{1.95f, -1.95f}, engine::Vector2{-1.95f, 1.95f}, engine::Vector2{-1.95f, -1.95f},
        engine::Vector2{1.95f, 1.95f}};
    static constexpr std::array<float, 4> kFacing{90.0f, -90.0f, -90.0f, 90.0f};

    // A bomb's fuse and pass cool-down, stepped on the fixed step.
    class Fuse {
    public:
        enum class Event { None, Glow, Boom };
        // One step: the cool-down runs down (not below 0), the fuse burns; Glow once below 2.5 s left, Boom
        // once when it runs out. A fuse that has blown stays quiet.
        Event Step(float dt);
        // A pass restarts the cool-down; the fuse keeps burning.
        void RestartPassCooldown() { passOnCD = kPassOnCD; }
        bool IsPassOnCDFill() const { return passOnCD <= 0.0f; }
        float BoomDelay() const { return boomDelay; }
        float PassOnCD() const { return passOnCD; }
        bool HaveBoom() const { return haveBoom; }
        bool Glowing() const { return glowing; }

    private:
        float boomDelay = kBoomDelay;
        float passOnCD = kPassOnCD;
        bool haveBoom = false;
        bool glowing = false;
    };

    // The push after a contact: 0.5 s, the speed falling linearly with the step's time to zero.
    class KnockBack {
    public:
        KnockBack() = default;
        explicit KnockBack(float speed);
        // The distance moved this step; zero once over.
        float Step(float dt);
        bool Running() const { return timer > 0.0f; }
        float Speed() const { return speed; }

    private:
        float timer = 0.0f;
        float speed = 0.0f;
        float start = 0.0f;
    };

    // The seat the blast takes: the holder; -1 when nobody holds the bomb (then nobody is out).
    static int BlastVictim(std::span<const DynamitePlayerState> states);
    // The unit direction from one point to another; zero when they coincide.
    static engine::Vector2 Toward(engine::Vector2 from, engine::Vector2 to);
    // A living seat other than self drawn uniformly; -1 when there is none.
    static int RandomTarget(std::span<const DynamitePlayerState> states, int self, engine::RandomStream& random);
    // A living seat drawn uniformly for the next bomb; -1 when there is none.
    static int RandomHolder(std::span<const DynamitePlayerState> states, engine::RandomStream& random);
};

}  // namespace QV::Main
