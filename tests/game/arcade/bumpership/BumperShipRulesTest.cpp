// Bumper boats rules without a scene: bounce strengths, a knife hit's cost in hit points and buoys, the
// punch groups, the spikes' schedule and draw, and the computer boats' steering.
#include "game/arcade/bumpership/BumperShipRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

using R = BumperShipRules;
using V = engine::Vector2;

TEST(BumperShipRulesTest, ABounceIsFourOffABoatSixOffABumperAndTwoOffAnythingElse) {
    struct Case {
        const char* tag;
        float push;
    } cases[] = {{"Player", 4.0f}, {"Door", 6.0f}, {"Wall", 2.0f}, {"Knife", 2.0f}, {"", 2.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(R::PushStrength(c.tag), c.push) << c.tag;
    EXPECT_FLOAT_EQ(R::PushStrength("Door", 5.0f, 1.0f), 7.0f) << "a bumper adds 2 to the boat's own push";
    EXPECT_FLOAT_EQ(R::PushStrength("Wall", 5.0f, 1.0f), 1.0f);
}

TEST(BumperShipRulesTest, EachKnifeHitCostsAPointAndTheLastBuoyGoesOneHitBeforeSinking) {
    struct Case {
        int hp;
        int after;
        int buoy;
        bool sinks;
    } cases[] = {
        {5, 4, 3, false}, {4, 3, 2, false}, {3, 2, 1, false},
        {2, 1, 0, false}, {1, 0, -1, true}, {0, -1, -1, true},
    };
    for (const Case& c : cases) {
        const R::Hit hit = R::KnifeHit(c.hp);
        EXPECT_EQ(hit.hp, c.after) << c.hp;
        EXPECT_EQ(hit.buoyToHide, c.buoy) << c.hp;
        EXPECT_EQ(hit.sinks, c.sinks) << c.hp;
    }
    // Five hits sink a fresh boat, and on the way every one of the four buoys went once.
    int hp = R::m_PlayerMaxHP;
    std::vector<int> hidden;
    int hits = 0;
    for (bool sunk = false; !sunk; ++hits) {
        const R::Hit hit = R::KnifeHit(hp);
        hp = hit.hp;
        if (hit.buoyToHide >= 0) hidden.push_back(hit.buoyToHide);
        sunk = hit.sinks;
    }
    EXPECT_EQ(hits, 5);
    EXPECT_EQ(hidden, (std::vector<int>{3, 2, 1, 0}));
}

TEST(BumperShipRulesTest, TheFirstFivePunchesUseAPairThenAPairOrAllFour) {
    using Fists = std::vector<int>;
    struct Case {
        int times;
        float roll;
        Fists fists;
    } cases[] = {
        {0, 0.0f, {0, 2}}, {0, 0.49f, {0, 2}}, {0, 0.5f, {1, 3}},       {4, 0.99f, {1, 3}},
        {5, 0.0f, {0, 2}}, {5, 0.59f, {0, 2}}, {5, 0.6f, {0, 1, 2, 3}}, {40, 1.0f, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        const auto group = R::FistGroup(c.times, c.roll);
        EXPECT_EQ(Fists(group.begin(), group.end()), c.fists) << c.times << " " << c.roll;
    }
}

TEST(BumperShipRulesTest, SpikesComeThreeAtATimeForFourCyclesThenFiveAndFaster) {
    struct Case {
        int times;
        float wait;
        int num;
    } cases[] = {{0, 0.6f, 3}, {3, 0.6f, 3}, {4, 0.3f, 5}, {20, 0.3f, 5}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(R::SpikeWait(c.times), c.wait) << c.times;
        EXPECT_EQ(R::SpikeOutNum(c.times), c.num) << c.times;
    }
}

TEST(BumperShipRulesTest, ASpikeDrawIsDistinctSeededAndRefusesTooMany) {
    engine::RandomStream a(7), b(7);
    std::set<std::vector<int>> seen;
    for (int round = 0; round < 50; ++round) {
        for (int num : {3, 5, 9}) {
            std::array<int, R::spikesCount> x{}, y{};
            ASSERT_EQ(R::PickSpikes(a, num, x), num);
            ASSERT_EQ(R::PickSpikes(b, num, y), num);
            const std::vector<int> drawn(x.begin(), x.begin() + num);
            EXPECT_EQ(drawn, std::vector<int>(y.begin(), y.begin() + num))
                << "the same seed, the same spikes";
            EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), static_cast<size_t>(num));
            for (int id : drawn) EXPECT_TRUE(id >= 0 && id < R::spikesCount);
            if (num == 3) seen.insert(drawn);
        }
    }
    EXPECT_GT(seen.size(), 20u) << "the groups vary";
    testsupport::LogCapture log;
    std::array<int, R::spikesCount> out{};
    for (int num : {10, 11, 0, -1}) EXPECT_EQ(R::PickSpikes(a, num, out), 0) << num;
    EXPECT_EQ(log.errors.size(), 4u);
}

TEST(BumperShipRulesTest, ComputerBoatsWaitOneOfFourAndHeadForTheMiddle) {
    engine::RandomStream random(3);
    std::set<float> waits;
    for (int i = 0; i < 200; ++i) {
        const float w = R::AiWait(random);
        EXPECT_NE(std::find(R::m_AiWaits.begin(), R::m_AiWaits.end(), w), R::m_AiWaits.end());
        waits.insert(w);
        const V from{4.0f, -3.0f};
        const V d = R::AiDirection(random, from);
        EXPECT_NEAR(d.Magnitude(), 1.0f, 1e-4f);
        // The target lies within 2 of the origin, so the heading points back inside the pool.
        EXPECT_LT(d.x, 0.0f);
        EXPECT_GT(d.y, 0.0f);
    }
    EXPECT_EQ(waits.size(), 4u);
    EXPECT_EQ(R::DirectionTo({1.0f, 1.0f}, {1.0f, 1.0f}), V(0.0f, 0.0f));
}

TEST(BumperShipRulesTest, TheBoatTurnsTowardItsSteeringAtFactorEight) {
    struct Case {
        float from;
        V dir;
        float dt;
        float to;
    } cases[] = {
        {0.0f, {0.0f, 1.0f}, 1.0f / 60.0f, 0.0f},    // already facing up
        {0.0f, {-1.0f, 0.0f}, 1.0f / 60.0f, 12.0f},  // left is +90: 8/60 of the way
        {0.0f, {1.0f, 0.0f}, 1.0f / 60.0f, -12.0f},
        {170.0f, {0.0f, -1.0f}, 1.0f, 180.0f},       // the whole way (wraps to -180..180)
        {45.0f, {0.0f, 0.0f}, 1.0f / 60.0f, 45.0f},  // no steering: no turn
    };
    for (const Case& c : cases) {
        const float got = R::TurnToward(c.from, c.dir, c.dt);
        const float diff = std::fmod(std::fabs(got - c.to), 360.0f);
        EXPECT_LT(std::min(diff, 360.0f - diff), 1e-3f) << c.from << " -> " << got;
    }
}

}  // namespace
}  // namespace QV::Main
