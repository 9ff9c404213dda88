#include "game/core/pieces/controls/AniControls_Russian.h"

#include <gtest/gtest.h>

#include "engine/ui/EmptyGraphic.h"
#include "game/core/frame/forms/QVChooseAIDifficult_Russian.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using QV::Main::AniButton_Russian;
using QV::Main::AniToggle_Russian;

TEST(AniControls_RussianTest, ToggleRemovesOnlyItsOwnListenerWhenDestroyed) {
    testsupport::Headless h;
    engine::Canvas* canvas = uitest::MakeCanvas();
    auto* rect = uitest::MakeRect("Toggle", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                  {0, 0}, {100, 100});
    auto* toggle = rect->gameObject().AddComponent<AniToggle_Russian>();
    int others = 0;
    toggle->onValueChanged.Add([&](bool) { ++others; });
    h.Frame();
    EXPECT_EQ(toggle->onValueChanged.Count(), 2u);
    toggle->SetIsOn(false);
    EXPECT_EQ(others, 1);
    // Switching off shrinks back to the start scale.
    h.Seconds(0.3f);
    EXPECT_EQ(rect->LocalScale(), Vector3::one());
    toggle->SetIsOn(true);
    h.Seconds(0.3f);
    EXPECT_NEAR(rect->LocalScale().x, 1.12f, 1e-3f);
    // Mended: destruction leaves the other component's listener in place.
    toggle->OnDestroy();
    EXPECT_EQ(toggle->onValueChanged.Count(), 1u);
}

TEST(AniControls_RussianTest, ButtonSwellsWhilePressedAndANotInteractableOneCallsNothing) {
    testsupport::Headless h;
    engine::Canvas* canvas = uitest::MakeCanvas();
    auto* rect = uitest::MakeRect("Btn", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                  {0, 0}, {200, 100});
    rect->gameObject().AddComponent<engine::EmptyGraphic>();
    auto* button = rect->gameObject().AddComponent<AniButton_Russian>();
    int downs = 0, ups = 0, clicks = 0;
    button->OnPointDown = [&] { ++downs; };
    button->OnPointUp = [&] { ++ups; };
    button->onClick.Add([&] { ++clicks; });
    h.Frame();
    h.Down(0, Vector2(640, 360));
    h.Seconds(0.3f);
    EXPECT_NEAR(rect->LocalScale().x, 1.1f, 1e-3f);
    h.Up(0, Vector2(640, 360));
    h.Seconds(0.3f);
    EXPECT_NEAR(rect->LocalScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    h.Tap(Vector2(640, 360));
    h.Seconds(0.3f);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(rect->LocalScale().x, 1.0f, 1e-3f);
}

TEST(QVChooseAIDifficult_RussianTest, KnobSnapsToTheNearestStep) {
    struct Case {
        float value;
        int step;
    };
    for (const Case& c :
         {Case{0.2f, 0}, Case{0.5f, 1}, Case{1.4f, 1}, Case{1.5f, 2}, Case{1.9f, 2}, Case{0.0f, 0}}) {
        EXPECT_EQ(QV::Main::QVChooseAIDifficult_Russian::SnapStep(c.value), c.step) << c.value;
    }
}

}  // namespace
