// Cross-road runner rules without a scene: the road grid, spawn points and their pick, vehicle starts and
// times, the computer seats' pace, the camera's limits and the spawn clock that counts match time only.
#include "game/racing/crossroad/CrossRoadRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace QV::Main {
namespace {

using R = CrossRoadRules;

// Calls the static rule functions directly with fixed tables or a seeded random stream, so a
// failure points at arithmetic rather than at frame timing. The first test chains roads leftward,
// feeding each result back in as the next starting x, which lets a small placement error show up
// as a wrong gap. The later tests check spawn points, picks, speeds and limits on their own. State
// that outlives a call, such as the last pick or the spawn clock, is held by the caller, so the
// tests carry it from call to call themselves.
TEST(CrossRoadRulesTest, RoadsOfOneToThreeLanesLeaveOneGrassColumnOnTheTwoUnitGrid) {
    engine::RandomStream random(5);
    float x = R::kFirstRoadX;
    int kind = 0;
    float lastLeftEdge = 3.0f;  // the left edge of the runners' start column (x 4)
    for (int i = 0; i < 200; ++i) {
        const int next = random.Range(1, 4);
        x = R::NextRoadX(x, kind, next);
        kind = next;
        std::array<float, 3> lanes{};
        const int count = R::LaneXs(x, kind, lanes);
        ASSERT_EQ(count, kind);
        for (int l = 0; l < count; ++l) {
            const float lane = lanes[static_cast<size_t>(l)];
            EXPECT_FLOAT_EQ(std::fmod(std::fabs(lane), 2.0f), 0.0f) << "lane on an even x";
        }
        // The road's right edge (its rightmost lane + 1) is one grass column left of the last road's edge.
        const float rightEdge = lanes[static_cast<size_t>(count - 1)] + 1.0f;
        EXPECT_FLOAT_EQ(lastLeftEdge - rightEdge, 2.0f);
        lastLeftEdge = lanes[0] - 1.0f;
    }
}

// The first half of the output is the top end at y 12, the second half the bottom end at y -12,
// each from left to right. Two lanes round x -5 lie at -6 and -4, which makes four points; three
// lanes fill the array of six.
TEST(CrossRoadRulesTest, SpawnPointsTable) {
    struct Case {
        float x;
        int kind;
        std::vector<engine::Vector2> points;
    } cases[] = {
        {0.0f, 1, {{0, 12}, {0, -12}}},
        {-5.0f, 2, {{-6, 12}, {-4, 12}, {-6, -12}, {-4, -12}}},
        {-10.0f, 3, {{-12, 12}, {-10, 12}, {-8, 12}, {-12, -12}, {-10, -12}, {-8, -12}}},
        {0.0f, 4, {}},  // a kind outside 1-3 has no lanes
    };
    for (const Case& c : cases) {
        std::array<engine::Vector2, 6> out{};
        const int n = R::SpawnPoints(c.x, c.kind, out);
        ASSERT_EQ(n, static_cast<int>(c.points.size()));
        for (int i = 0; i < n; ++i) EXPECT_EQ(out[static_cast<size_t>(i)], c.points[static_cast<size_t>(i)]);
    }
}

TEST(CrossRoadRulesTest, ANextVehicleNeverRepeatsTheLastPointAndReachesEveryOther) {
    engine::RandomStream random(9);
    for (int count : {2, 4, 6}) {
        std::set<int> seen;
        // -1 means no vehicle has come yet, so the first pick is free and the check against the
        // last one is skipped.
        int last = -1;
        for (int i = 0; i < 300; ++i) {
            const int pick = R::PickSpawn(count, last, random);
            ASSERT_GE(pick, 0);
            ASSERT_LT(pick, count);
            if (last >= 0) {
                EXPECT_NE(pick, last);
            }
            seen.insert(pick);
            last = pick;
        }
        EXPECT_EQ(static_cast<int>(seen.size()), count);
    }
    EXPECT_EQ(R::PickSpawn(0, -1, random), -1);
    // With a single point there is nothing else to choose, so the ban on repeats gives way and
    // point 0 comes back again.
    EXPECT_EQ(R::PickSpawn(1, 0, random), 0);
}

TEST(CrossRoadRulesTest, VehicleStartsSpeedsAndCrossingTimes) {
    engine::RandomStream random(3);
    // The flag moves the start 30 units further out on the same side: 12 becomes 42 and -12
    // becomes -42.
    EXPECT_EQ(R::VehicleStart({4, 12}, true), engine::Vector2(4, 42));
    EXPECT_EQ(R::VehicleStart({4, -12}, true), engine::Vector2(4, -42));
    EXPECT_EQ(R::VehicleStart({4, 12}, false), engine::Vector2(4, 12));
    EXPECT_FLOAT_EQ(R::VehicleSpeed(true, random), 4.5f);
    for (int i = 0; i < 100; ++i) {
        const float speed = R::VehicleSpeed(false, random);
        EXPECT_GE(speed, 3.0f);
        EXPECT_LE(speed, 3.4f);
        // The bounds fit a path of ten units: 10 / 3.4 is about 2.94 s and 10 / 3.0 about 3.33 s.
        // A speed of zero gives 0 instead of a division.
        EXPECT_GE(R::CrossSeconds(speed), 2.94f);
        EXPECT_LE(R::CrossSeconds(speed), 3.34f);
    }
    EXPECT_NEAR(R::CrossSeconds(4.5f), 2.22f, 0.01f);
    EXPECT_EQ(R::CrossSeconds(0.0f), 0.0f);
}

TEST(CrossRoadRulesTest, PaceAndSensingBoxBySeat) {
    struct Case {
        int seat;
        bool computer;
        float hop, height;
    } cases[] = {
        {0, false, 0.5f, 16.0f}, {1, false, 0.5f, 16.0f}, {0, true, 0.6f, 16.0f},
        {1, true, 0.6f, 16.0f},  {2, true, 0.7f, 18.0f},  {3, true, 0.8f, 18.0f},
        {7, true, 0.8f, 18.0f},  // out of range clamps to the last seat
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat);
        EXPECT_FLOAT_EQ(R::HopSeconds(c.seat, c.computer), c.hop);
        EXPECT_FLOAT_EQ(R::SenseHeight(c.seat), c.height);
    }
}

// Runners head toward negative x, so runner minus camera above 10 is left behind and below -7 asks
// for a catch-up. Both limits are strict: exactly 10 and exactly -7 trigger nothing.
TEST(CrossRoadRulesTest, CameraLimitsTable) {
    struct Case {
        float runner, camera;
        bool behind, catchUp;
    } cases[] = {
        {4, 0, false, false},  {10, 0, false, false}, {10.01f, 0, true, false},
        {-7, 0, false, false}, {-7.01f, 0, false, true}, {-20, -10, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(R::LeftBehind(c.runner, c.camera), c.behind) << c.runner << " " << c.camera;
        EXPECT_EQ(R::NeedsCatchUp(c.runner, c.camera), c.catchUp) << c.runner << " " << c.camera;
    }
    EXPECT_TRUE(R::RoadBehind(18.5f, 0.0f));
    EXPECT_FALSE(R::RoadBehind(18.0f, 0.0f));
}

TEST(CrossRoadRulesTest, ARunnerThatNeverHopsIsLeftBehindAfterSixSeconds) {
    // The camera gains 1 unit per second on a runner standing at x 4; at 10 units it is out.
    float camera = R::kCameraStart.x;
    int frames = 0;
    // The frame cap ends the loop after 20 s if the camera never gets away, so the time check
    // fails instead of the test hanging.
    while (!R::LeftBehind(R::kSpawn[0].x, camera) && frames < 60 * 20) {
        camera += R::kCameraSpeed / 60.0f;
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 6.0f, 0.05f);
}

TEST(CrossRoadRulesTest, SpawnClockTicksEveryTwoPointEightSecondsOfMatchTime) {
    struct Case {
        std::vector<float> steps;
        int ticks;
        float left;
    } cases[] = {
        {{2.79f}, 0, 2.79f},
        {{2.8f}, 1, 0.0f},
        {{1.0f, 1.0f, 1.0f}, 1, 0.2f},
        {{6.0f}, 2, 0.4f},
        {{-1.0f, 0.0f}, 0, 0.0f},  // a step back never unwinds the clock
    };
    for (const Case& c : cases) {
        float clock = 0.0f;
        int ticks = 0;
        // The clock is passed by reference and keeps the remainder: three steps of 1.0 make 3.0,
        // which is one tick with 0.2 left over, and a step of 6.0 gives two ticks with 0.4 left.
        for (float dt : c.steps) ticks += R::TickSpawnClock(clock, dt);
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_NEAR(clock, c.left, 1e-4f);
    }
}

}  // namespace
}  // namespace QV::Main
