// The party camera's maths: the z pull-back for the seats' spread, the framing centre, the follow step and
// the orientation offsets.
#include <cmath>

#include <gtest/gtest.h>

#include "game/party/party/PartyCamera.h"

namespace QV::Main {
namespace {

using V = engine::Vector3;

TEST(PartyCamera, PullsBackOnlyBeyondTheSpreadThePawnsMayHave) {
    struct Case {
        std::vector<V> pawns;
        float z;
    };
    const Case cases[] = {
        {{}, -8.0f},
        {{{3.0f, 2.0f, 0.0f}}, -8.0f},
        // 10 apart sideways: 5 from the centre, within the 6 of slack.
        {{{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}}, -8.0f},
        // 20 apart: dx = 10 - 6 = 4, one unit beyond 3.
        {{{0.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}}, -9.5f},
        // 6 apart upward: dy = 3 is not above 3.
        {{{0.0f, 0.0f, 0.0f}, {0.0f, 6.0f, 0.0f}}, -8.0f},
        // 10 apart upward: dy = 5, two beyond.
        {{{0.0f, 0.0f, 0.0f}, {0.0f, 10.0f, 0.0f}}, -11.0f},
        // Sideways and upward together: dx = 3, dy = 4, spread 5.
        {{{-9.0f, -4.0f, 0.0f}, {9.0f, 4.0f, 0.0f}}, -11.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PartyCamera::GetPlayersCamZPos(c.pawns), c.z) << c.pawns.size() << " pawns";
    }
}

TEST(PartyCamera, FramesTheAverageOfThePawnsAtTheirZ) {
    const V at = PartyCamera::GetPlayersCamWCenter({{100.0f, 100.0f, 0.0f}, {120.0f, 100.0f, 0.0f}});
    EXPECT_FLOAT_EQ(at.x, 110.0f);
    EXPECT_FLOAT_EQ(at.y, 100.0f);
    EXPECT_FLOAT_EQ(at.z, -9.5f);
}

TEST(PartyCamera, FollowMovesByFrameTimeTimesThreeAndAHalfClampedAndKeepsZ) {
    const V cam{0.0f, 0.0f, -12.0f};
    const V pawn{10.0f, -4.0f, 0.0f};
    const V step = PartyCamera::FollowStep(cam, pawn, 1.0f / 60.0f);
    const float t = 3.5f / 60.0f;
    EXPECT_FLOAT_EQ(step.x, 10.0f * t);
    EXPECT_FLOAT_EQ(step.y, -4.0f * t);
    EXPECT_FLOAT_EQ(step.z, -8.0f) << "z stays at -8 whatever it was";
    const V whole = PartyCamera::FollowStep(cam, pawn, 0.5f);
    EXPECT_FLOAT_EQ(whole.x, 10.0f) << "t is clamped to 1";
    EXPECT_FLOAT_EQ(whole.y, -4.0f);
    const V none = PartyCamera::FollowStep(cam, pawn, 0.0f);
    EXPECT_FLOAT_EQ(none.x, 0.0f);
}

TEST(PartyCamera, RotaDirPointsUpAlongTheDirectionTurnedByTheOffset) {
    struct Case {
        V direction;
        float offset;
        float z;
    };
    // Up along +y is 0 degrees about z; along +x is 270 (-90); each offset adds to z.
    const Case cases[] = {
        {{0.0f, 1.0f, 0.0f}, 0.0f, 0.0f},   {{1.0f, 0.0f, 0.0f}, 0.0f, 270.0f},
        {{-1.0f, 0.0f, 0.0f}, 0.0f, 90.0f}, {{0.0f, 1.0f, 0.0f}, -90.0f, 270.0f},
        {{1.0f, 0.0f, 0.0f}, 90.0f, 0.0f},  {{0.0f, -1.0f, 0.0f}, 90.0f, 270.0f},
    };
    for (const Case& c : cases) {
        const engine::Quaternion q = PartyCamera::GetRotaDir(c.direction, c.offset);
        const V euler = q.EulerAngles();
        EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
        EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
        const float z = std::fmod(euler.z + 360.0f, 360.0f);
        const float want = std::fmod(c.z + 360.0f, 360.0f);
        EXPECT_NEAR(std::min(std::fabs(z - want), 360.0f - std::fabs(z - want)), 0.0f, 1e-2f)
            << "direction " << c.direction.x << "," << c.direction.y << " offset " << c.offset;
        // The rotated up axis lies along the direction turned by the offset.
        const V up = q * V{0.0f, 1.0f, 0.0f};
        const float a = (std::atan2(c.direction.y, c.direction.x) + c.offset * 3.14159265f / 180.0f);
        EXPECT_NEAR(up.x, std::cos(a), 1e-3f);
        EXPECT_NEAR(up.y, std::sin(a), 1e-3f);
    }
}

}  // namespace
}  // namespace QV::Main
