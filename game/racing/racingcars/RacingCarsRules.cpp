// Racing cars rules.
#include "game/racing/racingcars/RacingCarsRules.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace QV::Main {

// Works out the racing decisions from arguments and constant tables; what a car must remember
// lives in the LapState and Chase that the caller owns and passes by reference. Table indexes out
// of range are made valid: a map outside 0 to 3 becomes map 0, and a seat or force index goes to
// the nearest end. SpawnPos(7, 5) thus gives map 0, seat 3: (-3.00 - 1.33, 3.80), or (-4.33,
// 3.80).
engine::Vector2 RacingCarsRules::SpawnPos(int map, int seat) {
    const int m = MapOf(map);
    const int s = std::clamp(seat, 0, 3);
    return kSpownPoses[static_cast<size_t>(m)][static_cast<size_t>(s)];
}

// Indexes 0, 1 and 2 give 5.8, 6.3 and 6.1, all below the 6.8 of kAccForce.
float RacingCarsRules::AiForce(int k) {
    const int i = std::clamp(k, 0, static_cast<int>(kAiAccs.size()) - 1);
    return kAccForce - kAiAccs[static_cast<size_t>(i)];
}

engine::Vector2 RacingCarsRules::DirectionTo(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 d = to - from;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len <= 1e-5f) return {0.0f, 0.0f};
    return {d.x / len, d.y / len};
}

// The swapped, negated arguments measure from the up axis: (0, 1) gives 0 and (1, 0) gives -90,
// the start rotation.
float RacingCarsRules::HeadingOf(engine::Vector2 direction) {
    return std::atan2(-direction.x, direction.y) * engine::Mathf::Rad2Deg;
}

float RacingCarsRules::TurnToward(float heading, engine::Vector2 direction, float dt) {
    if (direction.x * direction.x + direction.y * direction.y < 1e-10f) return heading;
    // Goes the short way round: from 170 toward -170 with dt 0.02 the share is 0.1 of 20 degrees,
    // giving 172.
    return engine::Mathf::LerpAngle(heading, HeadingOf(direction), dt * kTurnRate);
}

RacingCarsRules::GateOutcome RacingCarsRules::EnterGate(LapState& state, bool finish, bool forward, int mapCPs) {
    if (!forward) {
        if (finish) state.checkpoints = 0;
        return GateOutcome::Nothing;
    }
    state.gateEntries += 1;
    if (!finish) {
        state.checkpoints += 1;
        return GateOutcome::Checkpoint;
    }
    GateOutcome outcome = GateOutcome::Nothing;
    // With mapCPs 2, two checkpoints and then the finish make a lap; one checkpoint does not, and
    // the count still restarts. After the win no more laps are added.
    if (state.checkpoints >= mapCPs && !state.won) {
        state.laps += 1;
        outcome = GateOutcome::Lap;
        if (state.laps >= kWinLaps) {
            state.won = true;
            outcome = GateOutcome::Won;
        }
    }
    state.checkpoints = 0;
    return outcome;
}

engine::Vector2 RacingCarsRules::NextPoint(Chase& chase, engine::Vector2 position,
                                           std::span<const engine::Vector2> path, engine::RandomStream& random) {
    if (path.empty()) return {0.0f, 0.0f};
    const int count = static_cast<int>(path.size());
    if (chase.idx < 0 || chase.idx >= count) chase.idx = 0;
    // lastIdx starts at -1, so the first call draws a target too. Drawing once per index keeps the
    // target still while the car approaches.
    if (chase.idx != chase.lastIdx) {
        chase.lastIdx = chase.idx;
        chase.target = path[static_cast<size_t>(chase.idx)] + random.InsideUnitCircle() * kTargetJitter;
    }
    const engine::Vector2 d = chase.target - position;
    // The old target is still returned on this call; the new one is drawn on the next.
    if (d.x * d.x + d.y * d.y < kArriveRadius * kArriveRadius) Advance(chase, count);
    return chase.target;
}

void RacingCarsRules::Advance(Chase& chase, int count) {
    if (count <= 0) return;
    chase.idx = chase.idx + 1 >= count ? 0 : chase.idx + 1;
}

// The wall's name tells its own side, the result the opposite one.
RacingCarsRules::Wrap RacingCarsRules::WrapOf(std::string_view wallName) {
    if (wallName == "tpL") return Wrap::ToRight;
    if (wallName == "tpR") return Wrap::ToLeft;
    return Wrap::None;
}

RacingCarsRules::Zone RacingCarsRules::ZoneOfTag(std::string_view tag) {
    if (tag == "PlayerC") return Zone::Upper;
    if (tag == "PlayerD") return Zone::Lower;
    return Zone::None;
}

RacingCarsRules::Level RacingCarsRules::OnZoneEnter(Level level, Zone zone) {
    if (zone == Zone::Upper) return Level::Upper;
    if (zone == Zone::Lower) return Level::Lower;
    return level;
}

RacingCarsRules::Level RacingCarsRules::OnZoneExit(Level level, Zone zone) {
    // A car that enters the lower zone before leaving the upper one is already Lower, so the late
    // upper exit changes nothing.
    if ((zone == Zone::Upper && level == Level::Upper) || (zone == Zone::Lower && level == Level::Lower))
        return Level::Neutral;
    return level;
}

}  // namespace QV::Main
