// Rocket escape rules: who falls upward, the kick from rest, the pipe schedule and each pipe type's layout.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/arcade/rocketescape/RocketEscapeRules.h"

namespace QV::Main::testing {
namespace {

using R = RocketEscapeRules;

// Gravity and kick must have opposite effects for each seat: a positive scale pulls down and goes
// with a jump up (+1), a negative one goes with a jump down (-1). If only one of the two signs
// changed, the button would push a rocket the way it already falls.
TEST(RocketEscapeRules, SeatsOneAndThreeFallUpwardAndJumpDown) {
    struct Row {
        int seat;
        float gravity;
        float jumpY;
    };
    for (const Row& r : {Row{0, 1.2f, 1}, Row{1, -1.2f, -1}, Row{2, 1.2f, 1}, Row{3, -1.2f, -1}}) {
        SCOPED_TRACE(r.seat);
        EXPECT_FLOAT_EQ(R::GravityScale(r.seat), r.gravity);
        EXPECT_FLOAT_EQ(R::JumpDirection(r.seat).y, r.jumpY);
        // The kick is 6 against the gravity from rest: on the unit mass, a velocity of 6.
        EXPECT_FLOAT_EQ(R::JumpVelocity(r.seat, 1.0f).y, 6.0f * r.jumpY);
        // The kick is an impulse divided by the mass, so twice the mass gives half the speed: 6 /
        // 2 = 3.
        EXPECT_FLOAT_EQ(R::JumpVelocity(r.seat, 2.0f).y, 3.0f * r.jumpY);
    }
}

TEST(RocketEscapeRules, SixSinglesThenFiveWidePairsThenNarrowPairs) {
    engine::RandomStream random(11);
    int tops = 0;
    int bottoms = 0;
    // The singles are chosen at random. Twenty rounds draw 20 * 6 = 120 of them, so more than 20
    // of each kind is a loose bound that still catches a choice stuck on one side.
    for (int round = 0; round < 20; ++round) {
        for (int count = 0; count < 20; ++count) {
            // The count is the number of pipes already made, so 0 to 5 are the six singles and
            // count 6, the seventh pipe, is the first wide pair; 11 is the first narrow one.
            const R::PipeType t = R::NextPipe(count, random);
            if (count <= 5) {
                ASSERT_TRUE(t == R::Top || t == R::Bottom) << count;
                (t == R::Top ? tops : bottoms)++;
            } else if (count <= 10) {
                ASSERT_EQ(t, R::WidePair) << count;
            } else {
                ASSERT_EQ(t, R::NarrowPair) << count;
            }
        }
    }
    EXPECT_GT(tops, 20);
    EXPECT_GT(bottoms, 20);
}

TEST(RocketEscapeRules, EachPipeTypesLayout) {
    engine::RandomStream random(5);
    struct Row {
        R::PipeType type;
        bool top;
        bool bottom;
        float height;
        bool shifted;
    };
    // Singles stand at a fixed height on one side. Pairs have both parts, and one shift moves the
    // opening up or down by at most 1.
    const Row rows[] = {{R::Top, true, false, 4.5f, false},
                        {R::Bottom, false, true, 4.5f, false},
                        {R::WidePair, true, true, 4.6f, true},
                        {R::NarrowPair, true, true, 4.2f, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.type));
        // The shift is drawn anew for each layout, so its range is checked over several draws.
        for (int i = 0; i < 30; ++i) {
            const R::Layout l = R::LayoutOf(r.type, random);
            EXPECT_EQ(l.top, r.top);
            EXPECT_EQ(l.bottom, r.bottom);
            EXPECT_FLOAT_EQ(l.height, r.height);
            if (r.shifted) {
                EXPECT_GE(l.shift, -1.0f);
                EXPECT_LE(l.shift, 1.0f);
            } else {
                // Exactly 0 and not merely small: a shifted single could reach into the middle,
                // where the game tests hover.
                EXPECT_EQ(l.shift, 0.0f);
            }
        }
    }
    // The smaller height, 4.2 against 4.6, has to give the smaller opening.
    EXPECT_GT(R::Gap(R::kLv2Height), R::Gap(R::kLv3Height)) << "the narrow pairs leave less room";
    EXPECT_GT(R::Gap(R::kLv3Height), 1.0f) << "a rocket still fits";
}

// The left end itself counts as gone: -11.99 stays, -12 goes.
TEST(RocketEscapeRules, PipesGoAtTheLeftEnd) {
    EXPECT_FALSE(R::PipeGone(R::kPipeSpawnX));
    EXPECT_FALSE(R::PipeGone(-11.99f));
    EXPECT_TRUE(R::PipeGone(-12.0f));
    // Created every 2 s at x = 12 and moving 4 a second: six seconds across, eight units apart.
    EXPECT_FLOAT_EQ((R::kPipeSpawnX - R::kPipeEndX) / R::kPipeSpeed, 6.0f);
    // Eight units between pipes on a way of 24 means about three are under way at once, and a
    // rocket gets 2 s from one to the next.
    EXPECT_FLOAT_EQ(R::kPipeWait * R::kPipeSpeed, 8.0f);
}

}  // namespace
}  // namespace QV::Main::testing
