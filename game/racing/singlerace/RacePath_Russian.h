// The single-lane race's paths: per map one closed loop of rows that winds four times clockwise round the
// track and passes once along each lane, with the start row of each lane. Lanes swap sides at both ends of
// the track, so each lap is the same length in every lane.
#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector3.h"

namespace QV::Main {

class RacePath_Russian {
public:
    static constexpr int kMapCount = 4;

    // The path of map i, with i clamped to 0 to 3.
    static const std::vector<engine::Vector3>& GetNowWay(int i);
    // The start row per lane of map i, with i clamped to 0 to 3.
    static const std::array<int, 4>& GetNowStartPoint(int i);
    // The lanes in the order the path passes them (the next lane's start row follows one loop later).
    static const std::array<int, 4>& LaneOrder(int i);
};

}  // namespace QV::Main
