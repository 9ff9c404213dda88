// Depth: a UI object gets its own sorting canvas (added when missing) at the order; other objects pass the
// order to every renderer of their tree, inactive ones included.
#include "framework/ui/UIDepth.h"

#include <gtest/gtest.h>

#include "engine/prefab/PrefabLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// Adds the depth component, writes its public fields and runs a frame before looking at the
// result, so fields set after AddComponent still take effect. With isUI set the order goes to a
// canvas on the object itself; otherwise it goes to the renderers below and on the object. The
// prefab test reads the fields straight after Instantiate, with no frame.
TEST(UIDepthTest, UIObjectSortsThroughItsOwnCanvas) {
    testsupport::Headless h;
    Canvas* root = uitest::MakeCanvas();
    const struct {
        const char* what;
        bool hasCanvas;
    } cases[] = {{"adds a canvas", false}, {"uses its canvas", true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        RectTransform* r =
            uitest::MakeRect("Popup", &root->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
        // Stays null in the first case, where the component has to add the canvas itself.
        Canvas* own = k.hasCanvas ? r->gameObject().AddComponent<Canvas>() : nullptr;
        auto* depth = r->gameObject().AddComponent<QV::UIDepth>();
        depth->isUI = true;
        depth->order = 7;
        h.Frame();
        Canvas* canvas = r->gameObject().GetComponent<Canvas>();
        ASSERT_NE(canvas, nullptr);
        if (own) {
            // An existing canvas is reused; the order must not land on a second one.
            EXPECT_EQ(canvas, own);
        }
        EXPECT_TRUE(canvas->OverrideSorting());
        EXPECT_EQ(canvas->SortingOrder(), 7);
        // With sorting overridden the object is its own sorting canvas and no longer sorts through
        // the root it sits under.
        EXPECT_EQ(&canvas->SortingCanvas(), canvas);
    }
}

TEST(UIDepthTest, OtherObjectsSetTheOrderOfEveryRendererInTheirTree) {
    testsupport::Headless h;
    GameObject* go = GameObject::Create("Fx");
    auto* own = go->AddComponent<SpriteRenderer>();
    GameObject* hidden = GameObject::Create("Hidden", &go->transform());
    auto* inactive = hidden->AddComponent<SpriteRenderer>();
    // Switched off before the depth is applied, so a search limited to active objects would miss
    // it and leave its order at 0.
    hidden->SetActive(false);
    // Two levels down, with a parent that has no renderer, so looking at direct children would not
    // be enough.
    auto* nested = GameObject::Create("Deep", &GameObject::Create("Mid", &go->transform())->transform())
                       ->AddComponent<SpriteRenderer>();
    auto* outside = GameObject::Create("Elsewhere")->AddComponent<SpriteRenderer>();
    auto* depth = go->AddComponent<QV::UIDepth>();
    // isUI is left at its default, which selects the renderer path; the negative order must arrive
    // unclamped.
    depth->order = -3;
    h.Frame();
    EXPECT_EQ(own->SortingOrder(), -3);
    EXPECT_EQ(inactive->SortingOrder(), -3);
    EXPECT_EQ(nested->SortingOrder(), -3);
    // Not under the object, so it keeps the order it was created with.
    EXPECT_EQ(outside->SortingOrder(), 0);
    EXPECT_EQ(go->GetComponent<Canvas>(), nullptr);
}

TEST(UIDepthTest, PrefabReadsOrderAndKind) {
    testsupport::Headless h;
    // The type has to be registered before Load meets its name in the JSON.
    QV::RegisterUIDepthPrefabTypes();
    PrefabErrors errors;
    auto prefab = PrefabLoader::Load(
        R"({"name": "Fx", "components": [{"type": "UIDepth", "order": 12, "isUI": true}]})",
        "Effects/Fx.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    auto* depth = prefab->Instantiate()->GetComponent<QV::UIDepth>();
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->order, 12);
    EXPECT_TRUE(depth->isUI);
}

}  // namespace
