// Transform shortcuts: moves (full, per axis, relative), rotation modes, scales, paths and shakes.
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Headless.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::PathMode;
using engine::PathType;
using engine::Quaternion;
using engine::RotateMode;
using engine::Transform;
using engine::Tween;
using engine::Vector3;
namespace Tweens = engine::Tweens;

// Compares each component with EXPECT_EQ, so no rounding tolerance is allowed. The tests use it
// where a finished tween must leave the exact end value and not the nearly equal result of an
// interpolation. The checks are non-fatal, so one failure can report more than one axis.
void ExpectExact(Vector3 actual, Vector3 expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

// Gives each test a fresh headless application and one object whose transform it tweens. A test
// sets a start pose, creates a tween, advances frames through h and reads the transform back. A
// frame lasts 1/60 s, so h.Seconds(0.5f) runs 30 frames. A new tween first advances in a later
// frame, so settings chained onto it still apply from its start.
class TransformTweensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        go = GameObject::Create("mover");
        t = &go->transform();
    }
    // Constructed before SetUp runs, so the application exists by the time the object is created
    // in it.
    testsupport::Headless h;
    GameObject* go = nullptr;
    Transform* t = nullptr;
};

TEST_F(TransformTweensTest, MovesEndExactlyAndAxisMovesLeaveOtherAxes) {
    t->SetPosition({0.1f, 0.2f, 0.3f});
    Tweens::DoMove(t, {1.7f, -2.9f, 0.3f}, 0.5f);
    h.Seconds(1.0f);
    ExpectExact(t->Position(), {1.7f, -2.9f, 0.3f});

    // The y tween ends after 15 frames while x runs for 30. If either wrote the whole vector from
    // its own start, it would put back a stale value on the other axis.
    Tweens::DoMoveX(t, 5.0f, 0.5f);
    Tweens::DoMoveY(t, -5.0f, 0.25f);  // both run at once on separate axes
    h.Seconds(1.0f);
    ExpectExact(t->Position(), {5.0f, -5.0f, 0.3f});
}

TEST_F(TransformTweensTest, LocalMovesUnderAParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10.0f, 0.0f, 0.0f});
    t->SetParent(&parent->transform(), false);
    Tweens::DoLocalMove(t, {1.0f, 2.0f, 0.0f}, 0.5f);
    h.Seconds(1.0f);
    ExpectExact(t->LocalPosition(), {1.0f, 2.0f, 0.0f});
    // Parent x 10 plus local x 1 gives 11, which shows that the tween wrote in the parent's space.
    EXPECT_FLOAT_EQ(t->Position().x, 11.0f);
    Tweens::DoLocalMoveX(t, -1.0f, 0.2f);
    Tweens::DoLocalMoveY(t, -2.0f, 0.2f);
    h.Seconds(0.5f);
    ExpectExact(t->LocalPosition(), {-1.0f, -2.0f, 0.0f});
}

TEST_F(TransformTweensTest, RelativeMovesAreOffsetsFromTheStart) {
    t->SetPosition({2.0f, 3.0f, 0.0f});
    // The end becomes an offset: 3 + -3 = 0, where an absolute move would stop at -3.
    Tweens::DoMoveY(t, -3.0f, 0.3f).SetRelative();
    h.Seconds(0.5f);
    EXPECT_FLOAT_EQ(t->Position().y, 0.0f);
    // The offset counts from where the previous tween left the object: 2 + 1.8 = 3.8. A sum may
    // round, hence the float comparison instead of an exact one.
    Tweens::DoMove(t, {1.8f, 0.0f, 0.0f}, 0.3f).SetRelative();
    h.Seconds(0.5f);
    EXPECT_FLOAT_EQ(t->Position().x, 3.8f);
}

TEST_F(TransformTweensTest, FastRotationTakesTheShortestWay) {
    t->SetEulerAngles({0.0f, 0.0f, 350.0f});
    // The short way from 350 to 10 is 20 degrees. Linear ease puts exactly half of it, 10 degrees,
    // at 0.5 s, so the midpoint tells the two directions apart.
    Tweens::DoRotate(t, {0.0f, 0.0f, 10.0f}, 1.0f).SetEase(Ease::Linear);
    h.Seconds(0.5f);
    EXPECT_NEAR(t->EulerAngles().z, 0.0f, 1e-3f);  // through 360, not back through 180
    h.Seconds(0.5f);
    EXPECT_NEAR(t->EulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(TransformTweensTest, BeyondThreeSixtyIsAFullTurn) {
    t->SetEulerAngles({0.0f, 0.0f, 30.0f});
    std::vector<float> seen;
    // 30 and 390 are the same orientation, so a shortest-way rotation would not move at all. This
    // mode keeps the full 360 degrees: halfway is 30 + 180 = 210, and the end reads as 30 again.
    Tweens::DoRotate(t, {0.0f, 0.0f, 390.0f}, 1.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { seen.push_back(t->EulerAngles().z); });
    h.Seconds(0.5f);
    EXPECT_NEAR(t->EulerAngles().z, 210.0f, 1e-2f);
    h.Seconds(0.5f);
    EXPECT_NEAR(t->EulerAngles().z, 30.0f, 1e-2f);
    // Every quarter of the way was visited.
    bool quarter = false;
    // At 360 / 60 = 6 degrees a frame, frame 15 reads about 120, and a window 10 degrees wide
    // can't be stepped over.
    for (float z : seen) quarter |= z > 115.0f && z < 125.0f;
    EXPECT_TRUE(quarter);
}

TEST_F(TransformTweensTest, AxisAddModesTurnAboutWorldOrLocalAxes) {
    // Tilted 90 degrees about x: the object's own z axis is the world's -y... so the two modes differ.
    const Quaternion tilt = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    t->SetRotation(tilt);
    Tweens::DoRotate(t, {0.0f, 0.0f, 720.0f}, 0.5f, RotateMode::WorldAxisAdd);
    h.Seconds(0.25f);
    // The default ease, OutQuad, has covered 0.75 of the way at half time: 540 degrees, one and a
    // half turns. With a linear ease this would be 360 degrees, which equals the tilt again, and
    // the check would fail.
    EXPECT_FALSE(t->Rotation() == tilt);
    h.Seconds(0.5f);
    EXPECT_TRUE(t->Rotation() == tilt);  // two whole turns

    Tweens::DoRotate(t, {0.0f, 0.0f, 90.0f}, 0.2f, RotateMode::WorldAxisAdd).SetEase(Ease::Linear);
    h.Seconds(0.5f);
    // A turn about a world axis multiplies on the left of the start rotation, a local one on the
    // right. Quaternion products depend on order, so the tilted start makes a mix-up of the two
    // modes visible.
    EXPECT_TRUE(t->Rotation() == Quaternion::Euler(0.0f, 0.0f, 90.0f) * tilt);

    // The add modes build on the rotation they start from, so the tilt has to be restored first.
    t->SetRotation(tilt);
    Tweens::DoRotate(t, {0.0f, 0.0f, 90.0f}, 0.2f, RotateMode::LocalAxisAdd);
    h.Seconds(0.5f);
    EXPECT_TRUE(t->Rotation() == tilt * Quaternion::Euler(0.0f, 0.0f, 90.0f));
}

TEST_F(TransformTweensTest, LocalRotateAndQuaternionRotate) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetEulerAngles({0.0f, 0.0f, 45.0f});
    t->SetParent(&parent->transform(), false);
    Tweens::DoLocalRotate(t, {0.0f, 0.0f, 30.0f}, 0.2f);
    h.Seconds(0.5f);
    EXPECT_NEAR(t->LocalEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_NEAR(t->EulerAngles().z, 75.0f, 1e-3f);

    const Quaternion end = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    // The parent is still turned by 45 degrees, so comparing the world rotation would fail if the
    // tween wrote the end as a local one.
    Tweens::DoRotateQuaternion(t, end, 0.2f);
    h.Seconds(0.5f);
    EXPECT_TRUE(t->Rotation() == end);
}

TEST_F(TransformTweensTest, Scales) {
    Tweens::DoScale(t, 2.5f, 0.2f);
    h.Seconds(0.5f);
    ExpectExact(t->LocalScale(), {2.5f, 2.5f, 2.5f});
    Tweens::DoScale(t, Vector3{1.0f, 2.0f, 3.0f}, 0.2f);
    h.Seconds(0.5f);
    ExpectExact(t->LocalScale(), {1.0f, 2.0f, 3.0f});
    // Zero is a valid end for an axis; y and z must keep the 2 and 3 of the previous tween.
    Tweens::DoScaleX(t, 0.0f, 0.2f);
    h.Seconds(0.5f);
    ExpectExact(t->LocalScale(), {0.0f, 2.0f, 3.0f});
}

TEST_F(TransformTweensTest, ScaleYoyoPulseEndsAtTheStart) {
    // Four legs of 0.25 s go 1, 1.2, 1, 1.2, 1. An even count ends on the start value, which must
    // come back exactly.
    Tweens::DoScale(t, 1.2f, 0.25f).SetLoops(4, LoopType::Yoyo);
    h.Seconds(0.25f);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1.2f);
    h.Seconds(1.0f);
    ExpectExact(t->LocalScale(), Vector3::one());
}

class PathTest : public TransformTweensTest, public ::testing::WithParamInterface<PathType> {};

TEST_P(PathTest, StartsWhereTheObjectIsAndEndsOnTheLastPoint) {
    t->SetPosition({-1.0f, 0.0f, 0.0f});
    // The object's own position is the implied first point, so six points make six legs. The
    // duration of 0.3 s is 18 frames.
    const std::vector<Vector3> points{{0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f},
                                      {3.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 0.0f}, {5.0f, 0.3f, 0.0f}};
    int updates = 0;
    Tweens::DoPath(t, points, 0.3f, GetParam()).SetEase(Ease::Linear).OnUpdate([&] { ++updates; });
    h.Frame();
    EXPECT_LT(t->Position().x, 0.0f);  // 1/18 of the way, still on the first leg
    h.Frames(17);
    ExpectExact(t->Position(), {5.0f, 0.3f, 0.0f});
    // One update per frame, the completing frame included.
    EXPECT_EQ(updates, 18);
}

TEST_P(PathTest, MovesAtConstantSpeed) {
    // From the origin the path is 4 long, so a quarter of the time covers length 1 and reaches the
    // corner at (1, 0). Giving each leg equal time would leave the object at x 0.5.
    const std::vector<Vector3> points{{1.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.0f}};  // legs of length 1 and 3
    Tweens::DoPath(t, points, 1.0f, GetParam()).SetEase(Ease::Linear);
    h.Seconds(0.25f);
    // A curve through the points differs in length and shape from the straight legs, so it gets a
    // wider tolerance.
    EXPECT_NEAR(t->Position().x, 1.0f, GetParam() == PathType::Linear ? 1e-4f : 0.15f);
    EXPECT_NEAR(t->Position().y, 0.0f, GetParam() == PathType::Linear ? 1e-4f : 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Types, PathTest, ::testing::Values(PathType::Linear, PathType::CatmullRom));

TEST_F(TransformTweensTest, PathOrientation) {
    const std::vector<Vector3> points{{2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.0f}};
    Tweens::DoPath(t, points, 1.0f, PathType::Linear, PathMode::Sidescroller2D, 10, true)
        .SetEase(Ease::Linear);
    // Both legs are 2 long, so 0.25 s and 0.75 s fall in the middle of a leg, away from the corner
    // where the direction changes.
    h.Seconds(0.25f);
    EXPECT_NEAR(t->EulerAngles().z, 0.0f, 1e-2f);  // travelling +x: +x faces it
    h.Seconds(0.5f);
    EXPECT_NEAR(t->EulerAngles().z, 90.0f, 1e-2f);  // travelling +y
    // Lets the first path finish; otherwise it would go on writing the transform alongside the
    // second one.
    h.Seconds(0.5f);

    t->SetPosition(Vector3::zero());
    Tweens::DoPath(t, {{0.0f, 0.0f, 3.0f}, {3.0f, 0.0f, 3.0f}}, 1.0f, PathType::Linear, PathMode::Full3D, 10,
                   true)
        .SetEase(Ease::Linear);
    h.Seconds(0.25f);
    const Vector3 forward = t->Forward();
    // The first leg runs along +z. In this mode the object's forward axis follows the travel, not
    // its +x axis as in the 2D mode above.
    EXPECT_NEAR(forward.z, 1.0f, 1e-3f);
}

TEST_F(TransformTweensTest, ShakeEndsExactlyAtRestAndMovesMeanwhile) {
    const Vector3 rest{0.37f, -1.13f, -8.0f};
    t->SetLocalPosition(rest);
    float maxOffset = 0.0f;
    Tweens::DoShakePosition(t, 0.5f, 0.3f, 10, 90.0f, false, true).OnUpdate([&] {
        maxOffset = std::max(maxOffset, (t->LocalPosition() - rest).Magnitude());
        EXPECT_EQ(t->LocalPosition().z, rest.z);  // shakes in the plane only
    });
    h.Seconds(1.0f);
    ExpectExact(t->LocalPosition(), rest);
    EXPECT_GT(maxOffset, 0.05f);
    // The offset may reach the strength of 0.3 but not pass it; the factor only allows for float
    // rounding.
    EXPECT_LE(maxOffset, 0.3f * 1.0001f);
}

TEST_F(TransformTweensTest, ShakeKilledWithCompletionRestsToo) {
    const Vector3 rest{1.0f, 1.0f, 0.0f};
    t->SetLocalPosition(rest);
    Tween shake = Tweens::DoShakePosition(t, 1.0f, 2.0f);
    h.Frames(7);
    EXPECT_FALSE(t->LocalPosition() == rest);
    // The end of a shake is its rest position, and completing writes it at once, without another
    // frame.
    shake.Kill(true);
    ExpectExact(t->LocalPosition(), rest);
}

TEST_F(TransformTweensTest, ShakeIsDeterministicForASeedOfTheCosmeticStream) {
    // Reseeds and resets the position so that each run starts from the same state. The 0.6 s
    // outlasts the 0.5 s shake, so the tween is gone before xs, which its callback holds by
    // reference, goes out of scope.
    auto run = [this](uint32_t seed) {
        engine::Random::Cosmetic().SetSeed(seed);
        t->SetLocalPosition(Vector3::zero());
        std::vector<float> xs;
        Tweens::DoShakePosition(t, 0.5f, 1.0f, 12, 45.0f, false, false, engine::ShakeRandomnessMode::Harmonic)
            .OnUpdate([&] { xs.push_back(t->LocalPosition().x); });
        h.Seconds(0.6f);
        return xs;
    };
    // Taken before the three shakes, so the comparison at the end shows that none of them drew
    // from the main generator.
    const engine::Random::State rules = engine::Random::GetState();
    const auto a = run(7);
    const auto b = run(7);
    const auto c = run(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(engine::Random::GetState(), rules) << "a shake never moves the rules' draws";
}

TEST_F(TransformTweensTest, ShakeSnappingWritesWholeUnits) {
    Tweens::DoShakePosition(t, 0.5f, 3.0f, 10, 90.0f, true).OnUpdate([&] {
        const Vector3 p = t->LocalPosition();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    });
    h.Seconds(1.0f);
    ExpectExact(t->LocalPosition(), Vector3::zero());
}

TEST_F(TransformTweensTest, NullTransformGivesAnEmptyHandle) {
    EXPECT_FALSE(Tweens::DoMove(nullptr, Vector3::one(), 1.0f).IsActive());
    EXPECT_FALSE(Tweens::DoShakePosition(nullptr, 1.0f).IsActive());
    // The null calls must not register a tween at all, not even one that dies later.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
