// Cross-road runner rules.
#include "game/racing/crossroad/CrossRoadRules.h"

#include <algorithm>

namespace QV::Main {

namespace {

// Works out the runner's pace, road layout, vehicle starts and spawn timing from plain numbers,
// keeping no state of its own. A road's kind gives its lanes, the lanes give spawn points, and
// PickSpawn chooses among those. The three computer paces belong to seats 1 to 3, and clamping
// gives seat 0 the first.
size_t ComputerIndex(int seat) { return static_cast<size_t>(std::clamp(seat - 1, 0, 2)); }

}  // namespace

float CrossRoadRules::HopSeconds(int seat, bool computer) {
    return computer ? kComputerHopSeconds[ComputerIndex(seat)] : kHopSeconds;
}

float CrossRoadRules::SenseHeight(int seat) { return kComputerSenseHeight[ComputerIndex(seat)]; }

// Half of each road's width plus one step: from two lanes at -1 to three lanes, -1 - 2 - 3 - 2 =
// -8.
float CrossRoadRules::NextRoadX(float prevX, int prevKind, int kind) {
    return prevX + kOneStep + kOneStep / 2.0f * static_cast<float>(kind) +
           kOneStep / 2.0f * static_cast<float>(prevKind);
}

int CrossRoadRules::LaneXs(float roadX, int kind, std::span<float, 3> out) {
    switch (kind) {
        case 1: out[0] = roadX; return 1;
        case 2: out[0] = roadX - 1.0f; out[1] = roadX + 1.0f; return 2;
        case 3: out[0] = roadX - 2.0f; out[1] = roadX; out[2] = roadX + 2.0f; return 3;
        default: return 0;
    }
}

int CrossRoadRules::SpawnPoints(float roadX, int kind, std::span<engine::Vector2, 6> out) {
    std::array<float, 3> xs{};
    const int lanes = LaneXs(roadX, kind, xs);
    for (int i = 0; i < lanes; ++i) {
        out[static_cast<size_t>(i)] = {xs[static_cast<size_t>(i)], kLaneEndY};
        // Two lanes fill 0 and 1 with top ends, 2 and 3 with bottom ends.
        out[static_cast<size_t>(lanes + i)] = {xs[static_cast<size_t>(i)], -kLaneEndY};
    }
    return lanes * 2;
}

int CrossRoadRules::PickSpawn(int count, int last, engine::RandomStream& random) {
    if (count <= 0) return -1;
    if (count == 1 || last < 0 || last >= count) return random.Range(0, count);
    // Draws from one fewer and skips over last: with 6 points and last 2, a draw of 2 becomes 3.
    const int pick = random.Range(0, count - 1);
    return pick >= last ? pick + 1 : pick;
}

engine::Vector2 CrossRoadRules::VehicleStart(engine::Vector2 point, bool train) {
    if (!train) return point;
    return {point.x, point.y + (point.y > 0.0f ? kTrainLead : -kTrainLead)};
}

float CrossRoadRules::VehicleSpeed(bool train, engine::RandomStream& random) {
    return train ? kTrainSpeed : kCarSpeed + random.Range(-kCarSpeedSpread, kCarSpeedSpread);
}

int CrossRoadRules::TickSpawnClock(float& clock, float dt) {
    clock += std::max(dt, 0.0f);
    int ticks = 0;
    // The remainder carries over: 2.0 plus 1.0 gives one tick and leaves 0.2.
    while (clock >= kSpawnEvery) {
        clock -= kSpawnEvery;
        ++ticks;
    }
    return ticks;
}

}  // namespace QV::Main
