// Rect layout: anchors, pivots and offsets against the screen through the UI camera, and the conversions.
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// Lays out rects from anchors, pivot, position and size delta and checks where they end up, in
// canvas units and in screen pixels. After the parent, MakeRect takes anchor min, anchor max,
// pivot, anchored position and size delta, in that order; the expected numbers depend on it.
// ScreenCorners projects two opposite corners through the canvas's camera, and ExpectNear compares
// points to within 0.05 pixel. One test repeats its layout on four screens; most others stay on
// the 1280x720 one, where a canvas unit is a pixel.
void ExpectNear(Vector2 expected, Vector2 actual, const std::string& what) {
    EXPECT_NEAR(expected.x, actual.x, 0.05f) << what;
    EXPECT_NEAR(expected.y, actual.y, 0.05f) << what;
}

// Lower-left and upper-right corners of the rect in screen pixels.
std::pair<Vector2, Vector2> ScreenCorners(const RectTransform& r, const Camera* cam) {
    const auto c = r.GetWorldCorners();
    // The corners run around the rect, so 0 and 2 are opposite. They are the screen minimum and
    // maximum only while the rect is not rotated.
    return {RectTransformUtility::WorldToScreenPoint(cam, c[0]),
            RectTransformUtility::WorldToScreenPoint(cam, c[2])};
}

struct ScreenCase {
    int width, height;
};

// Needs no members; the base class hands each run its screen through GetParam.
class RectLayoutTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(RectLayoutTest, StretchCornerAndCentreFollowTheScreen) {
    testsupport::Headless h;
    const ScreenCase sc = GetParam();
    Canvas* canvas = uitest::MakeCanvas();
    Transform* root = &canvas->transform();
    // Built at the default screen, then the screen changes: the layout must follow.
    RectTransform* stretch = uitest::MakeRect("Stretch", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    // With the anchors on the canvas corners, the offsets are insets: 10 from the left, 20 from
    // the bottom, 30 from the right and 40 from the top.
    stretch->SetOffsetMin({10, 20});
    stretch->SetOffsetMax({-30, -40});
    // Its pivot is its own upper-right corner, which sits 10 units in from the canvas corner. The
    // rect therefore reaches from 110 to 10 units off the right edge and from 660 to 710 in
    // height.
    RectTransform* corner = uitest::MakeRect("Corner", root, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
    RectTransform* centre =
        uitest::MakeRect("Centre", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, -20}, {200, 100});
    Screen::SetResolution(sc.width, sc.height);
    h.Frame();

    // The canvas stays 720 units high and its width varies. For 2160x1080, s is 1.5 and the width
    // 1440 units; for 1600x720, s is 1 and the width 1600.
    const float s = static_cast<float>(sc.height) / 720.0f;  // match height
    const float cw = static_cast<float>(sc.width) / s;       // canvas width in canvas units
    EXPECT_NEAR(canvas->ScaleFactor(), s, 1e-4f);
    EXPECT_NEAR(canvas->GetRectTransform().Size().x, cw, 0.01f);
    EXPECT_NEAR(canvas->GetRectTransform().Size().y, 720.0f, 0.01f);
    const Camera* cam = canvas->WorldCamera();

    auto [sLo, sHi] = ScreenCorners(*stretch, cam);
    ExpectNear({10 * s, 20 * s}, sLo, "stretch lower-left");
    ExpectNear({(cw - 30) * s, 680 * s}, sHi, "stretch upper-right");
    EXPECT_NEAR(stretch->Size().x, cw - 40, 0.01f);

    auto [cLo, cHi] = ScreenCorners(*corner, cam);
    ExpectNear({(cw - 110) * s, 660 * s}, cLo, "corner lower-left");
    ExpectNear({(cw - 10) * s, 710 * s}, cHi, "corner upper-right");

    auto [mLo, mHi] = ScreenCorners(*centre, cam);
    // The centre is (cw / 2 + 50, 360 - 20), and half the size is (100, 50).
    ExpectNear({(cw / 2 - 50) * s, 290 * s}, mLo, "centre lower-left");
    ExpectNear({(cw / 2 + 150) * s, 390 * s}, mHi, "centre upper-right");
}

// The second screen changes only the scale, the fourth only the aspect, and the third both.
INSTANTIATE_TEST_SUITE_P(Screens, RectLayoutTest,
                         ::testing::Values(ScreenCase{1280, 720}, ScreenCase{1920, 1080},
                                           ScreenCase{2160, 1080}, ScreenCase{1600, 720}));

TEST(RectTransformTest, OffsetsAndSizeDeltaDescribeTheSameRect) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* r = uitest::MakeRect("R", &canvas->transform(), {0.2f, 0.1f}, {0.6f, 0.9f}, {0.25f, 0.75f},
                                        {5, 7}, {30, -20});
    // The size delta is the distance between the two offsets, whatever the pivot. Along x the
    // offsets are 5 - 0.25 * 30 = -2.5 and 27.5. Along y the delta is negative because the rect is
    // smaller than its anchor span.
    const Vector2 omin = r->OffsetMin(), omax = r->OffsetMax();
    EXPECT_NEAR(omax.x - omin.x, 30.0f, 1e-4f);
    EXPECT_NEAR(omax.y - omin.y, -20.0f, 1e-4f);
    r->SetOffsetMin({1, 2});
    // Setting one offset must leave the other where it was, so position and size delta are both
    // adjusted; the width delta becomes 3 - 1 = 2.
    r->SetOffsetMax({3, 4});
    EXPECT_NEAR(r->OffsetMin().x, 1.0f, 1e-4f);
    EXPECT_NEAR(r->OffsetMin().y, 2.0f, 1e-4f);
    EXPECT_NEAR(r->OffsetMax().x, 3.0f, 1e-4f);
    EXPECT_NEAR(r->OffsetMax().y, 4.0f, 1e-4f);
    EXPECT_NEAR(r->SizeDelta().x, 2.0f, 1e-4f);
    // Size with current anchors: the span of the anchors counts.
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600.0f);
    EXPECT_NEAR(r->Size().x, 600.0f, 1e-3f);
    // The anchors span 0.4 * 1280 = 512 units, so a width of 600 needs a delta of only 88.
    EXPECT_NEAR(r->SizeDelta().x, 600.0f - 0.4f * 1280.0f, 1e-3f);
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 10.0f);
    EXPECT_NEAR(r->Size().y, 10.0f, 1e-3f);
}

TEST(RectTransformTest, ChildrenFollowAParentResize) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* panel = uitest::MakeRect("Panel", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                            {0.5f, 0.5f}, {}, {200, 100});
    RectTransform* fill = uitest::MakeRect("Fill", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20});
    RectTransform* topRight = uitest::MakeRect("Badge", fill, {1, 1}, {1, 1}, {0.5f, 0.5f}, {}, {10, 10});
    EXPECT_NEAR(fill->Size().x, 180.0f, 1e-4f);
    panel->SetSizeDelta({400, 300});
    // Read without running a frame: the resize reaches the child at once. The stretched child is
    // the parent's size less 20, so 380 x 280.
    EXPECT_NEAR(fill->Size().x, 380.0f, 1e-4f);
    EXPECT_NEAR(fill->Size().y, 280.0f, 1e-4f);
    // The badge sits on the fill's top-right corner: 190, 140 canvas units from the canvas centre.
    const Vector3 badge = canvas->transform().InverseTransformPoint(topRight->Position());
    EXPECT_NEAR(badge.x, 190.0f, 1e-2f);
    EXPECT_NEAR(badge.y, 140.0f, 1e-2f);
}

// A resize relays the whole subtree in one walk; a listener that resizes another rect during the walk is
// seen by everything laid out after it, and by the rects below what it resized.
TEST(RectTransformTest, ARectResizedByAListenerDuringARelayoutIsSeenBelowIt) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* panel = uitest::MakeRect("Panel", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                            {0.5f, 0.5f}, {}, {200, 100});
    RectTransform* left = uitest::MakeRect("Left", panel, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {});
    RectTransform* side = uitest::MakeRect("Side", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {0.5f, 0.5f}, {}, {50, 50});
    RectTransform* sideFill = uitest::MakeRect("Fill", side, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-10, -10});
    RectTransform* corner = uitest::MakeRect("Corner", left, {1, 1}, {1, 1}, {0.5f, 0.5f}, {}, {4, 4});
    // The side panel is as wide as the left half.
    left->onRectChanged.Add([&] { side->SetSizeDelta({left->Size().x, 50}); });
    panel->SetSizeDelta({400, 100});
    EXPECT_NEAR(left->Size().x, 200.0f, 1e-4f);
    EXPECT_NEAR(side->Size().x, 200.0f, 1e-4f);
    // The chain is 400 / 2 = 200 for the left half, the same for the side panel, and 10 less for
    // its fill.
    EXPECT_NEAR(sideFill->Size().x, 190.0f, 1e-4f);
    // The corner sits on the left half's top-right corner: 0, 50 from the panel's centre.
    const Vector3 at = panel->InverseTransformPoint(corner->Position());
    EXPECT_NEAR(at.x, 0.0f, 1e-2f);
    EXPECT_NEAR(at.y, 50.0f, 1e-2f);
    // Shrinking runs the same chain again: 50, 50, then 40.
    panel->SetSizeDelta({100, 100});
    EXPECT_NEAR(sideFill->Size().x, 40.0f, 1e-4f);
}

TEST(RectTransformTest, CodeMovesAndPivotChangesKeepTheAnchoredPositionConsistent) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* r =
        uitest::MakeRect("R", &canvas->transform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 50}, {20, 20});
    // The local position is measured from the parent's pivot (the canvas centre).
    r->SetLocalPosition({0, 0, 0});
    // The anchor is the canvas's lower-left corner, 640 and 360 units from the centre, so the
    // anchored position is worked back from the local one.
    EXPECT_NEAR(r->AnchoredPosition().x, 640.0f, 1e-3f);
    EXPECT_NEAR(r->AnchoredPosition().y, 360.0f, 1e-3f);
    r->SetAnchoredPositionX(10.0f);
    // The same relation the other way: 10 - 640 = -630. Setting x alone leaves y as it was.
    EXPECT_NEAR(r->LocalPosition().x, -630.0f, 1e-3f);
    EXPECT_NEAR(r->AnchoredPosition().y, 360.0f, 1e-3f);
    r->SetPivot({0, 0});
    // A new pivot keeps the anchored position and moves the rect around it: its left edge,
    // measured from the pivot, goes from -10 to 0.
    EXPECT_NEAR(r->AnchoredPosition().x, 10.0f, 1e-3f);
    EXPECT_NEAR(r->GetRect().x, 0.0f, 1e-4f);
}

TEST(RectTransformTest, RotatedRectCornersTurnWithIt) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* seat = uitest::MakeRect("Seat", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {0.5f, 0.5f}, {0, 200}, {100, 40});
    // Half a turn about the pivot, which is at (640, 560) on screen. Corner 0, at (-50, -20) in
    // the rect's frame, therefore lands at (690, 580).
    seat->SetLocalEulerAngles({0, 0, 180});
    const Camera* cam = canvas->WorldCamera();
    const auto c = seat->GetWorldCorners();
    const Vector2 c0 = RectTransformUtility::WorldToScreenPoint(cam, c[0]);
    // Corner 0 (lower-left in the rect's own frame) is now upper-right on screen.
    EXPECT_NEAR(c0.x, 690.0f, 0.05f);
    EXPECT_NEAR(c0.y, 580.0f, 0.05f);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*seat, {680, 570}, cam, local));
    // The point is 40 right of and 10 above the pivot on screen; undoing the half turn flips both
    // signs.
    EXPECT_NEAR(local.x, -40.0f, 0.05f);
    EXPECT_NEAR(local.y, -10.0f, 0.05f);
}

TEST(RectTransformUtilityTest, ConversionsWithACameraAndOnAnOverlay) {
    testsupport::Headless h;
    for (bool overlay : {false, true}) {
        SCOPED_TRACE(overlay ? "overlay" : "camera");
        Canvas* canvas = uitest::MakeCanvas(overlay ? "Overlay" : "Cam", overlay);
        Screen::SetResolution(1920, 1080);
        RectTransform* r =
            uitest::MakeRect("Box", &canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
        const Camera* cam = canvas->EventCamera();
        // An overlay canvas has no event camera, so the conversions below must also work with a
        // null one.
        EXPECT_EQ(cam == nullptr, overlay);
        // Canvas (100, 100) is screen (150, 150) at 1.5 pixels per unit.
        Vector2 local;
        // The lower-left corner is also the pivot, so the result is (165 - 150) / 1.5 = 10 and
        // (180 - 150) / 1.5 = 20.
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*r, {165, 180}, cam, local));
        EXPECT_NEAR(local.x, 10.0f, 0.01f);
        EXPECT_NEAR(local.y, 20.0f, 0.01f);
        Vector3 world;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(*r, {165, 180}, cam, world));
        const Vector2 back = RectTransformUtility::WorldToScreenPoint(cam, world);
        EXPECT_NEAR(back.x, 165.0f, 0.01f);
        EXPECT_NEAR(back.y, 180.0f, 0.01f);
        // On screen the box spans x 150 to 450 and y 150 to 300. The four points probe just inside
        // two opposite corners, then just past the right and lower edges.
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*r, {150.5f, 150.5f}, cam));
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*r, {449, 299}, cam));
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*r, {451, 200}, cam));
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*r, {200, 149}, cam));
        // Both passes share one Headless, so the first canvas is removed and the resolution put
        // back before the next pass builds its own.
        GameObject::Destroy(&canvas->gameObject());
        h.Frame();
        Screen::SetResolution(1280, 720);
    }
}

TEST(RectTransformTest, InstantiatedCopiesKeepTheirLayout) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* r =
        uitest::MakeRect("Item", &canvas->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-40, 60});
    GameObject* copy = GameObject::Instantiate(r->gameObject(), &canvas->transform());
    auto* rc = dynamic_cast<RectTransform*>(&copy->transform());
    // The copy must get a RectTransform and not a plain Transform, or its layout would be lost.
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(rc->AnchorMin(), r->AnchorMin());
    // Stretched across the parent with a delta of -40: 1280 - 40.
    EXPECT_NEAR(rc->Size().x, 1240.0f, 1e-3f);
    rc->SetAnchoredPositionY(-100.0f);
    EXPECT_NEAR(r->AnchoredPosition().y, -30.0f, 1e-4f);
    // The copy is 70 units lower than the original. World positions include the canvas's scale,
    // hence the factor.
    EXPECT_NEAR(rc->Position().y - r->Position().y, canvas->transform().LossyScale().y * -70.0f, 1e-4f);
}

}  // namespace
