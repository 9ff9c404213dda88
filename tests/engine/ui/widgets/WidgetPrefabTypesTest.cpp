// Widgets from prefab text: properties, part links found in each copy, and the schema check on widget keys.
#include "engine/ui/widgets/WidgetPrefabTypes.h"

#include <gtest/gtest.h>

#include "engine/prefab/PrefabLibrary.h"
#include "engine/prefab/PrefabLoader.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiPrefabTypes.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "tests/engine/ui/widgets/WidgetTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// Loads widget prefabs from JSON text, instantiates them under a canvas and reads the widgets back
// through their own getters. Loading and instantiating are separate stages: a wrong key or value
// makes the load return nothing and fills the error list, while a link path is looked up only when
// a copy is made. Links are paths relative to the object that holds the component, so ".." on Easy
// is its parent Modes and "Check" is its child. Each test relies on the fixture having registered
// the UI component types before any text is loaded.
constexpr const char* kPanel = R"({
  "name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "children": [
    {"name": "BtnOk", "rect": {"sizeDelta": [100, 40], "anchoredPosition": [-300, 0]},
     "components": [{"type": "Image"}, {"type": "Button", "transition": "none", "interactable": false}]},
    {"name": "Modes", "components": [{"type": "ToggleGroup", "allowSwitchOff": true}],
     "children": [
       {"name": "Easy", "components": [{"type": "Image"},
          {"type": "Toggle", "isOn": false, "group": "..", "graphic": "Check"}],
        "children": [{"name": "Check", "components": [{"type": "Image"}]}]}]},
    {"name": "DifficultSlider", "rect": {"sizeDelta": [400, 40]},
     "components": [{"type": "Image"},
       {"type": "Slider", "minValue": 1, "maxValue": 5, "wholeNumbers": true, "value": 3.4,
        "direction": "rightToLeft", "fillRect": "Fill Area/Fill", "handleRect": "Handle Slide Area/Handle"}],
     "children": [
       {"name": "Fill Area", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "children": [{"name": "Fill", "rect": {}, "components": [{"type": "Image"}]}]},
       {"name": "Handle Slide Area", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "children": [{"name": "Handle", "rect": {"sizeDelta": [20, 0]}, "components": [{"type": "Image"}]}]}]},
    {"name": "List", "rect": {"sizeDelta": [300, 200]},
     "components": [{"type": "Image"},
       {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": false,
        "movementType": "clamped", "inertia": false, "elasticity": 0.2, "decelerationRate": 0.5}],
     "children": [
       {"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "children": [{"name": "Content",
                      "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 600]}}]}]},
    {"name": "NameInput", "rect": {"sizeDelta": [200, 40], "anchoredPosition": [300, 0]},
     "components": [{"type": "Image"},
       {"type": "InputField", "text": "Ann", "hideMobileInput": true, "textComponent": "Text"}],
     "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]
})";

class WidgetPrefabTypesTest : public ::testing::Test {
protected:
    // Runs before every test, so the registration is repeated within one process and has to
    // tolerate that. It must come before any Load, since the loader has to recognise type names
    // such as "Button" and "Slider".
    void SetUp() override { RegisterUiPrefabTypes(); }
    testsupport::Headless h;
    // Collects messages for loads that are expected to succeed, so that a failed assertion can
    // print the reason. The schema test uses a fresh list per case instead.
    PrefabErrors errors;
};

// Two copies come from one loaded prefab, because a link resolved once and shared would pass with
// a single copy. With two, the handle or content of b would point into a and the address checks in
// the loop would fail.
TEST_F(WidgetPrefabTypesTest, ReadsWidgetsAndLinksEachCopyToItsOwnParts) {
    auto prefab = PrefabLoader::Load(kPanel, "Forms/Panel.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    Canvas* canvas = uitest::MakeCanvas();
    GameObject* a = prefab->Instantiate(&canvas->transform());
    GameObject* b = prefab->Instantiate(&canvas->transform());
    // Fatal, because everything below dereferences both copies. The Find calls that follow are
    // dereferenced unchecked too, so renaming an object in kPanel crashes this test rather than
    // failing it neatly.
    ASSERT_TRUE(a && b);

    auto* ok = a->transform().Find("BtnOk")->gameObject().GetComponent<Button>();
    EXPECT_EQ(ok->GetTransition(), Selectable::Transition::None);
    EXPECT_FALSE(ok->Interactable());

    auto* easy = a->transform().Find("Modes/Easy")->gameObject().GetComponent<Toggle>();
    EXPECT_FALSE(easy->IsOn());
    // The ".." path has to end at the very ToggleGroup on Modes, so the component addresses are
    // compared, not just the presence of a group.
    EXPECT_EQ(easy->Group(), a->transform().Find("Modes")->gameObject().GetComponent<ToggleGroup>());
    EXPECT_TRUE(easy->Group()->AllowSwitchOff());
    // The linked graphic follows the toggle state: isOn is false in the text, so the Check image
    // must already be disabled in the new copy, with no click or frame in between.
    EXPECT_FALSE(easy->CheckGraphic()->Enabled());

    for (GameObject* copy : {a, b}) {
        auto* slider = copy->transform().Find("DifficultSlider")->gameObject().GetComponent<Slider>();
        // The text gives 3.4, but wholeNumbers is true, so the stored value is rounded to 3. Exact
        // comparison is fine because 3 has an exact float form.
        EXPECT_EQ(slider->Value(), 3.0f);
        EXPECT_EQ(slider->MinValue(), 1.0f);
        EXPECT_EQ(slider->GetDirection(), Slider::Direction::RightToLeft);
        // Stops the test before the handle is dereferenced in the next checks, as an unresolved
        // link is left null.
        ASSERT_NE(slider->HandleRect(), nullptr);
        EXPECT_EQ(&slider->HandleRect()->gameObject(),
                  &copy->transform().Find("DifficultSlider/Handle Slide Area/Handle")->gameObject());
        // The normalized value is (3 - 1) / (5 - 1) = 0.5, and running right to left turns it into
        // 1 - 0.5, again 0.5. The handle follows the value through its anchors.
        EXPECT_FLOAT_EQ(slider->HandleRect()->AnchorMin().x, 0.5f);  // 3 of 1..5, right to left

        auto* list = copy->transform().Find("List")->gameObject().GetComponent<ScrollRect>();
        EXPECT_EQ(list->Content(), copy->transform().Find("List/Viewport/Content"));
        EXPECT_EQ(list->Viewport(), copy->transform().Find("List/Viewport"));
        EXPECT_FALSE(list->Horizontal());
        EXPECT_EQ(list->GetMovementType(), ScrollRect::MovementType::Clamped);
        EXPECT_FLOAT_EQ(list->DecelerationRate(), 0.5f);
    }
    // Copies are independent.
    auto* sliderA = a->transform().Find("DifficultSlider")->gameObject().GetComponent<Slider>();
    auto* sliderB = b->transform().Find("DifficultSlider")->gameObject().GetComponent<Slider>();
    // Moves only the first copy, to the top of its range. The other one must keep the 3 it was
    // given at instantiation.
    sliderA->SetValue(5.0f);
    EXPECT_EQ(sliderB->Value(), 3.0f);

    auto* input = a->transform().Find("NameInput")->gameObject().GetComponent<InputField>();
    EXPECT_EQ(input->GetText(), "Ann");
    EXPECT_TRUE(input->HideMobileInput());
    // The text was set on the InputField alone. Finding it in the child Text as well shows that
    // the field passes its content on to the linked component.
    EXPECT_EQ(input->TextComponent()->GetText(), "Ann");
}

// Every case breaks one rule: an unknown key, an unknown enum word, a range whose maximum 1 is
// below its minimum 2, a link or flag of the wrong JSON type, and an unknown component type.
TEST_F(WidgetPrefabTypesTest, SchemaCheckReportsBadWidgetKeys) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // The expected texts are fragments of the message. The first also fixes the object path,
    // "R/B", so that an error in a nested child can be located; the reversed range is reported
    // against maxValue, not minValue.
    const Case cases[] = {
        {R"({"name": "R", "children": [{"name": "B", "components": [{"type": "Button", "onClik": 1}]}]})",
         "R/B: Button.onClik"},
        {R"({"name": "R", "components": [{"type": "Slider", "direction": "sideways"}]})", "Slider.direction"},
        {R"({"name": "R", "components": [{"type": "Slider", "minValue": 2, "maxValue": 1}]})",
         "Slider.maxValue"},
        {R"({"name": "R", "components": [{"type": "ScrollRect", "content": 3}]})", "ScrollRect.content"},
        {R"({"name": "R", "components": [{"type": "Toggle", "isOn": "yes"}]})", "Toggle.isOn"},
        {R"({"name": "R", "components": [{"type": "ScrollView"}]})", "ScrollView"},
    };
    for (const Case& c : cases) {
        // A new list for each case, otherwise a message left by an earlier case could satisfy the
        // search of a later one.
        PrefabErrors e;
        EXPECT_FALSE(PrefabLoader::Load(c.json, "Bad.json", &e)) << c.json;
        EXPECT_NE(e.Text().find(c.expected), std::string::npos) << e.Text();
        EXPECT_NE(e.Text().find("Bad.json"), std::string::npos) << e.Text();
    }
}

// A path that leads nowhere is not a schema error: "Nope" is a well-formed string, so the load
// succeeds and the gap shows only in the copy.
TEST_F(WidgetPrefabTypesTest, ALinkToAMissingPartLeavesItUnsetInTheCopy) {
    auto prefab = PrefabLoader::Load(
        R"({"name": "S", "rect": {}, "components": [{"type": "Image"}, {"type": "Slider", "handleRect": "Nope"}]})",
        "S.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    Canvas* canvas = uitest::MakeCanvas();
    GameObject* copy = prefab->Instantiate(&canvas->transform());
    auto* slider = copy->GetComponent<Slider>();
    EXPECT_EQ(slider->HandleRect(), nullptr);  // logged once, and the slider still works by code
    // The text sets no range, so this also relies on the default range containing 0.5 and on whole
    // numbers being off by default.
    slider->SetValue(0.5f);
    EXPECT_EQ(slider->Value(), 0.5f);
}

TEST_F(WidgetPrefabTypesTest, DemoScreenLoadsWithWorkingWidgets) {
    // The atlas root is set before the screen is loaded and instantiated, so that sprites named by
    // the prefab are looked up under the test assets.
    SpriteAtlasLibrary::Current().SetRoot(h.AssetRoot());
    Camera::CreateUI();
    // The library is a temporary that is gone after this statement, so the returned prefab has to
    // stay usable without it.
    auto prefab = PrefabLibrary(h.AssetRoot()).Load("ui/DemoScreen", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    // No parent is passed: the screen is a root object and brings its own Canvas, which is read
    // further down for its event camera.
    GameObject* screen = prefab->Instantiate();
    h.Frame();
    for (const char* name : {"Menu/BtnPlay", "Menu/BtnOptions", "Menu/BtnQuit"}) {
        // Checked before the next line dereferences the result. A missing button therefore ends
        // the test with its name in the message.
        ASSERT_NE(screen->transform().Find(name), nullptr) << name;
        EXPECT_NE(screen->transform().Find(name)->gameObject().GetComponent<Button>(), nullptr) << name;
    }
    auto* slider = screen->transform().Find("Menu/VolumeSlider")->gameObject().GetComponent<Slider>();
    ASSERT_NE(slider->HandleRect(), nullptr);
    EXPECT_FLOAT_EQ(slider->Value(), 0.6f);
    auto* list = screen->transform().Find("List")->gameObject().GetComponent<ScrollRect>();
    ASSERT_NE(list->Content(), nullptr);
    EXPECT_EQ(list->Content()->ChildCount(), 20u);

    // Its play button clicks where it is drawn, and its list scrolls to the end.
    int clicks = 0;
    auto* play = screen->transform().Find("Menu/BtnPlay")->gameObject().GetComponent<Button>();
    // The listener captures a local by reference, so the button must not be clicked once the test
    // body has returned.
    play->onClick.Add([&] { ++clicks; });
    const auto corners = play->GetComponent<RectTransform>()->GetWorldCorners();
    const Camera* cam = screen->GetComponent<Canvas>()->EventCamera();
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 50) and (300,
    // 90) would give (200, 70). Projecting it with the canvas's own event camera yields the pixel
    // where the button is drawn, and the tap then has to find the button by that pixel.
    h.Tap(RectTransformUtility::WorldToScreenPoint(cam, (corners[0] + corners[2]) * 0.5f));
    EXPECT_EQ(clicks, 1);
    list->SetVerticalNormalizedPosition(0.0f);
    // The position is set as a fraction and read back from where the content ended up, so a small
    // rounding error is allowed.
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.0f, 1e-4f);
}

}  // namespace
