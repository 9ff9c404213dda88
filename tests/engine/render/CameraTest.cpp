/*
 * Checks a camera's conversions between screen pixels, viewport fractions and world points against
 * values worked out by hand, along with its defaults, the choice of main camera and its visibility
 * test. The fixture gives each test a new headless engine and one main camera, which sits at z =
 * -8 and looks along +z, so the world plane z = 0 lies at depth 8. The z of a screen point is that
 * depth in front of the camera, not a world z. Tests change the camera or the screen directly, and
 * the next call has to reflect it with no frame run in between.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Headless.h"

namespace {

using engine::Camera;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class CameraTest : public ::testing::Test {
protected:
    // Declared before cam because members are initialised in this order, so Headless is
    // constructed before CreateMain runs.
    testsupport::Headless h;
    Camera* cam = Camera::CreateMain();
};

TEST_F(CameraTest, MainCameraDefaults) {
    EXPECT_EQ(Camera::Main(), cam);
    EXPECT_FALSE(cam->Orthographic());
    EXPECT_FLOAT_EQ(cam->FieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(cam->NearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(cam->FarClipPlane(), 1000.0f);
    ExpectNear(cam->transform().Position(), {0, 0, -8});
    ExpectNear(cam->Forward(), {0, 0, 1});
    EXPECT_FALSE(cam->Culls(Camera::kUILayer));
    EXPECT_TRUE(cam->Culls(0));
    EXPECT_EQ(cam->PixelWidth(), 1280);
    EXPECT_EQ(cam->PixelHeight(), 720);
}

TEST_F(CameraTest, MainIsFirstEnabledTaggedCamera) {
    Camera* other = Camera::CreateMain();
    EXPECT_EQ(Camera::Main(), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), other);
    other->gameObject().SetTag("Untagged");
    // cam is disabled and other has lost its tag, so no candidate is left and the result is null
    // rather than a fallback.
    EXPECT_EQ(Camera::Main(), nullptr);
    cam->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), cam);
}

TEST_F(CameraTest, ScreenCentreAtDepthEightIsTheOrigin) {
    ExpectNear(cam->ScreenToWorldPoint({640, 360, 8}), {0, 0, 0});
    // fov 60 at depth 8: the top edge is 8 * tan 30 above the axis.
    ExpectNear(cam->ScreenToWorldPoint({640, 720, 8}), {0, 8.0f * 0.57735f, 0});
    ExpectNear(cam->ScreenToWorldPoint({1280, 360, 8}), {8.0f * 0.57735f * 16.0f / 9.0f, 0, 0});
}

TEST_F(CameraTest, ScreenWorldRoundTrip) {
    cam->transform().SetPosition({1.5f, -2.0f, -8.0f});
    const Vector3 screens[] = {{0, 0, 8}, {100, 650, 8}, {1280, 720, 8}, {333, 111, 3}, {900, 20, 40}};
    for (const Vector3& s : screens) {
        const Vector3 world = cam->ScreenToWorldPoint(s);
        ExpectNear(cam->WorldToScreenPoint(world), s, 2e-2f);
    }
}

TEST_F(CameraTest, NegativeDepthMirrorsThroughTheCamera) {
    const Vector3 front = cam->ScreenToWorldPoint({1280, 720, 8});
    const Vector3 back = cam->ScreenToWorldPoint({1280, 720, -8});
    const Vector3 eye = cam->transform().Position();
    // The top right corner is about (8.21, 4.62, 8) away from the eye; at depth -8 that offset
    // becomes (-8.21, -4.62, -8).
    ExpectNear(back - eye, -(front - eye));
    EXPECT_LT(back.x, 0.0f);
    EXPECT_LT(back.y, 0.0f);
    ExpectNear(cam->WorldToScreenPoint(back), {1280, 720, -8}, 1e-2f);
}

TEST_F(CameraTest, RayMeetsZeroPlaneUnderThePixel) {
    const Vector3 p = cam->ScreenToWorldOnZ0({1000, 200});
    EXPECT_FLOAT_EQ(p.z, 0.0f);
    ExpectNear(p, cam->ScreenToWorldPoint({1000, 200, 8}));
    const engine::Ray ray = cam->ScreenPointToRay({1000, 200});
    EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(ray.origin.z, -8.0f + 0.3f, 1e-3f);
    // A tilted camera still lands on z = 0 at the pixel.
    cam->transform().SetEulerAngles({10, 0, 0});
    const Vector3 q = cam->ScreenToWorldOnZ0({640, 360});
    EXPECT_FLOAT_EQ(q.z, 0.0f);
    // After the tilt the depth of q is no longer 8, so its computed z serves as its own expected
    // value and only x and y are really checked.
    ExpectNear(cam->WorldToScreenPoint(q), {640, 360, cam->WorldToScreenPoint(q).z}, 1e-2f);
}

TEST_F(CameraTest, ViewportConversions) {
    ExpectNear(cam->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 8});
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 8}), {0, 0, 0});
    const Vector3 corner = cam->ViewportToWorldPoint({1, 1, 8});
    ExpectNear(cam->WorldToScreenPoint(corner), {1280, 720, 8}, 1e-2f);
}

TEST_F(CameraTest, OrthographicConversions) {
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(3.6f);
    ExpectNear(cam->ScreenToWorldPoint({640, 720, 8}), {0, 3.6f, 0});
    // Half the height is 3.6, so half the width is 3.6 * 16 / 9 = 6.4. Depth changes only z: -8 +
    // 1 = -7.
    ExpectNear(cam->ScreenToWorldPoint({1280, 0, 1}), {6.4f, -3.6f, -7});
    ExpectNear(cam->ScreenPointToRay({0, 0}).direction, {0, 0, 1});
    ExpectNear(cam->WorldToScreenPoint({6.4f, 3.6f, 100}), {1280, 720, 108});
}

TEST_F(CameraTest, FollowsTheScreenResolution) {
    engine::Screen::SetResolution(720, 1280);
    EXPECT_EQ(cam->PixelWidth(), 720);
    // The vertical field of view stays fixed, so half the width narrows to 4.62 * 720 / 1280,
    // about 2.6.
    ExpectNear(cam->ScreenToWorldPoint({720, 640, 8}), {8.0f * 0.57735f * 720.0f / 1280.0f, 0, 0});
}

TEST_F(CameraTest, SeesBoundsInsideTheViewOnly) {
    EXPECT_TRUE(cam->SeesBounds({{0, 0, 0}, {1, 1, 0}}));
    EXPECT_TRUE(cam->SeesBounds({{4.9f, 0, 0}, {1, 1, 0}}));   // partly in
    EXPECT_FALSE(cam->SeesBounds({{9, 0, 0}, {1, 1, 0}}));     // right of the view
    EXPECT_FALSE(cam->SeesBounds({{0, 0, -20}, {1, 1, 0}}));   // behind
    EXPECT_FALSE(cam->SeesBounds({{0, 0, 2000}, {1, 1, 0}}));  // past far
}

}  // namespace
