// Gunslinger duel rules without a scene: teams, who may hit whom, where bullets end, spin and run steps,
// and the winner when the clock runs out.
#include "game/shooting/gunslinger/GunslingerDuelRules.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace QV::Main {
namespace {

using R = GunslingerDuelRules;

TEST(GunslingerDuelRulesTest, TeamsOnlyInTwoAgainstTwo) {
    const int teams[4] = {0, 1, 1, 0};
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(R::TeamOf(seat, R::kTwoVsTwo), teams[seat]);
        for (int mode : {1, 2, 3, 4}) EXPECT_EQ(R::TeamOf(seat, mode), -1);
    }
}

TEST(GunslingerDuelRulesTest, WhoMayHitWhom) {
    struct Case {
        int shooter, shooterTeam, target, targetTeam;
        bool hits;
    } cases[] = {
        {0, -1, 1, -1, true}, {0, -1, 0, -1, false},  // a bullet never hits its shooter, whatever the mode
        {2, 1, 2, 1, false},  {0, 0, 3, 0, false},    // team-mates
        {0, 0, 1, 1, true},   {3, 0, 2, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shooter << " -> " << c.target);
        EXPECT_EQ(R::CanHit(c.shooter, c.shooterTeam, c.target, c.targetTeam), c.hits);
    }
}

TEST(GunslingerDuelRulesTest, BulletsEndAtTheArenaEdgeOrAfterTheirLifetime) {
    struct Case {
        engine::Vector2 at;
        float age;
        bool ends;
    } cases[] = {
        {{0.0f, 0.0f}, 0.0f, false},
        {{6.9f, 4.4f}, 1.0f, false},
        {{7.01f, 0.0f}, 0.1f, true},
        {{0.0f, -4.51f}, 0.1f, true},
        {{0.0f, 0.0f}, R::kBulletLifetime - 0.01f, false},
        {{0.0f, 0.0f}, R::kBulletLifetime, true},  // a gap in the walls leaks nothing for ever
    };
    for (const Case& c : cases)
        EXPECT_EQ(R::BulletExpired(c.at, c.age), c.ends) << c.at.x << "," << c.at.y << " " << c.age;
}

TEST(GunslingerDuelRulesTest, SpinAndRunSteps) {
    EXPECT_NEAR(R::Spin(0.0f, 1.0f, 1.0f), 150.0f, 1e-4f);
    EXPECT_NEAR(R::Spin(0.0f, -1.0f, 0.5f), -75.0f, 1e-4f);
    EXPECT_NEAR(R::Spin(170.0f, 1.0f, 0.2f), -160.0f, 1e-3f);  // wraps into (-180, 180]
    const engine::Vector2 up = R::Facing(0.0f), left = R::Facing(90.0f);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);
    EXPECT_NEAR(left.x, -1.0f, 1e-6f);
    float speed = 0.0f;
    speed = R::Accelerate(speed, 1.0f / 60.0f);
    EXPECT_NEAR(speed, 3.6f * 4.0f / 60.0f, 1e-5f);
    for (int i = 0; i < 600; ++i) speed = R::Accelerate(speed, 1.0f / 60.0f);
    EXPECT_GT(speed, 3.5f);
    EXPECT_LE(3.6f - speed, 0.1f) << "stops changing within 0.1 of the running speed";
    EXPECT_EQ(R::Accelerate(speed, 1.0f / 60.0f), speed);
}

TEST(GunslingerDuelRulesTest, WinnerWhenTheClockRunsOut) {
    struct Case {
        std::array<int, 4> scores;
        int mode;
        std::vector<int> winners;
    } cases[] = {
        {{0, 0, 0, 0}, 4, {0}},  // no hits: seat 0
        {{1, 3, 3, 0}, 4, {1}},  // a tie goes to the lower seat among the leaders
        {{0, 0, 0, 2}, 2, {3}},
        {{2, 1, 1, 0}, R::kTwoVsTwo, {0, 3}},  // 2 against 2: a tie goes to seats 0 and 3
        {{1, 2, 1, 1}, R::kTwoVsTwo, {1, 2}},
        {{0, 0, 0, 0}, R::kTwoVsTwo, {0, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(R::ChackWinner(c.scores, c.mode).seats, c.winners);
}

}  // namespace
}  // namespace QV::Main
