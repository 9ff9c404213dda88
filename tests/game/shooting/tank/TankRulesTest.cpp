// Tank battle rules without a scene: headings and turns, the turret's target, the computer's re-plan, backing
// out of walls, what spends a shell and whom it harms, smoke and bars.
#include "game/shooting/tank/TankRules.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace QV::Main {
namespace {

using R = TankRules;
using V = engine::Vector2;

TEST(TankRulesTest, StartHeadingsBySeatAndDriver) {
    struct Case {
        int seat;
        bool computer;
        float heading;
    } cases[] = {{0, false, 0.0f}, {1, false, 180.0f}, {2, false, 0.0f}, {3, false, 180.0f},
                 {0, true, 180.0f}, {1, true, 180.0f}, {2, true, 180.0f}, {3, true, 180.0f}};
    for (const Case& c : cases) EXPECT_EQ(R::StartHeading(c.seat, c.computer), c.heading) << c.seat;
}

TEST(TankRulesTest, HeadingsAndTurns) {
    struct Case {
        V dir;
        float heading;
    } cases[] = {{{0, 1}, 0.0f}, {{-1, 0}, 90.0f}, {{1, 0}, -90.0f}, {{0, -1}, 180.0f}, {{0, 0}, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(std::fabs(R::HeadingOf(c.dir)), std::fabs(c.heading), 1e-4f) << c.dir.x << "," << c.dir.y;
        if (c.dir.x != 0.0f || c.dir.y != 0.0f) {
            const V up = R::Up(R::HeadingOf(c.dir));
            EXPECT_NEAR(up.x, c.dir.x, 1e-5f);
            EXPECT_NEAR(up.y, c.dir.y, 1e-5f);
        }
    }
    // A step closes factor × dt of the gap the short way round, and never overshoots.
    EXPECT_NEAR(R::TurnToward(0.0f, 90.0f, 5.0f, 0.1f), 45.0f, 1e-4f);
    EXPECT_NEAR(R::TurnToward(170.0f, -170.0f, 5.0f, 0.1f), 180.0f, 1e-3f);
    EXPECT_NEAR(R::TurnToward(10.0f, 20.0f, 10.0f, 1.0f), 20.0f, 1e-4f);
}

TEST(TankRulesTest, TheTurretAimsAtTheNearestTankInPlay) {
    struct Case {
        std::vector<V> at;
        std::vector<bool> inPlay;
        int self;
        int target;
    } cases[] = {
        {{{0, 0}, {3, 0}, {0, 2}, {-5, 0}}, {true, true, true, true}, 0, 2},
        {{{0, 0}, {3, 0}, {0, 2}, {-5, 0}}, {true, true, false, true}, 0, 1},  // a tank that is out is no target
        {{{0, 0}, {0, 0}, {4, 0}}, {true, true, true}, 0, 1},  // another tank on the very spot is still a target
        {{{0, 0}, {1, 0}}, {true, false}, 0, -1},                // alone: no target
        {{{0, 0}}, {true}, 0, -1},
        {{{0, 0}, {1, 0}}, {true, true}, 5, -1},
        {{{4, -2.6f}, {-4, 2.6f}, {-4, -2.6f}, {4, 2.6f}}, {true, true, true, true}, 1, 2},  // the spawn layout: seat 1 faces seat 2
    };
    for (const Case& c : cases) {
        std::unique_ptr<bool[]> flags(new bool[c.inPlay.size()]);
        for (size_t i = 0; i < c.inPlay.size(); ++i) flags[i] = c.inPlay[i];
        EXPECT_EQ(R::Nearest(c.self, c.at, std::span<const bool>(flags.get(), c.inPlay.size())), c.target)
            << "self " << c.self;
    }
}

TEST(TankRulesTest, ComputerReplan) {
    const V east{1, 0};
    struct Case {
        V move;
        int hp;
        float r;
        V next;
        bool fire;
    } cases[] = {
        {{0, 0}, 10, 0.99f, east, true},     // a stopped tank always sets off
        {{0, 1}, 10, 0.39f, east, true},     // turns under 0.4 while it has 7 or more
        {{0, 1}, 7, 0.39f, east, true},
        {{0, 1}, 7, 0.4f, {0, 0}, false},    // stops otherwise
        {{0, 1}, 6, 0.39f, {0, 0}, false},   // below 7 the chance is 0.2
        {{0, 1}, 6, 0.19f, east, true},
    };
    for (const Case& c : cases) {
        const R::Plan plan = R::Replan(c.move, c.hp, c.r, {3, 0});
        EXPECT_EQ(plan.move.x, c.next.x) << c.hp << " " << c.r;
        EXPECT_EQ(plan.move.y, c.next.y) << c.hp << " " << c.r;
        EXPECT_EQ(plan.fire, c.fire);
    }
    EXPECT_EQ(R::UnitOf({1e-6f, 0}).x, 0.0f) << "a point at the centre gives no direction";
}

TEST(TankRulesTest, ContactsReverseTheMoveOncePerStep) {
    const V move{0.6f, -0.8f};
    struct Case {
        int contacts;
        V next;
    } cases[] = {{0, move}, {1, move * -1.0f}, {2, move * -1.0f}, {3, move * -1.0f}};
    for (const Case& c : cases) {
        const V next = R::BackOut(move, c.contacts);
        EXPECT_EQ(next.x, c.next.x) << c.contacts << " contacts";
        EXPECT_EQ(next.y, c.next.y) << c.contacts << " contacts";
    }
}

TEST(TankRulesTest, ShellsHarmOthersAndLiveThreeSeconds) {
    struct Case {
        int shooter, other;
        bool spent, harms;
    } cases[] = {
        {0, 1, true, true}, {3, 0, true, true},
        {2, 2, false, false},   // its own tank, as it leaves the barrel
        {1, -1, true, false},   // a wall or a rock
    };
    for (const Case& c : cases) {
        EXPECT_EQ(R::ShellSpentBy(c.shooter, c.other), c.spent) << c.shooter << " on " << c.other;
        if (c.other >= 0) {
            EXPECT_EQ(R::ShellHarms(c.shooter, c.other), c.harms);
        }
    }
    EXPECT_FALSE(R::ShellExpired(2.99f));
    EXPECT_TRUE(R::ShellExpired(3.0f));
}

TEST(TankRulesTest, SmokeFromFourHitPointsAndBarShares) {
    struct Case {
        int hp;
        bool smoke;
        float bar;
    } cases[] = {{10, false, 1.0f}, {5, false, 0.5f}, {4, true, 0.4f}, {1, true, 0.1f}, {0, true, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(R::Smoking(c.hp), c.smoke) << c.hp;
        EXPECT_FLOAT_EQ(R::BarValue(c.hp), c.bar);
    }
    EXPECT_EQ(R::TankType(0), R::kPlainTankType);
    EXPECT_EQ(R::TankType(107103), 107103);
}

}  // namespace
}  // namespace QV::Main
