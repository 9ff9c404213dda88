// Skinned mesh renderers: bones by path from a prefab (found again in each copy), bones set by code, and
// bones that are missing or gone.
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/prefab/PrefabLoader.h"
#include "engine/render/MeshPrefabTypes.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;

// Bone paths start from the object that holds the renderer, here Body. "../Armature/Hips" climbs
// to Hero and goes down from there, and ".." is Hero itself.
constexpr const char* kModel = R"({"name": "Hero", "children": [
    {"name": "Body", "components": [{"type": "SkinnedMeshRenderer", "mesh": "BodyMesh",
        "bones": ["../Armature/Hips", "../Armature/Hips/Spine", "..", ""]}]},
    {"name": "Armature", "children": [{"name": "Hips", "children": [{"name": "Spine"}]}]}]})";

class SkinnedMeshRendererTest : public ::testing::Test {
protected:
    // Runs after h is built and before the test body, so the mesh types are registered by the time
    // a prefab that names SkinnedMeshRenderer is loaded.
    void SetUp() override { RegisterMeshPrefabTypes(); }
    testsupport::Headless h;
};

TEST_F(SkinnedMeshRendererTest, PrefabBonesResolveInTheTemplateAndAgainInEachCopy) {
    PrefabErrors errors;
    auto prefab = PrefabLoader::Load(kModel, "Hero.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    const auto* source = prefab->Find("Body")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(source);
    ASSERT_EQ(source->Bones().size(), 4u);
    EXPECT_EQ(source->Bones()[0].Get(), &prefab->Find("Armature/Hips")->transform());
    EXPECT_EQ(source->Bones()[1].Get(), &prefab->Find("Armature/Hips/Spine")->transform());
    EXPECT_EQ(source->Bones()[2].Get(), &prefab->Root()->transform());
    // The last entry resolves to the object that carries the renderer.
    EXPECT_EQ(source->Bones()[3].Get(), &prefab->Find("Body")->transform());

    GameObject* copy = prefab->Instantiate();
    ASSERT_TRUE(copy);
    const auto* copied = copy->transform().Find("Body")->gameObject().GetComponent<SkinnedMeshRenderer>();
    ASSERT_EQ(copied->Bones().size(), 4u);
    // Compared with the copy's own hierarchy: a bone still pointing into the template would have
    // the right path but the wrong address.
    EXPECT_EQ(copied->Bones()[0].Get(), copy->transform().Find("Armature/Hips"));
    EXPECT_EQ(copied->Bones()[1].Get(), copy->transform().Find("Armature/Hips/Spine"));
    // Bones are found anew for the copy, while the mesh stays one object shared with the template.
    EXPECT_EQ(copied->SharedMesh(), source->SharedMesh());
}

TEST_F(SkinnedMeshRendererTest, AMissingBonePathReadsNullAndIsLogged) {
    testsupport::LogCapture log;
    GameObject* root = GameObject::Create("Root");
    GameObject* part = GameObject::Create("Part");
    part->transform().SetParent(&root->transform());
    auto* r = part->AddComponent<SkinnedMeshRenderer>();
    // Part sits one level below Root, so the first path reaches Root and finds no such child,
    // while the second climbs past the top of the hierarchy.
    r->SetBonePaths({"../Nowhere", "../../../Above"});
    // A path that fails keeps its slot, so later bones don't shift to another index.
    ASSERT_EQ(r->Bones().size(), 2u);
    EXPECT_TRUE(r->Bones()[0].IsNull());
    EXPECT_TRUE(r->Bones()[1].IsNull());
    // Bones() was read three times above, yet there is one error for each path: repeated reads
    // don't log again.
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_TRUE(testsupport::LogCapture::AnyContains(log.errors, "no bone at '../Nowhere'"));
}

TEST_F(SkinnedMeshRendererTest, SetBonesKeepOrderSurviveCopiesAndReadNullOnceDestroyed) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* r = GameObject::Create("Skin")->AddComponent<SkinnedMeshRenderer>();
    // Set first so that the check below can show SetBones dropping the paths.
    r->SetBonePaths({"Gone"});
    r->SetBones(std::vector<Transform*>{&b->transform(), &a->transform(), &b->transform()});
    EXPECT_TRUE(r->BonePaths().empty());
    GameObject* copy = GameObject::Instantiate(r->gameObject());
    const auto* copied = copy->GetComponent<SkinnedMeshRenderer>();
    ASSERT_EQ(copied->Bones().size(), 3u);
    // A and B lie outside the copied object, so the copy refers to the same transforms and not to
    // copies of them.
    EXPECT_EQ(copied->Bones()[0].Get(), &b->transform());
    EXPECT_EQ(copied->Bones()[1].Get(), &a->transform());
    GameObject::Destroy(a);
    // The destroy request takes effect with the frame. Afterwards slot 1 reads null and slot 2
    // still holds B, so the list isn't closed up.
    h.Frame();
    EXPECT_TRUE(r->Bones()[1].IsNull());
    EXPECT_EQ(r->Bones()[2].Get(), &b->transform());
}

}  // namespace
