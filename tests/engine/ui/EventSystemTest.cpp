// Pointer dispatch: hit order, clicks, several fingers, world fallback, drag threshold and drag bubbling.
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;
using uitest::DragLog;
using uitest::EventLog;

namespace {

// Screen pixel of a canvas point given from the canvas centre (1280x720 reference screen).
Vector2 Px(float x, float y) {
    // Holds where a canvas unit is a pixel, which is the case at 1280x720. The threshold test
    // changes the resolution and works out its own centre.
    return {640.0f + x, 360.0f + y};
}

// Looks for the exact entry, anywhere in the log. Entries read event:object#pointer, so
// "click:A#0" is a click on A by finger 0; drag entries carry no pointer number. Tests that care
// about order compare the whole log or its last entry.
bool Has(const std::vector<std::string>& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

// Gives each test a fresh headless engine and one log shared by all its elements. Handlers append
// to the log as events reach them, so its order is the order of dispatch across objects, and a
// test clears it before a new gesture to look at that gesture alone.
class EventSystemTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    std::vector<std::string> log;

    // An image that records pointer events, not a button control: it has no reaction of its own.
    // The position counts from the centre of the parent. It adds no drag handler, so a test that
    // needs drags adds a DragLog itself.
    Image* Button(const std::string& name, Transform* parent, Vector2 pos, Vector2 size = {100, 100}) {
        Image* img = uitest::MakeImage(name, parent, pos, size);
        img->gameObject().AddComponent<EventLog>(&log);
        return img;
    }
};

TEST_F(EventSystemTest, LaterSiblingIsOnTopUntilReordered) {
    Canvas* canvas = uitest::MakeCanvas();
    Image* a = Button("A", &canvas->transform(), {0, 0});
    Button("B", &canvas->transform(), {20, 0});
    // A covers -50 to 50 and B covers -30 to 70, so x = 10 lies in both and the sibling order
    // decides.
    h.Tap(Px(10, 0));
    // The complete sequence of a tap. The exit comes last because the pointer ends with the
    // release, though it hasn't moved off B.
    EXPECT_EQ(log, (std::vector<std::string>{"enter:B#0", "down:B#0", "up:B#0", "click:B#0", "exit:B#0"}));
    log.clear();
    a->transform().SetAsLastSibling();
    h.Tap(Px(10, 0));
    EXPECT_TRUE(Has(log, "click:A#0"));
    EXPECT_FALSE(Has(log, "click:B#0"));
    // Outside both, nothing.
    log.clear();
    h.Tap(Px(300, 0));
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, CanvasSortingOrderDecidesAcrossCanvases) {
    Canvas* low = uitest::MakeCanvas("Low", false, 0);
    Canvas* high = uitest::MakeCanvas("High", false, 5);
    Button("OnHigh", &high->transform(), {0, 0});
    Button("OnLow", &low->transform(), {0, 0});  // created later, but its canvas sorts lower
    h.Tap(Px(0, 0));
    EXPECT_TRUE(Has(log, "click:OnHigh#0"));
    EXPECT_FALSE(Has(log, "click:OnLow#0"));

    log.clear();
    // Raises Low above High, 10 against 5, after both have been hit-tested once, so the new order
    // has to take effect on the next tap.
    low->SetSortingOrder(10);
    h.Tap(Px(0, 0));
    EXPECT_TRUE(Has(log, "click:OnLow#0"));

    // A nested canvas with override sorting lifts its subtree above the other canvas.
    log.clear();
    RectTransform* popup =
        uitest::MakeRect("Popup", &high->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto* nested = popup->gameObject().AddComponent<Canvas>();
    // Without the override the popup would sort with High, whose 5 is below the 10 of Low. With
    // it, the popup's own 20 counts.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(20);
    Button("OnPopup", popup, {0, 0});
    h.Tap(Px(0, 0));
    EXPECT_TRUE(Has(log, "click:OnPopup#0"));
    EXPECT_FALSE(Has(log, "click:OnLow#0"));

    // Overlay canvases are above camera canvases whatever the order.
    log.clear();
    Canvas* overlay = uitest::MakeCanvas("Overlay", true, -100);
    Button("OnOverlay", &overlay->transform(), {0, 0});
    h.Tap(Px(0, 0));
    EXPECT_TRUE(Has(log, "click:OnOverlay#0"));
}

TEST_F(EventSystemTest, RaycastFiltersGroupsAndInvisibleGraphics) {
    Canvas* canvas = uitest::MakeCanvas();
    // Lies behind all the others and reaches 200 units each way, so a hit that goes through any of
    // them lands here and is logged instead of being lost.
    Button("Back", &canvas->transform(), {0, 0}, {400, 400});
    Image* noTarget = Button("NoTarget", &canvas->transform(), {-100, 0});
    noTarget->SetRaycastTarget(false);
    Image* passGroup = Button("PassGroup", &canvas->transform(), {100, 0});
    passGroup->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Image* invisible = Button("Invisible", &canvas->transform(), {0, 100});
    invisible->SetAlpha(0.0f);
    RectTransform* area = uitest::MakeRect("Area", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {0.5f, 0.5f}, {0, -100}, {100, 100});
    area->gameObject().AddComponent<EmptyGraphic>();
    area->gameObject().AddComponent<EventLog>(&log);
    Image* locked = Button("Locked", &canvas->transform(), {150, 150});
    locked->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);

    struct Case {
        Vector2 at;
        const char* clicked;
    };
    const Case cases[] = {
        {Px(-100, 0), "click:Back#0"},      // raycast target off: goes through
        {Px(100, 0), "click:Back#0"},       // group not blocking: goes through
        {Px(0, 100), "click:Invisible#0"},  // alpha 0 still takes hits
        {Px(0, -100), "click:Area#0"},      // draws nothing, takes hits
    };
    for (const Case& c : cases) {
        log.clear();
        h.Tap(c.at);
        EXPECT_TRUE(Has(log, c.clicked)) << c.clicked;
        // rfind with position 0 tests for the prefix. Exactly one click of any kind means that the
        // hit isn't also passed on to what lies behind.
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [](const std::string& s) { return s.rfind("click:", 0) == 0; }),
                  1)
            << c.clicked;
    }
    // Not interactable: it still blocks what is behind, but hears nothing.
    log.clear();
    h.Tap(Px(150, 150));
    // Locked lies over a corner of Back, so an empty log shows both halves of the rule: Locked
    // itself hears nothing, and Back doesn't get the tap in its place.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUI(Px(150, 150)));
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameElement) {
    Canvas* canvas = uitest::MakeCanvas();
    Button("A", &canvas->transform(), {-100, 0});
    Button("B", &canvas->transform(), {100, 0});
    h.Down(0, Px(-100, 0));
    h.Frame();
    EXPECT_EQ(EventSystem::Current().PressedObject(0)->Name(), "A");
    h.Move(0, Px(100, 0));  // 200 px: a drag, but nobody handles drags here
    h.Frame();
    h.Up(0, Px(100, 0));
    h.Frame();
    EXPECT_TRUE(Has(log, "down:A#0"));
    EXPECT_TRUE(Has(log, "up:A#0"));  // the press owner hears the release
    // A click needs the release over the pressed element. A was pressed but left, and B got the
    // release without a press, so neither hears one.
    EXPECT_FALSE(Has(log, "click:A#0"));
    EXPECT_FALSE(Has(log, "click:B#0"));
    EXPECT_FALSE(Has(log, "down:B#0"));
    EXPECT_EQ(EventSystem::Current().PressedObject(0), nullptr);
}

TEST_F(EventSystemTest, SecondFingerPressesASecondElementWhileTheFirstHolds) {
    // The test needs two fingers down at once, so multi-touch is switched on before the first
    // press.
    Input::Current().SetMultiTouchEnabled(true);
    Canvas* canvas = uitest::MakeCanvas();
    Button("Left", &canvas->transform(), {-300, 0});
    Button("Right", &canvas->transform(), {300, 0});
    h.Down(0, Px(-300, 0));
    h.Frame();
    h.Down(1, Px(300, 0));
    h.Frame();
    EXPECT_EQ(EventSystem::Current().PressedObject(0)->Name(), "Left");
    EXPECT_EQ(EventSystem::Current().PressedObject(1)->Name(), "Right");
    h.Up(1, Px(300, 0));
    h.Frame();
    // Lifting the second finger completes its own click and leaves the press of the first one as
    // it was.
    EXPECT_TRUE(Has(log, "click:Right#1"));
    EXPECT_FALSE(Has(log, "click:Left#0"));
    EXPECT_EQ(EventSystem::Current().PressedObject(0)->Name(), "Left");
    h.Up(0, Px(-300, 0));
    h.Frame();
    EXPECT_TRUE(Has(log, "click:Left#0"));
    // Each pointer entered and left its own element.
    EXPECT_TRUE(Has(log, "exit:Left#0"));
    EXPECT_TRUE(Has(log, "exit:Right#1"));
}

TEST_F(EventSystemTest, WorldTapReachesTheTopmostColliderWhenNoUiIsHit) {
    EventSystem::Current();  // canvases start it; a scene without any starts it itself
    Camera::CreateMain();
    // An order below 0 means no sprite renderer at all, so "Cell" can be hit through its collider
    // alone.
    auto makeCell = [&](const std::string& name, Vector3 pos, int order) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        go->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        if (order >= 0) go->AddComponent<SpriteRenderer>()->SetSortingOrder(order);
        go->AddComponent<EventLog>(&log);
        return go;
    };
    makeCell("Cell", {0, 0, 0}, -1);
    makeCell("Low", {3, 0, 0}, 1);
    // The three colliders are one unit wide and centred at 3, 3.2 and 3.4, so all of them contain
    // x = 3.2. The piece has the highest sorting order but is neither the first nor the last
    // created, so creation order can't pick it by chance.
    makeCell("Piece", {3.2f, 0, 0}, 5);
    makeCell("Under", {3.4f, 0, 0}, 2);
    const Camera* main = Camera::Main();
    const Vector2 cell = Vector2(main->WorldToScreenPoint({0, 0, 0}));
    const Vector2 stack = Vector2(main->WorldToScreenPoint({3.2f, 0, 0}));
    h.Frame();
    h.Tap(cell);
    EXPECT_TRUE(Has(log, "click:Cell#0"));
    log.clear();
    h.Tap(stack);
    EXPECT_TRUE(Has(log, "click:Piece#0"));
    EXPECT_FALSE(Has(log, "click:Low#0"));
    EXPECT_FALSE(Has(log, "click:Under#0"));

    // UI over the cell takes the tap instead.
    log.clear();
    Canvas* canvas = uitest::MakeCanvas();
    // Subtracting the screen centre undoes Px: it turns the pixel of the cell into a canvas
    // position, which puts the button right over it.
    Button("Hud", &canvas->transform(), cell - Vector2(640, 360));
    h.Tap(cell);
    EXPECT_TRUE(Has(log, "click:Hud#0"));
    EXPECT_FALSE(Has(log, "down:Cell#0"));
    const PointerEventData* none = EventSystem::Current().Pointer(0);
    EXPECT_EQ(none, nullptr);  // released pointers are gone
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdScaledByScreenHeight) {
    struct Case {
        int height;
        float move;
        bool drags;
    };
    // The threshold is 10 pixels at a height of 720 and grows in proportion, to 20 at 1440. Each
    // height is tried just below and just above or well inside it: 9 and 11, then 15 and 21.
    const Case cases[] = {{720, 9.0f, false}, {720, 11.0f, true}, {1440, 15.0f, false}, {1440, 21.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " px high, moved " + std::to_string(c.move));
        // Built anew for each case and gone at the end of it, so no canvas or pointer of one
        // resolution reaches the next.
        testsupport::Headless local;
        std::vector<std::string> events;
        // Keeps the screen at 16:9, 1280 or 2560 wide. The multiplication comes first, and both
        // divisions by 9 leave no remainder.
        Screen::SetResolution(c.height * 16 / 9, c.height);
        Canvas* canvas = uitest::MakeCanvas();
        Image* pad = uitest::MakeImage("Pad", &canvas->transform(), {0, 0}, {300, 300});
        auto* drag = pad->gameObject().AddComponent<DragLog>(&events);
        pad->gameObject().AddComponent<EventLog>(&events);
        const Vector2 centre(static_cast<float>(c.height * 16 / 9) * 0.5f,
                             static_cast<float>(c.height) * 0.5f);
        EXPECT_NEAR(EventSystem::Current().DragThreshold(), 10.0f * static_cast<float>(c.height) / 720.0f,
                    1e-4f);
        local.Down(0, centre);
        local.Frame();
        local.Move(0, centre + Vector2(c.move, 0));
        local.Frame();
        local.Up(0, centre + Vector2(c.move, 0));
        local.Frame();
        EXPECT_EQ(Has(events, "begindrag:Pad"), c.drags);
        EXPECT_EQ(Has(events, "enddrag:Pad"), c.drags);
        // A drag that began is not a click.
        EXPECT_EQ(Has(events, "click:Pad#0"), !c.drags);
        if (c.drags) {
            // The total includes the stretch before the threshold was passed: a drag of 11 pixels
            // reports 11, not 1.
            EXPECT_NEAR(drag->total.x, c.move, 1e-3f);
        }
    }
}

TEST_F(EventSystemTest, DragGoesToTheNearestAncestorAndCancelsTheButtonPress) {
    Canvas* canvas = uitest::MakeCanvas();
    Image* view = uitest::MakeImage("ScrollView", &canvas->transform(), {0, 0}, {400, 400});
    auto* drag = view->gameObject().AddComponent<DragLog>(&log);
    RectTransform* content =
        uitest::MakeRect("Content", &view->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    Button("Item", content, {0, 0});
    h.Down(0, Px(0, 0));
    h.Frame();
    // The drag target is settled at the press, before any movement: the search goes up from Item,
    // past Content, to the first object that handles drags.
    EXPECT_EQ(EventSystem::Current().Pointer(0)->pointerDrag()->Name(), "ScrollView");
    // 15 pixels pass the threshold of 10, so this one frame begins the drag, releases Item and
    // sends the first drag event.
    h.Move(0, Px(0, 15));
    h.Frame();
    h.Move(0, Px(0, 40));
    h.Frame();
    h.Up(0, Px(0, 40));
    h.Frame();
    // The early up tells Item that its press is over, and no click follows. It comes after
    // begindrag and before the first drag, and the real release adds no second one.
    const std::vector<std::string> expected = {
        "enter:Item#0",    "down:Item#0",     "begindrag:ScrollView", "up:Item#0",
        "drag:ScrollView", "drag:ScrollView", "enddrag:ScrollView",   "exit:Item#0"};
    EXPECT_EQ(log, expected);
    // The two drag events carry 15 and then 25 pixels.
    EXPECT_NEAR(drag->total.y, 40.0f, 1e-3f);
}

TEST_F(EventSystemTest, WhileDraggingExitOnLeavingAndEnterOnReturning) {
    Canvas* canvas = uitest::MakeCanvas();
    Image* pad = Button("Pad", &canvas->transform(), {0, 0});
    // Given no log to write to, so that the last entry of the log is an enter or exit and not a
    // drag.
    pad->gameObject().AddComponent<DragLog>(nullptr);
    h.Down(0, Px(0, 0));
    h.Frame();
    h.Move(0, Px(200, 0));
    h.Frame();
    EXPECT_EQ(log.back(), "exit:Pad#0");
    const PointerEventData* data = EventSystem::Current().Pointer(0);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->dragging);
    // What the pointer is over and what it drags are kept apart: leaving the pad clears the first
    // and keeps the second.
    EXPECT_EQ(data->pointerEnter(), nullptr);
    EXPECT_EQ(data->pointerDrag()->Name(), "Pad");
    EXPECT_EQ(data->pressPosition, Px(0, 0));
    // The movement of the last frame, here the whole way from the press because there was a single
    // move.
    EXPECT_EQ(data->delta, Vector2(200, 0));
    EXPECT_NE(data->pressEventCamera(), nullptr);
    h.Move(0, Px(10, 0));
    h.Frame();
    EXPECT_EQ(log.back(), "enter:Pad#0");
    h.Up(0, Px(10, 0));
    h.Frame();
    EXPECT_EQ(log.back(), "exit:Pad#0");
    // The release is over the pressed pad again, but a drag that has begun rules out the click for
    // the rest of the gesture.
    EXPECT_FALSE(Has(log, "click:Pad#0"));
}

TEST_F(EventSystemTest, DestroyedOrDisabledTargetsAreDroppedMidGesture) {
    Canvas* canvas = uitest::MakeCanvas();
    Image* a = Button("A", &canvas->transform(), {0, 0});
    h.Down(0, Px(0, 0));
    h.Frame();
    a->gameObject().SetActive(false);
    h.Frame();
    // The press is given up in the frame after the object went inactive, while the finger is still
    // down. The later release then has no owner, so neither up nor click is sent.
    EXPECT_EQ(EventSystem::Current().PressedObject(0), nullptr);
    h.Up(0, Px(0, 0));
    h.Frame();
    EXPECT_FALSE(Has(log, "click:A#0"));
    EXPECT_FALSE(Has(log, "up:A#0"));

    // Disabling the event system stops everything.
    log.clear();
    // Active again before the tap, so the silence that follows comes from the disabled event
    // system and not from the object.
    a->gameObject().SetActive(true);
    EventSystem::Current().SetEnabled(false);
    h.Tap(Px(0, 0));
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, EveryHandlerOnAnObjectHearsTheEventPastAFewOfThem) {
    Canvas* canvas = uitest::MakeCanvas();
    Image* a = Button("A", &canvas->transform(), {0, 0});
    for (int i = 0; i < 11; ++i) a->gameObject().AddComponent<EventLog>(&log);  // twelve in all
    h.Tap(Px(0, 0));
    // Every handler writes the same text, so the number of equal entries is the number of handlers
    // reached.
    EXPECT_EQ(std::count(log.begin(), log.end(), "down:A#0"), 12);
    EXPECT_EQ(std::count(log.begin(), log.end(), "up:A#0"), 12);
    EXPECT_EQ(std::count(log.begin(), log.end(), "click:A#0"), 12);
}

// Pointers are reused between presses: each press starts from a fresh pointer whatever the last one did,
// and fingers pressed and lifted in any order keep their own.
TEST_F(EventSystemTest, APressAfterADragStartsAFreshPointer) {
    Input::Current().SetMultiTouchEnabled(true);
    Canvas* canvas = uitest::MakeCanvas();
    Image* pad = Button("Pad", &canvas->transform(), {-200, 0}, {300, 300});
    pad->gameObject().AddComponent<DragLog>(&log);
    Button("Plain", &canvas->transform(), {300, 0});
    // Finger 2 leaves behind a pointer that has dragged, moved and released. The presses below use
    // fingers 1 and 0 and must show none of that.
    h.Down(2, Px(-200, 0));
    h.Frame();
    h.Move(2, Px(-100, 0));
    h.Frame();
    ASSERT_NE(EventSystem::Current().Pointer(2), nullptr);
    EXPECT_TRUE(EventSystem::Current().Pointer(2)->dragging);
    h.Up(2, Px(-100, 0));
    h.Frame();
    EXPECT_EQ(EventSystem::Current().Pointer(2), nullptr);

    // Pressed in the opposite order of their numbers, so a pointer found by its place in the order
    // of presses would be the wrong one.
    h.Down(1, Px(300, 0));
    h.Frame();
    h.Down(0, Px(-200, 0));
    h.Frame();
    for (int finger : {0, 1}) {
        const PointerEventData* data = EventSystem::Current().Pointer(finger);
        ASSERT_NE(data, nullptr) << finger;
        EXPECT_EQ(data->pointerId, finger);
        EXPECT_FALSE(data->dragging);
        EXPECT_TRUE(data->eligibleForClick);
        EXPECT_EQ(data->delta, Vector2());
        EXPECT_EQ(data->clickCount, 1);
    }
    // Plain has no drag handler on itself or above it, so its drag target is null even though the
    // earlier gesture had one.
    EXPECT_EQ(EventSystem::Current().Pointer(1)->pointerDrag(), nullptr);
    EXPECT_EQ(EventSystem::Current().Pointer(0)->pointerDrag()->Name(), "Pad");
    EXPECT_EQ(EventSystem::Current().PressedObject(1)->Name(), "Plain");
    h.Up(1, Px(300, 0));
    h.Frame();
    EXPECT_TRUE(Has(log, "click:Plain#1"));
    EXPECT_EQ(EventSystem::Current().Pointer(1), nullptr);
    // Finger 1 was pressed first and is lifted first; the pointer of finger 0 has to keep its own
    // press when the other goes away.
    EXPECT_EQ(EventSystem::Current().PressedObject(0)->Name(), "Pad");
    h.Up(0, Px(-200, 0));
    h.Frame();
    // The same pad that lost its click to a drag before gets one now, because this press didn't
    // move.
    EXPECT_TRUE(Has(log, "click:Pad#0"));
}

}  // namespace
