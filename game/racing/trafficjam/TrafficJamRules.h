// Traffic jam without a scene: the seats' resting places, hit points with the hit guard, the damage look,
// the water lines, the knock-back, the cars' tilt, the computer cars' driving and the obstacle schedule.
#pragma once

#include <array>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class RandomStream;
}

namespace QV::Main {

class TrafficJamRules {
public:
    static constexpr int kMaxHP = 3;
    // A car loses at most one hit point per second.
    static constexpr float kHitGuardSeconds = 1.0f;
    static constexpr float kKnockSeconds = 0.15f;
    static constexpr float kKnockSpeed = 8.0f;
    static constexpr float kPersonSpeed = 5.0f;
    static constexpr float kComputerSpeed = 4.5f;
    // A car whose centre passes a water line falls in.
    static constexpr float MinY = -3.6f;
    static constexpr float MaxY = 3.6f;
    // The road's ends keep this far inside the visible bounds.
    static constexpr float kRoadInset = 0.8f;
    static constexpr float kBreakSeconds = 0.3f;
    static constexpr float kFallSeconds = 0.3f;
    static constexpr float kGlideSeconds = 2.0f;
    static constexpr float kStartOffsetX = 5.0f;
    static constexpr float kTiltDegrees = 30.0f;

    static constexpr std::array<engine::Vector3, 4> playerCarSpownPoses{
        engine::Vector3{2.35f, -1.8f, 0.0f}, engine::Vector3{-2.35f, 1.8f, 0.0f},
        engine::Vector3{-2.35f, -1.8f, 0.0f}, engine::Vector3{2.35f, 1.8f, 0.0f}};
    static constexpr std::array<std::string_view, 4> carPlayerPath{"car_blue", "car_red", "car_green",
                                                                   "car_yellow"};

    // The obstacles: kinds small, middle, big; their crossing seconds; where they cross.
    static constexpr int kKinds = 3;
    static constexpr std::array<float, kKinds> Speeds{6.0f, 6.0f, 7.5f};
    static constexpr float kObstacleMaxY = 2.25f;
    static constexpr float kObstacleBeyond = 3.0f;
    static constexpr float kFirstDelayMax = 4.0f;
    static constexpr float kGapMin = 1.6f;
    static constexpr float kGapBoundStart = 3.0f;
    static constexpr float kGapBoundFloor = 2.0f;
    static constexpr float kGapBoundStep = 0.2f;

    // Computer cars.
    static constexpr float kAiScale = 0.7f;
    static constexpr float kAiEdgeY = 2.6f;
    static constexpr float kAiEdgeX = 1.0f;
    static constexpr float kAiMiddle = 0.1f;

    struct DamageLook {
        bool smoke = false;
        bool fire = false;
        bool explosion = false;
        bool car = true;
    };
    static DamageLook LookOf(int hp);
    static bool InWater(float y) { return y < MinY || y > MaxY; }
    // One easing step of the tilt toward the steering's y (steering up tilts clockwise toward -30).
    static float Tilt(float degrees, float y);
    // The unit direction from one point to another (zero when they are within 0.00001).
    static engine::Vector2 DirectionTo(engine::Vector2 from, engine::Vector2 to);

    // A computer car's random heading: a random vector normalised and scaled by 0.7.
    static engine::Vector2 RandomDirection(engine::RandomStream& random);
    static engine::Vector2 TowardCentre(engine::Vector2 position);
    // The heading after a step to `position`: to the centre near the water or the road's ends, a new random
    // heading on the middle line, else unchanged.
    static engine::Vector2 NextDirection(engine::Vector2 position, engine::Vector2 heading, float minX,
                                         float maxX, engine::RandomStream& random);
};

// The crossing vehicles' schedule: the first 0 to 4 s after the countdown, each next one 1.6 s to a bound
// that falls by 0.2 from 3 to 2.
class ObstacleSchedule {
public:
    void Reset() { bound_ = TrafficJamRules::kGapBoundStart; }
    float FirstDelay(engine::RandomStream& random) const;
    float NextGap(engine::RandomStream& random);
    float Bound() const { return bound_; }
    static int Kind(engine::RandomStream& random);
    static float CrossingY(engine::RandomStream& random);

private:
    float bound_ = TrafficJamRules::kGapBoundStart;
};

}  // namespace QV::Main
