// Scene-free movement of the shared character: turning and running, the knock-back, and contact pairs.
#include "game/core/pieces/FatBoyMotion.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace QV::Main {
namespace {

using engine::Vector2;

TEST(FatBoyMotionTest, RunTable) {
    struct Case {
        float facing;
        Vector2 stick;
        float speed, dt;
        Vector2 moved;
        bool moving;
    } cases[] = {
        {0.0f, {0.0f, 1.0f}, 5.0f, 0.1f, {0.0f, 0.5f}, true},    // along the facing
        {0.0f, {0.0f, 0.5f}, 4.0f, 0.5f, {0.0f, 1.0f}, true},    // half a stick, half the speed
        {0.0f, {0.0f, 3.0f}, 1.0f, 1.0f, {0.0f, 1.0f}, true},    // a long stick is cut to 1
        {0.0f, {0.0f, 0.0f}, 5.0f, 1.0f, {0.0f, 0.0f}, false},   // zero stands
        {0.0f, {1.0f, 0.0f}, 2.0f, 1.0f, {2.0f, 0.0f}, true},    // a long step turns all the way first
    };
    for (const Case& c : cases) {
        FatBoyMotion m;
        m.facing = c.facing;
        m.MoveLerp(c.stick, c.speed, c.dt);
        EXPECT_EQ(m.pos, c.moved) << c.stick.x << "," << c.stick.y;
        EXPECT_EQ(m.moving, c.moving);
    }
    // A short step turns part of the way: 14 per second of the gap.
    FatBoyMotion m;
    m.MoveLerp({-1.0f, 0.0f}, 1.0f, 1.0f / 28.0f);
    EXPECT_NEAR(m.facing, 45.0f, 1e-3f);
    EXPECT_NEAR(FatBoyMotion::FacingOf({-1.0f, 0.0f}), 90.0f, 1e-4f);
}

TEST(FatBoyMotionTest, KnockBackCoversItsDistanceAndHoldsTheRun) {
    FatBoyMotion m;
    m.KnockFrom({-1.0f, 0.0f}, 0.8f);
    m.MoveLerp({0.0f, 1.0f}, 5.0f, 0.05f);
    EXPECT_EQ(m.pos, Vector2{}) << "no run while knocked back";
    int steps = 0;
    while (m.StepKnock(1.0f / 60.0f)) ++steps;
    EXPECT_EQ(steps, 10);
    EXPECT_NEAR(m.pos.x, 0.8f, 1e-4f);
    EXPECT_NEAR(m.pos.y, 0.0f, 1e-6f);
    FatBoyMotion same;
    same.KnockFrom({0.0f, 0.0f}, 0.4f);  // on top of each other: pushed along +x
    while (same.StepKnock(0.05f)) {}
    EXPECT_NEAR(same.pos.x, 0.4f, 1e-4f);
}

TEST(FatBoyMotionTest, ContactsBeginOncePerMeeting) {
    BodyContacts contacts;
    std::vector<std::pair<int, int>> began;
    auto step = [&](std::vector<Vector2> at) {
        began.clear();
        contacts.Update(at, 1.0f, [&](int a, int b) { began.emplace_back(a, b); });
    };
    step({{0, 0}, {0.5f, 0}, {5, 5}});
    EXPECT_EQ(began, (std::vector<std::pair<int, int>>{{0, 1}}));
    step({{0, 0}, {0.6f, 0}, {5, 5}});
    EXPECT_TRUE(began.empty()) << "still touching";
    step({{0, 0}, {2, 0}, {5, 5}});
    step({{0, 0}, {0.9f, 0}, {0.9f, 0.3f}});
    EXPECT_EQ(began, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 2}}));
}

}  // namespace
}  // namespace QV::Main
