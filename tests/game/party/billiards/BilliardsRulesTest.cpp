// Billiards rules without a scene: the slider gate and shot power, taps, fine-aim sensitivity and turn, the
// aim line's points, winners and turns.
#include "game/party/billiards/BilliardsRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace QV::Main {
namespace {

TEST(BilliardsRulesTest, SliderReleaseGivesPowerAboveTheGate) {
    struct Case {
        float slider;
        std::optional<float> power;
    };
    const std::vector<Case> cases = {
        {0.0f, std::nullopt}, {0.05f, std::nullopt}, {-0.3f, std::nullopt}, {0.06f, 0.06f * 46.0f},
        {0.5f, 23.0f},        {1.0f, 46.0f},         {1.4f, 46.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        const std::optional<float> power = BilliardsRules::ShotPower(c.slider);
        // Both sides must agree on having a value before either is dereferenced below. Being an
        // ASSERT, a mismatch ends the whole test, not just this case.
        ASSERT_EQ(power.has_value(), c.power.has_value());
        if (power) {
            EXPECT_FLOAT_EQ(*power, *c.power);
        }
    }
}

// The limit is on the straight distance, not on each axis, and is exclusive. From (100, 100) to
// (106, 108) neither axis moves ten pixels, but the length of (6, 8) is exactly 10, so it is no
// tap; 9.9 still is one.
TEST(BilliardsRulesTest, UnderTenPixelsIsATap) {
    struct Case {
        engine::Vector2 down, up;
        bool tap;
    };
    for (const Case& c : std::vector<Case>{{{100, 100}, {100, 100}, true},
                                           {{100, 100}, {109.9f, 100}, true},
                                           {{100, 100}, {106, 108}, false},
                                           {{100, 100}, {100, 140}, false}}) {
        EXPECT_EQ(BilliardsRules::IsTap(c.down, c.up), c.tap) << c.up.x << "," << c.up.y;
    }
}

// Between its limits the sensitivity follows 0.27 - 0.03 * distance: 1 gives 0.24 and 8 gives
// 0.03. At 9 the line reaches 0 and the floor of 0.01 takes over; at -10 it would give 0.57, which
// the ceiling cuts to 0.5.
TEST(BilliardsRulesTest, SensitivityFallsWithTheFingersDistance) {
    struct Case {
        float distance, sensitivity;
    };
    for (const Case& c : std::vector<Case>{
             {0.0f, 0.27f}, {1.0f, 0.24f}, {8.0f, 0.03f}, {9.0f, 0.01f}, {15.0f, 0.01f}, {-10.0f, 0.5f}}) {
        EXPECT_NEAR(BilliardsRules::AimSensitivity(c.distance), c.sensitivity, 1e-5f) << c.distance;
    }
}

// The cue turns by the angle the finger sweeps around the ball, whatever the quadrant: counter-clockwise
// takes degrees off the z angle, a drag straight toward or away from the ball turns nothing, and so does a
// finger on the ball itself.
TEST(BilliardsRulesTest, DragTurnFollowsTheFingerAroundTheBall) {
    // The pivot is off the origin, so a turn measured around (0, 0) instead of around the ball
    // would fail.
    const engine::Vector2 pivot{1.0f, 1.0f};
    // Builds a finger position from an angle, counter-clockwise from the right axis, and a
    // distance from the pivot. The divisor turns degrees into radians.
    auto around = [&](float degrees, float radius) {
        const float r = degrees / 57.29577951308232f;
        return engine::Vector2{pivot.x + radius * std::cos(r), pivot.y + radius * std::sin(r)};
    };
    struct Case {
        engine::Vector2 from, to;
        float turn;
        const char* what;
    };
    // The expected turn is the start angle minus the end angle, taken the short way round: from
    // 178 to -178 the plain difference is 356, but the finger swept only 4 degrees, hence -4. The
    // last case sweeps 70 degrees at radius 0.1 and still expects 0, while radius 1 already turns
    // the cue.
    for (const Case& c : std::vector<Case>{
             {around(10, 2), around(20, 2), -10.0f, "right and above, counter-clockwise"},
             {around(100, 3), around(90, 3), 10.0f, "above, clockwise"},
             {around(200, 1), around(215, 1), -15.0f, "left and below"},
             {around(300, 4), around(305, 4), -5.0f, "right and below"},
             {around(178, 2), around(-178, 2), -4.0f, "across the left axis"},
             {around(5, 1), around(-5, 1), 10.0f, "across the right axis, where the quadrants met"},
             {around(5, 1), around(5, 3), 0.0f, "straight away from the ball"},
             {around(45, 2), around(45, 1), 0.0f, "straight toward it"},
             {around(10, 0.1f), around(80, 0.1f), 0.0f, "on the ball"}}) {
        EXPECT_NEAR(BilliardsRules::DragTurn(c.from, c.to, pivot), c.turn, 1e-3f) << c.what;
    }
}

TEST(BilliardsRulesTest, AimLineEndsAtACushionAndRunsOnPastABall) {
    const engine::Vector3 pivot{-2.0f, 0.0f, -0.02f};
    // The last argument differs from the end point on purpose: without a ball it must leave no
    // trace in the line, whose end is the 2D point with z set to 0.
    const std::vector<engine::Vector3> cushion =
        BilliardsRules::AimLine(pivot, {4.7f, 0.5f}, false, {4.9f, 0.0f, 0.0f});
    ASSERT_EQ(cushion.size(), 2u);
    EXPECT_EQ(cushion[1], (engine::Vector3{4.7f, 0.5f, 0.0f}));
    const std::vector<engine::Vector3> ball =
        BilliardsRules::AimLine(pivot, {1.0f, 0.0f}, true, {1.3f, 0.2f, 0.0f});
    ASSERT_EQ(ball.size(), 3u);
    EXPECT_EQ(ball[0], pivot);
    EXPECT_EQ(ball[1], (engine::Vector3{1.0f, 0.0f, 0.0f}));
    // The third point starts at the contact (1.0, 0.0) and goes 2.7 times the offset to the last
    // argument, (0.3, 0.2), which gives (1.81, 0.54).
    EXPECT_NEAR(ball[2].x, 1.0f + 0.3f * 2.7f, 1e-5f);
    EXPECT_NEAR(ball[2].y, 0.2f * 2.7f, 1e-5f);
}

TEST(BilliardsRulesTest, HitDirectionIsAUnitVectorOrZero) {
    // The offset is (3, 4) with length 5, hence (0.6, 0.8).
    const engine::Vector3 d = BilliardsRules::HitDirection({1, 1, 0}, {4, 5, 0});
    EXPECT_NEAR(d.x, 0.6f, 1e-6f);
    EXPECT_NEAR(d.y, 0.8f, 1e-6f);
    // The points differ by only about a millionth. That gap counts as no direction and must give
    // exactly zero, not the (1, 0, 0) a plain division by the length would give.
    EXPECT_EQ(BilliardsRules::HitDirection({1, 1, 0}, {1.000001f, 1, 0}), (engine::Vector3{}));
}

// Players are numbered 1 for blue and 2 for red. Winner needs a score of five and prefers blue at
// 5:5, whereas WinnersByScore only compares the two scores and names both players on a tie, even
// at 0:0.
TEST(BilliardsRulesTest, FirstToFiveWinsAndAnEmptyTableGoesByTheScore) {
    struct Case {
        int blue, red;
        std::optional<int> winner;
        std::vector<int> byScore;
    };
    for (const Case& c : std::vector<Case>{{0, 0, std::nullopt, {1, 2}},
                                           {4, 4, std::nullopt, {1, 2}},
                                           {5, 3, 1, {1}},
                                           {2, 5, 2, {2}},
                                           {5, 5, 1, {1, 2}},
                                           {3, 1, std::nullopt, {1}},
                                           {1, 4, std::nullopt, {2}}}) {
        SCOPED_TRACE(std::to_string(c.blue) + ":" + std::to_string(c.red));
        EXPECT_EQ(BilliardsRules::Winner(c.blue, c.red), c.winner);
        EXPECT_EQ(BilliardsRules::WinnersByScore(c.blue, c.red), c.byScore);
    }
}

// The second argument of NextPlayer is true when the turn passes, not when it is kept. ShownScore
// clamps to 0..9, so -1 shows as 0 and 12 as 9.
TEST(BilliardsRulesTest, TurnPassesUnlessAPotKeepsItAndScoresShowUpToNine) {
    EXPECT_EQ(BilliardsRules::NextPlayer(1, true), 2);
    EXPECT_EQ(BilliardsRules::NextPlayer(2, true), 1);
    EXPECT_EQ(BilliardsRules::NextPlayer(1, false), 1);
    EXPECT_EQ(BilliardsRules::NextPlayer(2, false), 2);
    EXPECT_EQ(BilliardsRules::ShownScore(-1), 0);
    EXPECT_EQ(BilliardsRules::ShownScore(5), 5);
    EXPECT_EQ(BilliardsRules::ShownScore(12), 9);
}

}  // namespace
}  // namespace QV::Main
