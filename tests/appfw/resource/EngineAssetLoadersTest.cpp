// Engine asset kinds through the resource module: each loads in the next update, missing and broken files
// fail, shared libraries, reloads of changed files, one registration per component.
#include "appfw/resource/EngineAssetLoaders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "appfw/base/BaseComponent.h"
#include "engine/EngineTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/support/Headless.h"

namespace {

using appfw::AssetKind;
using appfw::LoadedAsset;
using appfw::LoadResourceStatus;
using appfw::ResourceComponent;

const std::string kRoot = QV_TEST_DATA_DIR "/types";
const std::string kPrefix(ResourceComponent::kAssetPrefix);

class EngineAssetLoadersTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = engine::Paths::AssetRoot();
        engine::Paths::SetAssetRoot(kRoot);
        engine::RegisterEngineTypes();
        engine::GameObject* root = engine::GameObject::Create("GameFramework");
        root->AddComponent<appfw::BaseComponent>();
        resource = root->AddComponent<ResourceComponent>();
        resource->SetAssetRoot(kRoot);
        appfw::RegisterEngineAssetLoaders(*resource);
    }
    void TearDown() override { engine::Paths::SetAssetRoot(previousRoot); }

    struct Answer {
        bool done = false;
        LoadedAsset asset;
        LoadResourceStatus status = LoadResourceStatus::Success;
        std::string error;
    };
    // Requests a load and runs frames until it is answered (at most a few).
    Answer Load(const std::string& name, AssetKind kind = AssetKind::Any) {
        auto answer = std::make_shared<Answer>();
        appfw::LoadAssetCallbacks callbacks;
        callbacks.success = [answer](const std::string&, const LoadedAsset& asset, float, const std::any&) {
            answer->done = true;
            answer->asset = asset;
        };
        callbacks.failure = [answer](const std::string&, LoadResourceStatus status, const std::string& error,
                                     const std::any&) {
            answer->done = true;
            answer->status = status;
            answer->error = error;
        };
        resource->LoadAsset(kPrefix + name, kind, 0, callbacks);
        EXPECT_FALSE(answer->done) << "answered inside the call: " << name;
        h.Frame();
        EXPECT_TRUE(answer->done) << "not answered in the next frame: " << name;
        return *answer;
    }

    appfw::testing::LogCapture logs;
    std::string previousRoot;
    testsupport::Headless h;
    ResourceComponent* resource = nullptr;
};

TEST_F(EngineAssetLoadersTest, EachKindLoadsItsEngineTypeInTheNextFrame) {
    struct Case {
        std::string name;
        AssetKind kind;
        std::function<void(const LoadedAsset&)> check;
    };
    const std::vector<Case> cases = {
        {"Prefabs/Ball.prefab", AssetKind::Any,
         [](const LoadedAsset& asset) {
             auto prefab = asset.As<const engine::Prefab>();
             ASSERT_NE(prefab, nullptr);
             ASSERT_NE(prefab->Root(), nullptr);
             EXPECT_EQ(prefab->Root()->Name(), "Ball");
             engine::GameObject* ball = prefab->Instantiate();
             ASSERT_NE(ball, nullptr);
             auto* renderer = ball->GetComponent<engine::SpriteRenderer>();
             ASSERT_NE(renderer, nullptr);
             EXPECT_EQ(renderer->GetSprite()->Name(), "ball");
             EXPECT_FALSE(renderer->GetSprite()->IsPlaceholder());
         }},
        {"Atlases/Pieces.spriteatlas", AssetKind::Any,
         [](const LoadedAsset& asset) {
             auto atlas = asset.As<engine::SpriteAtlas>();
             ASSERT_NE(atlas, nullptr);
             EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"ball", "crate"}));
             // The same atlas prefabs resolve sprites from.
             EXPECT_EQ(engine::SpriteAtlasLibrary::Current().Find("Atlases/Pieces.spriteatlas"), atlas);
         }},
        {"Textures/Red.png", AssetKind::Any,
         [](const LoadedAsset& asset) {
             EXPECT_EQ(asset.Kind(), AssetKind::Texture);
             auto texture = asset.As<engine::Texture2D>();
             ASSERT_NE(texture, nullptr);
             EXPECT_EQ(texture->Width(), 4);
             EXPECT_EQ(texture->Height(), 2);
             EXPECT_EQ(texture->GetPixel(3, 1), engine::Color32(255, 0, 0, 255));
         }},
        {"Sounds/Beep.json", AssetKind::AudioClip,
         [](const LoadedAsset& asset) {
             auto clip = asset.As<engine::AudioClip>();
             ASSERT_NE(clip, nullptr);
             EXPECT_TRUE(clip->IsGenerated());
             EXPECT_FLOAT_EQ(clip->Length(), 0.4f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = Load(c.name, c.kind);
        ASSERT_TRUE(answer.asset) << appfw::LoadResourceStatusName(answer.status) << ": " << answer.error;
        c.check(answer.asset);
    }
}

TEST_F(EngineAssetLoadersTest, MissingFilesFailWithNotExistAndBrokenOnesWithTheReason) {
    const std::vector<std::pair<std::string, AssetKind>> missing = {
        {"Prefabs/Nothing.prefab", AssetKind::Any}, {"Atlases/Nothing.spriteatlas", AssetKind::Any},
        {"Textures/Nothing.png", AssetKind::Any},   {"Textures/Nothing.png", AssetKind::Texture},
        {"Sounds/Nothing.mp3", AssetKind::Any},
    };
    for (const auto& [name, kind] : missing) {
        const Answer answer = Load(name, kind);
        EXPECT_FALSE(answer.asset) << name;
        EXPECT_EQ(answer.status, LoadResourceStatus::NotExist) << name << ": " << answer.error;
    }

    const std::vector<std::pair<std::string, std::string>> broken = {
        {"Prefabs/Broken.prefab", "SpriteRenderer.colour: unknown property"},
        {"Atlases/Broken.spriteatlas", "not a sprite atlas"},
        {"Textures/NotAnImage.png", "not a PNG or JPEG image"},
    };
    for (const auto& [name, reason] : broken) {
        const Answer answer = Load(name);
        EXPECT_FALSE(answer.asset) << name;
        EXPECT_EQ(answer.status, LoadResourceStatus::AssetError) << name;
        EXPECT_NE(answer.error.find(reason), std::string::npos) << name << ": " << answer.error;
    }
}

TEST_F(EngineAssetLoadersTest, AReloadSharesTheTemplateUntilTheFileChanges) {
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("engine_asset_loaders_" + std::to_string(::getpid()));
    const std::filesystem::path file = scratch / "Prefabs" / "Box.prefab";
    ASSERT_TRUE(engine::Files::WriteAllText(file, R"({"name": "Box"})"));
    resource->SetAssetRoot(scratch.generic_string());

    const Answer first = Load("Prefabs/Box.prefab");
    ASSERT_TRUE(first.asset) << first.error;
    ASSERT_TRUE(resource->UnloadAsset(kPrefix + "Prefabs/Box.prefab"));
    const Answer again = Load("Prefabs/Box.prefab");
    EXPECT_EQ(again.asset.As<const engine::Prefab>(), first.asset.As<const engine::Prefab>());

    ASSERT_TRUE(engine::Files::WriteAllText(file, R"({"name": "BiggerBox"})"));
    ASSERT_TRUE(resource->UnloadAsset(kPrefix + "Prefabs/Box.prefab"));
    const Answer changed = Load("Prefabs/Box.prefab");
    auto prefab = changed.asset.As<const engine::Prefab>();
    ASSERT_NE(prefab, nullptr) << changed.error;
    EXPECT_EQ(prefab->Root()->Name(), "BiggerBox");
    // Whoever still holds the old template keeps a working one.
    EXPECT_EQ(first.asset.As<const engine::Prefab>()->Root()->Name(), "Box");

    std::filesystem::remove_all(scratch);
}

TEST_F(EngineAssetLoadersTest, RegisteringAgainKeepsTheLoadersInPlace) {
    int custom = 0;
    resource->RegisterLoader<engine::Texture2D>(AssetKind::Texture,
                                                [&custom](const std::string&, std::string&) {
                                                    ++custom;
                                                    return std::make_shared<engine::Texture2D>(1, 1);
                                                });
    appfw::RegisterEngineAssetLoaders(*resource);
    const Answer answer = Load("Textures/Red.png", AssetKind::Texture);
    EXPECT_EQ(custom, 1);  // the later registration was not replaced by the second call
    ASSERT_TRUE(answer.asset);
    EXPECT_EQ(answer.asset.As<engine::Texture2D>()->Width(), 1);
}

}  // namespace
