// The boxing ring's rules without a scene: corners facing the centre, the turn, the knock-back and fall
// targets, where a punch lands, and the computer's rest-chase-wait-punch cycle.
#include <gtest/gtest.h>

#include <cmath>

#include "game/shooting/boxing/BoxingRules.h"

namespace QV::Main::testing {
namespace {

using R = BoxingRules;

TEST(BoxingRulesTest, EveryCornerFacesTheCentre) {
    for (int seat = 0; seat < 4; ++seat) {
        const engine::Vector2 at = R::spownPos[static_cast<size_t>(seat)];
        const engine::Vector2 up = R::Up(R::rotas[static_cast<size_t>(seat)]);
        const engine::Vector2 toCentre = (engine::Vector2{0.0f, 0.0f} - at).Normalized();
        EXPECT_NEAR(up.x, toCentre.x, 1e-4f) << seat;
        EXPECT_NEAR(up.y, toCentre.y, 1e-4f) << seat;
    }
}

TEST(BoxingRulesTest, TurnsTheShortWayAndHoldsOnACentredStick) {
    struct Case {
        float from;
        engine::Vector2 stick;
        float dt;
        float expected;
    };
    const Case cases[] = {
        {0.0f, {0.0f, 0.0f}, 0.1f, 0.0f},             // centred: the facing stays
        {0.0f, {-1.0f, 0.0f}, 1.0f, 90.0f},           // a whole second: all the way
        {0.0f, {-1.0f, 0.0f}, 0.03125f, 45.0f},       // half of the gap
        {170.0f, {0.0f, -1.0f}, 1.0f, 180.0f},        // 170 to 180, not the long way
        {-170.0f, {0.0f, -1.0f}, 0.03125f, -175.0f},  // across +-180 the short way
    };
    for (const Case& c : cases) {
        const float got = R::TurnToward(c.from, c.stick, c.dt);
        EXPECT_NEAR(std::fabs(std::remainder(got - c.expected, 360.0f)), 0.0f, 1e-3f)
            << c.from << " -> " << got;
    }
}

TEST(BoxingRulesTest, KnockBackFallAndPunchReach) {
    const engine::Vector2 k = R::KnockTarget({1.0f, 1.0f}, {0.0f, 3.0f});
    EXPECT_NEAR(k.y, 1.0f + R::kPunchedForce, 1e-5f);
    EXPECT_EQ(R::KnockTarget({1.0f, 1.0f}, {0.0f, 0.0f}), (engine::Vector2{1.0f, 1.0f}))
        << "a zero axis: nowhere";
    const engine::Vector2 f = R::FallTarget({3.0f, 4.0f}, {0.0f, 0.0f});
    EXPECT_NEAR(f.x, 3.0f + 3.0f * 0.6f, 1e-5f);
    EXPECT_NEAR(f.y, 4.0f + 3.0f * 0.8f, 1e-5f);
    EXPECT_EQ(R::FallTarget({0.0f, 0.0f}, {0.0f, 0.0f}), (engine::Vector2{0.0f, 0.0f}));
    // Straight ahead at arm's length lands; behind or far off does not.
    EXPECT_TRUE(R::PunchLands({0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.7f}));
    EXPECT_TRUE(R::PunchLands({0.0f, 0.0f}, {0.0f, 1.0f}, {0.3f, 0.8f}));
    EXPECT_FALSE(R::PunchLands({0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -0.7f}));
    EXPECT_FALSE(R::PunchLands({0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 1.5f}));
}

TEST(BoxingRulesTest, SeatsOneToThreeHaveTheirTimingAndOthersTheDefault) {
    EXPECT_FLOAT_EQ(R::TimingOf(1).atkTime, 0.9f);
    EXPECT_FLOAT_EQ(R::TimingOf(2).atkRange, 0.4f);
    EXPECT_FLOAT_EQ(R::TimingOf(3).atkWaitTime, 0.3f);
    for (int seat : {0, -1, 4}) {
        EXPECT_FLOAT_EQ(R::TimingOf(seat).atkTime, 0.4f) << seat;
        EXPECT_FLOAT_EQ(R::TimingOf(seat).atkWaitTime, 0.3f) << seat;
    }
}

TEST(BoxingRulesTest, TheComputerRestsChasesWaitsAndPunches) {
    R::Brain b;
    b.timing = R::TimingOf(1);
    const float dt = 1.0f / 60.0f;
    const engine::Vector2 up{0.0f, 1.0f};
    // No target: nothing happens and the timer stands.
    EXPECT_FALSE(R::Think(b, {0.0f, 0.0f}, up, std::nullopt, dt).move);
    EXPECT_FLOAT_EQ(b.timer, 0.0f);
    // Rests for atkTime, then chases.
    const engine::Vector2 far{0.0f, 3.0f};
    int frames = 0;
    while (b.state == BoxingAIState::None && frames < 600) {
        R::Think(b, {0.0f, 0.0f}, up, far, dt);
        ++frames;
    }
    EXPECT_EQ(b.state, BoxingAIState::Moving);
    EXPECT_NEAR(frames * dt, b.timing.atkTime, 3 * dt);
    const R::Act chase = R::Think(b, {0.0f, 0.0f}, up, far, dt);
    ASSERT_TRUE(chase.move);
    EXPECT_GT(chase.move->y, 0.0f) << "toward the target";
    // In range (the target a unit ahead): waits, then punches once after atkWaitTime, and rests again.
    const engine::Vector2 near{0.0f, 1.1f};
    R::Think(b, {0.0f, 0.0f}, up, near, dt);
    EXPECT_EQ(b.state, BoxingAIState::Waiting);
    int punches = 0;
    for (int i = 0; i < 60 && b.state != BoxingAIState::None; ++i)
        punches += R::Think(b, {0, 0}, up, near, dt).punch;
    EXPECT_EQ(punches, 1);
    EXPECT_EQ(b.state, BoxingAIState::None);
    EXPECT_FLOAT_EQ(b.timer, 0.0f);
}

}  // namespace
}  // namespace QV::Main::testing
