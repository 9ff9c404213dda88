// Racing cars without a scene: the four tracks' start grids, the cars' forces, lap counting at the gates,
// the computer's waypoint chase, the side wraps and the bridge levels.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"

namespace QV::Main {

class RacingCarsRules {
public:
    static constexpr int kMapCount = 4;
    static constexpr int kWinLaps = 3;
    static constexpr int kCarType = 420011;
    static constexpr int kSkinCarType = 420012;
    // Cars wear the car skins of the traffic jam's game type.
    static constexpr int kSkinGameType = 1006;
    static constexpr std::array<int, kMapCount> kMapEntityIds{420021, 420022, 420023, 420024};
    static constexpr std::array<int, kMapCount> kMapCPs{2, 2, 2, 2};
    // Start rotation about z of every map: the up axis points along +x.
    static constexpr float kSpownRota = -90.0f;
    static constexpr std::array<std::array<engine::Vector2, 4>, kMapCount> kSpownPoses{{
        {{{-3.00f, 2.94f}, {-3.00f, 3.80f}, {-4.33f, 2.94f}, {-4.33f, 3.80f}}},
        {{{3.00f, -2.90f}, {3.00f, -3.80f}, {1.69f, -3.80f}, {1.69f, -2.90f}}},
        {{{2.69f, 2.20f}, {2.69f, 3.12f}, {1.33f, 2.20f}, {1.33f, 3.12f}}},
        {{{-1.64f, -4.11f}, {-1.64f, -3.28f}, {-2.98f, -4.11f}, {-2.98f, -3.28f}}},
    }};
    static constexpr std::array<std::string_view, 4> kCarSprPaths{"car_blue", "car_red", "car_green",
                                                                  "car_yellow"};

    static constexpr float kAccForce = 6.8f;
    static constexpr float kMaxForce = 24.0f;
    // Force reductions a computer car draws one of.
    static constexpr std::array<float, 3> kAiAccs{1.0f, 0.5f, 0.7f};
    static constexpr float kArriveRadius = 1.1f;
    static constexpr float kTargetJitter = 0.2f;
    static constexpr float kSpeedUpWait = 0.5f;
    // Turn interpolation factor per second toward the driven direction.
    static constexpr float kTurnRate = 5.0f;
    // Wrap targets' x: "tpL" sends a car to the right side, "tpR" to the left.
    static constexpr std::array<float, 2> kTpX{9.52f, -9.56f};
    static constexpr int kUpLayer = 60;
    static constexpr int kDownLayer = 40;

    // Maps 1 and 2 cross themselves on a bridge.
    static bool IsBridgeMap(int map) { return map == 1 || map == 2; }
    static int MapOf(int drawn) { return drawn < 0 || drawn >= kMapCount ? 0 : drawn; }
    static engine::Vector2 SpawnPos(int map, int seat);

    // The computer's force for a reduction index (clamped to the table).
    static float AiForce(int k);
    // The unit vector from one point to another; zero when they are no farther apart than 1e-5.
    static engine::Vector2 DirectionTo(engine::Vector2 from, engine::Vector2 to);
    // Degrees about z whose up axis points along the direction.
    static float HeadingOf(engine::Vector2 direction);
    // One step of the heading toward the direction by kTurnRate × dt.
    static float TurnToward(float heading, engine::Vector2 direction, float dt);

    // Lap counting of one car at the gates.
    struct LapState {
        int laps = 0;
        int checkpoints = 0;
        int gateEntries = 0;
        bool won = false;
    };
    enum class GateOutcome { Nothing, Checkpoint, Lap, Won };
    // A gate entered along the track (forward) or against it. Forward entries count for the ranking; a
    // checkpoint counts toward the lap; the finish gate counts a lap after mapCPs checkpoints and always
    // starts the count again. A backward entry counts nothing, and at the finish gate it drops the
    // checkpoints, so a car driving the track backwards never laps.
    static GateOutcome EnterGate(LapState& state, bool finish, bool forward, int mapCPs);

    // The computer's chase of the track's waypoints.
    struct Chase {
        int idx = 0;
        int lastIdx = -1;
        engine::Vector2 target;
    };
    // The target to drive at: a new target (the waypoint plus a jitter within kTargetJitter) whenever the
    // index moved; within kArriveRadius of it the index moves on, wrapping after the last. Without
    // waypoints the zero vector (the car stands).
    static engine::Vector2 NextPoint(Chase& chase, engine::Vector2 position, std::span<const engine::Vector2> path,
                                     engine::RandomStream& random);
    static void Advance(Chase& chase, int count);

    // Side wraps: the x a car is moved to, or nothing for another wall.
    enum class Wrap { None, ToRight, ToLeft };
    static Wrap WrapOf(std::string_view wallName);
    static float WrapX(Wrap wrap) { return wrap == Wrap::ToRight ? kTpX[0] : kTpX[1]; }

    // Bridge levels of a car: neutral, on the upper deck or in the underpass.
    enum class Level { Neutral, Upper, Lower };
    enum class Zone { None, Upper, Lower };
    static Zone ZoneOfTag(std::string_view tag);
    // Entering a zone sets its level; leaving the zone of the current level goes back to neutral, leaving the
    // other one changes nothing (a car on the deck never drops while over the underpass).
    static Level OnZoneEnter(Level level, Zone zone);
    static Level OnZoneExit(Level level, Zone zone);
};

}  // namespace QV::Main
