// Fruit grab rules without a scene: spawn gaps and the rock counter, scoring and the stun, catches, the
// computer players' chase, and the winner among the match's seats.
#include "game/arcade/fruitrob/FruitrobRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace QV::Main {
namespace {

using R = FruitrobRules;
using engine::Vector2;
using D = R::Driver;

// Drives FruitrobRules directly, in steps of a sixtieth of a second, and reads back its players,
// items and events. The helpers Started, Park and Halfway build a known situation: a seeded match,
// players in a row at the bottom, and an item in the middle of its flight. From there a test
// places players or arms the rock counter by hand, calls Step with one stick per seat, and checks
// the outcome. Events are read after each Step and before the next one.
constexpr float kDt = 1.0f / 60.0f;
// Zero sticks for all four seats: people stand still, while computer players choose their own way.
const std::array<Vector2, 4> kStill{};

// By default four people and a fixed seed, so a test differs from the others only in what it
// passes or changes afterwards.
R Started(std::array<D, 4> drivers = {D::Person, D::Person, D::Person, D::Person}, int seats = 4,
          std::uint32_t seed = 7) {
    R r;
    r.Start(seed, seats, drivers);
    return r;
}

// Keeps every player far from the flight paths' reach of one another.
void Park(R& r) {
    // Seats 0 to 3 stand at x = -6, -2, 2 and 6, all at y = -3.9.
    for (int seat = 0; seat < 4; ++seat) r.PlayerAt(seat).body.pos = {-6.0f + 4.0f * seat, -3.9f};
}

// Moves an item halfway along its flight, inside the arena, and returns it.
R::Item& Halfway(R& r, int id) {
    // Only the age is set; the Step with zero time then works out the position from it. Its play
    // flag is false, so nobody can catch the item during this call.
    R::Item& item = *r.ItemById(id);
    item.age = item.duration * 0.5f;
    r.Step(0.0f, false, kStill);
    return *r.ItemById(id);
}

TEST(FruitrobRulesTest, SpawnGapTable) {
    struct Case {
        int spawned;
        // The gap depends on how many items have come already: 0.9 s up to 4, 0.7 s for 5 and 6,
        // 0.5 s for 7 to 10, and 0.3 s from 11 on.
        float gap;
    } cases[] = {{0, 0.9f}, {4, 0.9f}, {5, 0.7f}, {6, 0.7f}, {7, 0.5f}, {10, 0.5f}, {11, 0.3f}, {80, 0.3f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(R::GapBefore(c.spawned), c.gap) << c.spawned;
}

TEST(FruitrobRulesTest, ItemsComeOnTheScheduleAndTheClockRunsOutAtThirtySeconds) {
    R r = Started();
    Park(r);
    std::vector<float> times;
    int seconds = 0;
    bool timeUp = false;
    // The limit of 31 seconds ends the loop even if the TimeUp event never comes.
    for (int frame = 1; frame <= 60 * 31 && !timeUp; ++frame) {
        r.Step(kDt, true, kStill);
        for (const R::Event& e : r.Events()) {
            if (e.kind == R::EventKind::Spawned) times.push_back(frame * kDt);
            if (e.kind == R::EventKind::Second) ++seconds;
            if (e.kind == R::EventKind::TimeUp) timeUp = true;
        }
        // The players are put back after every step, so whatever the step did to them cannot add
        // up over the match.
        for (int seat = 0; seat < 4; ++seat) r.PlayerAt(seat).body.pos = {-6.0f + 4.0f * seat, -3.9f};
    }
    EXPECT_TRUE(timeUp);
    EXPECT_EQ(seconds, 30);
    EXPECT_NEAR(r.Elapsed(), 30.0f, 0.02f);
    ASSERT_GE(times.size(), 12u);
    const float expected[] = {0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.7f, 0.7f, 0.5f, 0.5f, 0.5f, 0.5f, 0.3f};
    EXPECT_NEAR(times[0], 0.9f, kDt);
    // Entry i is the gap after i items. Items appear only on whole frames, so a gap may be off by
    // one frame, plus a little for rounding.
    for (size_t i = 1; i < 12; ++i) EXPECT_NEAR(times[i] - times[i - 1], expected[i], kDt + 1e-4f) << i;
    EXPECT_NEAR(times.back() - times[times.size() - 2], 0.3f, kDt + 1e-4f);
    // Nothing more comes once the time is up.
    const int spawned = r.Spawned();
    // The play flag stays true here, so it is the elapsed time that stops the items, not the
    // caller.
    for (int i = 0; i < 120; ++i) r.Step(kDt, true, kStill);
    EXPECT_EQ(r.Spawned(), spawned);
}

TEST(FruitrobRulesTest, RockCounterTable) {
    struct Case {
        int firstMax, secondMax;
        int firstRock, secondRock;  // 1-based item numbers
    } cases[] = {{5, 8, 6, 14}, {7, 7, 8, 15}, {6, 9, 7, 16}};
    // The first rock comes right after firstMax fruits, and the second exactly secondMax items
    // after the first. With 5 and 8 that is item 6 and item 14, with seven fruits in between.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstMax);
        R r = Started();
        r.RockCounter().ResetMax(c.firstMax);
        std::vector<int> rocks;
        for (int n = 1; n <= 20 && rocks.size() < 2; ++n) {
            if (r.NextType() == FruitType::UnFruit1) {
                rocks.push_back(n);
                // A rock arms the counter with a random maximum, so the table's value has to
                // replace it before the next item is drawn.
                r.RockCounter().ResetMax(c.secondMax);
            }
        }
        ASSERT_EQ(rocks.size(), 2u);
        EXPECT_EQ(rocks[0], c.firstRock);
        EXPECT_EQ(rocks[1], c.secondRock);
    }
    // Armed at 5 to 7 for the first rock, 7 to 9 after each.
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        R r = Started({D::Person, D::Person, D::Person, D::Person}, 4, seed);
        EXPECT_GE(r.RockCounter().MaxNum, 5);
        EXPECT_LE(r.RockCounter().MaxNum, 7);
        // Ends soon: with a maximum of at most 7, a rock comes by the eighth item.
        while (r.NextType() != FruitType::UnFruit1) {}
        EXPECT_GE(r.RockCounter().MaxNum, 7);
        EXPECT_LE(r.RockCounter().MaxNum, 9);
    }
}

TEST(FruitrobRulesTest, RockCostTable) {
    // A rock takes 5 points only from a score above 5. From 6 it leaves 1, while exactly 5 stays
    // 5, so a rock never brings anyone down to 0.
    struct Case {
        int before, after;
    } cases[] = {{0, 0}, {5, 5}, {6, 1}, {12, 7}};
    for (const Case& c : cases) {
        R r = Started();
        r.AddScore(2, c.before);
        r.SubScore(2, R::kRockPenalty);
        EXPECT_EQ(r.Players()[2].score, c.after) << c.before;
    }
    R r = Started();
    r.AddScore(7, 5);
    r.SubScore(-1, 5);  // no such seat: nothing happens
    for (const R::Player& p : r.Players()) EXPECT_EQ(p.score, 0);
}

TEST(FruitrobRulesTest, WinnerAndStandingsTable) {
    struct Case {
        std::array<int, 4> scores;
        int seats;
        int winner;
        std::vector<int> standings;
    } cases[] = {
        {{0, 0, 0, 0}, 4, 0, {0, 1, 2, 3}},   // nobody scored: seat 0
        {{2, 9, 4, 9}, 4, 1, {1, 3, 2, 0}},   // a tie goes to the lower seat
        {{2, 4, 4, 12}, 3, 1, {1, 2, 0}},     // a seat outside a party of three never wins or ranks
        {{0, 5, 0, 0}, 2, 1, {1, 0}},
        {{3, 3, 3, 3}, 0, -1, {}},
    };
    for (const Case& c : cases) {
        R r = Started({D::Person, D::Person, D::Computer, D::Computer}, c.seats);
        // Points are handed to all four seats, even those outside the match. In the third row seat
        // 3 is given 12, yet seat 1 wins with 4.
        for (int seat = 0; seat < 4; ++seat) r.AddScore(seat, c.scores[seat]);
        // Without seats there is no winner: -1, and the standings are empty.
        EXPECT_EQ(r.Winner(), c.winner);
        EXPECT_EQ(r.Standings(), c.standings);
    }
}

TEST(FruitrobRulesTest, CatchesScoreAndARockStunsForEightTenths) {
    struct Case {
        FruitType type;
        int before, after;
        bool stunned;
    } cases[] = {{FruitType::Apple, 0, 2, false},
                 {FruitType::WaterMalen, 3, 8, false},
                 {FruitType::UnFruit1, 5, 5, true},
                 {FruitType::UnFruit1, 9, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        R r = Started();
        Park(r);
        r.AddScore(1, c.before);
        // The next item is of the wanted kind.
        r.RockCounter().ResetMax(c.type == FruitType::UnFruit1 ? 0 : 100);
        R::Item* item = nullptr;
        do {
            item = &r.Spawn();
        } while (item->type != c.type);
        // The item is followed by its id from here on, and looked up again after each Step.
        const int id = item->id;
        // Placed 0.1 beside the item, well within reach, so the next step with play on is the
        // catch. The others are parked out of the way.
        r.PlayerAt(1).body.pos = Halfway(r, id).pos + Vector2{0.1f, 0.0f};
        // The player pushes its stick all along; a stun holds it.
        std::array<Vector2, 4> sticks{};
        sticks[1] = {1.0f, 0.0f};
        r.Step(kDt, true, sticks);
        // An apple gives 2 points and a watermelon 5 (3 to 8). A rock stuns even when the score is
        // too low to lose points.
        EXPECT_EQ(r.Players()[1].score, c.after);
        EXPECT_NE(r.ItemById(id)->status, FruitStatus::Droping);
        if (!c.stunned) {
            EXPECT_EQ(r.ItemById(id)->holder, 1);
            EXPECT_EQ(r.Players()[1].held, 1);
            continue;
        }
        // Taken after the step with the hit, since the stun counts from there.
        const Vector2 held = r.Players()[1].body.pos;
        // 47 frames are 0.78 s, just short of the stun's 0.8 s; the three frames below bring it to
        // 0.83 s, just past it.
        for (int i = 0; i < 47; ++i) r.Step(kDt, true, sticks);
        EXPECT_EQ(r.Players()[1].body.pos, held) << "no movement during the stun";
        for (int i = 0; i < 3; ++i) r.Step(kDt, true, sticks);
        EXPECT_GT(r.Players()[1].body.pos.x, held.x) << "free again after 0.8 s";
    }
}

TEST(FruitrobRulesTest, OnlyTheFirstOfTwoPlayersOnOneFruitScores) {
    R r = Started();
    Park(r);
    r.RockCounter().ResetMax(100);
    const int id = r.Spawn().id;
    const R::Item& item = Halfway(r, id);
    // Read before the catch, to compare with what the players get.
    const int points = item.AddPoint();
    r.PlayerAt(2).body.pos = item.pos;
    r.PlayerAt(3).body.pos = item.pos + Vector2{0.2f, 0.0f};
    r.Step(kDt, true, kStill);
    // The sum shows that the points were given once, and not to both.
    EXPECT_EQ(r.Players()[2].score + r.Players()[3].score, points);
    // Either player may be the one; the rule is only that the holder is the one who scored.
    EXPECT_EQ(r.ItemById(id)->holder, r.Players()[2].score > 0 ? 2 : 3);
}

TEST(FruitrobRulesTest, AFlightEndsUntakenAndAfterTheEndItemsFlyOnButNothingIsTaken) {
    R r = Started();
    Park(r);
    r.RockCounter().ResetMax(100);
    R::Item& item = r.Spawn();
    const int id = item.id;
    // The path is filled up to pathCount, so its last point is at pathCount - 1, not at the end of
    // the array. It is copied before the flight begins.
    const Vector2 last = item.path[static_cast<size_t>(item.pathCount - 1)];
    // Play over: a player standing on the fruit's way takes nothing, and nobody moves.
    std::array<Vector2, 4> sticks{};
    sticks[0] = {1.0f, 0.0f};
    const Vector2 start = r.Players()[0].body.pos;
    bool landed = false;
    for (int i = 0; i < 60 * 7 && !landed; ++i) {
        // Seat 3 is moved onto the fruit before every step, so only the play flag keeps it from a
        // catch.
        r.PlayerAt(3).body.pos = r.ItemById(id)->pos;
        r.Step(kDt, false, sticks);
        for (const R::Event& e : r.Events()) landed |= e.kind == R::EventKind::Landed && e.item == id;
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(r.ItemById(id)->status, FruitStatus::Smashed);
    // Exact equality: a landed item lies on the path's last point, not somewhere just short of it.
    EXPECT_EQ(r.ItemById(id)->pos, last);
    EXPECT_EQ(r.Players()[3].score, 0);
    EXPECT_EQ(r.Players()[0].body.pos, start);
}

TEST(FruitrobRulesTest, ComputerSpeedsBySeatAndSeatZeroIsSafe) {
    R r = Started({D::Computer, D::Computer, D::Computer, D::Computer});
    EXPECT_FLOAT_EQ(r.Players()[0].speed, 2.5f);
    EXPECT_FLOAT_EQ(r.Players()[1].speed, 2.5f);
    EXPECT_FLOAT_EQ(r.Players()[2].speed, 2.0f);
    EXPECT_FLOAT_EQ(r.Players()[3].speed, 1.5f);
    // A person's speed is 5.0, while a computer's depends on its seat: seat 3 has 1.5 whoever sits
    // beside it.
    R people = Started({D::Person, D::Person, D::Person, D::Computer});
    EXPECT_FLOAT_EQ(people.Players()[0].speed, 5.0f);
    EXPECT_FLOAT_EQ(people.Players()[3].speed, 1.5f);
}

TEST(FruitrobRulesTest, ComputersWanderNearTheCentreChaseFruitAndKeepAwayFromRocks) {
    // Nothing in flight: every computer stays within the wander circle (plus a step).
    R r = Started({D::Computer, D::Computer, D::Computer, D::Computer});
    // 50 frames are 0.83 s, so the sky is still empty and the computers have nothing to chase or
    // avoid.
    for (int i = 0; i < 50; ++i) r.Step(kDt, true, kStill);  // before the first item at 0.9 s
    // The circle's centre is the origin, so the length of the position is the distance from it.
    for (const R::Player& p : r.Players()) EXPECT_LT(p.body.pos.Magnitude(), R::kCenterR + 0.5f);

    // A lone rock heading at a computer: it gets no closer than it would by standing.
    R rock = Started({D::Person, D::Computer, D::Person, D::Person});
    Park(rock);
    rock.RockCounter().ResetMax(0);
    R::Item& stone = rock.Spawn();
    ASSERT_TRUE(stone.IsRock());
    const int id = stone.id;
    // The computer is put on the rock's own path, so it would be hit if it simply stood there.
    rock.PlayerAt(1).body.pos = stone.path[10];
    bool hit = false;
    for (int i = 0; i < 60 * 8; ++i) {
        rock.Step(kDt, true, kStill);
        for (const R::Event& e : rock.Events()) hit |= e.kind == R::EventKind::RockHit && e.item == id;
        if (rock.ItemById(id)->status != FruitStatus::Droping) break;
        // No other item comes in between.
        rock.RockCounter().ResetMax(0);
    }
    EXPECT_FALSE(hit) << "a computer runs away from a rock";
    EXPECT_EQ(rock.Players()[1].targetItem == id, false);

    // A fruit in flight: a computer closes in on it and takes it.
    R chase = Started({D::Person, D::Person, D::Computer, D::Person});
    Park(chase);
    chase.RockCounter().ResetMax(100);
    R::Item& fruit = chase.Spawn();
    // Seat 2 starts 1.5 to the side of the fruit's path and must walk to reach it.
    chase.PlayerAt(2).body.pos = fruit.path[8] + Vector2{1.5f, 0.0f};
    const int fid = fruit.id;
    // Stops at the first points, so the holder check below also shows that this fruit was the
    // first one taken.
    for (int i = 0; i < 60 * 6 && chase.Players()[2].score == 0; ++i) chase.Step(kDt, true, kStill);
    EXPECT_GT(chase.Players()[2].score, 0);
    EXPECT_EQ(chase.ItemById(fid)->holder, 2);
}

TEST(FruitrobRulesTest, BumpsKnockAStandingPlayerFurther) {
    R r = Started();
    Park(r);
    // Seats 0 and 1 face each other on the line y = 0, one unit apart, while the other two stay
    // parked below.
    r.PlayerAt(0).body.pos = {0.0f, 0.0f};
    r.PlayerAt(1).body.pos = {-1.0f, 0.0f};
    std::array<Vector2, 4> sticks{};
    sticks[1] = {1.0f, 0.0f};  // seat 1 runs into a standing seat 0
    for (int i = 0; i < 30; ++i) r.Step(kDt, true, sticks);
    sticks[1] = {};
    // Another half second without any stick lets the push from the bump play out.
    for (int i = 0; i < 30; ++i) r.Step(kDt, true, sticks);
    EXPECT_GT(r.Players()[0].body.pos.x, 0.7f);
    // More than two body radii apart: the bodies have separated and do not just touch.
    EXPECT_GT(r.Players()[0].body.pos.x - r.Players()[1].body.pos.x, 2 * R::kBodyRadius);
}

TEST(FruitrobRulesTest, SameSeedSameMatch) {
    // Four computers play a full match, so their own decisions go into the hash along with the
    // items.
    auto run = [](std::uint32_t seed) {
        R r = Started({D::Computer, D::Computer, D::Computer, D::Computer}, 4, seed);
        for (int i = 0; i < 60 * 31; ++i) r.Step(kDt, true, kStill);
        return r.Hash();
    };
    EXPECT_EQ(run(3), run(3));
    // A different seed must give a different match, or the equality above would prove nothing.
    EXPECT_NE(run(3), run(4));
}

}  // namespace
}  // namespace QV::Main
