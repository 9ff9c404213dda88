// Racing cars' rules as tables: laps at the gates (backward passes count nothing), the computer's waypoint
// chase, wraps, bridge levels, forces and the start grids.
#include "game/racing/racingcars/RacingCarsRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace QV::Main {
namespace {

using R = RacingCarsRules;
using V = engine::Vector2;

// One pass through a gate: finish tells the line from a checkpoint, forward gives the direction. A
// list of these replays a race with no car or track.
struct Entry {
    bool finish;
    bool forward;
};
constexpr Entry CP{false, true};
constexpr Entry FIN{true, true};
constexpr Entry BACK_CP{false, false};
constexpr Entry BACK_FIN{true, false};

TEST(RacingCarsRulesTest, LapsCountAtTheFinishGateAfterTwoCheckpoints) {
    // laps, checkpoints, gateEntries and won are the state after the last entry, not sums over the
    // steps.
    struct Case {
        std::string name;
        std::vector<Entry> entries;
        int laps;
        int checkpoints;
        int gateEntries;
        bool won;
    };
    // In {CP, CP, BACK_FIN, FIN} the count goes 1, 2, 0, so the last pass over the line gives no
    // lap; gateEntries is 3 because the backward pass is left out. The line empties the checkpoint
    // count even when no lap is given, as {CP, FIN} shows, and gateEntries goes on rising after a
    // win.
    const std::vector<Case> cases = {
        {"the grid crosses nothing before its first lap", {FIN}, 0, 0, 1, false},
        {"one checkpoint is not enough", {CP, FIN}, 0, 0, 2, false},
        {"two checkpoints and the line", {CP, CP, FIN}, 1, 0, 3, false},
        {"one checkpoint passed twice counts twice", {CP, CP, CP, FIN}, 1, 0, 4, false},
        {"back out of the line and in again: nothing, the count starts over", {CP, CP, FIN, FIN}, 1, 0, 4,
         false},
        {"three laps win", {CP, CP, FIN, CP, CP, FIN, CP, CP, FIN}, 3, 0, 9, true},
        {"a won car laps no more", {CP, CP, FIN, CP, CP, FIN, CP, CP, FIN, CP, CP, FIN}, 3, 0, 12, true},
        {"a whole lap driven backwards counts nothing", {BACK_FIN, BACK_CP, BACK_CP, BACK_FIN}, 0, 0, 0, false},
        {"backwards over the line drops the checkpoints", {CP, CP, BACK_FIN, FIN}, 0, 0, 3, false},
        {"a checkpoint passed backwards and forward again counts once", {CP, BACK_CP, CP, FIN}, 1, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        R::LapState s;
        // The 2 is the number of checkpoint passes a lap needs.
        for (const Entry& e : c.entries) R::EnterGate(s, e.finish, e.forward, 2);
        EXPECT_EQ(s.laps, c.laps);
        EXPECT_EQ(s.checkpoints, c.checkpoints);
        EXPECT_EQ(s.gateEntries, c.gateEntries);
        EXPECT_EQ(s.won, c.won);
    }
}

TEST(RacingCarsRulesTest, GateOutcomesNameTheLapAndTheWin) {
    R::LapState s;
    EXPECT_EQ(R::EnterGate(s, false, true, 2), R::GateOutcome::Checkpoint);
    // A backward pass takes nothing off the count either: it stands at 1, and the next forward
    // pass makes it 2, enough for the lap.
    EXPECT_EQ(R::EnterGate(s, false, false, 2), R::GateOutcome::Nothing);
    R::EnterGate(s, false, true, 2);
    EXPECT_EQ(R::EnterGate(s, true, true, 2), R::GateOutcome::Lap);
    // Jumps to two finished laps, so the next full round is the winning third.
    s.laps = 2;
    R::EnterGate(s, false, true, 2);
    R::EnterGate(s, false, true, 2);
    EXPECT_EQ(R::EnterGate(s, true, true, 2), R::GateOutcome::Won);
    // With 0 checkpoints asked for, only the won flag is left to refuse the lap.
    EXPECT_EQ(R::EnterGate(s, true, true, 0), R::GateOutcome::Nothing) << "won already";
}

TEST(RacingCarsRulesTest, TheChaseJittersEachNewTargetAndMovesOnWithinTheArrivalRadius) {
    engine::RandomStream random(5);
    const std::vector<V> path{{0.0f, 0.0f}, {5.0f, 0.0f}, {5.0f, 5.0f}};
    R::Chase chase;
    const V first = R::NextPoint(chase, {-4.0f, 0.0f}, path, random);
    // The target is the waypoint shifted by a random offset, so only its distance from (0, 0) can
    // be checked.
    EXPECT_LE(std::hypot(first.x, first.y), R::kTargetJitter + 1e-5f);
    EXPECT_EQ(chase.idx, 0) << "far from the target: no move";
    // The offset is drawn once per index. A new draw at each call would make the car's aim
    // tremble.
    EXPECT_EQ(R::NextPoint(chase, {-3.0f, 0.0f}, path, random), first) << "the same index keeps its target";
    // (0.8, 0.3) is about 0.85 from the waypoint.
    R::NextPoint(chase, {0.8f, 0.3f}, path, random);
    EXPECT_EQ(chase.idx, 1) << "within 1.1 the index moves on";
    // The index moved in the call before, so this one draws the target for waypoint 1. That is
    // over 4 away, and the index stays.
    const V second = R::NextPoint(chase, {0.8f, 0.3f}, path, random);
    EXPECT_NEAR(second.x, 5.0f, R::kTargetJitter + 1e-5f);
    chase.idx = 2;
    R::NextPoint(chase, {5.0f, 5.0f}, path, random);
    EXPECT_EQ(chase.idx, 0) << "after the last waypoint comes the first";
    R::Chase none;
    EXPECT_EQ(R::NextPoint(none, {1.0f, 1.0f}, {}, random), V(0.0f, 0.0f)) << "no path: the car stands";
    R::Chase stray;
    stray.idx = 9;
    // Far from the first waypoint on purpose, so that the index is not moved on to 1 in the same
    // call.
    R::NextPoint(stray, {-9.0f, 0.0f}, path, random);
    EXPECT_EQ(stray.idx, 0) << "an index past the path starts over";
}

TEST(RacingCarsRulesTest, AdvanceWrapsAfterTheLastWaypoint) {
    const struct {
        int idx, count, next;
    } cases[] = {{0, 3, 1}, {2, 3, 0}, {6, 7, 0}, {0, 1, 0}, {4, 0, 4}};
    // {4, 0, 4} is the empty path: the index stays, where a remainder by a count of zero would be
    // undefined. A path of one point leads back to itself.
    for (const auto& c : cases) {
        R::Chase chase;
        chase.idx = c.idx;
        R::Advance(chase, c.count);
        EXPECT_EQ(chase.idx, c.next) << c.idx << " of " << c.count;
    }
}

TEST(RacingCarsRulesTest, WrapsByWallName) {
    // The wall is named after the side it stands on and the wrap after the side it leads to, so
    // the left wall gives the positive x.
    EXPECT_EQ(R::WrapOf("tpL"), R::Wrap::ToRight);
    EXPECT_EQ(R::WrapOf("tpR"), R::Wrap::ToLeft);
    EXPECT_EQ(R::WrapOf("Wall3"), R::Wrap::None);
    EXPECT_FLOAT_EQ(R::WrapX(R::Wrap::ToRight), 9.52f);
    EXPECT_FLOAT_EQ(R::WrapX(R::Wrap::ToLeft), -9.56f);
}

TEST(RacingCarsRulesTest, BridgeLevelsFollowTheZones) {
    using L = R::Level;
    using Z = R::Zone;
    const struct {
        L level;
        Z zone;
        bool enter;
        L next;
    } cases[] = {
        {L::Neutral, Z::Upper, true, L::Upper},   {L::Neutral, Z::Lower, true, L::Lower},
        {L::Upper, Z::Upper, false, L::Neutral},  {L::Lower, Z::Lower, false, L::Neutral},
        // Leaving the other level's zone never throws a car off its own.
        {L::Upper, Z::Lower, false, L::Upper},    {L::Lower, Z::Upper, false, L::Lower},
        {L::Neutral, Z::Upper, false, L::Neutral}, {L::Upper, Z::None, true, L::Upper},
    };
    for (const auto& c : cases) {
        // Entering a zone takes its level, and leaving it returns to Neutral only from that same
        // level. A car on the deck that leaves the lower zone beneath it therefore stays Upper.
        const L next = c.enter ? R::OnZoneEnter(c.level, c.zone) : R::OnZoneExit(c.level, c.zone);
        EXPECT_EQ(next, c.next) << static_cast<int>(c.level) << " " << static_cast<int>(c.zone) << " " << c.enter;
    }
    EXPECT_EQ(R::ZoneOfTag("PlayerC"), Z::Upper);
    EXPECT_EQ(R::ZoneOfTag("PlayerD"), Z::Lower);
    EXPECT_EQ(R::ZoneOfTag("Door"), Z::None);
    EXPECT_FALSE(R::IsBridgeMap(0));
    EXPECT_TRUE(R::IsBridgeMap(1));
    EXPECT_TRUE(R::IsBridgeMap(2));
    EXPECT_FALSE(R::IsBridgeMap(3));
}

TEST(RacingCarsRulesTest, ForcesHeadingsAndGrids) {
    EXPECT_FLOAT_EQ(R::AiForce(0), 5.8f);
    EXPECT_FLOAT_EQ(R::AiForce(1), 6.3f);
    EXPECT_FLOAT_EQ(R::AiForce(2), 6.1f);
    EXPECT_FLOAT_EQ(R::AiForce(7), 6.1f);
    EXPECT_NEAR(R::HeadingOf({1.0f, 0.0f}), -90.0f, 1e-4f);
    // Straight down may come out as 180 or -180, which are the same heading, so the sign is
    // dropped.
    EXPECT_NEAR(std::fabs(R::HeadingOf({0.0f, -1.0f})), 180.0f, 1e-4f);
    EXPECT_EQ(R::TurnToward(30.0f, {0.0f, 0.0f}, 1.0f / 60.0f), 30.0f) << "a released stick keeps the heading";
    EXPECT_NEAR(R::TurnToward(0.0f, {1.0f, 0.0f}, 0.1f), -45.0f, 1e-3f) << "half way at 5/s in 0.1 s";
    // No distance means no direction; dividing by the zero length would give NaN.
    EXPECT_EQ(R::DirectionTo({1.0f, 1.0f}, {1.0f, 1.0f}), V(0.0f, 0.0f));
    EXPECT_EQ(R::SpawnPos(2, 3), V(1.33f, 3.12f));
    EXPECT_EQ(R::SpawnPos(3, 0), V(-1.64f, -4.11f));
    // A map number on either side of the range falls back to map 0 instead of indexing past the
    // tables.
    EXPECT_EQ(R::MapOf(-1), 0);
    EXPECT_EQ(R::MapOf(4), 0);
}

}  // namespace
}  // namespace QV::Main
