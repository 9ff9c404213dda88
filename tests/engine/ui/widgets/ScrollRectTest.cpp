// Scroll views: drags scroll and cancel the button under the finger, drags across go to the handler above,
// edges (clamped, elastic), inertia, normalised positions and the change notification.
#include "engine/ui/widgets/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "tests/engine/ui/widgets/WidgetTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;
using widgettest::MakeWidget;
using widgettest::Px;

namespace {

class ScrollRectTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    int clicks = 0;

    // A vertical list: a 400x300 view at the centre over 1000-unit-high content with a button near its top.
    void SetUp() override { Build(&canvas->transform()); }

    void Build(Transform* parent) {
        scroll = MakeWidget<ScrollRect>("Scroll", parent, {0, 0}, {400, 300});
        content = uitest::MakeRect("Content", &scroll->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 1000});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        button = MakeWidget<Button>("Item", content, {0, 0});
        auto& r = *button->GetComponent<RectTransform>();
        r.SetAnchorMin({0.5f, 1});
        r.SetAnchorMax({0.5f, 1});
        r.SetAnchoredPosition({0, -50});  // centre 100 units above the view's centre
        button->onClick.Add([this] { ++clicks; });
    }

    void Drag(Vector2 from, std::initializer_list<Vector2> through, bool release = true) {
        h.Down(0, from);
        h.Frame();
        Vector2 last = from;
        for (Vector2 p : through) {
            h.Move(0, p);
            h.Frame();
            last = p;
        }
        if (release) {
            h.Up(0, last);
            h.Frame();
        }
    }
};

TEST_F(ScrollRectTest, DragScrollsAndDoesNotClickTheButtonUnderTheFinger) {
    h.Tap(Px(0, 100));
    EXPECT_EQ(clicks, 1);

    Drag(Px(0, 100), {Px(0, 115), Px(0, 160)}, false);
    EXPECT_TRUE(scroll->Dragging());
    EXPECT_FALSE(button->IsPressed());                      // the drag took the press away
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 45.0f);  // the travel past the drag's start
    h.Up(0, Px(0, 160));
    h.Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(scroll->Dragging());
}

TEST_F(ScrollRectTest, DragAcrossItsDirectionGoesToTheHandlerAbove) {
    std::vector<std::string> log;
    Image* pager = uitest::MakeImage("Pager", &canvas->transform(), {0, 0}, {1000, 600});
    auto* pagerDrag = pager->gameObject().AddComponent<uitest::DragLog>(&log);
    scroll->transform().SetParent(&pager->transform(), false);

    Drag(Px(0, 0), {Px(20, 2), Px(80, 5)});
    EXPECT_EQ(log,
              (std::vector<std::string>{"begindrag:Pager", "drag:Pager", "drag:Pager", "enddrag:Pager"}));
    EXPECT_EQ(content->AnchoredPosition(), Vector2{});
    EXPECT_FALSE(scroll->Dragging());

    // Along its direction it scrolls itself and the handler above hears nothing.
    log.clear();
    Drag(Px(0, 0), {Px(2, 20), Px(5, 80)});
    EXPECT_TRUE(log.empty());
    EXPECT_GT(content->AnchoredPosition().y, 0.0f);
    EXPECT_EQ(content->AnchoredPosition().x, 0.0f);

    // Switched off, it is no drag handler at all: the drag goes up whatever its direction.
    scroll->SetEnabled(false);
    const Vector2 before = content->AnchoredPosition();
    Drag(Px(0, 0), {Px(0, 20), Px(0, 80)});
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(content->AnchoredPosition(), before);
    EXPECT_NE(pagerDrag, nullptr);
}

TEST_F(ScrollRectTest, EdgesClampOrSpringBack) {
    scroll->SetInertia(false);
    // Clamped: pulling the top down past the start leaves it at the start.
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag(Px(0, 0), {Px(0, -20), Px(0, -120)}, false);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);
    h.Up(0, Px(0, -120));
    h.Frame();

    // Elastic: it follows the pull less than the finger, then springs back once let go.
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    Drag(Px(0, 0), {Px(0, -20), Px(0, -120)}, false);
    const float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -100.0f);
    h.Up(0, Px(0, -120));
    h.Frame();
    h.Seconds(1.0f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);

    // Past the far end too: the content's bottom may not rise above the view's bottom.
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag(Px(0, -140), {Px(0, -120), Px(0, 140)});
    Drag(Px(0, -140), {Px(0, -120), Px(0, 140)});
    Drag(Px(0, -140), {Px(0, -120), Px(0, 140)});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 700.0f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-5f);
}

TEST_F(ScrollRectTest, InertiaKeepsItMovingAndDecelerates) {
    Drag(Px(0, -100), {Px(0, -80), Px(0, -50), Px(0, -20)});
    const float released = content->AnchoredPosition().y;
    const float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 0.0f);
    h.Frame();
    EXPECT_GT(content->AnchoredPosition().y, released);
    EXPECT_LT(scroll->Velocity().y, speed);
    h.Seconds(5.0f);
    EXPECT_EQ(scroll->Velocity(), Vector2{});
    const float rest = content->AnchoredPosition().y;
    h.Frames(3);
    EXPECT_EQ(content->AnchoredPosition().y, rest);

    // Without inertia it stops where the finger left it.
    scroll->SetInertia(false);
    Drag(Px(0, -100), {Px(0, -80), Px(0, -50), Px(0, -20)});
    const float stopped = content->AnchoredPosition().y;
    h.Frames(5);
    EXPECT_EQ(content->AnchoredPosition().y, stopped);
}

TEST_F(ScrollRectTest, NormalizedPositionMapsTheHiddenLength) {
    std::vector<Vector2> seen;
    h.Frame();
    scroll->onValueChanged.Add([&](Vector2 v) { seen.push_back(v); });
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);  // the top shows
    struct Case {
        float normalized, contentY;
    };
    const Case cases[] = {{0.0f, 700.0f}, {0.5f, 350.0f}, {1.0f, 0.0f}, {0.25f, 525.0f}};
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(content->AnchoredPosition().y, c.contentY, 1e-3f) << c.normalized;
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.normalized, 1e-5f);
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NEAR(seen.back().y, 0.25f, 1e-5f);
    // Content as wide as the view: nothing hidden sideways.
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
    // Setting the position of an axis that does not scroll by code is still allowed; dragging it is not.
    scroll->SetContentPosition({30, 100});
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{0, 100}));
    h.Frame();
    EXPECT_EQ(seen.size(), 5u);
}

// The bounds are kept between frames: every kind of change to what they depend on must show at once.
TEST_F(ScrollRectTest, KeptBoundsFollowContentMovesResizesAndTheViewsSize) {
    h.Frame();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    content->transform().SetLocalPosition(content->transform().LocalPosition() + Vector3(0, 350, 0));
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-5f);  // moved through the plain transform
    content->SetSizeDelta({0, 1700});
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 350.0f / 1400.0f, 1e-5f);  // taller content
    scroll->GetComponent<RectTransform>()->SetSizeDelta({400, 1000});
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 350.0f / 700.0f, 1e-5f);  // a taller view
    h.Frames(3);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 350.0f / 700.0f, 1e-3f);
}

TEST_F(ScrollRectTest, CopiesScrollTheirOwnContent) {
    GameObject* copy = GameObject::Instantiate(scroll->gameObject(), &canvas->transform());
    auto* copied = copy->GetComponent<ScrollRect>();
    ASSERT_NE(copied->Content(), nullptr);
    EXPECT_EQ(&copied->Content()->gameObject(), &copy->transform().Find("Content")->gameObject());
    EXPECT_EQ(copied->Viewport(), copy->GetComponent<RectTransform>());
    copied->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(copied->Content()->AnchoredPosition().y, 700.0f);
    EXPECT_EQ(content->AnchoredPosition().y, 0.0f);
}

}  // namespace
