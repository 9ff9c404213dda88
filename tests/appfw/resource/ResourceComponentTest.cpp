// Asset loads of the resource module: timing and order of answers, sharing, caching, failures and test hooks.
#include "appfw/resource/ResourceComponent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "appfw/base/BaseComponent.h"
#include "engine/scene/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Headless.h"

namespace {

using appfw::AssetKind;
using appfw::HasAssetResult;
using appfw::LoadedAsset;
using appfw::LoadResourceStatus;
using appfw::ResourceComponent;

const std::string kPrefix(ResourceComponent::kAssetPrefix);

struct AtlasData {
    std::string path;
};

class ResourceComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* root = engine::GameObject::Create("GameFramework");
        root->AddComponent<appfw::BaseComponent>();
        resource = root->AddComponent<ResourceComponent>();
        resource->SetAssetRoot(QV_TEST_DATA_DIR "/resource/assets");
        resource->RegisterLoader<AtlasData>(AssetKind::SpriteAtlas,
                                            [this](const std::string& path, std::string&) {
                                                ++atlasLoads;
                                                return std::make_shared<AtlasData>(AtlasData{path});
                                            });
    }

    // Callbacks that log "ok <name> <user data>" or "fail <name> <status>", checking they never run inside a
    // call.
    appfw::LoadAssetCallbacks Record() {
        appfw::LoadAssetCallbacks callbacks;
        callbacks.success = [this](const std::string& name, const LoadedAsset& asset, float duration,
                                   const std::any& userData) {
            EXPECT_FALSE(insideCall) << name;
            answers.push_back("ok " + name + " " + Tag(userData));
            assets.push_back(asset);
            durations.push_back(duration);
        };
        callbacks.failure = [this](const std::string& name, LoadResourceStatus status,
                                   const std::string& error, const std::any& userData) {
            EXPECT_FALSE(insideCall) << name;
            answers.push_back("fail " + name + " " + std::string(appfw::LoadResourceStatusName(status)) +
                              " " + Tag(userData));
            errors.push_back(error);
        };
        return callbacks;
    }
    static std::string Tag(const std::any& userData) {
        const auto* tag = std::any_cast<std::string>(&userData);
        return tag ? *tag : "-";
    }
    void Load(const std::string& name, std::string tag = "-", AssetKind kind = AssetKind::Any) {
        insideCall = true;
        resource->LoadAsset(name, kind, 0, Record(), std::move(tag));
        insideCall = false;
    }

    testsupport::LogCapture logs;
    testsupport::Headless h;
    ResourceComponent* resource = nullptr;
    int atlasLoads = 0;
    bool insideCall = false;
    std::vector<std::string> answers;
    std::vector<LoadedAsset> assets;
    std::vector<float> durations;
    std::vector<std::string> errors;
};

TEST_F(ResourceComponentTest, AnswersInTheNextFrameInRequestOrder) {
    Load(kPrefix + "Text/Hello.txt", "a");
    Load(kPrefix + "Bytes/Blob.bytes", "b");
    Load(kPrefix + "Atlas/Main.spriteatlas", "c");
    EXPECT_TRUE(answers.empty());
    h.Frame();
    ASSERT_EQ(answers, (std::vector<std::string>{"ok " + kPrefix + "Text/Hello.txt a",
                                                 "ok " + kPrefix + "Bytes/Blob.bytes b",
                                                 "ok " + kPrefix + "Atlas/Main.spriteatlas c"}));
    EXPECT_EQ(assets[0].Kind(), AssetKind::Text);
    EXPECT_EQ(*assets[0].As<std::string>(), "hello");
    EXPECT_EQ(assets[0].As<AtlasData>(), nullptr);  // typed loaders refuse a wrong cast
    EXPECT_EQ(*assets[1].As<std::vector<std::uint8_t>>(), (std::vector<std::uint8_t>{0, 1, 2, 0xff}));
    EXPECT_EQ(assets[2].Kind(), AssetKind::SpriteAtlas);
    EXPECT_EQ(assets[2].As<AtlasData>()->path, QV_TEST_DATA_DIR "/resource/assets/Atlas/Main.spriteatlas");
    EXPECT_NEAR(durations[0], testsupport::Headless::kFrame, 1e-4f);
}

TEST_F(ResourceComponentTest, ConcurrentRequestsShareOneLoadAndEveryCallerIsAnswered) {
    const std::string atlas = kPrefix + "Atlas/Main.spriteatlas";
    const std::string text = kPrefix + "Text/Hello.txt";
    Load(atlas, "1");
    Load(text, "t");
    Load(atlas, "2");
    h.Frame();
    EXPECT_EQ(atlasLoads, 1);
    EXPECT_FALSE(resource->IsLoading(atlas));
    ASSERT_EQ(answers,
              (std::vector<std::string>{"ok " + atlas + " 1", "ok " + text + " t", "ok " + atlas + " 2"}));
    EXPECT_EQ(assets[0].Data(), assets[2].Data());
}

TEST_F(ResourceComponentTest, RequestsJoiningALoadInALaterFrameWaitForIt) {
    const std::string atlas = kPrefix + "Atlas/Main.spriteatlas";
    resource->SetLatencyFrames(3);
    Load(atlas, "1");
    h.Frame();
    Load(atlas, "2");
    h.Frame();
    EXPECT_TRUE(answers.empty());
    h.Frame();
    EXPECT_EQ(answers, (std::vector<std::string>{"ok " + atlas + " 1", "ok " + atlas + " 2"}));
    EXPECT_EQ(atlasLoads, 1);
    EXPECT_NEAR(durations[0], 3 * testsupport::Headless::kFrame, 1e-4f);
    EXPECT_NEAR(durations[1], 2 * testsupport::Headless::kFrame, 1e-4f);
}

TEST_F(ResourceComponentTest, CacheHitsAreAnsweredLaterWithoutLoadingAgain) {
    const std::string atlas = kPrefix + "Atlas/Main.spriteatlas";
    Load(atlas, "1");
    h.Frame();
    EXPECT_TRUE(resource->IsCached(atlas));
    Load(atlas, "2");
    EXPECT_EQ(answers.size(), 1u);
    h.Frame();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(atlasLoads, 1);
    EXPECT_EQ(assets[0].Data(), assets[1].Data());

    EXPECT_TRUE(resource->UnloadAsset(assets[0].Data()));
    EXPECT_FALSE(resource->UnloadAsset(atlas));
    Load(atlas, "3");
    h.Frame();
    EXPECT_EQ(atlasLoads, 2);
    EXPECT_NE(assets[2].Data(), assets[0].Data());
}

TEST_F(ResourceComponentTest, ACallbackAskingAgainIsAnsweredInALaterFrame) {
    const std::string text = kPrefix + "Text/Hello.txt";
    appfw::LoadAssetCallbacks chain;
    chain.success = [this, text](const std::string&, const LoadedAsset&, float, const std::any&) {
        answers.push_back("first");
        resource->LoadAsset(text, Record(), std::string("second"));
        resource->LoadAsset(kPrefix + "Bytes/Blob.bytes", Record(), std::string("third"));
    };
    resource->LoadAsset(text, chain);
    h.Frame();
    EXPECT_EQ(answers, std::vector<std::string>{"first"});
    h.Frame();
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "ok " + text + " second",
                                                 "ok " + kPrefix + "Bytes/Blob.bytes third"}));
}

TEST_F(ResourceComponentTest, FailuresCarryTheirStatus) {
    resource->RegisterLoader(AssetKind::Material, [](const std::string&, std::string& error) {
        error = "bad material";
        return std::shared_ptr<void>();
    });
    struct Case {
        std::string name;
        AssetKind kind;
        std::string expected;
        std::string errorPart;
    };
    const std::vector<Case> cases = {
        {kPrefix + "Text/Missing.txt", AssetKind::Any, "NotExist", "does not exist"},
        {kPrefix + "../../secret.txt", AssetKind::Any, "NotExist", "outside the asset folder"},
        {"/etc/passwd", AssetKind::Text, "NotExist", "outside the asset folder"},
        {"", AssetKind::Text, "NotExist", "invalid"},
        {kPrefix + "Text/Hello.txt", AssetKind::Material, "AssetError", "bad material"},
        {kPrefix + "Text/Hello.txt", AssetKind::Prefab, "TypeError", "No loader"},
    };
    for (const Case& c : cases) {
        answers.clear();
        errors.clear();
        Load(c.name, "-", c.kind);
        h.Frame();
        ASSERT_EQ(answers.size(), 1u) << c.name;
        EXPECT_EQ(answers[0], "fail " + c.name + " " + c.expected + " -");
        EXPECT_NE(errors[0].find(c.errorPart), std::string::npos) << errors[0];
        EXPECT_FALSE(resource->IsCached(c.name));
    }
    EXPECT_GE(logs.Count(engine::LogType::Error), static_cast<int>(cases.size()));
}

TEST_F(ResourceComponentTest, KindsMustAgreeWithTheCachedAssetExceptSpriteOrTexture) {
    resource->RegisterLoader<std::string>(AssetKind::Texture, [](const std::string&, std::string&) {
        return std::make_shared<std::string>("texture");
    });
    const std::string icon = kPrefix + "UI/Icon.png";
    Load(icon, "png");  // .png asks for a sprite or texture; with no such loader the texture one answers
    h.Frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(assets[0].Kind(), AssetKind::Texture);
    Load(icon, "tex", AssetKind::Texture);
    Load(icon, "atlas", AssetKind::SpriteAtlas);
    h.Frame();
    EXPECT_EQ(answers[1], "ok " + icon + " tex");
    EXPECT_EQ(answers[2], "fail " + icon + " TypeError atlas");
}

TEST_F(ResourceComponentTest, HeldLoadsWaitUntilCompletedOrFailedOnDemand) {
    const std::string atlas = kPrefix + "Atlas/Main.spriteatlas";
    const std::string text = kPrefix + "Text/Hello.txt";
    const std::string blob = kPrefix + "Bytes/Blob.bytes";
    Load(blob, "cached");
    h.Frame();
    answers.clear();

    resource->HoldLoads(true);
    Load(atlas, "1");
    Load(text, "t");
    Load(atlas, "2");
    Load(blob, "hit");  // a cache hit needs no load and is not held
    h.Frames(5);
    EXPECT_EQ(answers, std::vector<std::string>{"ok " + blob + " hit"});
    EXPECT_EQ(resource->PendingLoadNames(), (std::vector<std::string>{atlas, text}));
    EXPECT_EQ(atlasLoads, 0);

    EXPECT_FALSE(resource->CompletePendingLoad(kPrefix + "Nothing.txt"));
    EXPECT_TRUE(resource->FailPendingLoad(text, "held failure", LoadResourceStatus::DependencyAsset));
    EXPECT_TRUE(resource->CompletePendingLoad(atlas));
    EXPECT_EQ(answers.size(), 1u);
    h.Frame();
    EXPECT_EQ(answers,
              (std::vector<std::string>{"ok " + blob + " hit", "ok " + atlas + " 1",
                                        "fail " + text + " DependencyAsset t", "ok " + atlas + " 2"}));
    EXPECT_EQ(errors, std::vector<std::string>{"held failure"});
    EXPECT_EQ(atlasLoads, 1);

    answers.clear();
    resource->UnloadAsset(atlas);
    Load(atlas, "3");
    h.Frame();
    EXPECT_TRUE(answers.empty());
    resource->HoldLoads(false);  // lets every held load go
    h.Frame();
    EXPECT_EQ(answers, std::vector<std::string>{"ok " + atlas + " 3"});
}

TEST_F(ResourceComponentTest, LatencyDelaysEveryAnswerByThatManyFrames) {
    resource->SetLatencyFrames(4);
    Load(kPrefix + "Text/Hello.txt");
    h.Frames(3);
    EXPECT_TRUE(answers.empty());
    h.Frame();
    EXPECT_EQ(answers.size(), 1u);

    resource->SetLatencyFrames(0);
    EXPECT_EQ(resource->LatencyFrames(), 1);
    EXPECT_GE(logs.Count(engine::LogType::Error), 1);
}

TEST_F(ResourceComponentTest, AssetNamesMapUnderTheAssetRoot) {
    EXPECT_EQ(ResourceComponent::ResourceNameOf(kPrefix + "UI/A.png"), "UI/A.png");
    EXPECT_EQ(ResourceComponent::ResourceNameOf("Assets\\GameMain\\NResources\\UI\\A.png"), "UI/A.png");
    EXPECT_EQ(ResourceComponent::ResourceNameOf("Other/A.png"), "Other/A.png");
    resource->SetAssetRoot("/data/assets");
    EXPECT_EQ(resource->AssetPath(kPrefix + "DataTables/Txt/Item.txt"),
              "/data/assets/DataTables/Txt/Item.txt");
    EXPECT_EQ(resource->AssetPath(kPrefix + "A/../B.txt"), "/data/assets/B.txt");
    EXPECT_EQ(resource->AssetPath(kPrefix + "A/../../B.txt"), std::nullopt);
    EXPECT_EQ(resource->AssetPath(kPrefix), std::nullopt);
}

TEST_F(ResourceComponentTest, AssetPathsThatLinksLeadOutOfTheRootAreRefused) {
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("qv-assetpath-" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base / "assets");
    std::filesystem::create_directories(base / "outside");
    std::filesystem::create_directory_symlink(base / "outside", base / "assets/Out");
    resource->SetAssetRoot((base / "assets").string());
    EXPECT_EQ(resource->AssetPath(kPrefix + "Out/secret.txt"), std::nullopt);
    EXPECT_EQ(resource->AssetPath(kPrefix + "In/a.txt"), (base / "assets/In/a.txt").string());
    EXPECT_GE(logs.Count(engine::LogType::Error), 1);
    std::filesystem::remove_all(base);
}

TEST_F(ResourceComponentTest, HasAssetLooksOnDisk) {
    EXPECT_EQ(resource->HasAsset(kPrefix + "Text/Hello.txt"), HasAssetResult::AssetOnDisk);
    EXPECT_EQ(resource->HasAsset(kPrefix + "Text/Missing.txt"), HasAssetResult::NotExist);
    EXPECT_EQ(resource->HasAsset(kPrefix + "Text"), HasAssetResult::NotExist);  // a folder is no asset
    EXPECT_EQ(resource->HasAsset(kPrefix + "../x"), HasAssetResult::NotExist);
}

TEST_F(ResourceComponentTest, UpdatableModeIsNotReadyUntilResourcesAreInitialised) {
    resource->SetReadWritePath(::testing::TempDir() + "resource_rw_unused");
    resource->SetResourceMode(appfw::ResourceMode::Updatable);
    EXPECT_FALSE(resource->IsReady());
    EXPECT_EQ(resource->HasAsset(kPrefix + "Text/Hello.txt"), HasAssetResult::NotReady);
    Load(kPrefix + "Text/Hello.txt", "early");
    int initialised = 0;
    resource->InitResources([&] { ++initialised; });
    EXPECT_EQ(initialised, 0);
    EXPECT_TRUE(resource->IsReady());
    h.Frame();
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(answers, std::vector<std::string>{"fail " + kPrefix + "Text/Hello.txt NotReady early"});
    Load(kPrefix + "Text/Hello.txt", "late");
    h.Frame();
    EXPECT_EQ(answers.back(), "ok " + kPrefix + "Text/Hello.txt late");
}

TEST_F(ResourceComponentTest, PackageModeIsReadyAndInitCompletesNextFrame) {
    EXPECT_EQ(resource->Mode(), appfw::ResourceMode::Package);
    EXPECT_TRUE(resource->IsReady());
    int initialised = 0;
    resource->InitResources([&] { ++initialised; });
    EXPECT_EQ(initialised, 0);
    h.Frame();
    EXPECT_EQ(initialised, 1);
}

TEST_F(ResourceComponentTest, ShutdownDropsPendingRequestsUnanswered) {
    Load(kPrefix + "Text/Hello.txt");
    resource->Shutdown();
    h.Frame();
    EXPECT_TRUE(answers.empty());
}

}  // namespace
