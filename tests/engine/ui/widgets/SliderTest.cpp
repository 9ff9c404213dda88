// Sliders: clamping and whole-number snapping, notification, fill and handle layout per direction, and
// finger presses that jump or grab the handle.
#include "engine/ui/widgets/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "tests/engine/ui/widgets/WidgetTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;
using widgettest::MakeWidget;
using widgettest::Px;

namespace {

// Presses keep the handle where it is, wherever the finger lands.
class GrabSlider final : public Slider {
    ENGINE_COMPONENT(GrabSlider)
public:
    void OnPointerDown(PointerEventData& data) override { PressWithoutJump(data); }
};

// A 400x40 slider at the canvas centre with a fill area and a handle area stretched over it.
template <class S = Slider>
S* MakeSlider(Transform* parent) {
    auto* s = MakeWidget<S>("Slider", parent, {0, 0}, {400, 40});
    s->SetTransition(Selectable::Transition::None);
    RectTransform* fillArea =
        uitest::MakeRect("Fill Area", &s->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    RectTransform* fill = uitest::MakeRect("Fill", fillArea, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    fill->gameObject().AddComponent<Image>()->SetRaycastTarget(false);
    RectTransform* handleArea =
        uitest::MakeRect("Handle Slide Area", &s->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    RectTransform* handle = uitest::MakeRect("Handle", handleArea, {0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {20, 0});
    handle->gameObject().AddComponent<Image>();
    s->SetFillRect(fill);
    s->SetHandleRect(handle);
    return s;
}

class SliderTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    std::vector<float> seen;

    void Listen(Slider* s) {
        s->onValueChanged.Add([this](float v) { seen.push_back(v); });
    }
};

TEST_F(SliderTest, ValuesClampAndSnapToWholeNumbers) {
    Slider* s = MakeSlider(&canvas->transform());
    s->SetMaxValue(10.0f);
    s->SetWholeNumbers(true);
    struct Case {
        float set, expected;
    };
    const Case cases[] = {{2.4f, 2.0f},  {2.6f, 3.0f},   {2.5f, 2.0f},  {3.5f, 4.0f},
                          {-1.0f, 0.0f}, {11.0f, 10.0f}, {9.99f, 10.0f}};
    for (const Case& c : cases) {
        s->SetValue(c.set);
        EXPECT_EQ(s->Value(), c.expected) << c.set;
    }
    // Switching whole numbers on snaps the value already set.
    s->SetWholeNumbers(false);
    s->SetValue(6.7f);
    Listen(s);
    s->SetWholeNumbers(true);
    EXPECT_EQ(s->Value(), 7.0f);
    EXPECT_EQ(seen, (std::vector<float>{7.0f}));
}

TEST_F(SliderTest, SettingNotifiesOnlyRealChanges) {
    Slider* s = MakeSlider(&canvas->transform());
    Listen(s);
    s->SetValue(0.5f);
    s->SetValue(0.5f);
    s->SetValue(3.0f);  // clamps to 1
    s->SetValue(7.0f);  // still 1
    s->SetValueWithoutNotify(0.2f);
    EXPECT_EQ(s->Value(), 0.2f);
    // A narrower range pulls the value in, and says so.
    s->SetMinValue(0.4f);
    EXPECT_EQ(s->Value(), 0.4f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.4f}));
    EXPECT_FLOAT_EQ(s->NormalizedValue(), 0.0f);
    s->SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(s->Value(), 0.7f);
    // A range of one point has normalised value 0, not a division by zero.
    s->SetMinValue(1.0f);
    EXPECT_EQ(s->NormalizedValue(), 0.0f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValueInEachDirection) {
    Slider* s = MakeSlider(&canvas->transform());
    s->SetValue(0.25f);
    struct Case {
        Slider::Direction direction;
        Vector2 fillMin, fillMax, handleMin, handleMax;
    };
    const Case cases[] = {
        {Slider::Direction::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}, {0.25f, 1}},
        {Slider::Direction::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}, {0.75f, 1}},
        {Slider::Direction::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}, {1, 0.25f}},
        {Slider::Direction::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}, {1, 0.75f}},
    };
    for (const Case& c : cases) {
        s->SetDirection(c.direction);
        EXPECT_EQ(s->FillRect()->AnchorMin(), c.fillMin) << static_cast<int>(c.direction);
        EXPECT_EQ(s->FillRect()->AnchorMax(), c.fillMax) << static_cast<int>(c.direction);
        EXPECT_EQ(s->HandleRect()->AnchorMin(), c.handleMin) << static_cast<int>(c.direction);
        EXPECT_EQ(s->HandleRect()->AnchorMax(), c.handleMax) << static_cast<int>(c.direction);
    }
    // A filled image shows the value as its fill amount and keeps its whole rect.
    s->SetDirection(Slider::Direction::LeftToRight);
    Image* fill = s->FillRect()->gameObject().GetComponent<Image>();
    fill->SetType(Image::Type::Filled);
    s->SetValue(0.6f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.6f);
    EXPECT_EQ(s->FillRect()->AnchorMax(), (Vector2{1, 1}));
    // In the world: the handle's centre is 60% along the 400-unit track.
    const auto corners = s->HandleRect()->GetWorldCorners();
    const auto track = s->GetComponent<RectTransform>()->GetWorldCorners();
    const float centre = (corners[0].x + corners[2].x) * 0.5f;
    EXPECT_NEAR((centre - track[0].x) / (track[2].x - track[0].x), 0.6f, 1e-4f);
}

TEST_F(SliderTest, PressOffTheHandleJumpsAndDragsFollow) {
    Slider* s = MakeSlider(&canvas->transform());
    Listen(s);
    h.Down(0, Px(100, 0));  // 300 of 400 from the left
    h.Frame();
    EXPECT_FLOAT_EQ(s->Value(), 0.75f);
    h.Move(0, Px(104, 0));  // below the drag threshold: sliders drag at once
    h.Frame();
    EXPECT_FLOAT_EQ(s->Value(), 0.76f);
    h.Move(0, Px(-500, 0));  // past the end
    h.Frame();
    EXPECT_EQ(s->Value(), 0.0f);
    h.Up(0, Px(-500, 0));
    h.Frame();
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SliderTest, PressOnTheHandleGrabsItWithoutAJump) {
    Slider* s = MakeSlider(&canvas->transform());
    s->SetValue(0.5f);
    Listen(s);
    h.Down(0, Px(8, 0));  // on the 20-wide handle, off its centre
    h.Frame();
    EXPECT_EQ(s->Value(), 0.5f);
    EXPECT_TRUE(seen.empty());
    h.Move(0, Px(48, 0));
    h.Frame();
    EXPECT_FLOAT_EQ(s->Value(), 0.6f);
}

TEST_F(SliderTest, OverrideCanPressWithoutJumpingAnywhere) {
    auto* s = MakeSlider<GrabSlider>(&canvas->transform());
    s->SetValue(0.5f);
    h.Down(0, Px(-150, 0));
    h.Frame();
    EXPECT_EQ(s->Value(), 0.5f);
    EXPECT_TRUE(s->IsPressed());
    h.Move(0, Px(-110, 0));
    h.Frame();
    EXPECT_FLOAT_EQ(s->Value(), 0.6f);
}

TEST_F(SliderTest, DragSnapsToWholeNumbers) {
    Slider* s = MakeSlider(&canvas->transform());
    s->SetMaxValue(4.0f);
    s->SetWholeNumbers(true);
    Listen(s);
    h.Down(0, Px(-200 + 0.3f * 400, 0));  // 1.2
    h.Frame();
    EXPECT_EQ(s->Value(), 1.0f);
    h.Move(0, Px(-200 + 0.35f * 400, 0));  // 1.4: no change, no call
    h.Frame();
    h.Move(0, Px(-200 + 0.4f * 400, 0));  // 1.6
    h.Frame();
    EXPECT_EQ(s->Value(), 2.0f);
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 2.0f}));
}

TEST_F(SliderTest, NotInteractableIgnoresFingers) {
    Slider* s = MakeSlider(&canvas->transform());
    s->SetInteractable(false);
    h.Down(0, Px(100, 0));
    h.Frame();
    h.Move(0, Px(150, 0));
    h.Frame();
    EXPECT_EQ(s->Value(), 0.0f);
    s->SetValue(0.5f);  // code still sets it
    EXPECT_EQ(s->Value(), 0.5f);
}

TEST_F(SliderTest, CopiesDriveTheirOwnParts) {
    Slider* s = MakeSlider(&canvas->transform());
    GameObject* copy = GameObject::Instantiate(s->gameObject(), &canvas->transform());
    auto* copied = copy->GetComponent<Slider>();
    ASSERT_NE(copied->HandleRect(), s->HandleRect());
    EXPECT_EQ(&copied->HandleRect()->gameObject(),
              &copy->transform().Find("Handle Slide Area/Handle")->gameObject());
    copied->SetValue(0.9f);
    EXPECT_EQ(copied->HandleRect()->AnchorMin().x, 0.9f);
    EXPECT_EQ(s->HandleRect()->AnchorMin().x, 0.0f);
}

}  // namespace
