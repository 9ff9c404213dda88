// Ice-disk push-out rules: every seat starts facing the centre, the spin still needed to face it in either
// sense, the computer's waits and its button timing.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/arcade/pushall/PushAllRules.h"

namespace QV::Main::testing {
namespace {

using R = PushAllRules;
using V = engine::Vector2;

// A seat that already faces the centre needs no spin in either sense. Rounding can leave the
// result just below 360 instead of just above 0, so both ends of the range are accepted.
TEST(PushAllRules, EverySeatStartsFacingTheCentre) {
    for (size_t seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        const V facing = R::Facing(R::kRotate[seat]);
        const float h1 = R::SpinToCentre(facing, R::kSpawn[seat], 1.0f);
        const float h2 = R::SpinToCentre(facing, R::kSpawn[seat], -1.0f);
        EXPECT_TRUE(h1 < 0.01f || h1 > 359.99f) << h1;
        EXPECT_TRUE(h2 < 0.01f || h2 > 359.99f) << h2;
        // A spawn point beyond the edge would put its seat out at the very start of the match.
        EXPECT_FALSE(R::OffTheIce(R::kSpawn[seat]));
    }
}

// Sense 1 is counter-clockwise and -1 clockwise, and the result is the turn in that sense, not the
// shortest one. For one facing and position the two answers add up to 360 unless the facing is
// already right.
TEST(PushAllRules, SpinStillNeededToFaceTheCentre) {
    struct Row {
        V facing;
        V position;
        float sense;
        float degrees;
    };
    // Worked through for the last row: at (2, 0) the centre lies towards (-1, 0), which is 180
    // degrees; the facing (0, 3) is 90 degrees, so 90 are left counter-clockwise. The rows with a
    // zero facing or a position on the centre have no direction to compare and must give 0, not
    // NaN.
    const Row rows[] = {
        {{0, 1}, {0, -2}, 1, 0},      // already facing it
        {{1, 0}, {0, -2}, 1, 90},     // a quarter turn counter-clockwise
        {{1, 0}, {0, -2}, -1, 270},   // the long way round clockwise
        {{-1, 0}, {0, -2}, -1, 90},
        {{0, -1}, {0, -2}, 1, 180},   // facing away, either sense
        {{0, -1}, {0, -2}, -1, 180},
        {{0, 0}, {0, -2}, 1, 0},      // no facing
        {{1, 0}, {0, 0}, 1, 0},       // on the centre
        {{0, 3}, {2, 0}, 1, 90},      // lengths do not matter
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.facing.x << "," << r.facing.y << " at " << r.position.x << ","
                                          << r.position.y << " sense " << r.sense);
        EXPECT_NEAR(R::SpinToCentre(r.facing, r.position, r.sense), r.degrees, 0.01f);
    }
}

// NextWait takes the position first and the facing second, the reverse of SpinToCentre. Both are
// plain vectors, so swapping them still compiles.
TEST(PushAllRules, TheComputerWaitsToFaceTheCentreOrWandersNearItAndOnceThePeopleAreOut) {
    engine::RandomStream random(7);
    // Aiming: the spin time at 210 degrees a second.
    EXPECT_NEAR(R::NextWait({0, -2}, {1, 0}, 1.0f, false, random), 90.0f / 210.0f, 1e-4f);
    // The same place and facing in the other sense: 270 / 210 is about 1.29 s, against 0.43 s the
    // short way.
    EXPECT_NEAR(R::NextWait({0, -2}, {1, 0}, -1.0f, false, random), 270.0f / 210.0f, 1e-4f);
    // The wander waits are drawn at random, so the bounds are checked over many draws and not on a
    // single one.
    for (int i = 0; i < 50; ++i) {
        // This point is sqrt(0.25 + 1) = 1.12 from the centre, inside the 1.2 that counts as near.
        const float nearCentre = R::NextWait({0.5f, -1.0f}, {1, 0}, 1.0f, false, random);
        EXPECT_GE(nearCentre, R::kAIWanderMin);
        EXPECT_LE(nearCentre, R::kAIWanderMax);
        // Far from the centre and already facing it, an aimed wait would be 0; with the people
        // out, a wander wait is drawn instead.
        const float peopleOut = R::NextWait({0, -2.5f}, {0, 1}, 1.0f, true, random);
        EXPECT_GE(peopleOut, R::kAIWanderMin);
        EXPECT_LE(peopleOut, R::kAIWanderMax);
    }
    // Exactly 1.2 from the centre still counts as near.
    const float edge = R::NextWait({0, -1.2f}, {0, 1}, 1.0f, false, random);
    // The facing (0, 1) looks straight at the centre, so aiming would have given 0. With a
    // positive lower bound, reaching it shows that the wander branch was taken.
    EXPECT_GE(edge, R::kAIWanderMin);
}

TEST(PushAllRules, TheComputersButtonWaitsThenDashesHalfASecondToASecond) {
    engine::RandomStream random(3);
    R::Bot bot;
    bot.Start();
    const float dt = 1.0f / 60.0f;
    float t = 0.0f;
    // A negative time means "not seen yet", so only the first press and the first release are
    // recorded.
    float pressedAt = -1.0f;
    float releasedAt = -1.0f;
    int asked = 0;
    int presses = 0;
    float lastPress = 0.0f;
    // Twenty seconds in steps of a sixtieth.
    for (int i = 0; i < 60 * 20; ++i) {
        t += dt;
        // The bot gets the next wait through the callback, so the test can fix it at 0.4 s and
        // count how often it is asked for.
        const R::Bot::Act act = bot.Step(dt, random, [&] {
            ++asked;
            return 0.4f;
        });
        if (act == R::Bot::Act::Press) {
            ++presses;
            lastPress = t;
            if (pressedAt < 0.0f) pressedAt = t;
        }
        if (act == R::Bot::Act::Release) {
            const float dash = t - lastPress;
            // Presses and releases only fall on step boundaries, so a measured dash may differ
            // from the drawn length by up to one step either way.
            EXPECT_GE(dash, R::kAIDashMin - dt);
            EXPECT_LE(dash, R::kAIDashMax + dt);
            if (releasedAt < 0.0f) releasedAt = t;
        }
    }
    EXPECT_NEAR(pressedAt, R::kAIFirstWait, dt) << "the first dash after 1.71 s (and a first wait of 0)";
    EXPECT_GT(releasedAt, pressedAt);
    // At worst a round is a 0.4 s wait and a 1 s dash. After the first 1.71 s, about 18.3 s
    // remain, which holds some 13 rounds, so more than 10 is a bound that luck can't break.
    EXPECT_GT(presses, 10);
    // The loop may stop in the middle of a dash, so the last press can lack its release and the
    // question that goes with it; hence the minus one.
    EXPECT_GE(asked, presses - 1) << "every release asks for the next wait";
}

}  // namespace
}  // namespace QV::Main::testing
