// Traffic jam rules.
#include "game/racing/trafficjam/TrafficJamRules.h"

#include <cmath>

#include "engine/core/Random.h"

namespace QV::Main {

// Pure arithmetic for damage looks, tilt, computer steering and vehicle timing. The one value kept
// between calls is the schedule's bound_, which NextGap lowers; randomness comes from the caller's
// stream, so the number and order of draws matter to replayed results.
TrafficJamRules::DamageLook TrafficJamRules::LookOf(int hp) {
    switch (hp) {
        case 3:
            return {false, false, false, true};
        case 2:
            return {true, false, false, true};
        case 1:
            return {true, true, false, true};
        // Covers 0 and also values outside 1 to 3: the explosion shows and the car is hidden.
        default:
            return {false, false, true, false};
    }
}

// Closes a quarter of the remaining gap per call, so the speed depends on the call rate. From 0
// with y = 1 the target is -30: the first step gives -7.5, the second -13.125.
float TrafficJamRules::Tilt(float degrees, float y) {
    return degrees + (y * -kTiltDegrees - degrees) * 0.25f;
}

engine::Vector2 TrafficJamRules::DirectionTo(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Avoids dividing by a length of zero; callers must accept a zero direction.
    if (length <= 0.00001f) return {0.0f, 0.0f};
    return {d.x / length, d.y / length};
}

engine::Vector2 TrafficJamRules::RandomDirection(engine::RandomStream& random) {
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    const engine::Vector2 d = DirectionTo({0.0f, 0.0f}, {x, y});
    return {d.x * kAiScale, d.y * kAiScale};
}

engine::Vector2 TrafficJamRules::TowardCentre(engine::Vector2 position) {
    const engine::Vector2 d = DirectionTo(position, {0.0f, 0.0f});
    return {d.x * kAiScale, d.y * kAiScale};
}

engine::Vector2 TrafficJamRules::NextDirection(engine::Vector2 p, engine::Vector2 heading, float minX,
                                               float maxX, engine::RandomStream& random) {
    // Edges are tested before the middle line, so a car near a road end turns back even at y = 0.
    // With maxX 7.4 the turn begins beyond 6.4.
    if (p.y > kAiEdgeY || p.y < -kAiEdgeY) return TowardCentre(p);
    if (p.x > maxX - kAiEdgeX || p.x < minX + kAiEdgeX) return TowardCentre(p);
    if (std::fabs(p.y) < kAiMiddle) return RandomDirection(random);
    return heading;
}

float ObstacleSchedule::FirstDelay(engine::RandomStream& random) const {
    return random.Range(0.0f, TrafficJamRules::kFirstDelayMax);
}

// The bound drops after the draw, so the first gap is 1.6 to 3.0 s, the second 1.6 to 2.8, and
// from the sixth on 1.6 to about 2.0.
float ObstacleSchedule::NextGap(engine::RandomStream& random) {
    const float gap = random.Range(TrafficJamRules::kGapMin, bound_);
    if (bound_ > TrafficJamRules::kGapBoundFloor) bound_ -= TrafficJamRules::kGapBoundStep;
    return gap;
}

int ObstacleSchedule::Kind(engine::RandomStream& random) {
    return random.Range(0, TrafficJamRules::kKinds);
}

// The band of 2.25 either side of the middle stays inside the water lines at 3.6.
float ObstacleSchedule::CrossingY(engine::RandomStream& random) {
    return random.Range(-TrafficJamRules::kObstacleMaxY, TrafficJamRules::kObstacleMaxY);
}

}  // namespace QV::Main
