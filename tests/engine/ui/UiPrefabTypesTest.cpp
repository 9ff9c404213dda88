// UI trees from prefab text: rect transforms and UI components by name, copies laid out under a canvas,
// and the schema check on UI properties.
#include "engine/ui/UiPrefabTypes.h"

#include <gtest/gtest.h>

#include "engine/prefab/PrefabLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// One small form that touches each part the loader has to turn into objects: nested rects, a
// component on the root and several on a child, enum values written as strings, colours as hex or
// as an array. Its sizes are picked so that layout can be worked out by hand. PauseForm stretches
// over its parent with a zero sizeDelta, and Center is 400x300 raised by 20, so its top edge lies
// at 150 + 20 = 170.
constexpr const char* kForm = R"({
  "name": "PauseForm", "layer": "UI",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "CanvasGroup", "alpha": 0.5, "interactable": false}],
  "children": [
    {"name": "Center",
     "rect": {"sizeDelta": [400, 300], "anchoredPosition": [0, 20]},
     "children": [
       {"name": "BtnPause",
        "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [80, 40],
                 "anchoredPosition": [-10, -10]},
        "components": [
          {"type": "Image", "sprite": "btn_pause", "color": "#FF000080", "imageType": "filled",
           "fillMethod": "vertical", "fillAmount": 0.5},
          {"type": "Outline", "effectColor": [0, 0, 0, 1], "effectDistance": [1, 1]}, {"type": "RectMask2D"},
          {"type": "EventTrigger"}]},
       {"name": "Title",
        "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-20, 40]},
        "components": [{"type": "Text", "text": "Paused", "fontSize": 32, "alignment": "middleCenter"}]},
       {"name": "Touch", "rect": {"rotation": [0, 0, 180]},
        "components": [{"type": "EmptyGraphic"}]}]}]
})";

class UiPrefabTypesTest : public ::testing::Test {
protected:
    // The component type names in the prefab text have to be registered before a test calls Load.
    void SetUp() override { RegisterUiPrefabTypes(); }
    testsupport::Headless h;
    PrefabErrors errors;
};

// Both copies come from one loaded prefab and hang under the same canvas, so a value shared
// between them would show up when only the second is changed at the end.
TEST_F(UiPrefabTypesTest, LoadsAndLaysOutIndependentCopiesUnderACanvas) {
    auto prefab = PrefabLoader::Load(kForm, "Forms/PauseForm.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    Canvas* canvas = uitest::MakeCanvas();
    GameObject* a = prefab->Instantiate(&canvas->transform());
    GameObject* b = prefab->Instantiate(&canvas->transform());
    ASSERT_TRUE(a && b);
    // The cast succeeds only if the "rect" block gave the object a RectTransform instead of a
    // plain Transform.
    auto* root = dynamic_cast<RectTransform*>(&a->transform());
    ASSERT_NE(root, nullptr);
    // Anchors 0 to 1 with a zero sizeDelta take the parent's full size, here the canvas at
    // 1280x720.
    EXPECT_NEAR(root->Size().x, 1280.0f, 1e-3f);
    EXPECT_NEAR(root->Size().y, 720.0f, 1e-3f);
    EXPECT_NEAR(a->GetComponent<CanvasGroup>()->Alpha(), 0.5f, 1e-6f);

    // The path starts below the copy's root, so PauseForm itself is not part of it.
    Transform* btn = a->transform().Find("Center/BtnPause");
    ASSERT_NE(btn, nullptr);
    const auto* image = btn->gameObject().GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetSprite()->Name(), "btn_pause");
    EXPECT_EQ(image->GetType(), Image::Type::Filled);
    EXPECT_EQ(image->GetFillMethod(), Image::FillMethod::Vertical);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
    EXPECT_NE(btn->gameObject().GetComponent<Outline>(), nullptr);
    EXPECT_NE(btn->gameObject().GetComponent<EventTrigger>(), nullptr);
    // Upper-right corner of Center (200, 170 from the canvas centre) less 10 units each way.
    const auto corners = static_cast<RectTransform*>(btn)->GetWorldCorners();
    // World corners are taken back into canvas space so that the expected numbers are in UI units,
    // whatever scale the canvas has in the world. Corner 2 is the upper right.
    const Vector3 upperRight = canvas->transform().InverseTransformPoint(corners[2]);
    EXPECT_NEAR(upperRight.x, 190.0f, 1e-2f);
    EXPECT_NEAR(upperRight.y, 160.0f, 1e-2f);

    const auto* title = a->transform().Find("Center/Title")->gameObject().GetComponent<Text>();
    EXPECT_EQ(title->GetText(), "Paused");
    EXPECT_EQ(title->Alignment(), TextAnchor::MiddleCenter);
    // Title stretches across Center, so its width is the parent's plus sizeDelta.x: 400 - 20 =
    // 380.
    EXPECT_NEAR(title->GetRectTransform()->Size().x, 380.0f, 1e-3f);
    EXPECT_NEAR(a->transform().Find("Center/Touch")->LocalEulerAngles().z, 180.0f, 1e-3f);

    // The copies are independent.
    static_cast<RectTransform*>(b->transform().Find("Center"))->SetSizeDelta({100, 100});
    // Title belongs to the first copy and must keep its width, while the same element in the
    // second copy follows its own narrower Center: 100 - 20 = 80.
    EXPECT_NEAR(title->GetRectTransform()->Size().x, 380.0f, 1e-3f);
    EXPECT_NEAR(static_cast<RectTransform*>(b->transform().Find("Center/Title"))->Size().x, 80.0f, 1e-3f);
}

// The text holds four separate mistakes: an unknown rect key, a value outside the imageType names,
// a string where a number belongs, and a camera path that matches no object. Finding them all in
// the report shows that the check carries on after the first one.
TEST_F(UiPrefabTypesTest, SchemaCheckReportsBadUiProperties) {
    const char* bad = R"({"name": "F", "rect": {"anchorMin": [0, 0], "pivott": [0, 0]},
      "children": [{"name": "Img", "components": [{"type": "Image", "imageType": "stretched", "fillAmount": "x"}]},
                   {"name": "Cv", "components": [{"type": "Canvas", "camera": "Nowhere/Cam"}]}]})";
    EXPECT_FALSE(PrefabLoader::Load(bad, "Forms/F.json", &errors));
    const std::string text = errors.Text();
    EXPECT_NE(text.find("pivott"), std::string::npos) << text;
    EXPECT_NE(text.find("stretched"), std::string::npos) << text;
    EXPECT_NE(text.find("fillAmount"), std::string::npos) << text;
    EXPECT_NE(text.find("Nowhere/Cam"), std::string::npos) << text;
    // The report also has to carry the path given to Load, so that an error can be traced to its
    // prefab.
    EXPECT_NE(text.find("Forms/F.json"), std::string::npos) << text;
}

}  // namespace
