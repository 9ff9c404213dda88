// Extreme dodge without a scene: the 5 x 5 safe-cell grid and a wave's safe cells, the wave routine's
// schedule (gap ramp, truck count, side and lanes), a truck's timeline and the computer seats' choice.
#pragma once

#include <array>
#include <deque>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace QV::Main {

class ExtremeDodgeRules {
public:
    static constexpr int kLanes = 5;
    static constexpr float kCellSpacing = 1.4f;
    static constexpr float kFirstGap = 2.8f;
    static constexpr float kRampStep = 0.1f;
    // The gap falls while above this; it ends one step under it (about 1.9).
    static constexpr float kRampUntil = 2.0f;
    static constexpr float kComputerLead = 1.0f;
    static constexpr float kComputerWait = 1.5f;
    static constexpr float kTruckSpeed = 6.0f;
    static constexpr float kArenaEdge = 5.0f;
    static constexpr float kToEdgeSeconds = 1.0f;
    static constexpr float kWarnAt = 2.0f;
    static constexpr float kCrossAt = 2.5f;
    static constexpr float kCrossLength = 18.0f;
    static constexpr float kMoveSpeed = 4.0f;
    static constexpr float kWanderRadius = 2.8f;
    static constexpr float kChanceFall = 0.05f;
    static constexpr float kArrived = 0.06f;
    static constexpr std::array<float, 3> kComputerChance{1.3f, 1.5f, 1.6f};
    static constexpr std::array<engine::Vector3, 4> kSpawn{
        engine::Vector3{1.2f, -1.2f, 0.0f}, engine::Vector3{-1.2f, 1.2f, 0.0f},
        engine::Vector3{-1.2f, -1.2f, 0.0f}, engine::Vector3{1.2f, 1.2f, 0.0f}};
    static constexpr std::array<float, 4> kSpawnAngle{45.0f, -135.0f, -45.0f, 135.0f};

    enum Side { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    // Grid row 0 entry (i + 2) * 5 + (j + 2) is (1.4 i, 1.4 j); row 1 holds the transposed point.
    static engine::Vector2 Cell(int row, int index);
    // The lane's centre across the arena: 1.4 (lane - 2).
    static float LaneOffset(int lane) { return kCellSpacing * static_cast<float>(lane - 2); }
    // The cells no truck of a wave crosses; h 0 for trucks from top or bottom, 1 from left or right.
    static void SafeCells(int h, std::span<const int> lanes, std::vector<engine::Vector2>& out);
    // Where a lane's truck waits at the side: the lane point of the arena.
    static engine::Vector2 LanePoint(int side, int lane);
    // The computer seat's starting chance of taking its queued cell (seat 0 under autoplay takes seat 1's).
    static float ComputerChance(int seat);

    // The wave routine's state: the gap ramp, waves so far, the last side.
    class Waves {
    public:
        void Start(bool withComputers);
        // The wait before the next wave (the first is 2.8 s).
        float NextWait() const { return nextWait_; }
        // One wave now: its side and distinct lanes drawn; the next wait ramped.
        struct Wave {
            int side = -1;
            std::array<int, 3> lanes{};
            int count = 0;
            std::span<const int> Lanes() const { return {lanes.data(), static_cast<size_t>(count)}; }
        };
        Wave Spawn(engine::RandomStream& random);
        int Times() const { return times_; }
        float Delay() const { return delay_; }
        int LastSide() const { return beforeSide_; }
        // 1 truck for waves 1-4, 2 for waves 5-6, 3 from wave 7.
        static int TrucksFor(int times);

    private:
        int DrawSide(engine::RandomStream& random);

        bool computers_ = false;
        int times_ = 0;
        int beforeSide_ = -1;
        float delay_ = kFirstGap;
        float nextWait_ = kFirstGap;
    };

    // Where a truck shown at its lane point stands t seconds later, and whether it is still there.
    struct TruckPath {
        engine::Vector2 start, edge, end;
        float toEdgeSeconds = kToEdgeSeconds;
        float crossSeconds = kCrossLength / kTruckSpeed;
        float EndsAt() const { return kCrossAt + crossSeconds; }
    };
    static TruckPath PathFrom(engine::Vector2 lanePoint, float speed);
    // The truck t seconds after it was shown: eased to the edge, waiting, then straight across; none once
    // it has crossed.
    static bool TruckAt(const TruckPath& path, float t, engine::Vector2& at);
    // Crossing horizontally when the lane point lies more to the side than up or down.
    static bool Horizontal(engine::Vector2 lanePoint) { return lanePoint.x * lanePoint.x > lanePoint.y * lanePoint.y; }
    // The picture's turn: 180 from the top, 0 from the bottom, 90 from the right, 270 from the left.
    static float TruckAngle(engine::Vector2 lanePoint);

    // A computer seat's pick after a wave: its chance falls by 0.05; a roll under it takes the oldest
    // queued cell, otherwise a random point within 2.8 of the centre (the cell stays queued).
    static engine::Vector2 ChooseTarget(float& chance, std::deque<engine::Vector2>& queue,
                                        engine::RandomStream& random);
};

}  // namespace QV::Main
