// Bumper boats without a scene: the seats' layout, thrust and bounce strengths, what a knife hit does to a
// boat's hit points and buoys, the centre piece's punch groups, the spikes' schedule and the computer
// boats' steering.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
class RandomStream;
}

namespace QV::Main {

class BumperShipRules {
public:
    static constexpr int m_PlayerMaxHP = 5;
    // The thrust at full stick (a computer boat always pushes at full).
    static constexpr float AccForce = 10.0f;
    static constexpr float HitWallForce = 2.0f;
    static constexpr float HitPlayerForce = 4.0f;
    // Interpolation factor per second of the boat's turn toward its steering.
    static constexpr float kTurnFactor = 8.0f;
    static constexpr int kBuoys = 4;

    static constexpr std::array<engine::Vector2, 4> m_SpownPos{
        engine::Vector2{3.0f, -1.6f}, engine::Vector2{-3.0f, 1.6f}, engine::Vector2{-3.0f, -1.6f},
        engine::Vector2{3.0f, 1.6f}};
    static constexpr std::array<float, 4> spownRotas{45.0f, -135.0f, -45.0f, 135.0f};
    static constexpr std::array<std::string_view, 4> m_PlayerBodySprPaths{"player1", "player2", "player3",
                                                                          "player4"};

    // Computer boats: a first wait, then one of four re-steering waits; they head for a point near the
    // centre.
    static constexpr float kAiStartWait = 2.0f;
    static constexpr std::array<float, 4> m_AiWaits{0.5f, 0.7f, 0.9f, 1.1f};
    static constexpr float kAiTargetRadius = 2.0f;

    // The centre piece: half a turn per second clockwise, a punch every 2 s.
    static constexpr float RotaSpeed = 0.5f;
    static constexpr float kFistWait = 2.0f;
    static constexpr int kFists = 4;

    // The wall spikes: local heights in and out, the waits before each cycle, how many come out, how long.
    static constexpr int spikesCount = 10;
    static constexpr float inY = 0.6f;
    static constexpr float outY = -0.2f;
    static constexpr std::array<float, 2> spikeOutWaits{0.6f, 0.3f};
    static constexpr std::array<int, 2> spikeOutNums{3, 5};
    static constexpr float spikeinWait = 3.0f;
    static constexpr float kSpikeMoveSeconds = 0.2f;
    // Cycles before the spikes come faster and more.
    static constexpr int kSpikeCalmCycles = 4;
    // The pool's child paths of the ten spikes, in index order.
    static constexpr std::array<std::string_view, spikesCount> kSpikePaths{
        "Boundary/up/ci0",     "Boundary/up/ci1",      "Boundary/Lside/up/ci",   "Boundary/Lside/down/ci",
        "Boundary/Lside/l/ci", "Boundary/Rside/up/ci", "Boundary/Rside/down/ci", "Boundary/Rside/l/ci",
        "Boundary/down/ci8",   "Boundary/down/ci9"};

    // The push of a bounce against a collider of this tag: a boat 4, a "Door" 6 (a boat's push and 2),
    // anything else 2.
    static float PushStrength(std::string_view otherTag, float playerForce = HitPlayerForce,
                              float wallForce = HitWallForce);

    struct Hit {
        int hp = 0;
        // The buoy to hide, or -1 (the sinking hit hides none: the last buoy went one hit before).
        int buoyToHide = -1;
        bool sinks = false;
    };
    // One knife hit on a boat with `hp` hit points.
    static Hit KnifeHit(int hp);

    // The fists of a punch: for the first five, {0, 2} below 0.5 else {1, 3}; then {0, 2} below 0.6 else all.
    static std::span<const int> FistGroup(int fistOutTimes, float roll);

    static float SpikeWait(int spikeTimes);
    static int SpikeOutNum(int spikeTimes);
    // `num` distinct spikes drawn in order into `out`; the count drawn (0 when num is not below the count).
    static int PickSpikes(engine::RandomStream& random, int num, std::array<int, spikesCount>& out);

    // A computer boat's next wait (one of the four) and its new heading toward a point near the centre.
    static float AiWait(engine::RandomStream& random);
    static engine::Vector2 AiDirection(engine::RandomStream& random, engine::Vector2 from);
    // The unit direction from one point to another (zero when they coincide).
    static engine::Vector2 DirectionTo(engine::Vector2 from, engine::Vector2 to);
    // One step of the boat's turn toward the steering direction (degrees about z, 0 faces up).
    static float TurnToward(float degrees, engine::Vector2 direction, float dt);
};

}  // namespace QV::Main
