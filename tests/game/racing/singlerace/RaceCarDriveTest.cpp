// The race car's drive without a scene: throttle and braking, the spin-out after 3.3 s held, the cooling
// clock, path following, the lap zone and the finish.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/racing/singlerace/RaceCarDrive.h"

namespace QV::Main {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A long straight far from the lap zone, so only the throttle shows.
std::vector<engine::Vector3> Straight() {
    std::vector<engine::Vector3> way;
    for (int i = 0; i < 200; ++i) way.push_back({-100.0f + i * 5.0f, 0.0f, 0.0f});
    return way;
}

void Frames(RaceCarDrive& d, int n, RaceCarDrive::Events* all = nullptr) {
    for (int i = 0; i < n; ++i) {
        const RaceCarDrive::Events e = d.Advance(kFrame);
        if (all) all->Add(e);
    }
}

TEST(RaceCarDrive, ThrottleAccelerationAndBraking) {
    struct Row {
        const char* name;
        int heldFrames;
        float speedAfterHold;
    };
    const auto way = Straight();
    for (const Row& r : {Row{"a tap", 1, 2.5f + 12.0f / 60.0f}, Row{"one second", 60, 2.5f + 12.0f},
                         Row{"three seconds", 180, 2.5f + 36.0f}}) {
        SCOPED_TRACE(r.name);
        RaceCarDrive d;
        d.Place(&way, 0);
        EXPECT_EQ(d.Speed(), 0.0f);
        const RaceCarDrive::Events press = d.Press();
        EXPECT_TRUE(press.moved);
        EXPECT_FLOAT_EQ(d.Speed(), 2.5f);
        Frames(d, r.heldFrames);
        EXPECT_NEAR(d.Speed(), r.speedAfterHold, 0.01f);
        EXPECT_TRUE(d.Release().stopped);
        EXPECT_FLOAT_EQ(d.Acceleration(), -50.0f);
        // Brakes at 50 units/s²: to rest in speed / 50 seconds, then holds still.
        const int brakeFrames = static_cast<int>(std::ceil(r.speedAfterHold / 50.0f * 60.0f));
        Frames(d, brakeFrames - 1);
        EXPECT_GT(d.Speed(), 0.0f);
        Frames(d, 2);
        EXPECT_EQ(d.Speed(), 0.0f);
        EXPECT_EQ(d.Acceleration(), 0.0f);
    }
}

TEST(RaceCarDrive, APressAtTenOrMoreKeepsTheSpeed) {
    const auto way = Straight();
    for (auto [heldFrames, keeps] : {std::pair{30, false}, {60, true}}) {
        RaceCarDrive d;
        d.Place(&way, 0);
        d.Press();
        Frames(d, heldFrames);
        d.Release();
        Frames(d, 1);
        const float before = d.Speed();
        d.Press();
        EXPECT_FLOAT_EQ(d.Speed(), keeps ? before : 2.5f) << heldFrames;
        EXPECT_FLOAT_EQ(d.Acceleration(), 12.0f);
    }
}

TEST(RaceCarDrive, SpinOutAfterHoldingThreePointThreeSeconds) {
    const auto way = Straight();
    RaceCarDrive d;
    d.Place(&way, 0);
    d.Press();
    RaceCarDrive::Events e;
    Frames(d, 197, &e);
    EXPECT_FALSE(e.spun);
    EXPECT_NEAR(d.Speed(), 2.5f + 12.0f * 197 / 60.0f, 0.01f);
    Frames(d, 1, &e);
    ASSERT_TRUE(e.spun) << "3.3 s held";
    EXPECT_EQ(d.Speed(), 0.0f);
    EXPECT_TRUE(d.IsTurn());
    const engine::Vector3 at = d.Position();
    // One full turn in a second on the spot; still held, it drives off from 2.5.
    Frames(d, 30);
    EXPECT_NEAR(std::abs(d.RotationZ() - (-90.0f)), 180.0f, 6.0f);
    EXPECT_EQ(d.Position().x, at.x);
    RaceCarDrive::Events end;
    Frames(d, 30, &end);
    EXPECT_TRUE(end.spinEnded);
    EXPECT_TRUE(end.moved);
    EXPECT_FALSE(d.IsTurn());
    EXPECT_NEAR(d.Speed(), 2.5f, 0.25f);
    EXPECT_EQ(d.State(), CarState::Move);
}

// The heat the hold button shows: the share of the 3.3 s held, cooling six times as fast once let go, full
// while the car spins.
TEST(RaceCarDrive, HeatShowsHowNearTheSpinOutIs) {
    struct Row {
        int heldFrames;
        int restFrames;
        float heat;
    };
    for (const Row r : {Row{0, 0, 0.0f}, Row{99, 0, 0.5f}, Row{192, 0, 192.0f / 198.0f}, Row{99, 6, 0.5f - 0.6f / 3.3f},
                        Row{99, 60, 0.0f}, Row{198, 0, 1.0f}, Row{228, 0, 1.0f}}) {
        SCOPED_TRACE(std::to_string(r.heldFrames) + " held, " + std::to_string(r.restFrames) + " rested");
        const auto way = Straight();
        RaceCarDrive d;
        d.Place(&way, 0);
        if (r.heldFrames > 0) d.Press();
        Frames(d, r.heldFrames);
        if (r.restFrames > 0) d.Release();
        Frames(d, r.restFrames);
        EXPECT_NEAR(d.Heat(), r.heat, 0.01f);
    }
}

// A halted car stands where it is and takes no throttle.
TEST(RaceCarDrive, AHaltedCarStandsAndIgnoresTheThrottle) {
    const auto way = Straight();
    RaceCarDrive d;
    d.Place(&way, 0);
    d.Press();
    Frames(d, 60);
    d.Halt();
    const engine::Vector3 at = d.Position();
    EXPECT_FALSE(d.Press().moved);
    Frames(d, 60);
    EXPECT_EQ(d.Position().x, at.x);
    EXPECT_EQ(d.Speed(), 0.0f);
    EXPECT_EQ(d.Heat(), 0.0f);
    EXPECT_TRUE(d.Halted());
}

TEST(RaceCarDrive, ReleasedDuringTheSpinItStaysStopped) {
    const auto way = Straight();
    RaceCarDrive d;
    d.Place(&way, 0);
    d.Press();
    Frames(d, 198);
    ASSERT_TRUE(d.IsTurn());
    d.Release();
    EXPECT_EQ(d.State(), CarState::Stop);
    Frames(d, 70);
    EXPECT_FALSE(d.IsTurn());
    EXPECT_EQ(d.Speed(), 0.0f);
    // A press during a spin only marks the throttle: the car drives off when the spin ends.
    d.Press();
    Frames(d, 198);
    ASSERT_TRUE(d.IsTurn());
    d.Release();
    d.Press();
    EXPECT_TRUE(d.IsDown());
    EXPECT_EQ(d.Speed(), 0.0f);
    Frames(d, 61);
    EXPECT_GT(d.Speed(), 2.0f);
}

TEST(RaceCarDrive, AHalfSecondRestCoolsTheClockByThreeSeconds) {
    const auto way = Straight();
    RaceCarDrive d;
    d.Place(&way, 0);
    d.Press();
    RaceCarDrive::Events e;
    Frames(d, 180, &e);
    d.Release();
    Frames(d, 30, &e);
    EXPECT_EQ(d.OverheatClock(), 0.0f);
    d.Press();
    Frames(d, 197, &e);
    EXPECT_FALSE(e.spun) << "no spin-out before a further 3.3 s";
    Frames(d, 1, &e);
    EXPECT_TRUE(e.spun);
}

TEST(RaceCarDrive, AFastCarReachesEveryRowInTurn) {
    // Rows closer than a frame's travel: the car lands on each and never skips one.
    std::vector<engine::Vector3> way;
    for (int i = 0; i < 100; ++i) way.push_back({i * 0.1f, 0.0f, 0.0f});
    RaceCarDrive d;
    d.Place(&way, 0);
    d.Press();
    int previous = d.NextIndex(), fastFrames = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(d, 1);
        EXPECT_LE(d.NextIndex() - previous, 1) << "at most one row a frame";
        if (d.Speed() / 60.0f > 0.1f) {
            EXPECT_EQ(d.NextIndex() - previous, 1);
            ++fastFrames;
        }
        previous = d.NextIndex();
    }
    EXPECT_GT(fastFrames, 10);
    // Exactly the step length: the row counts as reached and the next row is the target in the same frame.
    std::vector<engine::Vector3> exact{
        {0, 0, 0}, {2.5f / 60.0f + 12.0f / 3600.0f, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    RaceCarDrive e;
    e.Place(&exact, 0);
    e.Press();
    Frames(e, 1);
    EXPECT_EQ(e.NextIndex(), 2);
}

// A loop through the lap zone: down to y < -2, up to the upper right; optionally a stretch back and forth.
std::vector<engine::Vector3> LapLoop() {
    return {{3.25f, 2.0f, 0}, {5.0f, 2.0f, 0},  {5.0f, -2.5f, 0}, {-5.0f, -2.5f, 0},
            {-5.0f, 2.0f, 0}, {3.25f, 2.0f, 0}, {3.3f, 2.0f, 0}};
}

TEST(RaceCarDrive, LapZoneCountsOncePerLoop) {
    const auto way = LapLoop();
    RaceCarDrive d;
    d.Place(&way, 0);
    d.Press();
    RaceCarDrive::Events e;
    // Leaving the start past x = 4.25 on the top counts nothing: the check starts disarmed.
    Frames(d, 40, &e);
    EXPECT_EQ(e.laps, 0);
    EXPECT_FALSE(d.IsCheck());
    int laps = 0;
    for (int i = 0; i < 60 * 60 && laps < 3; ++i) {
        const RaceCarDrive::Events s = d.Advance(kFrame);
        laps += s.laps;
        if (d.Speed() > 12.0f) d.Release();
        if (d.Speed() < 4.0f) d.Press();
    }
    EXPECT_EQ(laps, 3);
    EXPECT_EQ(d.FinishTurns(), 3);
}

TEST(RaceCarDrive, BackwardsOrTwiceInOneFrameCountsOnce) {
    // A path that dips below y = -2 and then wobbles across the lap line's corner in both directions.
    std::vector<engine::Vector3> way{{0, 0, 0},         {4.0f, -2.5f, 0}, {5.0f, 1.5f, 0}, {4.0f, 1.5f, 0},
                                     {5.0f, 1.5f, 0},   {4.0f, 1.5f, 0},  {5.0f, 1.5f, 0}, {5.0f, 1.6f, 0},
                                     {5.0f, 300.0f, 0}, {5.0f, 300.1f, 0}};
    RaceCarDrive d;
    d.Place(&way, 0);
    d.Press();
    int laps = 0;
    for (int i = 0; i < 600; ++i) laps += d.Advance(kFrame).laps;
    EXPECT_EQ(laps, 1);
    // A long frame covers several steps at once; the count is still one per arming.
    RaceCarDrive e;
    e.Place(&way, 0);
    e.Press();
    int bigLaps = 0;
    for (int i = 0; i < 60; ++i) bigLaps += e.Advance(10 * kFrame).laps;
    EXPECT_EQ(bigLaps, 1);
}

TEST(RaceCarDrive, AfterTheFifthLapTheCarStandsAndIgnoresTheThrottle) {
    const auto way = LapLoop();
    RaceCarDrive d;
    d.Place(&way, 0);
    d.SetFinishTurns(4);
    d.Press();
    RaceCarDrive::Events e;
    for (int i = 0; i < 60 * 60 && !e.finished; ++i) {
        e.Add(d.Advance(kFrame));
        if (d.Speed() > 12.0f) d.Release();
        if (d.Speed() < 4.0f) d.Press();
    }
    ASSERT_TRUE(e.finished);
    EXPECT_EQ(d.FinishTurns(), 5);
    const engine::Vector3 at = d.Position();
    EXPECT_FALSE(d.Press().moved);
    EXPECT_FALSE(d.Release().stopped);
    Frames(d, 60);
    EXPECT_EQ(d.Position().x, at.x);
    EXPECT_EQ(d.Position().y, at.y);
}

TEST(RaceCarDrive, PlaysTheSameAtAnyFrameRate) {
    const auto way = LapLoop();
    RaceCarDrive a, b;
    a.Place(&way, 0);
    b.Place(&way, 0);
    a.Press();
    b.Press();
    for (int i = 0; i < 120; ++i) a.Advance(kFrame);
    for (int i = 0; i < 40; ++i) b.Advance(3 * kFrame);
    EXPECT_NEAR(a.Position().x, b.Position().x, 1e-3f);
    EXPECT_NEAR(a.Position().y, b.Position().y, 1e-3f);
    EXPECT_NEAR(a.Speed(), b.Speed(), 1e-3f);
}

}  // namespace
}  // namespace QV::Main
