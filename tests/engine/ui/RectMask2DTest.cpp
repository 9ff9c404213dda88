// Rect masks: no hits outside the mask, nothing drawn outside it (crossing graphics carry a clip rect);
// custom filters refuse hits too.
#include "engine/ui/RectMask2D.h"

#include <gtest/gtest.h>

#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// Lets hits through on the left half of the screen only.
class LeftHalfOnly final : public Component, public ICanvasRaycastFilter {
    ENGINE_COMPONENT(LeftHalfOnly)
public:
    // Looks at the screen point alone and ignores the camera; x = 640 itself is refused. The last
    // test puts this on a parent to show that a refusal there covers the graphics below it.
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera*) const override {
        return screenPoint.x < 640.0f;
    }
};

TEST(RectMask2DTest, ClipsHitsAndCullsWhatLiesOutside) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    // Covers every point probed below (screen x 140 to 1140, y 60 to 660), so a hit refused by the
    // mask lands here and can be told from a miss.
    Image* back = uitest::MakeImage("Back", &canvas->transform(), {0, 0}, {1000, 600});
    RectTransform* viewport = uitest::MakeRect("Viewport", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {}, {200, 200});
    viewport->gameObject().AddComponent<RectMask2D>();
    Image* inside = uitest::MakeImage("Inside", viewport, {0, 0}, {100, 100});
    // On screen it spans x 690 to 790, while the mask ends at 740, so one half is visible and the
    // other is cut off.
    Image* crossing = uitest::MakeImage("Crossing", viewport, {100, 0}, {100, 100});
    // Lies at screen y 560 to 660, wholly above the mask's upper edge at 460, so it gets no draw
    // item at all. Without the mask it would take the hit at (640, 610) below.
    uitest::MakeImage("Outside", viewport, {0, 250}, {100, 100});
    h.Frame();

    const DrawList& list = RenderSystem::Current().CurrentDrawList();
    EXPECT_NE(list.FindBySource("Canvas/Viewport/Inside"), nullptr);
    EXPECT_NE(list.FindBySource("Canvas/Viewport/Crossing"), nullptr);
    EXPECT_EQ(list.FindBySource("Canvas/Viewport/Outside"), nullptr);

    EventSystem& events = EventSystem::Current();
    EXPECT_EQ(events.Raycast({640, 360}).gameObject(), &inside->gameObject());
    EXPECT_EQ(events.Raycast({640 + 90, 360}).gameObject(), &crossing->gameObject());
    // The crossing image's right half lies outside the mask: the point falls through to the back.
    EXPECT_EQ(events.Raycast({640 + 130, 360}).gameObject(), &back->gameObject());
    EXPECT_EQ(events.Raycast({640, 360 + 250}).gameObject(), &back->gameObject());

    viewport->gameObject().GetComponent<RectMask2D>()->SetEnabled(false);
    // No frame has run since the mask was disabled: hit tests follow its state at once, whereas
    // the draw list changes with the next frame.
    EXPECT_EQ(events.Raycast({640 + 130, 360}).gameObject(), &crossing->gameObject());
}

// A 200 x 200 masked viewport at the screen's centre: its screen box is [540, 740] x [260, 460].
RectTransform* MaskedViewport(Canvas* canvas) {
    RectTransform* viewport = uitest::MakeRect("Viewport", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {}, {200, 200});
    viewport->gameObject().AddComponent<RectMask2D>();
    return viewport;
}

// The ASSERT lines leave only this helper, not the calling test, and they come first because the
// lines below read through the pointer.
void ExpectClip(const DrawItem* item, Vector2 min, Vector2 max) {
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->clipped);
    EXPECT_NEAR(item->clipMin.x, min.x, 0.01f);
    EXPECT_NEAR(item->clipMin.y, min.y, 0.01f);
    EXPECT_NEAR(item->clipMax.x, max.x, 0.01f);
    EXPECT_NEAR(item->clipMax.y, max.y, 0.01f);
}

TEST(RectMask2DTest, GraphicsUnderAMaskCarryItsScreenRectAsTheirClip) {
    for (const bool overlay : {false, true}) {
        SCOPED_TRACE(overlay ? "overlay canvas" : "camera canvas");
        // Built inside the loop, so each kind of canvas starts from a fresh engine.
        testsupport::Headless h;
        Camera::CreateMain();  // overlay canvases draw with the last screen camera
        Canvas* canvas = uitest::MakeCanvas("Canvas", overlay);
        // A sibling of the viewport, drawn in the same frame: the clip must not carry over to
        // graphics that have no mask above them.
        uitest::MakeImage("Free", &canvas->transform(), {300, 0}, {100, 100});
        RectTransform* viewport = MaskedViewport(canvas);
        uitest::MakeImage("Crossing", viewport, {100, 0}, {100, 100});
        h.Frame();
        const DrawList& list = RenderSystem::Current().CurrentDrawList();
        ExpectClip(list.FindBySource("Canvas/Viewport/Crossing"), {540, 260}, {740, 460});
        ASSERT_NE(list.FindBySource("Canvas/Free"), nullptr);
        EXPECT_FALSE(list.FindBySource("Canvas/Free")->clipped);

        viewport->gameObject().GetComponent<RectMask2D>()->SetEnabled(false);
        h.Frame();
        ASSERT_NE(list.FindBySource("Canvas/Viewport/Crossing"), nullptr);
        EXPECT_FALSE(list.FindBySource("Canvas/Viewport/Crossing")->clipped);
    }
}

TEST(RectMask2DTest, NestedMasksClipToTheirIntersection) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* viewport = MaskedViewport(canvas);
    // The inner mask is shifted right and up by half its size: [640, 840] x [360, 560] on screen.
    RectTransform* inner =
        uitest::MakeRect("Inner", viewport, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {200, 200});
    auto* innerMask = inner->gameObject().AddComponent<RectMask2D>();
    // Centred on the inner mask at (740, 460), it spans [665, 815] x [385, 535] and so crosses the
    // edges of both masks.
    uitest::MakeImage("Cell", inner, {0, 0}, {150, 150});
    // Inside the outer mask, outside the inner one.
    uitest::MakeImage("Between", inner, {-160, -160}, {40, 40});
    h.Frame();
    const DrawList& list = RenderSystem::Current().CurrentDrawList();
    // The larger minimum and the smaller maximum win on each axis: x from max(540, 640) to
    // min(740, 840), y from max(260, 360) to min(460, 560).
    ExpectClip(list.FindBySource("Canvas/Viewport/Inner/Cell"), {640, 360}, {740, 460});
    EXPECT_EQ(list.FindBySource("Canvas/Viewport/Inner/Between"), nullptr);

    innerMask->SetEnabled(false);
    h.Frame();
    // The reference taken above now shows the second frame's items. With the inner mask off, only
    // the outer one's box is left.
    ExpectClip(list.FindBySource("Canvas/Viewport/Inner/Cell"), {540, 260}, {740, 460});
}

TEST(RectMask2DTest, OffScreenPixelsOfACrossingImageStopAtTheMask) {
    testsupport::Headless h;
    auto backend = std::make_unique<OffscreenBackend>();
    // Taken before the move, since the render system owns the backend afterwards; the pointer is
    // good only while that backend stays installed.
    OffscreenBackend* offscreen = backend.get();
    RenderSystem::Current().SetBackend(std::move(backend));
    // Black sets the cleared background apart from the red image in the pixel checks.
    Camera::CreateMain()->SetBackgroundColor(Color::black());
    Canvas* canvas = uitest::MakeCanvas();
    // Screen [690, 790] x [310, 410]: its right half lies outside the mask.
    Image* crossing = uitest::MakeImage("Crossing", MaskedViewport(canvas), {100, 0}, {100, 100});
    crossing->SetColor(Color::red());
    h.Frame();
    EXPECT_EQ(offscreen->ReadPixel(720, 360), Color32(255, 0, 0, 255));
    EXPECT_EQ(offscreen->ReadPixel(739, 360), Color32(255, 0, 0, 255));
    // The clip's maximum is exclusive: column 739 is the last one drawn and 740 already shows the
    // background. Without the clip the image would reach 790.
    EXPECT_EQ(offscreen->ReadPixel(740, 360), Color32(0, 0, 0, 255));
    EXPECT_EQ(offscreen->ReadPixel(770, 360), Color32(0, 0, 0, 255));
}

TEST(RectMask2DTest, CustomFiltersOnAncestorsRefuseHits) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    // Anchored to all four sides with no size delta, the group fills the canvas and has no graphic
    // of its own.
    RectTransform* group =
        uitest::MakeRect("Group", &canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    group->gameObject().AddComponent<LeftHalfOnly>();
    Image* wide = uitest::MakeImage("Wide", group, {0, 0}, {800, 100});
    EventSystem& events = EventSystem::Current();
    EXPECT_EQ(events.Raycast({500, 360}).gameObject(), &wide->gameObject());
    // The image spans x 240 to 1040, so this point is on it. The filter refuses the hit, and with
    // nothing behind it the result is empty.
    EXPECT_FALSE(events.Raycast({800, 360}).IsValid());
}

}  // namespace
