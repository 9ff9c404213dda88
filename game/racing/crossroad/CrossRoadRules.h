// The cross-road runner without a scene: the hop, the computer seats' pace and sensing box, the road grid,
// the vehicles' spawn points, starts and crossing times, the scrolling camera's limits and the spawn clock.
#pragma once

#include <array>
#include <span>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace QV::Main {

class CrossRoadRules {
public:
    static constexpr float kOneStep = -2.0f;
    static constexpr float kHopSeconds = 0.5f;
    static constexpr float kCameraSpeed = -1.0f;
    static constexpr engine::Vector3 kCameraStart{0.0f, 0.0f, -8.0f};
    // A runner this far ahead of the camera makes it glide kGlideDistance further in kGlideSeconds.
    static constexpr float kCatchUpAhead = 7.0f;
    static constexpr float kGlideDistance = -3.0f;
    static constexpr float kGlideSeconds = 0.8f;
    // A runner this far behind the camera is out.
    static constexpr float kLeftBehind = 10.0f;
    // A road this far behind the camera goes and the next one is laid ahead.
    static constexpr float kRoadBehind = 18.0f;
    static constexpr int kRoadsAtStart = 6;
    static constexpr float kFirstRoadX = 3.0f;
    static constexpr float kSpawnEvery = 2.8f;
    static constexpr float kLaneEndY = 12.0f;
    static constexpr float kTrainLead = 30.0f;
    static constexpr float kTrainSpeed = 4.5f;
    static constexpr float kCarSpeed = 3.2f;
    static constexpr float kCarSpeedSpread = 0.2f;
    static constexpr float kSenseWidth = 2.0f;
    static constexpr std::array<engine::Vector3, 4> kSpawn{
        engine::Vector3{4.0f, -0.6f, 0.0f}, engine::Vector3{4.0f, 0.6f, 0.0f},
        engine::Vector3{4.0f, -1.8f, 0.0f}, engine::Vector3{4.0f, 1.8f, 0.0f}};
    static constexpr std::array<float, 3> kComputerHopSeconds{0.6f, 0.7f, 0.8f};
    static constexpr std::array<float, 3> kComputerSenseHeight{16.0f, 18.0f, 18.0f};

    // A human hops in 0.5 s; a computer seat at its own pace (seat 0 under autoplay takes seat 1's).
    static float HopSeconds(int seat, bool computer);
    static float SenseHeight(int seat);
    // The centre of the column a runner at x hops to next, where its sensing box looks.
    static float NextColumnX(float x) { return x + kOneStep; }

    // The centre of the road laid after one at prevX of prevKind lanes (prevKind 0: the first road, laid
    // after the start at kFirstRoadX). Roads leave one grass column between them; every lane is on an even x.
    static float NextRoadX(float prevX, int prevKind, int kind);
    // The lanes' x of a road of kind 1 (railway), 2 or 3 lanes; the count written.
    static int LaneXs(float roadX, int kind, std::span<float, 3> out);
    // The spawn points of a road in their fixed order: top ends, then bottom ends; the count written.
    static int SpawnPoints(float roadX, int kind, std::span<engine::Vector2, 6> out);
    // The point of the next vehicle: never the point of the road's last one when it has others.
    static int PickSpawn(int count, int last, engine::RandomStream& random);
    // Where a vehicle from a spawn point starts: trains 30 further out.
    static engine::Vector2 VehicleStart(engine::Vector2 point, bool train);
    static float VehicleSpeed(bool train, engine::RandomStream& random);
    // A vehicle drives from its start to the mirrored y in this long.
    static float CrossSeconds(float speed) { return speed > 0.0f ? 10.0f / speed : 0.0f; }

    static bool LeftBehind(float runnerX, float cameraX) { return runnerX - cameraX > kLeftBehind; }
    static bool NeedsCatchUp(float runnerX, float cameraX) { return runnerX - cameraX < -kCatchUpAhead; }
    static bool RoadBehind(float roadX, float cameraX) { return roadX - cameraX > kRoadBehind; }

    // A road's spawn clock counts match time only (never the countdown): ticks due after dt.
    static int TickSpawnClock(float& clock, float dt);
};

}  // namespace QV::Main
