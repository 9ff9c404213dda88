// The guide marker: created by its prefab name and found on the object it marks.
#include "framework/ui/GraphicRaycastGuide.h"

#include <gtest/gtest.h>

#include "engine/prefab/PrefabLoader.h"
#include "tests/support/Headless.h"

namespace {

TEST(GraphicRaycastGuideTest, MarksTheObjectItIsLoadedOn) {
    testsupport::Headless h;
    QV::RegisterGraphicRaycastGuidePrefabTypes();
    engine::PrefabErrors errors;
    auto prefab = engine::PrefabLoader::Load(
        R"({"name": "Btn", "components": [{"type": "GraphicRaycastGuide"}], "children": [{"name": "Icon"}]})",
        "Forms/Btn.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    engine::GameObject* copy = prefab->Instantiate();
    EXPECT_NE(copy->GetComponent<QV::GraphicRaycastGuide>(), nullptr);
    EXPECT_EQ(copy->transform().Find("Icon")->gameObject().GetComponent<QV::GraphicRaycastGuide>(), nullptr);
}

}  // namespace
