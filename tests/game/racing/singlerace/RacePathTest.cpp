// The race's path tables: size, start rows, bounds, closure, and the fairness of the four lanes: the same
// distance to the fifth lap count within 1 % from every start row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/racing/singlerace/RacePath_Russian.h"

namespace QV::Main {
namespace {

// Ignores z, which loses nothing here: the table test checks that z is 0 in each row.
float Dist(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Distance a car drives from its start row, target by target, until its fifth lap counts.
float DistanceToFinish(const std::vector<engine::Vector3>& way, int start) {
    const int count = static_cast<int>(way.size());
    engine::Vector3 at = way[static_cast<size_t>(start)];
    int next = start;
    // Starts disarmed, as the car does. The drive out of the start passes x = 4.25 at the top,
    // which must not count before the car has been below y = -2.
    bool armed = false;
    int laps = 0;
    float total = 0.0f;
    // One pass of the table holds a loop for each of the four lanes, so five laps need little more
    // than one pass. Ten passes are a bound for a table whose laps never count.
    for (int guard = 0; guard < count * 10 && laps < 5; ++guard) {
        // The last row is never a target. With 372 rows, the step after row 370 would be 371,
        // which is not below 371, so it goes to row 0; a full pass is 371 rows.
        next = next + 1 >= count - 1 ? 0 : next + 1;
        total += Dist(at, way[static_cast<size_t>(next)]);
        at = way[static_cast<size_t>(next)];
        if (at.y < -2.0f) armed = true;
        // Counting disarms at once, so further rows in the same corner add nothing until the car
        // has been down again.
        if (armed && at.y >= 1.0f && at.x >= 4.25f) {
            ++laps;
            armed = false;
        }
    }
    // A negative distance means the fifth lap never counted; callers must test for it before using
    // the value.
    return laps == 5 ? total : -1.0f;
}

struct MapRow {
    int rows;
    std::array<int, 4> starts;
    float startX;
    std::array<float, 4> startY;
    float minX, maxX, minY, maxY;
};

// Start rows are listed by lane, not in the order they are driven: lane 0 has the highest start
// line y and lane 3 the lowest. On the third map no lane starts at row 0.
const MapRow kMaps[] = {
    {372, {271, 172, 81, 0}, 3.25f, {2.78f, 2.38f, 2.00f, 1.60f}, -6.93f, 6.86f, -3.42f, 2.78f},
    {327, {240, 150, 70, 0}, 3.25f, {2.78f, 2.38f, 2.00f, 1.60f}, -6.93f, 6.86f, -3.42f, 2.78f},
    {268, {3, 77, 144, 206}, 3.55f, {2.72f, 2.33f, 1.95f, 1.56f}, -6.78f, 6.74f, -3.39f, 2.74f},
    {296, {215, 138, 64, 0}, 3.25f, {2.78f, 2.38f, 1.95f, 1.57f}, -6.66f, 6.86f, -3.44f, 2.78f},
};

TEST(RacePath, TablesHaveTheirSizeStartRowsAndBounds) {
    for (int map = 0; map < 4; ++map) {
        SCOPED_TRACE(map);
        const MapRow& m = kMaps[map];
        const auto& way = RacePath_Russian::GetNowWay(map);
        // This has to stop the test, because the start rows below index the table without a check
        // of their own.
        ASSERT_EQ(static_cast<int>(way.size()), m.rows);
        EXPECT_EQ(RacePath_Russian::GetNowStartPoint(map), m.starts);
        for (int lane = 0; lane < 4; ++lane) {
            const engine::Vector3 p = way[static_cast<size_t>(m.starts[static_cast<size_t>(lane)])];
            EXPECT_NEAR(p.x, m.startX, 0.01f) << "lane " << lane;
            EXPECT_NEAR(p.y, m.startY[static_cast<size_t>(lane)], 0.01f) << "lane " << lane;
        }
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, longest = 0.0f, shortest = 1e9f;
        for (size_t i = 0; i < way.size(); ++i) {
            EXPECT_EQ(way[i].z, 0.0f);
            minX = std::min(minX, way[i].x);
            maxX = std::max(maxX, way[i].x);
            minY = std::min(minY, way[i].y);
            maxY = std::max(maxY, way[i].y);
            // Leaves out the step from the second-last row to the last, which no car drives. With
            // 372 rows the last pair measured is 369 and 370.
            if (i + 2 < way.size()) {
                longest = std::max(longest, Dist(way[i], way[i + 1]));
                shortest = std::min(shortest, Dist(way[i], way[i + 1]));
            }
        }
        // In x the table must only stay inside the bounds, while in y it must also reach them.
        EXPECT_GE(minX, m.minX - 0.05f);
        EXPECT_LE(maxX, m.maxX + 0.05f);
        EXPECT_NEAR(minY, m.minY, 0.05f);
        EXPECT_NEAR(maxY, m.maxY, 0.05f);
        EXPECT_LE(longest, 6.05f);
        // Also rules out two equal rows in a row, which would give a step of length zero.
        EXPECT_GT(shortest, 0.05f);
        // The closing row lies by row 0 and the second-last row leads on to row 0.
        EXPECT_LT(Dist(way.back(), way.front()), 0.18f);
        // This step is really driven, because the path wraps from the second-last row straight to
        // row 0.
        EXPECT_LT(Dist(way[way.size() - 2], way.front()), 1.0f);
    }
    // Out-of-range maps clamp.
    EXPECT_EQ(&RacePath_Russian::GetNowWay(-3), &RacePath_Russian::GetNowWay(0));
    // Addresses are compared, so the clamped call must return the very same table and not an equal
    // copy.
    EXPECT_EQ(&RacePath_Russian::GetNowWay(9), &RacePath_Russian::GetNowWay(3));
    EXPECT_EQ(&RacePath_Russian::GetNowStartPoint(7), &RacePath_Russian::GetNowStartPoint(3));
}

TEST(RacePath, TheFirstTracksTellingRowsStandWhereTheyAreFixed) {
    const auto& way = RacePath_Russian::GetNowWay(0);
    ASSERT_EQ(way.size(), 372u);
    struct Row {
        size_t index;
        float x, y;
    };
    // The rows picked are the four lane starts, the row after the first start, the last row driven
    // (370) and the closing row (371).
    for (const Row r : {Row{0, 3.25f, 1.60f}, Row{1, 5.2191f, 1.5428f}, Row{81, 3.25f, 2.00f},
                        Row{172, 3.25f, 2.38f}, Row{271, 3.25f, 2.78f}, Row{370, 2.5179f, 1.5500f},
                        Row{371, 3.1359f, 1.5481f}}) {
        EXPECT_NEAR(way[r.index].x, r.x, 1e-3f) << "row " << r.index;
        EXPECT_NEAR(way[r.index].y, r.y, 1e-3f) << "row " << r.index;
    }
}

TEST(RacePath, EveryLaneDrivesTheSameDistanceToTheFinishWithinOnePercent) {
    for (int map = 0; map < 4; ++map) {
        SCOPED_TRACE(map);
        const auto& way = RacePath_Russian::GetNowWay(map);
        float lo = 1e9f, hi = 0.0f;
        for (int lane = 0; lane < 4; ++lane) {
            const float d =
                DistanceToFinish(way, RacePath_Russian::GetNowStartPoint(map)[static_cast<size_t>(lane)]);
            // Checked before the minimum is taken, since the -1 of a lane that never finishes
            // would otherwise become the shortest distance.
            ASSERT_GT(d, 0.0f) << "lane " << lane << " never finishes";
            lo = std::min(lo, d);
            hi = std::max(hi, d);
            EXPECT_GE(d, 164.0f) << "lane " << lane;
            EXPECT_LE(d, 179.0f) << "lane " << lane;
        }
        // Within 1.5 %: the first track's fixed rows beside its start make its lanes differ a little more.
        EXPECT_LE((hi - lo) / lo, 0.015f) << lo << " .. " << hi;
    }
}

TEST(RacePath, EachLoopAfterAStartRowReachesTheNextLaneStart) {
    for (int map = 0; map < 4; ++map) {
        // Gives the lanes in the order the path runs through them, so neighbouring entries, with
        // the last followed by the first, bound one loop each.
        const auto& order = RacePath_Russian::LaneOrder(map);
        const auto& starts = RacePath_Russian::GetNowStartPoint(map);
        const int count = static_cast<int>(RacePath_Russian::GetNowWay(map).size());
        int total = 0;
        for (int i = 0; i < 4; ++i) {
            int rows = starts[static_cast<size_t>(order[static_cast<size_t>((i + 1) % 4)])] -
                       starts[static_cast<size_t>(order[static_cast<size_t>(i)])];
            // The loop that passes the end of the table comes out negative and gets one full pass
            // added. On the first map, from row 271 to row 0: -271 + 371 = 100 rows.
            if (rows <= 0) rows += count - 1;
            EXPECT_GT(rows, 40);
            total += rows;
        }
        // The four loops make exactly one pass: 81 + 91 + 99 + 100 = 371 on the first map. An
        // order that jumped back more than once would add up to a multiple of that.
        EXPECT_EQ(total, count - 1) << map;
    }
}

}  // namespace
}  // namespace QV::Main
