// Spinning-hammer cars rules without a scene: what a contact does, where pickups may go, the car's turn and
// the fence.
#include "game/arcade/rotatehammer/RotateHammerRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"

namespace QV::Main {
namespace {

using R = RotateHammerRules;
using V = engine::Vector2;

TEST(RotateHammerRulesTest, WhatATouchOnACarBodyDoes) {
    // tag is the kind of the thing touching the body, owner the seat it belongs to, with -1 for
    // nobody, and self the seat of the body. As the rows show, "Door" is a hammer, "Player"
    // another body and "Knife" a pickup.
    struct Case {
        const char* tag;
        int owner, self;
        R::Contact contact;
    } cases[] = {
        {"Door", 1, 0, R::Contact::Hit},         // another car's hammer
        {"Door", 0, 0, R::Contact::Nothing},     // its own hammer never hurts it
        {"Door", -1, 0, R::Contact::Nothing},    // a hammer of nobody's
        {"Player", 2, 0, R::Contact::Nothing},   // two bodies bump: nothing
        {"Knife", -1, 3, R::Contact::Pickup},
        {"Wall", -1, 3, R::Contact::Nothing},
    };
    for (const Case& c : cases) EXPECT_EQ(R::OnBody(c.tag, c.owner, c.self), c.contact) << c.tag << " " << c.owner;
}

TEST(RotateHammerRulesTest, AHammerSpinsUpOnlyWhenItStrikesAnotherCar) {
    // The same contact seen from the hammer: self is now the seat that swings it and owner the
    // seat of what it touches. Seat 0's hammer on seat 1's body strikes, on its own body it does
    // not.
    struct Case {
        const char* tag;
        int owner, self;
        bool strikes;
    } cases[] = {{"Player", 1, 0, true}, {"Player", 0, 0, false}, {"Door", 1, 0, false}, {"Knife", -1, 0, false}};
    for (const Case& c : cases) EXPECT_EQ(R::HammerStrikes(c.tag, c.owner, c.self), c.strikes) << c.tag;
}

TEST(RotateHammerRulesTest, PickupNames) {
    // Starts as the other kind, so the first lookup has to write its result to pass; the second
    // has to change it back. Names are matched with their case, which is why "Hammer" is refused.
    R::ItemType type = R::ItemType::SpeedUp;
    EXPECT_TRUE(R::ItemOfName("hammer", type));
    EXPECT_EQ(type, R::ItemType::HammerPlus);
    EXPECT_TRUE(R::ItemOfName("speedup", type));
    EXPECT_EQ(type, R::ItemType::SpeedUp);
    EXPECT_FALSE(R::ItemOfName("Hammer", type));
    EXPECT_EQ(R::ItemName(R::ItemType::HammerPlus), "hammer");
}

TEST(RotateHammerRulesTest, PickupsKeepAwayFromEveryCarWithinBoundedTries) {
    struct Case {
        std::vector<V> cars;
        bool free;  // a spot away from every car exists
    } cases[] = {
        {{}, true},
        {{{4, -2.6f}, {-4, 2.6f}, {-4, -2.6f}, {4, 2.6f}}, true},
        {{{0, 0}, {1, 1}, {-1, -1}}, true},
    };
    for (const Case& c : cases) {
        // A fixed seed and a fresh stream for each row, so a failing spot comes up again on the
        // next run.
        engine::RandomStream random(7);
        for (int i = 0; i < 200; ++i) {
            const V p = R::GetRandomItemPos(random, c.cars);
            EXPECT_FALSE(R::IsNearPlayer(p, c.cars)) << p.x << "," << p.y;
            // The limits are ranges stored in a vector: x holds the low end and y the high end,
            // for both axes.
            EXPECT_GE(p.x, R::m_Xlimit.x);
            EXPECT_LE(p.x, R::m_Xlimit.y);
            EXPECT_GE(p.y, R::m_Ylimit.x);
            EXPECT_LE(p.y, R::m_Ylimit.y);
        }
    }
    // A field packed with cars: the draws stop and the spot is the farthest one found.
    std::vector<V> packed;
    // A grid of 17 by 13 cars, 0.5 apart. Inside it no point is farther than about 0.35 from a
    // car, well under the 0.8 that counts as near, so no draw there can succeed.
    for (float x = -4.0f; x <= 4.0f; x += 0.5f)
        for (float y = -3.0f; y <= 3.0f; y += 0.5f) packed.push_back({x, y});
    engine::RandomStream random(9);
    const engine::RandomStream::State before = random.GetState();
    const V p = R::GetRandomItemPos(random, packed);
    EXPECT_TRUE(R::IsNearPlayer(p, packed));
    // A second stream with the same seed makes kMaxItemTries plain draws. Equal states at the end
    // mean the search used just as many random numbers, no more and no fewer.
    engine::RandomStream count(9);
    for (int i = 0; i < R::kMaxItemTries; ++i) R::GetRandomPos(count);
    EXPECT_EQ(random.GetState(), count.GetState()) << "exactly the bounded number of draws";
    // Rules out that the two states match because nothing was drawn.
    EXPECT_NE(random.GetState(), before);
}

TEST(RotateHammerRulesTest, NearMeansCloserThanPointEight) {
    const std::vector<V> car{{1, 1}};
    // Distances from the car at (1, 1) are 0, 0.79, 0.85 and 0.9. The exact limit is left out,
    // since float rounding would decide it.
    struct Case {
        V p;
        bool near;
    } cases[] = {{{1, 1}, true}, {{1.79f, 1}, true}, {{1.85f, 1}, false}, {{1, 0.1f}, false}};
    for (const Case& c : cases) EXPECT_EQ(R::IsNearPlayer(c.p, car), c.near) << c.p.x << "," << c.p.y;
}

TEST(RotateHammerRulesTest, TheBodyTurnsTowardTheStickAndTheFenceHoldsTheCar) {
    // 4.5 of the gap per second: a tenth of a second closes 45 %.
    EXPECT_NEAR(R::TurnToward(0.0f, {-1, 0}, 0.1f), 40.5f, 1e-3f);
    EXPECT_NEAR(R::TurnToward(0.0f, {0, 1}, 0.1f), 0.0f, 1e-5f);
    // HeadingOf and Up undo each other except for length: (1, 1) comes back as the unit vector
    // (0.707, 0.707).
    const V up = R::Up(R::HeadingOf({1, 1}));
    EXPECT_NEAR(up.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(up.y, std::sqrt(0.5f), 1e-5f);
    struct Case {
        // The axes are held separately: (9, 0) loses its excess in x and keeps y, while (-7, -5)
        // is pulled in on both. A held value is the limit itself, so exact comparison works.
        V p, kept;
    } cases[] = {{{0, 0}, {0, 0}}, {{9, 0}, {R::kArenaHalfWidth, 0}}, {{-7, -5}, {-R::kArenaHalfWidth, -R::kArenaHalfHeight}}};
    for (const Case& c : cases) {
        EXPECT_EQ(R::Clamp(c.p).x, c.kept.x);
        EXPECT_EQ(R::Clamp(c.p).y, c.kept.y);
    }
    // Two equal points have no direction, and the result is zero instead of a division by zero
    // length. For (3, 4) the length is 5, so y is 4/5.
    EXPECT_EQ(R::DirectionTo({1, 1}, {1, 1}).x, 0.0f);
    EXPECT_NEAR(R::DirectionTo({0, 0}, {3, 4}).y, 0.8f, 1e-6f);
}

}  // namespace
}  // namespace QV::Main
