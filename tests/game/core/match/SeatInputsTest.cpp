// Per-seat input: edges kept until the step ends, the stick clamped, odd seats ignored.
#include "game/core/match/SeatInputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace QV::Main {
namespace {

TEST(SeatInputs, ButtonEdgesLastUntilTheStepEnds) {
    SeatInputs inputs;
    inputs.Press(1);
    inputs.Press(1);  // still held: no second edge
    // Held is a level and pressed is an edge: EndStep clears the edge and leaves the level until
    // Release.
    EXPECT_TRUE(inputs.Of(1).held);
    EXPECT_TRUE(inputs.Of(1).pressed);
    EXPECT_FALSE(inputs.Of(1).released);
    EXPECT_FALSE(inputs.Of(0).pressed) << "seats are apart";
    inputs.EndStep();
    EXPECT_TRUE(inputs.Of(1).held);
    EXPECT_FALSE(inputs.Of(1).pressed);
    inputs.Release(1);
    EXPECT_TRUE(inputs.Of(1).released);
    EXPECT_FALSE(inputs.Of(1).held);
}

TEST(SeatInputs, AFrameWithoutAFixedStepKeepsItsEdgesForTheNextStep) {
    SeatInputs inputs;
    const float step = 1.0f / 60.0f;
    // EndFrame is given the fixed time reached so far. This first call sets the mark at 1.0 that
    // later frames are compared with.
    inputs.EndFrame(1.0f);
    // Released in a frame that ran no step (a fast display): the edge waits.
    inputs.Press(0);
    inputs.Release(0);
    // The time is still 1.0, so no step ran and nobody could have read the edges; clearing them
    // here would lose the tap.
    inputs.EndFrame(1.0f);
    EXPECT_TRUE(inputs.Of(0).released);
    EXPECT_TRUE(inputs.Of(0).pressed);
    // The next frame's step read it; then it clears.
    inputs.EndFrame(1.0f + step);
    EXPECT_FALSE(inputs.Of(0).released);
    EXPECT_FALSE(inputs.Of(0).pressed);
}

TEST(SeatInputs, AQuickTapBetweenTwoStepsIsStillSeen) {
    SeatInputs inputs;
    inputs.Press(2);
    inputs.Release(2);
    // Release takes away the level but not the press edge, so a step that looks only once still
    // sees both.
    EXPECT_TRUE(inputs.Of(2).pressed);
    EXPECT_TRUE(inputs.Of(2).released);
    EXPECT_FALSE(inputs.Of(2).held);
}

TEST(SeatInputs, StickIsClampedAndKeptTapIsCleared) {
    SeatInputs inputs;
    // The length is 5, so the stick is scaled to 1 with its direction kept: 3/5 and 4/5.
    inputs.SetStick(0, {3.0f, 4.0f});
    EXPECT_NEAR(inputs.Of(0).stick.x, 0.6f, 1e-6f);
    EXPECT_NEAR(inputs.Of(0).stick.y, 0.8f, 1e-6f);
    // A stick shorter than 1 is not stretched, so a slight tilt stays slight.
    inputs.SetStick(3, {0.2f, 0.0f});
    EXPECT_FLOAT_EQ(inputs.Of(3).stick.x, 0.2f);
    inputs.SetStick(3, {std::numeric_limits<float>::quiet_NaN(), 0.0f});
    EXPECT_EQ(inputs.Of(3).stick, engine::Vector2::zero()) << "a broken writer leaves the stick centred";
    inputs.Tap(0, {1.0f, 2.0f});
    ASSERT_TRUE(inputs.Of(0).tap);
    // A tap is an event and goes with the step, while the stick is a level that only a new write
    // or Clear changes.
    inputs.EndStep();
    EXPECT_FALSE(inputs.Of(0).tap);
    EXPECT_NEAR(inputs.Of(0).stick.x, 0.6f, 1e-6f) << "the stick stays where it was left";
    inputs.Clear();
    EXPECT_EQ(inputs.Of(0).stick, engine::Vector2::zero());
}

TEST(SeatInputs, SeatsOutsideTheTableAreIgnored) {
    SeatInputs inputs;
    // The two values lie just outside the valid seats 0 to 3, one on each side.
    for (int odd : {-1, 4}) {
        inputs.Press(odd);
        inputs.SetStick(odd, {1.0f, 0.0f});
        inputs.Tap(odd, {1.0f, 1.0f});
        EXPECT_FALSE(inputs.Of(odd).held);
        EXPECT_FALSE(inputs.Of(odd).tap);
    }
}

}  // namespace
}  // namespace QV::Main
