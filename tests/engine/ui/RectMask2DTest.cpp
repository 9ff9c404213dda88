// Rect masks: no hits outside the mask, nothing drawn wholly outside it; custom filters refuse hits too.
#include "engine/ui/RectMask2D.h"

#include <gtest/gtest.h>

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
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera*) const override {
        return screenPoint.x < 640.0f;
    }
};

TEST(RectMask2DTest, ClipsHitsAndCullsWhatLiesOutside) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    Image* back = uitest::MakeImage("Back", &canvas->transform(), {0, 0}, {1000, 600});
    RectTransform* viewport = uitest::MakeRect("Viewport", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {}, {200, 200});
    viewport->gameObject().AddComponent<RectMask2D>();
    Image* inside = uitest::MakeImage("Inside", viewport, {0, 0}, {100, 100});
    Image* crossing = uitest::MakeImage("Crossing", viewport, {100, 0}, {100, 100});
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
    EXPECT_EQ(events.Raycast({640 + 130, 360}).gameObject(), &crossing->gameObject());
}

TEST(RectMask2DTest, CustomFiltersOnAncestorsRefuseHits) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* group =
        uitest::MakeRect("Group", &canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    group->gameObject().AddComponent<LeftHalfOnly>();
    Image* wide = uitest::MakeImage("Wide", group, {0, 0}, {800, 100});
    EventSystem& events = EventSystem::Current();
    EXPECT_EQ(events.Raycast({500, 360}).gameObject(), &wide->gameObject());
    EXPECT_FALSE(events.Raycast({800, 360}).IsValid());
}

}  // namespace
