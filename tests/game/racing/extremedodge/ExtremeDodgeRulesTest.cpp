// Extreme dodge rules without a scene: the safe cells of a wave, a seeded run of waves (sides, lanes,
// truck counts, the gap ramp with and without computer seats), a truck's timeline and the computer's pick.
#include "game/racing/extremedodge/ExtremeDodgeRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace QV::Main {
namespace {

using R = ExtremeDodgeRules;

// Pins the numbers the dodge match is built on by calling the rules directly, with seeded or
// scripted random values where chance is involved. The grid and safe-cell tests settle how a side
// and its lanes map to positions, and the wave tests run one wave object many times because its
// side, truck count and gap depend on the waves before. The last two tests follow a truck path by
// its age and feed the computer's choice a falling chance and a queue of cells, both kept by the
// caller.
TEST(ExtremeDodgeRulesTest, GridRowsAreTransposedAndSpacedOnePointFour) {
    for (int index = 0; index < 25; ++index) {
        const engine::Vector2 a = R::Cell(0, index), b = R::Cell(1, index);
        EXPECT_FLOAT_EQ(a.x, b.y);
        EXPECT_FLOAT_EQ(a.y, b.x);
        EXPECT_FLOAT_EQ(a.x, 1.4f * static_cast<float>(index / 5 - 2));
    }
}

// Each different lane from 0 to 4 takes five of the 25 cells, so lanes 0 and 4 leave 15 and lanes
// 1 to 3 leave the two outer rows, 10 cells.
TEST(ExtremeDodgeRulesTest, SafeCellsTable) {
    struct Case {
        int h;
        std::vector<int> lanes;
        size_t count;
        float minAcross, maxAcross;  // range of the crossed axis among the safe cells
    } cases[] = {
        {0, {0, 4}, 15, -1.4f, 1.4f},  // top or bottom: lanes run along x
        {1, {0, 4}, 15, -1.4f, 1.4f},  // left or right: lanes run along y
        {0, {2}, 20, -2.8f, 2.8f},
        {1, {1, 2, 3}, 10, -2.8f, 2.8f},
        {0, {}, 25, -2.8f, 2.8f},
        {0, {2, 2}, 20, -2.8f, 2.8f},  // a lane named twice removes its cells once
        {0, {-1, 9}, 25, -2.8f, 2.8f},  // lanes outside 0-4 cross nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "h " << c.h << " lanes " << c.lanes.size());
        std::vector<engine::Vector2> safe;
        R::SafeCells(c.h, c.lanes, safe);
        ASSERT_EQ(safe.size(), c.count);
        // Both start beyond the grid on the wrong side, so the first cell replaces them.
        float lo = 1e9f, hi = -1e9f;
        for (engine::Vector2 cell : safe) {
            const float across = c.h == 0 ? cell.x : cell.y;
            lo = std::min(lo, across);
            hi = std::max(hi, across);
            for (int lane : c.lanes)
                if (lane >= 0 && lane < 5) {
                    // A cell on the lane would be 0 away and its nearest neighbour 1.4, so a limit
                    // of 1.0 separates the two without depending on exact floats.
                    EXPECT_GT(std::fabs(across - R::LaneOffset(lane)), 1.0f);
                }
        }
        EXPECT_NEAR(lo, c.minAcross, 1e-4f);
        EXPECT_NEAR(hi, c.maxAcross, 1e-4f);
    }
}

TEST(ExtremeDodgeRulesTest, ASeededRunOfWavesNeverRepeatsASideAndKeepsItsLanesDistinct) {
    for (std::uint32_t seed : {1u, 2u, 77u}) {
        engine::RandomStream random(seed);
        R::Waves waves;
        waves.Start(false);
        std::set<int> sides;
        // No side is -1, so the first wave passes the no-repeat check whatever it draws.
        int last = -1;
        for (int i = 0; i < 200; ++i) {
            const R::Waves::Wave wave = waves.Spawn(random);
            EXPECT_NE(wave.side, last);
            EXPECT_GE(wave.side, 0);
            EXPECT_LT(wave.side, 4);
            sides.insert(wave.side);
            last = wave.side;
            // The count depends on how many waves came before, so the wave at index i must match
            // the table entry for i, not for i + 1.
            EXPECT_EQ(wave.count, R::Waves::TrucksFor(i));
            // A set drops duplicates, so its size equals the truck count only if no two trucks
            // share a lane.
            std::set<int> lanes(wave.Lanes().begin(), wave.Lanes().end());
            EXPECT_EQ(static_cast<int>(lanes.size()), wave.count) << "distinct lanes";
            for (int lane : lanes) {
                EXPECT_GE(lane, 0);
                EXPECT_LT(lane, 5);
            }
        }
        EXPECT_EQ(sides.size(), 4u);
    }
}

TEST(ExtremeDodgeRulesTest, TruckCountByWave) {
    // The index is the number of waves already sent: the first four have one truck, the next two
    // have two, and from the seventh on there are three.
    const int expected[] = {1, 1, 1, 1, 2, 2, 3, 3, 3};
    for (int times = 0; times < 9; ++times) EXPECT_EQ(R::Waves::TrucksFor(times), expected[times]) << times;
}

TEST(ExtremeDodgeRulesTest, TheGapRampsFromTwoPointEightToItsFloorAndStaysThere) {
    // Spawn to spawn: the wait after each wave, plus the computer seats' 1.5 s pause when they play.
    for (bool computers : {false, true}) {
        SCOPED_TRACE(computers);
        engine::RandomStream random(4);
        R::Waves waves;
        waves.Start(computers);
        // The first wait is the same with and without computer seats; their extra half second only
        // enters after the first wave.
        EXPECT_FLOAT_EQ(waves.NextWait(), 2.8f);
        const float pause = computers ? R::kComputerWait : 0.0f;
        std::vector<float> gaps;
        for (int i = 0; i < 40; ++i) {
            waves.Spawn(random);
            gaps.push_back(waves.NextWait() + pause);
        }
        const float offset = computers ? 0.5f : 0.0f;
        // Without computers the gap falls from 2.7 to 1.9 over nine waves. With them it falls from
        // 3.2 to 2.4, of which 1.5 is the pause, so the wait itself goes from 1.7 to 0.9.
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(gaps[static_cast<size_t>(i)], 2.7f - 0.1f * i + offset, 1e-4f) << i;
        for (size_t i = 9; i < gaps.size(); ++i) {
            EXPECT_NEAR(gaps[i], 1.9f + offset, 1e-4f) << "after the ramp the gap holds, wave " << i;
        }
        EXPECT_EQ(waves.Times(), 40);
    }
}

TEST(ExtremeDodgeRulesTest, TruckTimelineFromEachSide) {
    struct Case {
        engine::Vector2 point;
        bool horizontal;
        engine::Vector2 edge, end;
        float angle;
    } cases[] = {
        {R::LanePoint(R::Top, 0), false, {-2.8f, 5}, {-2.8f, -8}, 180},
        {R::LanePoint(R::Bottom, 4), false, {2.8f, -5}, {2.8f, 8}, 0},
        {R::LanePoint(R::Left, 2), true, {-5, 0}, {12, 0}, 270},
        {R::LanePoint(R::Right, 1), true, {5, -1.4f}, {-12, -1.4f}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(R::Horizontal(c.point), c.horizontal);
        EXPECT_FLOAT_EQ(R::TruckAngle(c.point), c.angle);
        const R::TruckPath path = R::PathFrom(c.point, R::kTruckSpeed);
        EXPECT_NEAR((path.edge - c.edge).Magnitude(), 0.0f, 1e-4f);
        EXPECT_NEAR((path.end - c.end).Magnitude(), 0.0f, 1e-4f);
        // Trucks from the sides cover 17 units and those from top or bottom 13, yet both finish at
        // 5.5 s: the crossing takes 3 s from 2.5 s on, so its real pace depends on the direction.
        EXPECT_FLOAT_EQ(path.EndsAt(), 5.5f);
        engine::Vector2 at;
        ASSERT_TRUE(R::TruckAt(path, 0.0f, at));
        EXPECT_EQ(at, c.point);
        // The truck has reached the edge by 1 s and must not move before 2.5 s; 2.49 checks the
        // last moment of that wait.
        for (float t : {1.0f, 1.7f, 2.49f}) {
            ASSERT_TRUE(R::TruckAt(path, t, at));
            EXPECT_NEAR((at - path.edge).Magnitude(), 0.0f, 1e-4f) << "waits at the edge at " << t;
        }
        // 4 s is 1.5 s into the 3 s crossing, so the truck is midway between edge and end.
        ASSERT_TRUE(R::TruckAt(path, 4.0f, at));
        EXPECT_NEAR((at - (path.edge + path.end) * 0.5f).Magnitude(), 0.0f, 1e-3f) << "halfway at 4 s";
        EXPECT_FALSE(R::TruckAt(path, 5.5f, at)) << "gone once across";
    }
}

TEST(ExtremeDodgeRulesTest, ComputerPickTakesItsCellWhileTheRollHoldsAndKeepsItOtherwise) {
    engine::RandomStream random(1);
    // Seat 1 (1.3) takes its cell for six waves whatever the roll, seat 3 (1.6) for twelve.
    struct Case {
        int seat, sureWaves;
    } cases[] = {{1, 6}, {2, 10}, {3, 12}};
    for (const Case& c : cases) {
        // The chance is a running value that sinks from wave to wave. The table fits a drop of
        // 0.05 each: 1.3 reaches 1.0 after six waves and 1.6 after twelve, and below 1.0 the worst
        // roll fails.
        float chance = R::ComputerChance(c.seat);
        std::deque<engine::Vector2> queue;
        for (int wave = 0; wave < c.sureWaves; ++wave) {
            queue.push_back({1.4f, static_cast<float>(wave)});
            random.PushScripted(1.0f);  // the worst roll
            const engine::Vector2 target = R::ChooseTarget(chance, queue, random);
            EXPECT_EQ(target, engine::Vector2(1.4f, static_cast<float>(wave))) << c.seat << " wave " << wave;
        }
        // The centre also lies inside the wander radius, so the distance alone cannot show that
        // the cell was refused; the queue size does.
        queue.push_back({0, 0});
        random.PushScripted(1.0f);
        random.PushScripted(0.5f);
        random.PushScripted(1.0f);
        const engine::Vector2 wander = R::ChooseTarget(chance, queue, random);
        EXPECT_LE(wander.Magnitude(), R::kWanderRadius + 1e-4f);
        EXPECT_EQ(queue.size(), 1u) << "a failed roll keeps the cell queued";
        // Scripted values left unused would otherwise be drawn by the next seat's rolls.
        random.ClearScripted();
    }
    // An empty queue always wanders.
    float chance = 5.0f;
    // A chance of 5 would beat any roll, so wandering here can only come from the empty queue.
    std::deque<engine::Vector2> none;
    EXPECT_LE(R::ChooseTarget(chance, none, random).Magnitude(), R::kWanderRadius + 1e-4f);
}

}  // namespace
}  // namespace QV::Main
