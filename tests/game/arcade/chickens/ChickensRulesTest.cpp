// Chicken round-up rules without a scene: quadrant credit, the winner and its tie, pick-up and caging,
// fleeing, computer players, and the two ends (clock and every chicken caged).
#include "game/arcade/chickens/ChickensRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace QV::Main {
namespace {

using R = ChickensRules;
using engine::Vector2;
using D = R::Driver;

constexpr float kDt = 1.0f / 60.0f;
const std::array<Vector2, 4> kStill{};
constexpr std::array<D, 4> kPeople{D::Person, D::Person, D::Person, D::Person};

R Started(int seats = 4, std::array<D, 4> drivers = kPeople, std::uint32_t seed = 5) {
    R r;
    r.Start(seed, seats, drivers);
    return r;
}

TEST(ChickensRulesTest, CreditedSeatTable) {
    struct Case {
        Vector2 cage;
        int seat;
    } cases[] = {{{5, -2}, 0}, {{-5, 2}, 1}, {{-5, -2}, 2}, {{5, 2}, 3}, {{0, 2}, -1}, {{3, 0}, -1}, {{0, 0}, -1}};
    for (const Case& c : cases) EXPECT_EQ(R::CreditedSeat(c.cage), c.seat) << c.cage.x << "," << c.cage.y;
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(R::CreditedSeat(R::kCageCentres[seat]), seat);
}

TEST(ChickensRulesTest, WinnerTable) {
    struct Case {
        int seats;
        std::array<int, 4> scores;
        std::array<float, 4> times;
        int winner;
        std::vector<int> standings;
    } cases[] = {
        {4, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, {0, 1, 2, 3}},            // nobody scored: seat 0
        {4, {3, 5, 5, 1}, {9, 30, 12.5f, 2}, 2, {2, 1, 0, 3}},       // a tie: the earlier last caging
        {4, {3, 5, 5, 4}, {1, 20, 20, 0.5f}, 1, {1, 2, 3, 0}},       // equal times: the lower seat
        {3, {2, 2, 6, 9}, {5, 4, 8, 1}, 2, {2, 1, 0}},               // seat 3 is not in a match of three
        {2, {1, 1, 0, 0}, {7, 3, 0, 0}, 1, {1, 0}},
    };
    for (const Case& c : cases) {
        R r = Started(c.seats);
        for (int seat = 0; seat < 4; ++seat) {
            r.PlayerAt(seat).score = c.scores[seat];
            r.PlayerAt(seat).caughtTime = c.times[seat];
        }
        EXPECT_EQ(r.Winner(), c.winner);
        EXPECT_EQ(r.Standings(), c.standings);
    }
}

// Carries chicken i in seat `carrier`'s hands and drops it at `cage`'s door.
int CageOne(R& r, int carrier, int cage) {
    if (const int held = r.Players()[carrier].held; held >= 0) {
        r.PutInCage(held, cage);
        return held;
    }
    for (int i = 0; i < R::kChickens; ++i) {
        if (r.Chickens()[i].state != ChickenState::Running) continue;
        r.PickUp(carrier, i);
        r.PutInCage(i, cage);
        return i;
    }
    return -1;
}

TEST(ChickensRulesTest, ACagedChickenCreditsTheCagesSeatWithItsTime) {
    R r = Started(2);
    for (int i = 0; i < 90; ++i) r.Step(kDt, kStill);  // 1.5 s
    CageOne(r, 0, 1);                                    // seat 0 carries into seat 1's cage
    EXPECT_EQ(r.Players()[0].score, 0);
    EXPECT_EQ(r.Players()[1].score, 1);
    EXPECT_FLOAT_EQ(r.Players()[1].caughtTime, 1.5f);
    EXPECT_EQ(r.Players()[0].held, -1) << "the carrier's hands are free again";
    // Cages of seats outside a match of two take the chicken without a point.
    ASSERT_GE(CageOne(r, 1, 3), 0);
    EXPECT_EQ(r.Events().back().credited, -1);
    EXPECT_EQ(r.Players()[0].score + r.Players()[1].score, 1);
    EXPECT_EQ(r.Caged(), 2);
}

TEST(ChickensRulesTest, AllTwentyEightCagedEndsTheMatchAtOnce) {
    R r = Started(4);
    for (int i = 0; i < 60 * 35 + 6; ++i) r.Step(kDt, kStill);
    EXPECT_EQ(r.SecondsLeft(), 25);
    for (int n = 0; n < R::kChickens; ++n) CageOne(r, n % 4, n % 4);
    EXPECT_TRUE(r.RunOutOfChik());
    EXPECT_TRUE(r.Over());
    EXPECT_EQ(r.Events().back().kind, R::EventKind::AllCaged);
    const float elapsed = r.Elapsed();
    r.Step(kDt, kStill);
    EXPECT_EQ(r.Elapsed(), elapsed) << "nothing runs after the end";
    EXPECT_EQ(r.SecondsLeft(), 25);
    EXPECT_EQ(r.Winner(), 0) << "seven each at the same time: the lower seat";
}

TEST(ChickensRulesTest, TheClockCountsSixtySecondsAndStops) {
    R r = Started(3);
    std::vector<int> shown;
    bool timeUp = false;
    for (int i = 0; i < 60 * 61 && !timeUp; ++i) {
        r.Step(kDt, kStill);
        for (const R::Event& e : r.Events()) {
            if (e.kind == R::EventKind::Second) shown.push_back(r.SecondsLeft());
            timeUp |= e.kind == R::EventKind::TimeUp;
        }
    }
    ASSERT_TRUE(timeUp);
    ASSERT_EQ(shown.size(), 60u);
    EXPECT_EQ(shown.front(), 59);
    EXPECT_EQ(shown.back(), 0);
    EXPECT_NEAR(r.Elapsed(), 60.0f, 0.02f);
}

TEST(ChickensRulesTest, PickUpNeedsTheHandAndFreeHands) {
    struct Case {
        float facing;  // the chicken stands 0.5 to the player's right (+x)
        bool holding;
        bool picked;
    } cases[] = {{-90.0f, false, true},   // facing it
                 {90.0f, false, false},   // its back to it
                 {-90.0f, true, false}};  // hands full
    for (const Case& c : cases) {
        R r = Started(4);
        if (c.holding) r.PickUp(0, 5);
        R::Player& p = r.PlayerAt(0);
        p.body.pos = {0.0f, -3.0f};
        p.body.facing = c.facing;
        for (int seat = 1; seat < 4; ++seat) r.PlayerAt(seat).body.pos = {-6.0f + 2.0f * seat, 3.5f};
        // Chicken 9 stands there; the rest far from seat 0.
        for (int i = 0; i < R::kChickens; ++i)
            if (r.Chickens()[i].state == ChickenState::Running) r.ChickenAt(i).pos = {-3.0f, 0.5f};
        r.ChickenAt(9).pos = {0.5f, -3.0f};
        const int held = r.Players()[0].held;
        r.Step(kDt, kStill);
        EXPECT_EQ(r.Players()[0].held == 9, c.picked) << c.facing << " " << c.holding;
        if (c.holding) {
            EXPECT_EQ(r.Players()[0].held, held) << "the first chicken stays in the hands";
        }
    }
}

TEST(ChickensRulesTest, ACarriedChickenDropsAtAnyDoorItPasses) {
    R r = Started(4);
    r.PickUp(2, 0);
    for (int seat : {0, 1, 3}) r.PlayerAt(seat).body.pos = {-6.0f + 2.0f * seat, -3.5f};
    R::Player& p = r.PlayerAt(2);
    // Seat 2 walks its chicken to seat 3's door.
    p.body.pos = R::kCagePoses[3] - Vector2{1.2f, 0.0f};
    p.body.facing = -90.0f;
    std::array<Vector2, 4> sticks{};
    sticks[2] = {1.0f, 0.0f};
    for (int i = 0; i < 60 && r.Players()[2].held >= 0; ++i) r.Step(kDt, sticks);
    EXPECT_EQ(r.Chickens()[0].state, ChickenState::InCage);
    EXPECT_EQ(r.Chickens()[0].cage, 3);
    EXPECT_EQ(r.Players()[3].score, 1);
    EXPECT_EQ(r.Players()[2].score, 0);
    // Caged chickens walk about inside for the rest of the match.
    for (int i = 0; i < 60 * 5; ++i) {
        r.Step(kDt, kStill);
        EXPECT_LE(Vector2::Distance(r.Chickens()[0].pos, R::kCageCentres[3]), R::kCageWalk + 0.21f);
    }
}

TEST(ChickensRulesTest, FleeDirectionTable) {
    struct Case {
        Vector2 chicken;
        Vector2 player;
        Vector2 expected;  // unit, or checked for a quarter turn when zero
        bool turned;
    } cases[] = {
        {{1.0f, 1.0f}, {-5.0f, 3.8f}, Vector2{-1.0f, -1.0f}.Normalized(), false},  // nobody near: to the middle
        {{1.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, false},                           // straight away
        {{0.0f, 3.8f}, {0.0f, 2.5f}, {}, true},  // pressed to the fence: a quarter turn to either side
    };
    for (const Case& c : cases) {
        R r = Started(1);
        r.PlayerAt(0).body.pos = c.player;
        r.ChickenAt(0).pos = c.chicken;
        const Vector2 d = r.FleeDirection(0);
        if (c.turned) {
            EXPECT_NEAR(std::fabs(d.x), 1.0f, 1e-4f);
            EXPECT_NEAR(d.y, 0.0f, 1e-4f);
        } else {
            EXPECT_EQ(d, c.expected);
        }
    }
}

TEST(ChickensRulesTest, ComputersChaseCarryHomeAndChooseAgainWhenTheirChickenIsTaken) {
    R r = Started(4, {D::Person, D::Computer, D::Computer, D::Computer}, 11);
    for (int i = 0; i < 3; ++i) r.Step(kDt, kStill);
    const int chosen = r.Players()[1].chase;
    ASSERT_GE(chosen, 0);
    // Seat 0 takes seat 1's chicken: seat 1 chooses another.
    r.PickUp(0, chosen);
    r.Step(kDt, kStill);
    r.Step(kDt, kStill);
    EXPECT_NE(r.Players()[1].chase, chosen);
    // A whole match: the computers cage chickens into their own cages.
    for (int i = 0; i < 60 * 60 && !r.Over(); ++i) r.Step(kDt, kStill);
    EXPECT_TRUE(r.Over());
    EXPECT_GT(r.Players()[1].score + r.Players()[2].score + r.Players()[3].score, 0);
}

TEST(ChickensRulesTest, SameSeedSameMatch) {
    auto run = [](std::uint32_t seed) {
        R r = Started(4, {D::Computer, D::Computer, D::Computer, D::Computer}, seed);
        for (int i = 0; i < 60 * 20; ++i) r.Step(kDt, kStill);
        return r.Hash();
    };
    EXPECT_EQ(run(2), run(2));
    EXPECT_NE(run(2), run(3));
}

}  // namespace
}  // namespace QV::Main
