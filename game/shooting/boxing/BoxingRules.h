// The boxing ring without a scene: the seats' corners and facings, a boxer's turn and step, the knock-back
// and the fall, and the computer boxer's rest-chase-wait-punch cycle.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/math/Vector2.h"

namespace QV::Main {

enum class BoxingAIState : int { None = 0, Moving = 1, Waiting = 2, Punching = 3 };

class BoxingRules {
public:
    static constexpr int kRingType = 290001;
    static constexpr int kBoxerType = 290002;
    static constexpr float kMoveSpeed = 3.0f;
    // Knock-back distance and time.
    static constexpr float kPunchedForce = 1.8f;
    static constexpr float kKnockTime = 0.2f;
    // How far a boxer that leaves the ring flies on, and for how long (the "dead" clip).
    static constexpr float kFallDistance = 3.0f;
    static constexpr float kFallTime = 0.6f;
    // The "punch" and "hited" clips: a boxer neither steps nor punches again while one plays.
    static constexpr float kPunchTime = 0.3f;
    static constexpr float kHitTime = 0.3f;
    // Facing interpolation per second, and the computer's stick smoothing.
    static constexpr float kTurnRate = 16.0f;
    static constexpr float kFollowSpeed = 8.0f;
    // A punch lands on a boxer whose centre is within kFistRadius of the point kFistReach ahead.
    static constexpr float kFistReach = 0.9f;
    static constexpr float kFistRadius = 0.5f;

    static constexpr std::array<engine::Vector2, 4> spownPos{
        engine::Vector2{1.6f, -1.6f}, engine::Vector2{-1.6f, 1.6f}, engine::Vector2{-1.6f, -1.6f},
        engine::Vector2{1.6f, 1.6f}};
    // Degrees about z: every boxer starts facing the centre.
    static constexpr std::array<float, 4> rotas{45.0f, -135.0f, -45.0f, 135.0f};
    static constexpr std::array<std::string_view, 4> headsPaths{"head_b", "head_r", "head_g", "head_y"};
    static constexpr std::array<std::string_view, 4> bodysPaths{"body_b", "body_r", "body_g", "body_y"};
    static constexpr std::array<std::string_view, 4> handsPaths{"hand_b", "hand_r", "hand_g", "hand_y"};

    // A computer seat's timing: rest after a punch or hit, reach, wait before the punch.
    struct Timing {
        float atkTime = 0.4f;
        float atkRange = 0.4f;
        float atkWaitTime = 0.3f;
    };
    // Seats 1 to 3 have their own timing; seat 0 (a person's, unless autoplay drives it) the default.
    static Timing TimingOf(int seat);

    // Degrees about z whose up axis points along d (0 for the zero vector).
    static float HeadingOf(engine::Vector2 d);
    static engine::Vector2 Up(float degrees);
    // One step of the facing toward the stick: the shorter way round, by dt × kTurnRate of the gap.
    static float TurnToward(float degrees, engine::Vector2 d, float dt);
    // Where a punch sends the boxer: along the fist's up axis by kPunchedForce (nowhere for a zero axis).
    static engine::Vector2 KnockTarget(engine::Vector2 at, engine::Vector2 fistUp);
    // Where a boxer that left the ring flies to: away from the ring's centre by kFallDistance.
    static engine::Vector2 FallTarget(engine::Vector2 at, engine::Vector2 ringCentre);

    // Whether a fist thrown from `at` facing `up` lands on a boxer standing at `other`.
    static bool PunchLands(engine::Vector2 at, engine::Vector2 up, engine::Vector2 other);

    // A computer boxer's brain.
    struct Brain {
        BoxingAIState state = BoxingAIState::None;
        float timer = 0.0f;
        engine::Vector2 moveDir;
        Timing timing;
    };
    struct Act {
        bool punch = false;
        // Set while chasing: the smoothed stick to step with.
        std::optional<engine::Vector2> move;
    };
    // One frame of the cycle: rest for atkTime, chase until the point a unit ahead is within atkRange of the
    // target, wait atkWaitTime, punch. No target: nothing, and the timer stands.
    static Act Think(Brain& brain, engine::Vector2 at, engine::Vector2 up,
                     std::optional<engine::Vector2> target, float dt);
};

}  // namespace QV::Main
