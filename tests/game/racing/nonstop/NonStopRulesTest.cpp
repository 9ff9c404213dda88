// Non-stop runner rules without a scene: the board chain, the strip and tags, the speed states, the jump,
// the computer's roll, the eased camera and the starting places.
#include "game/racing/nonstop/NonStopRules.h"

#include <gtest/gtest.h>

namespace QV::Main {
namespace {

using R = NonStopRules;
using State = NonStopRules::State;

// Lays 60 boards for each of three seeds. A board covers x - 0.5 to x + length - 0.5: one of
// length 12 at x = -10 ends at 1.5, so with a gap of 1.8 the next lies at x = 3.8.
TEST(NonStopRulesTest, BoardsAreTwelveTwelveTwelveThenEightToElevenWithGapsOfOnePointEight) {
    for (std::uint32_t seed : {1u, 8u, 30u}) {
        engine::RandomStream random(seed);
        R::Boards boards;
        boards.Start(-10.0f, 8.0f);
        R::Boards::Board laid;
        float end = -10.0f - 0.5f;
        for (int i = 0; i < 60; ++i) {
            // The oldest board is dropped before laying, because a full chain would refuse the new
            // one and fail the assertion below.
            if (boards.InPlay() == R::kMaxBoards) boards.Drop();
            // The opening boards are given their length; -1 asks for a random one.
            ASSERT_TRUE(boards.Lay(i < R::kFirstBoards ? R::kFirstLength : -1, random, laid));
            if (i < 3) {
                EXPECT_EQ(laid.length, 12);
            } else {
                EXPECT_GE(laid.length, 8);
                EXPECT_LE(laid.length, 11);
            }
            if (i > 0) {
                EXPECT_NEAR(laid.x - 0.5f - end, R::kBoardSpacing, 1e-4f) << "gap before board " << i;
            }
            end = laid.x + static_cast<float>(laid.length) - 0.5f;
            EXPECT_TRUE(laid.speedUpIndex == 3 || laid.speedUpIndex == -1);
            // For a board of length 12 at x = -10 this gives 8 - 10 + 12 + 9 = 19. The 8 is the
            // second argument given to Start.
            EXPECT_FLOAT_EQ(laid.hideAt, 8.0f + laid.x + static_cast<float>(laid.length) + 9.0f);
        }
    }
}

TEST(NonStopRulesTest, AtMostSixBoardsAndAFullChainLaysNothing) {
    engine::RandomStream random(2);
    R::Boards boards;
    boards.Start(0.0f, 8.0f);
    R::Boards::Board laid;
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(boards.Lay(-1, random, laid));
    const float next = boards.NextX();
    const R::Boards::Board before = laid;
    // A refused Lay must change neither the next position nor the caller's board, so that a later
    // try continues the chain without a hole.
    EXPECT_FALSE(boards.Lay(-1, random, laid));
    EXPECT_EQ(boards.NextX(), next);
    EXPECT_EQ(laid.x, before.x);
    boards.Drop();
    EXPECT_TRUE(boards.Lay(9, random, laid));
    // Dropping frees a slot at the back only; the new board takes the place that was held while
    // the chain was full.
    EXPECT_EQ(laid.x, next);
}

TEST(NonStopRulesTest, StripAndTagsTable) {
    struct Case {
        int length;
        float strip;
        bool tags;
    } cases[] = {{9, 9.4f, true}, {12, 12.4f, false}, {8, 8.4f, true}, {11, 11.4f, true}};
    for (const Case& c : cases) {
        // The strip is centred in the gap: it runs from length - 0.5 to length + 1.3, whose middle
        // is length + 0.4.
        EXPECT_NEAR(R::StripCentre(c.length), c.strip, 1e-4f);
        EXPECT_EQ(R::ShowsTags(c.length), c.tags);
    }
    EXPECT_NEAR(R::kStripDepth, 0.6f, 1e-5f);
    EXPECT_EQ(R::TagDepth(2, -1), 1.0f);
    EXPECT_EQ(R::TagDepth(3, -1), 2.0f);
    // The second argument takes the two values a board's speedUpIndex can have. With 3, both tags
    // lie 4 deeper than with -1.
    EXPECT_EQ(R::TagDepth(2, 3), 5.0f);
    EXPECT_EQ(R::TagDepth(3, 3), 6.0f);
}

TEST(NonStopRulesTest, RushingClimbsToFifteenInThreeSecondsThenEasesBackToEight) {
    State state = State::Rushing;
    float speed = R::kBaseSpeed;
    int frames = 0;
    // The frame limit turns a speed that stops climbing into a failed check instead of an endless
    // loop.
    while (state == State::Rushing && frames < 1000) {
        R::Advance(state, speed, 1.0f / 60.0f);
        ++frames;
    }
    EXPECT_NEAR(frames, 180, 2);
    // The frame that turns it back to running already eases it a little.
    EXPECT_GT(speed, 14.8f);
    // Twenty seconds are ample for the easing to settle. It stops within 0.1 of the base speed, so
    // the speed rests near 8.1 and not at 8.
    for (int i = 0; i < 60 * 20; ++i) R::Advance(state, speed, 1.0f / 60.0f);
    EXPECT_EQ(state, State::Running);
    EXPECT_NEAR(speed, 8.1f, 0.01f) << "eases to within 0.1 of the base speed";
}

TEST(NonStopRulesTest, SpeedStatesTable) {
    // Easing takes a share of the distance to the base speed: half a second takes 0.3 of the 7
    // between 15 and 8, leaving 12.9. In the last row one 5 s step reaches the top, turns to
    // running and eases in the same call; the share is held to 1, so the speed lands on 8 and
    // doesn't overshoot.
    struct Case {
        State state;
        float speed, dt;
        State after;
        float afterSpeed;
    } cases[] = {
        {State::Idle, 8.0f, 0.1f, State::Idle, 8.0f},
        {State::Dead, 12.0f, 0.1f, State::Dead, 12.0f},
        {State::Running, 8.0f, 0.1f, State::Running, 8.0f},
        {State::Running, 8.05f, 0.1f, State::Running, 8.05f},  // within 0.1: no more easing
        {State::Running, 15.0f, 0.5f, State::Running, 15.0f - 0.3f * 7.0f},
        {State::Rushing, 14.95f, 0.0f, State::Running, 14.95f - 0.0f},  // near the top: back to running
        {State::Rushing, 8.0f, 5.0f, State::Running, 15.0f - 7.0f * 1.0f},  // a long step is clamped to 1
    };
    for (const Case& c : cases) {
        State s = c.state;
        float v = c.speed;
        R::Advance(s, v, c.dt);
        EXPECT_EQ(s, c.after) << static_cast<int>(c.state) << " " << c.speed;
        EXPECT_NEAR(v, c.afterSpeed, 1e-4f) << static_cast<int>(c.state) << " " << c.speed;
    }
}

TEST(NonStopRulesTest, AJumpScalesToOneAndAHalfAndIsInTheAirForPointFiftyTwoSeconds) {
    float scale = 0.0f;
    EXPECT_TRUE(R::JumpScale(0.0f, scale));
    EXPECT_FLOAT_EQ(scale, 1.0f);
    EXPECT_TRUE(R::JumpScale(0.26f, scale));
    EXPECT_FLOAT_EQ(scale, 1.5f);
    EXPECT_TRUE(R::JumpScale(0.5f, scale));
    EXPECT_GT(scale, 1.0f);
    // False means the jump is over, yet the scale is still written as 1, so the runner isn't left
    // enlarged.
    EXPECT_FALSE(R::JumpScale(0.52f, scale));
    EXPECT_FLOAT_EQ(scale, 1.0f);
    // 0.52 s at speed 8 and 15.
    EXPECT_NEAR(2 * R::kJumpHalf * R::kBaseSpeed, 4.16f, 1e-4f);
    // Even the shorter jump, 4.16 at base speed, is longer than the gap of 1.8.
    EXPECT_NEAR(2 * R::kJumpHalf * R::kMaxSpeed, 7.8f, 1e-4f);
}

TEST(NonStopRulesTest, ComputerRollsFallByOneHundredthPerSuccessfulRoll) {
    engine::RandomStream random(6);
    // Seat 3 starts at 1.0: it never misses until its bound is below 0.9, that is after 11 jumps.
    float bound = R::kJumpBound[3];
    int sure = 0;
    // The bound is 1.00 at the first roll and about 0.90 at the eleventh, which leaves 0.89, below
    // the highest roll. The limit of 100 ends the loop if the bound doesn't fall.
    while (bound >= R::kRollTop && sure < 100) {
        random.PushScripted(1.0f);  // the highest roll, 0.9
        ASSERT_TRUE(R::RollJump(bound, random));
        ++sure;
    }
    EXPECT_EQ(sure, 11);
    random.PushScripted(1.0f);
    const float held = bound;
    EXPECT_FALSE(R::RollJump(bound, random));
    EXPECT_EQ(bound, held) << "a missed roll leaves the bound";
    // The scripted value runs from 0 to 1 across the roll's range, so 0 is the lowest roll and
    // passes even the reduced bound.
    random.PushScripted(0.0f);
    EXPECT_TRUE(R::RollJump(bound, random));
    EXPECT_NEAR(bound, held - 0.01f, 1e-5f);
}

TEST(NonStopRulesTest, CameraEasesTowardsTheFastestRunner) {
    EXPECT_FLOAT_EQ(R::EaseCamera(0.0f, 8.0f, 0.5f), 4.0f);
    // The step's share of the distance is held between 0 and 1: 2.0 goes right to the target
    // instead of past it, and -1.0 in the next check leaves the camera where it is.
    EXPECT_FLOAT_EQ(R::EaseCamera(4.0f, 8.0f, 2.0f), 8.0f);
    EXPECT_FLOAT_EQ(R::EaseCamera(4.0f, 8.0f, -1.0f), 4.0f);
}

TEST(NonStopRulesTest, StartPlacesFollowTheBoundsOfEachStart) {
    EXPECT_EQ(R::StartPlace(0, -8.0f), engine::Vector2(-9.5f, -0.85f));
    EXPECT_EQ(R::StartPlace(3, -8.0f), engine::Vector2(-9.5f, 2.5f));
    EXPECT_EQ(R::StartPlace(2, -12.0f), engine::Vector2(-13.5f, -2.5f)) << "new bounds, new places";
    // A seat beyond the last gets the last seat's row, 2.5, instead of reading outside the table.
    EXPECT_EQ(R::StartPlace(9, 0.0f), engine::Vector2(-1.5f, 2.5f));
}

}  // namespace
}  // namespace QV::Main
