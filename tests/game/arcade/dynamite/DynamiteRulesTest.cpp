// Hot-potato dynamite rules without a scene: the fuse and its glow, the pass cool-down, the damped
// knock-back on even and uneven steps, who a blast takes and the computer's draws and directions.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/arcade/dynamite/DynamiteRules.h"

namespace QV::Main {
namespace {

using R = DynamiteRules;
using S = DynamitePlayerState;
// Exercises the dynamite rules as plain values, with time passed in as step lengths. The fuse and
// the knock-back are objects stepped until they report an event or stop running, and the tests
// count what each step returns. The blast, draw and direction functions take a list of seat states
// or two points and keep nothing, apart from the random stream handed to the draws. This step of a
// sixtieth of a second is the even frame that the timed tests use.
constexpr float kStep = 1.0f / 60.0f;

TEST(DynamiteRules, FuseGlowsInItsLastSecondsAndBlowsOnceAfterEightSeconds) {
    R::Fuse fuse;
    int glows = 0, booms = 0, boomStep = -1, glowStep = -1;
    // Twelve seconds run well past the eight-second blast, so a second glow or boom would be
    // counted.
    for (int step = 1; step <= 60 * 12; ++step) {
        const R::Fuse::Event e = fuse.Step(kStep);
        if (e == R::Fuse::Event::Glow) {
            ++glows;
            glowStep = step;
        }
        if (e == R::Fuse::Event::Boom) {
            ++booms;
            boomStep = step;
        }
    }
    EXPECT_EQ(glows, 1);
    EXPECT_EQ(booms, 1) << "a blown fuse stays quiet while its bomb is still shown";
    // Two steps of slack absorb the rounding that builds up when hundreds of sixtieths are added.
    EXPECT_NEAR(boomStep * kStep, R::kBoomDelay, 2 * kStep);
    EXPECT_NEAR(glowStep * kStep, R::kBoomDelay - R::kGlowBelow, 2 * kStep);
    EXPECT_TRUE(fuse.HaveBoom());
    // One long step still blows exactly once.
    R::Fuse big;
    // A 20 s step crosses the glow and the blast at once. The blast wins, and the glow is not
    // reported for this fuse at all.
    EXPECT_EQ(big.Step(20.0f), R::Fuse::Event::Boom);
    EXPECT_EQ(big.Step(1.0f), R::Fuse::Event::None);
}

TEST(DynamiteRules, PassCooldownRunsDownAndRestartsWithoutTouchingTheFuse) {
    struct Row {
        float elapsed;
        bool canPass;
    };
    // The rows stand on both sides of the 0.15 s cool-down. The one-second row also shows that the
    // time left stops at zero instead of going negative.
    for (const Row& r : {Row{0.0f, false}, Row{0.1f, false}, Row{0.14f, false}, Row{0.16f, true},
                         Row{1.0f, true}}) {
        SCOPED_TRACE(r.elapsed);
        R::Fuse fuse;
        if (r.elapsed > 0.0f) fuse.Step(r.elapsed);
        EXPECT_EQ(fuse.IsPassOnCDFill(), r.canPass);
        EXPECT_GE(fuse.PassOnCD(), 0.0f);
    }
    R::Fuse fuse;
    // Seven of eight seconds are gone, so one is left. Restarting the cool-down must keep that
    // second, and a step of 1.01 s then blows.
    fuse.Step(7.0f);
    fuse.RestartPassCooldown();
    EXPECT_FALSE(fuse.IsPassOnCDFill());
    EXPECT_FLOAT_EQ(fuse.BoomDelay(), 1.0f) << "a pass keeps the fuse's time left";
    EXPECT_EQ(fuse.Step(1.01f), R::Fuse::Event::Boom);
}

TEST(DynamiteRules, KnockBackFallsToZeroAndNeverBelowWhateverTheFrames) {
    struct Row {
        const char* name;
        std::vector<float> frames;  // repeated until the push is over
    };
    for (const Row& r : {Row{"even", {kStep}}, Row{"long then short", {0.1f, kStep, kStep}},
                         Row{"short then long", {kStep / 4, 0.2f}}}) {
        SCOPED_TRACE(r.name);
        R::KnockBack knock(R::kPlayerSpeed);
        float moved = 0.0f;
        int steps = 0;
        // The cap of 1000 steps turns a push that never ends into a failure instead of a hang. The
        // frame lengths repeat in turn through the modulo.
        for (size_t i = 0; knock.Running() && steps < 1000; ++i, ++steps) {
            moved += knock.Step(r.frames[i % r.frames.size()]);
            ASSERT_GE(knock.Speed(), 0.0f);
        }
        EXPECT_LT(steps, 1000);
        EXPECT_GT(moved, 0.0f);
        // Full speed for the whole knock time is the furthest any push may go. Uneven frames
        // sample the falling speed coarsely, so the exact distance is checked on the even step
        // below.
        EXPECT_LE(moved, R::kPlayerSpeed * R::kKnockTime + 0.01f);
        EXPECT_EQ(knock.Step(kStep), 0.0f);
    }
    // On the fixed step it covers about half of speed × time, as a linear fall.
    R::KnockBack knock(R::kPlayerSpeed);
    float moved = 0.0f;
    while (knock.Running()) moved += knock.Step(kStep);
    EXPECT_NEAR(moved, 0.625f, 0.03f);
    // A default knock-back is at rest, so a player can hold one before any contact.
    EXPECT_FALSE(R::KnockBack().Running());
}

TEST(DynamiteRules, BlastTakesTheHolderOrNobody) {
    struct Row {
        std::vector<S> states;
        int victim;
    };
    // The victim is the index of the seat in state HaveBomb. A list without a holder gives -1, and
    // so does an empty one.
    for (const Row& r : {Row{{S::Normal, S::HaveBomb, S::Normal, S::Normal}, 1},
                         Row{{S::HaveBomb, S::Normal}, 0}, Row{{S::Dead, S::Normal, S::Normal, S::HaveBomb}, 3},
                         Row{{S::Normal, S::Normal, S::Dead}, -1}, Row{{}, -1}}) {
        EXPECT_EQ(R::BlastVictim(r.states), r.victim);
    }
}

TEST(DynamiteRules, DrawsAmongTheLivingOnly) {
    engine::RandomStream random(5);
    const std::array<S, 4> states{S::Normal, S::Dead, S::HaveBomb, S::Normal};
    std::array<int, 4> targets{}, holders{};
    for (int i = 0; i < 400; ++i) {
        // The second argument is the seat that is choosing. Seat 0 may not pick itself and seat 1
        // is dead, which leaves 2 and 3, while the holder draw below may also give seat 0.
        const int t = R::RandomTarget(states, 0, random);
        ASSERT_TRUE(t == 2 || t == 3) << t;
        ++targets[static_cast<size_t>(t)];
        const int h = R::RandomHolder(states, random);
        ASSERT_NE(h, 1);
        ASSERT_GE(h, 0);
        ++holders[static_cast<size_t>(h)];
    }
    // An even draw gives about 200 to each of two targets and about 133 to each of three holders.
    // The bounds sit far below that and still catch a seat that is hardly ever drawn.
    EXPECT_GT(targets[2], 100);
    EXPECT_GT(targets[3], 100);
    for (int seat : {0, 2, 3}) EXPECT_GT(holders[static_cast<size_t>(seat)], 80);
    // Seat 0 is the last one alive, so it has nobody to run to or from and the draw gives -1.
    const std::array<S, 2> alone{S::HaveBomb, S::Dead};
    EXPECT_EQ(R::RandomTarget(alone, 0, random), -1);
    EXPECT_EQ(R::RandomHolder(std::array<S, 2>{S::Dead, S::Dead}, random), -1);
}

TEST(DynamiteRules, TowardIsAUnitVectorOrZero) {
    struct Row {
        engine::Vector2 from, to, expected;
    };
    // The vector (3, 4) has length 5 and becomes (0.6, 0.8). Points that coincide or lie a
    // millionth apart give zero, which avoids dividing by a length of almost nothing.
    for (const Row& r : {Row{{0, 0}, {3, 4}, {0.6f, 0.8f}}, Row{{1, 1}, {1, -1}, {0, -1}},
                         Row{{2, 2}, {2, 2}, {0, 0}}, Row{{0, 0}, {0.000001f, 0}, {0, 0}}}) {
        const engine::Vector2 d = R::Toward(r.from, r.to);
        EXPECT_NEAR(d.x, r.expected.x, 1e-5f);
        EXPECT_NEAR(d.y, r.expected.y, 1e-5f);
    }
}

}  // namespace
}  // namespace QV::Main
