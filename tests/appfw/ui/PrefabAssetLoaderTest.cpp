// The prefab loader the UI module installs in the resource module: installed once, never over another one.
#include "appfw/ui/PrefabAssetLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "appfw/base/BaseComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Headless.h"

namespace {

using appfw::AssetKind;
using appfw::LoadedAsset;
using appfw::ResourceComponent;

// Both names carry the module's asset prefix, and the fixture points the asset root at the test
// data folder they are looked up in.
const std::string kPlain = std::string(ResourceComponent::kAssetPrefix) + "UI/UIForms/NoLogicForm.prefab";
const std::string kBroken = std::string(ResourceComponent::kAssetPrefix) + "UI/UIForms/BrokenForm.prefab";

class PrefabAssetLoaderTest : public ::testing::Test {
protected:
    // No loader is registered here, so each test starts without one for prefabs and decides itself
    // what to install.
    void SetUp() override {
        engine::GameObject* root = engine::GameObject::Create("Builtin");
        root->AddComponent<appfw::BaseComponent>();
        resource = root->AddComponent<ResourceComponent>();
        resource->SetAssetRoot(QV_TEST_DATA_DIR "/uiform");
    }

    // Loads one prefab asset through the resource module and returns what answered.
    LoadedAsset Load(const std::string& name, std::string* error = nullptr) {
        // Stays empty when the load fails, so callers can test the result as false. The reason
        // goes to error if one was passed.
        LoadedAsset result;
        appfw::LoadAssetCallbacks callbacks;
        // Both callbacks refer to locals of this call, so the answer has to arrive before the
        // return. The single frame below is where the tests expect it.
        callbacks.success = [&](const std::string&, const LoadedAsset& asset, float, const std::any&) {
            result = asset;
        };
        callbacks.failure = [&](const std::string&, appfw::LoadResourceStatus, const std::string& message,
                                const std::any&) {
            if (error) *error = message;
        };
        resource->LoadAsset(name, AssetKind::Prefab, 0, callbacks);
        h.Frame();
        return result;
    }

    // Members are destroyed in reverse order, so the log capture is still there while the headless
    // engine goes down.
    testsupport::LogCapture logs;
    testsupport::Headless h;
    ResourceComponent* resource = nullptr;
};

TEST_F(PrefabAssetLoaderTest, LoadsPrefabFilesBelowTheAssetRoot) {
    EXPECT_FALSE(resource->HasLoader(AssetKind::Prefab));
    appfw::PrefabAssetLoader::EnsureRegistered(*resource);
    ASSERT_TRUE(resource->HasLoader(AssetKind::Prefab));

    const LoadedAsset asset = Load(kPlain);
    const std::shared_ptr<engine::Prefab> prefab = asset.As<engine::Prefab>();
    ASSERT_NE(prefab, nullptr);
    ASSERT_NE(prefab->Root(), nullptr);
    EXPECT_EQ(prefab->Root()->Name(), "NoLogicForm");
    EXPECT_NE(prefab->Find("Center"), nullptr);

    // A file that gives no prefab must reach the failure callback, and the message must name the
    // file.
    std::string error;
    EXPECT_FALSE(Load(kBroken, &error));
    EXPECT_NE(error.find("BrokenForm.prefab"), std::string::npos) << error;
}

TEST_F(PrefabAssetLoaderTest, KeepsALoaderRegisteredBefore) {
    int calls = 0;
    // This loader ignores the asset name and builds a root called "Built". The root name therefore
    // tells which loader answered: "Built" for this one, "NoLogicForm" for one that read the file.
    resource->RegisterLoader<engine::Prefab>(
        AssetKind::Prefab, ResourceComponent::TypedLoader<engine::Prefab>(
                               [&calls](const std::string&, std::string&) -> std::shared_ptr<engine::Prefab> {
                                   ++calls;
                                   return engine::Prefab::Build("Built", [](engine::GameObject&) {});
                               }));
    // Must leave the loader above in place; if it were replaced, calls would stay 0.
    appfw::PrefabAssetLoader::EnsureRegistered(*resource);
    const std::shared_ptr<engine::Prefab> prefab = Load(kPlain).As<engine::Prefab>();
    EXPECT_EQ(calls, 1);
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->Root()->Name(), "Built");
}

}  // namespace
