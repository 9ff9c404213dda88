// The slider value tween: reaches the end over its duration, notifies on the way, dies with its slider.
#include "engine/ui/widgets/WidgetTweens.h"

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Slider.h"
#include "tests/engine/ui/widgets/WidgetTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

TEST(WidgetTweensTest, SliderValueTweensToItsEnd) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    auto* slider = widgettest::MakeWidget<Slider>("S", &canvas->transform(), {0, 0}, {400, 40});
    slider->SetMaxValue(2.0f);
    int changes = 0;
    slider->onValueChanged.Add([&](float) { ++changes; });
    Tweens::DoValue(slider, 2.0f, 0.5f).SetEase(Ease::Linear);
    h.Seconds(0.25f);
    EXPECT_NEAR(slider->Value(), 1.0f, 0.05f);
    h.Seconds(0.3f);
    EXPECT_EQ(slider->Value(), 2.0f);
    EXPECT_GT(changes, 10);

    // Killed through its target.
    slider->SetValue(0.0f);
    Tweens::DoValue(slider, 2.0f, 1.0f);
    h.Frame();
    EXPECT_GT(Tweens::Kill(slider), 0);
    const float at = slider->Value();
    h.Frames(5);
    EXPECT_EQ(slider->Value(), at);
}

}  // namespace
