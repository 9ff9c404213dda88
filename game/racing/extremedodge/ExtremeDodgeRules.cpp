// Extreme dodge rules.
#include "game/racing/extremedodge/ExtremeDodgeRules.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Ease.h"

namespace QV::Main {

// Holds the game's arithmetic apart from the scene: safe cells, the wave schedule, a truck's
// position over time and the computer seats' choice. Waves keeps its own state between calls and
// Start must reset it before a match; the other functions work only on their arguments and the
// constants. PathFrom builds the path that TruckAt then reads at a given age. Cell clamps its
// index to 0 to 24; index 7 gives i = 7 / 5 - 2 = -1 and j = 7 % 5 - 2 = 0, so (-1.4, 0) in row 0.
engine::Vector2 ExtremeDodgeRules::Cell(int row, int index) {
    const int i = std::clamp(index, 0, kLanes * kLanes - 1) / kLanes - 2;
    const int j = std::clamp(index, 0, kLanes * kLanes - 1) % kLanes - 2;
    const engine::Vector2 p{kCellSpacing * static_cast<float>(i), kCellSpacing * static_cast<float>(j)};
    return row == 0 ? p : engine::Vector2{p.y, p.x};
}

void ExtremeDodgeRules::SafeCells(int h, std::span<const int> lanes, std::vector<engine::Vector2>& out) {
    out.clear();
    const int row = h == 0 ? 0 : 1;
    for (int index = 0; index < kLanes * kLanes; ++index) {
        const engine::Vector2 cell = Cell(0, index);
        const float across = row == 0 ? cell.x : cell.y;
        // For h 0 and lane 1 the offset is -1.4, so the five cells with x = -1.4 drop out and 20
        // remain. The tolerance absorbs float rounding, and lanes out of range cross nothing.
        const bool crossed = std::any_of(lanes.begin(), lanes.end(), [&](int lane) {
            return lane >= 0 && lane < kLanes && std::fabs(across - LaneOffset(lane)) < 1e-4f;
        });
        if (!crossed) out.push_back(cell);
    }
}

engine::Vector2 ExtremeDodgeRules::LanePoint(int side, int lane) {
    constexpr float kOut = 8.0f;
    const float offset = LaneOffset(std::clamp(lane, 0, kLanes - 1));
    switch (side) {
        case Top: return {offset, kOut};
        case Bottom: return {offset, -kOut};
        case Left: return {-kOut - 4.0f, offset};
        default: return {kOut + 4.0f, offset};
    }
}

float ExtremeDodgeRules::ComputerChance(int seat) {
    return kComputerChance[static_cast<size_t>(std::clamp(seat - 1, 0, 2))];
}

void ExtremeDodgeRules::Waves::Start(bool withComputers) {
    computers_ = withComputers;
    times_ = 0;
    beforeSide_ = -1;
    delay_ = kFirstGap;
    nextWait_ = kFirstGap;
}

int ExtremeDodgeRules::Waves::TrucksFor(int times) { return times < 4 ? 1 : (times < 6 ? 2 : 3); }

int ExtremeDodgeRules::Waves::DrawSide(engine::RandomStream& random) {
    if (beforeSide_ < 0) return random.Range(0, 4);
    // Any side but the last one, uniformly.
    const int pick = random.Range(0, 3);
    // Stepping over the last side keeps the odds equal: after side 1, picks 0, 1 and 2 become
    // sides 0, 2 and 3.
    return pick >= beforeSide_ ? pick + 1 : pick;
}

ExtremeDodgeRules::Waves::Wave ExtremeDodgeRules::Waves::Spawn(engine::RandomStream& random) {
    if (delay_ > kRampUntil) delay_ -= kRampStep;
    // The wait is taken from the ramp at every wave, so it never falls below the ramp's floor; with
    // computer seats their 1.5 s pause comes out of it.
    nextWait_ = computers_ ? delay_ - kComputerLead : delay_;
    Wave wave;
    wave.count = TrucksFor(times_);
    wave.side = DrawSide(random);
    beforeSide_ = wave.side;
    std::array<int, kLanes> pool{0, 1, 2, 3, 4};
    int left = kLanes;
    for (int i = 0; i < wave.count; ++i) {
        const int k = random.Range(0, left);
        wave.lanes[static_cast<size_t>(i)] = pool[static_cast<size_t>(k)];
        // The last unused lane fills the gap, so no lane repeats within a wave: if k = 1 takes
        // lane 1 first, slot 1 then holds lane 4 and four lanes are left.
        pool[static_cast<size_t>(k)] = pool[static_cast<size_t>(left - 1)];
        --left;
    }
    ++times_;
    return wave;
}

ExtremeDodgeRules::TruckPath ExtremeDodgeRules::PathFrom(engine::Vector2 p, float speed) {
    TruckPath path;
    path.start = p;
    if (Horizontal(p)) {
        path.edge = {p.x > 0.0f ? kArenaEdge : -kArenaEdge, p.y};
        path.end = {-p.x, p.y};
    } else {
        path.edge = {p.x, p.y > 0.0f ? kArenaEdge : -kArenaEdge};
        path.end = {p.x, -p.y};
    }
    // The crossing time comes from a fixed length, 18 / 6 = 3 s, not from the distance between
    // edge and end, so the speed on screen varies with how far out the lane point lies.
    path.crossSeconds = speed > 0.0f ? kCrossLength / speed : 0.0f;
    return path;
}

bool ExtremeDodgeRules::TruckAt(const TruckPath& path, float t, engine::Vector2& at) {
    if (t < 0.0f) t = 0.0f;
    if (t < path.toEdgeSeconds) {
        const float k = engine::Eases::Evaluate(engine::Eases::kDefault, t / path.toEdgeSeconds);
        at = path.start + (path.edge - path.start) * k;
        return true;
    }
    if (t < kCrossAt) {
        at = path.edge;
        return true;
    }
    // At speed 6 the truck ends at 2.5 + 3 = 5.5 s, and at 4 s it is halfway across. Testing
    // crossSeconds here also keeps a zero from reaching the division below.
    if (t >= path.EndsAt() || path.crossSeconds <= 0.0f) {
        at = path.end;
        return false;
    }
    at = path.edge + (path.end - path.edge) * ((t - kCrossAt) / path.crossSeconds);
    return true;
}

float ExtremeDodgeRules::TruckAngle(engine::Vector2 p) {
    const float ax = std::fabs(p.x), ay = std::fabs(p.y);
    if (ay > ax) return p.y > 0.0f ? 180.0f : 0.0f;
    if (ax > ay) return p.x > 0.0f ? 90.0f : 270.0f;
    return 0.0f;
}

engine::Vector2 ExtremeDodgeRules::ChooseTarget(float& chance, std::deque<engine::Vector2>& queue,
                                                engine::RandomStream& random) {
    // The chance falls even when no cell is taken, and it has no floor. Starting from 1.3 it stays
    // above 1 for the first five picks, and a queued cell is then practically certain to be used.
    chance -= kChanceFall;
    const float roll = random.Value();
    if (roll < chance && !queue.empty()) {
        const engine::Vector2 cell = queue.front();
        queue.pop_front();
        return cell;
    }
    return random.InsideUnitCircle() * kWanderRadius;
}

}  // namespace QV::Main
