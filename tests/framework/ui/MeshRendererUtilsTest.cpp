// Part swaps on a skinned character: bone mapping by name, the three loading forms, the copy that
// CreateSkeleton makes, and the failures that log and never call back.
#include "framework/ui/MeshRendererUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "appfw/base/BaseComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "engine/prefab/PrefabLibrary.h"
#include "engine/render/MeshPrefabTypes.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "tests/framework/core/CoreTestSupport.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using QV::MeshRendererUtils;

// The resource component knows the model by this full name, while the loading forms are called
// with the short "Hero". The tests use it to find, complete, fail or unload that one request, and
// it also has to match the text of the logged error exactly.
const std::string kHero = std::string(appfw::ResourceComponent::kAssetPrefix) + "Model/Hero.FBX";

// A null or destroyed bone becomes "(null)", so a bad handle shows up as a readable mismatch in
// the list instead of a crash.
std::vector<std::string> Names(const std::vector<engine::Handle<Transform>>& bones) {
    std::vector<std::string> out;
    for (const auto& bone : bones) out.push_back(bone ? bone->gameObject().Name() : "(null)");
    return out;
}

// The fixture builds a character with three bones and an empty outfit renderer, and publishes a
// resource component through GameEntryBase, because the loading forms take no loader as an
// argument. Tests of the immediate form read the model straight from the library; tests of the
// loading forms pump frames until the resource component answers.
class MeshRendererUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterMeshPrefabTypes();
        builtin = GameObject::Create("Builtin");
        builtin->AddComponent<appfw::BaseComponent>();
        resources = builtin->AddComponent<appfw::ResourceComponent>();
        resources->SetAssetRoot(QV_TEST_DATA_DIR "/uitoolkit");
        QV::GameEntryBase::SetResource(resources);
        character = GameObject::Create("Character");
        // The order fixes the indices used throughout: bones[0] is Hips, bones[1] is Spine and
        // bones[2] is Head.
        for (const char* name : {"Hips", "Spine", "Head"}) bones.push_back(Bone(name));
        target = GameObject::Create("Outfit")->AddComponent<engine::SkinnedMeshRenderer>();
        target->transform().SetParent(&character->transform());
    }

    // The new bone is not added to the bones member, so a test can create a second transform with
    // a name already in use and decide itself which lists it joins.
    Transform* Bone(const char* name) {
        GameObject* bone = GameObject::Create(name);
        bone->transform().SetParent(&character->transform());
        return &bone->transform();
    }

    // EXPECT does not stop the test, so callers check the result before using it. The returned
    // pointer must be kept as long as raw pointers or references into the model are in use.
    std::shared_ptr<const engine::Prefab> Model() {
        auto prefab = library.Load("Model/Hero.FBX");
        EXPECT_TRUE(prefab);
        return prefab;
    }

    // The model as the resource component holds it (what the loading forms work from).
    std::shared_ptr<engine::Prefab> LoadedModel() {
        // The success callback writes to this local by reference, so the load has to finish within
        // the three frames pumped below, before the function returns.
        std::shared_ptr<engine::Prefab> out;
        appfw::LoadAssetCallbacks callbacks;
        callbacks.success = [&out](const std::string&, const appfw::LoadedAsset& asset, float,
                                   const std::any&) { out = asset.As<engine::Prefab>(); };
        resources->LoadAsset(kHero, appfw::AssetKind::Prefab, 0, std::move(callbacks));
        h.Frames(3);
        EXPECT_TRUE(out);
        return out;
    }

    // Members are destroyed in reverse order, so the headless environment, declared first,
    // outlives the others.
    testsupport::Headless h;
    QV::testing::RegistryScope registry;
    engine::PrefabLibrary library{QV_TEST_DATA_DIR "/uitoolkit"};
    GameObject* builtin = nullptr;
    appfw::ResourceComponent* resources = nullptr;
    GameObject* character = nullptr;
    std::vector<Transform*> bones;
    engine::SkinnedMeshRenderer* target = nullptr;
};

TEST_F(MeshRendererUtilsTest, BonesMapByNameInThePartsOrder) {
    // This second Spine sits under the same character but takes part only in the case that lists
    // it.
    Transform* spine2 = Bone("Spine");
    struct Case {
        const char* part;
        std::vector<Transform*> allBones;
        std::vector<Transform*> expected;
    };
    // Coat's own bones are Spine, Cape, Hips. With Hips, Spine, Head on offer, Spine gives
    // bones[1], Cape gives nothing and Hips gives bones[0], so two bones remain. With spine2
    // listed first, the Spine slot yields spine2 and then bones[1], before Hips. An empty list
    // still succeeds and leaves no bones.
    const std::vector<Case> cases = {
        // every bone present: same length and order as the part's, whatever order allBones has
        {"Body", {bones[2], bones[0], bones[1]}, {bones[0], bones[1], bones[2]}},
        // the part's "Cape" has no namesake: the list is shorter
        {"Coat", {bones[0], bones[1], bones[2]}, {bones[1], bones[0]}},
        // two transforms named "Spine" both join, in allBones order
        {"Coat", {spine2, bones[0], bones[1]}, {spine2, bones[1], bones[0]}},
        {"Body", {}, {}},
    };
    auto model = Model();
    ASSERT_TRUE(model);
    // The same target serves every case, so the size check also shows that each call replaces the
    // earlier bones instead of adding to them.
    for (const Case& c : cases) {
        ASSERT_TRUE(MeshRendererUtils::UpdateSkeleton(*model->Root(), c.allBones, false, target, c.part))
            << c.part;
        // A fatal check, because the loop below indexes the target's bones by the expected count.
        ASSERT_EQ(target->Bones().size(), c.expected.size()) << c.part;
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(target->Bones()[i].Get(), c.expected[i]) << i;
        // The pointers are compared: the target shares the part's mesh and does not get a copy.
        EXPECT_EQ(target->SharedMesh(),
                  model->Find(c.part)->GetComponent<engine::SkinnedMeshRenderer>()->SharedMesh());
    }
}

TEST_F(MeshRendererUtilsTest, ImmediateFormTakesMaterialsOnlyWhenAsked) {
    auto model = Model();
    ASSERT_TRUE(model);
    // This reference points into the model, which the local shared pointer keeps alive to the end
    // of the test.
    const auto& coatMaterials =
        model->Find("Coat")->GetComponent<engine::SkinnedMeshRenderer>()->SharedMaterials();
    // With the flag off the target keeps the single default material it started with, although
    // Coat has two.
    ASSERT_TRUE(MeshRendererUtils::UpdateSkeleton(*model->Root(), bones, false, target, "Coat"));
    EXPECT_EQ(target->SharedMaterials().size(), 1u);
    EXPECT_EQ(target->SharedMaterial(), engine::Material::DefaultSprite());
    ASSERT_TRUE(MeshRendererUtils::UpdateSkeleton(*model->Root(), bones, true, target, "Coat"));
    EXPECT_EQ(target->SharedMaterials(), coatMaterials);

    testsupport::LogCapture log;
    // Armature exists in the model but carries no skinned renderer, and the next call has a null
    // target. Each returns false and logs one error, which makes the two counted below.
    EXPECT_FALSE(MeshRendererUtils::UpdateSkeleton(*model->Root(), bones, true, target, "Armature"));
    EXPECT_FALSE(MeshRendererUtils::UpdateSkeleton(*model->Root(), bones, true, nullptr, "Body"));
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(target->SharedMesh()->Name(), "CoatMesh");  // unchanged by the failures
}

TEST_F(MeshRendererUtilsTest, LoadingFormBindsInALaterFrameThenCallsBack) {
    int calls = 0;
    MeshRendererUtils::UpdateSkeleton(bones, true, target, "Hero", "Body", [&] { ++calls; });
    // Checked before any frame runs: the request is queued and the target is still bare, so
    // callers must not expect the new mesh when the call returns.
    EXPECT_EQ(resources->PendingLoadNames(), std::vector<std::string>{kHero});
    EXPECT_EQ(target->SharedMesh(), nullptr);
    h.Frames(3);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(target->SharedMesh());
    EXPECT_EQ(target->SharedMesh()->Name(), "BodyMesh");
    EXPECT_EQ(Names(target->Bones()), (std::vector<std::string>{"Hips", "Spine", "Head"}));
    EXPECT_EQ(target->SharedMaterial()->Name(), "BodyMat");
    // No callback is fine too.
    MeshRendererUtils::UpdateSkeleton(bones, false, target, "Hero", "Coat");
    h.Frames(3);
    EXPECT_EQ(target->SharedMesh()->Name(), "CoatMesh");
    // Coat was bound with the material flag off, so its mesh arrives while the material from the
    // earlier Body call stays.
    EXPECT_EQ(target->SharedMaterial()->Name(), "BodyMat");
}

TEST_F(MeshRendererUtilsTest, TextureFormPutsTheTextureOnItsOwnFirstMaterialAndShowsTheTarget) {
    auto texture = std::make_shared<engine::Texture2D>();
    texture->SetName("red_suit");
    // Two materials are set up so the test can tell the first slot, which receives the texture,
    // from the second, which must keep its lining.
    target->SetSharedMaterials(
        Model()->Find("Coat")->GetComponent<engine::SkinnedMeshRenderer>()->SharedMaterials());
    // Hidden on purpose: only the completed call can make the later active check pass.
    target->gameObject().SetActive(false);
    int calls = 0;
    MeshRendererUtils::UpdateSkeleton(bones, target, "Hero", "Coat", texture, [&] { ++calls; });
    h.Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(target->gameObject().ActiveInHierarchy());
    EXPECT_EQ(Names(target->Bones()), (std::vector<std::string>{"Spine", "Hips"}));
    ASSERT_EQ(target->SharedMaterials().size(), 2u);
    // The texture goes onto a material owned by this renderer. Writing to the shared one would
    // recolour each user of the model's material.
    EXPECT_TRUE(target->HasOwnMaterial());
    EXPECT_EQ(target->SharedMaterials()[0]->MainTexture(), texture);
    EXPECT_EQ(target->SharedMaterials()[1]->MainTexture()->Name(), "lining_tex");
    // The check reads the model through the resource component, because that is the one the
    // loading form worked from; the fixture's separate library would prove nothing about it.
    const auto* coat = LoadedModel()->Find("Coat")->GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_FALSE(coat->HasOwnMaterial());
    EXPECT_EQ(coat->SharedMaterials()[0]->MainTexture()->Name(),
              "coat_tex");  // the model's material is untouched
}

TEST_F(MeshRendererUtilsTest, CreateSkeletonParentsANewCopyAndLeavesTheModelAlone) {
    GameObject* parent = GameObject::Create("Wardrobe");
    // The parent is moved and turned so that a copy merely attached with its local values would
    // not end up at the world origin without rotation, which is what the checks below require.
    parent->transform().SetPosition({5, 2, 0});
    parent->transform().SetRotation(engine::Quaternion::Euler(0, 0, 45));
    auto texture = std::make_shared<engine::Texture2D>();
    texture->SetName("blue_coat");
    GameObject* made = nullptr;
    int calls = 0;
    MeshRendererUtils::CreateSkeleton(bones, &parent->transform(), "Hero", "Coat", texture,
                                      [&](GameObject* go) {
                                          made = go;
                                          ++calls;
                                      });
    h.Frames(3);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Parent(), parent);
    EXPECT_TRUE(made->ActiveInHierarchy());
    EXPECT_EQ(made->transform().Position(), engine::Vector3());
    // Compared as an angle with a tolerance, since cancelling the parent's 45 degrees leaves
    // rounding error.
    EXPECT_NEAR(engine::Quaternion::Angle(made->transform().Rotation(), engine::Quaternion::Identity()), 0.0f,
                1e-3f);
    auto* renderer = made->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(Names(renderer->Bones()), (std::vector<std::string>{"Spine", "Hips"}));
    // Names alone would also match the model's skeleton; the pointer proves that the copy follows
    // the character's bones.
    EXPECT_EQ(renderer->Bones()[0].Get(), bones[1]);
    EXPECT_EQ(renderer->SharedMesh()->Name(), "CoatMesh");
    ASSERT_EQ(renderer->SharedMaterials().size(), 2u);
    EXPECT_EQ(renderer->SharedMaterials()[0]->MainTexture(), texture);
    // The second slot is an instance as well, although only the first one receives the new
    // texture.
    EXPECT_EQ(renderer->SharedMaterials()[1]->Name(), "CoatLining (Instance)");

    auto model = LoadedModel();
    ASSERT_TRUE(model);
    const engine::GameObject* coat = model->Find("Coat");
    ASSERT_TRUE(coat);
    EXPECT_NE(coat, made);
    // From here on the source part is checked: it must keep its parent, its local offset, its
    // shared materials and all three bones, including the Cape that the copy dropped.
    EXPECT_EQ(coat->Parent(), model->Root());
    EXPECT_EQ(coat->transform().LocalPosition(), engine::Vector3(0, 1, 0));
    const auto* source = coat->GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_FALSE(source->HasOwnMaterial());
    EXPECT_EQ(source->SharedMaterials()[0]->MainTexture()->Name(), "coat_tex");
    EXPECT_EQ(Names(source->Bones()), (std::vector<std::string>{"Spine", "Cape", "Hips"}));
    EXPECT_EQ(source->Bones()[0].Get(), &model->Find("Armature/Hips/Spine")->transform());
}

TEST_F(MeshRendererUtilsTest, AFailedModelLoadIsLoggedOnlyByTheTextureFormAndNeverCallsBack) {
    testsupport::LogCapture log;
    int calls = 0;
    // No model called Nobody exists in the test data. This form and CreateSkeleton both stay
    // silent about it themselves, so no line with their "error = " prefix may appear.
    MeshRendererUtils::UpdateSkeleton(bones, true, target, "Nobody", "Body", [&] { ++calls; });
    MeshRendererUtils::CreateSkeleton(bones, nullptr, "Nobody", "Body", nullptr,
                                      [&](GameObject*) { ++calls; });
    h.Frames(3);
    // Only the resource module's own line about the missing file.
    for (const std::string& line : log.errors) EXPECT_EQ(line.find("error = "), std::string::npos) << line;
    log.errors.clear();
    // Loads are held so that the request stays pending until the test fails it by hand with a
    // message of its own, which the texture form must pass on to the log.
    resources->HoldLoads(true);
    MeshRendererUtils::UpdateSkeleton(bones, target, "Hero", "Body", nullptr, [&] { ++calls; });
    ASSERT_TRUE(resources->FailPendingLoad(kHero, "disk on fire"));
    h.Frames(3);
    EXPECT_EQ(log.errors, std::vector<std::string>{"error = disk on fire"});
    // Without a resource component nothing is asked for.
    log.errors.clear();
    QV::GameEntryBase::SetResource(nullptr);
    MeshRendererUtils::CreateSkeleton(bones, nullptr, "Hero", "Body", nullptr, [&](GameObject*) { ++calls; });
    h.Frames(3);
    EXPECT_EQ(log.errors.size(), 1u);
    // One counter spans all four requests, so a callback from any of them would show here.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(target->SharedMesh(), nullptr);
}

TEST_F(MeshRendererUtilsTest, ACompletionThatCannotFinishLogsTheAssetNameAndNeverCallsBack) {
    struct Case {
        const char* what;
        // The counter is passed in because each pass of the loop has its own; the callbacks refer
        // to it, and the frames pumped in that pass let them run while it still exists.
        std::function<void(int& calls)> start;
    };
    // Each of these objects is destroyed by one case, which keeps the shared target usable for the
    // others.
    GameObject* doomed = GameObject::Create("Doomed");
    auto* doomedRenderer = GameObject::Create("Gone")->AddComponent<engine::SkinnedMeshRenderer>();
    const std::vector<Case> cases = {
        {"missing part",
         [&](int& calls) {
             MeshRendererUtils::UpdateSkeleton(bones, true, target, "Hero", "Hat", [&] { ++calls; });
         }},
        {"part without skin",
         [&](int& calls) {
             MeshRendererUtils::UpdateSkeleton(bones, target, "Hero", "Armature", nullptr, [&] { ++calls; });
         }},
        {"parent destroyed",
         [&](int& calls) {
             MeshRendererUtils::CreateSkeleton(bones, &doomed->transform(), "Hero", "Body", nullptr,
                                               [&](GameObject*) { ++calls; });
             GameObject::Destroy(doomed);
         }},
        {"target destroyed",
         [&](int& calls) {
             MeshRendererUtils::UpdateSkeleton(bones, false, doomedRenderer, "Hero", "Body",
                                               [&] { ++calls; });
             GameObject::Destroy(&doomedRenderer->gameObject());
         }},
        {"callback throws",
         [&](int& calls) {
             MeshRendererUtils::UpdateSkeleton(bones, false, target, "Hero", "Body", [&] {
                 // Counted before the throw, so the test can see that the callback was reached
                 // even though it did not finish.
                 ++calls;
                 throw std::runtime_error("boom");
             });
         }},
    };
    for (const Case& c : cases) {
        // Held, so a destroy lands (end of frame) before the answer.
        resources->UnloadAsset(kHero);
        // With the model unloaded and loads held, each pass makes a fresh request that waits until
        // the test completes it.
        resources->HoldLoads(true);
        testsupport::LogCapture log;
        int calls = 0;
        c.start(calls);
        // This frame carries out the deferred destroys, so the parent or target is already gone
        // when the load completes.
        h.Frame();
        EXPECT_TRUE(resources->CompletePendingLoad(kHero)) << c.what;
        resources->HoldLoads(false);
        h.Frames(3);
        // All five causes give the same single line with the asset name; neither the part name nor
        // the exception's "boom" appears in it.
        EXPECT_EQ(log.errors, std::vector<std::string>{"error = " + kHero}) << c.what;
        // Only the throwing callback was entered, so its count is 1 and the others stay at 0.
        EXPECT_EQ(calls, std::string(c.what) == "callback throws" ? 1 : 0) << c.what;
    }
}

}  // namespace
