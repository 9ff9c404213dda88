// Atlas replacement through the resource component: one load per atlas, waiting targets hidden then filled,
// the sprite cache, native sizes and failed loads.
#include "framework/ui/UIUtils.h"

#include <gtest/gtest.h>

#include "appfw/base/BaseComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameEntryBase.h"
#include "tests/framework/core/CoreTestSupport.h"
#include "tests/framework/core/LogCapture.h"
#include "tests/support/Headless.h"

namespace {

using QV::UIUtils;

// The atlas name occurs twice in the path, as folder and as file: "Common" under the root
// "Modules" becomes Modules/Common/Atlas/Common.spriteatlas.
const std::string kCommonAtlas =
    std::string(appfw::ResourceComponent::kAssetPrefix) + "Modules/Common/Atlas/Common.spriteatlas";

// The sprite cache and the queue of waiting targets are static in UIUtils, so they are cleared
// before and after each test. Otherwise an atlas loaded earlier would be served from the cache,
// and the tests that count pending loads or expect a hidden target would fail.
class UIUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIUtils::CleanCache();
        builtin = engine::GameObject::Create("Builtin");
        builtin->AddComponent<appfw::BaseComponent>();
        resources = builtin->AddComponent<appfw::ResourceComponent>();
        resources->SetAssetRoot(QV_TEST_DATA_DIR "/uitoolkit");
        QV::GameEntryBase::SetResource(resources);
    }
    void TearDown() override { UIUtils::CleanCache(); }

    // The object is kept by the scene; a test removes it through GameObject::Destroy and not by
    // deleting the pointer.
    engine::Image* MakeImage(const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        engine::RectTransform::Of(*go);
        return go->AddComponent<engine::Image>();
    }
    // Sliced, so the draw size is the renderer's own size rather than the sprite's.
    engine::SpriteRenderer* MakeRenderer(const std::string& name) {
        auto* renderer = engine::GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
        renderer->SetDrawMode(engine::SpriteDrawMode::Sliced);
        return renderer;
    }

    testsupport::Headless h;
    QV::testing::RegistryScope registry;
    engine::GameObject* builtin = nullptr;
    appfw::ResourceComponent* resources = nullptr;
};

TEST_F(UIUtilsTest, SinglePathSplitsAtLastSlashUnderModules) {
    // With the load held, the test can see the state in between: the atlas asked for and the image
    // hidden.
    resources->HoldLoads(true);
    engine::Image* img = MakeImage("img");
    // The path is cut at its slash into the atlas "Common" and the sprite "ui_btn_pause_3".
    UIUtils::ReplaceImageAtlasInModules(img, "Common/ui_btn_pause_3", false);
    EXPECT_EQ(resources->PendingLoadNames(), std::vector<std::string>{kCommonAtlas});
    EXPECT_FALSE(img->Enabled());
    resources->HoldLoads(false);
    h.Frames(3);
    ASSERT_TRUE(img->GetSprite());
    EXPECT_EQ(img->GetSprite()->Name(), "ui_btn_pause_3");
    EXPECT_TRUE(img->Enabled());
    // The cache key is atlas and sprite name joined by a slash, the same form as the single path.
    EXPECT_TRUE(UIUtils::SpriteDict.count("Common/ui_btn_pause_3"));
}

TEST_F(UIUtilsTest, ManyWaitingTargetsShareOneLoadAndTheCache) {
    resources->HoldLoads(true);
    auto* blue = MakeRenderer("blue");
    auto* red = MakeRenderer("red");
    auto* gone = MakeImage("gone");
    // Two renderers and an image ask for two different sprites, yet the atlas is the same, so a
    // single load has to serve all three requests.
    UIUtils::ReplaceSpriteAtlasInModules(blue, "Common", "ui_tanke_B", false);
    UIUtils::ReplaceImageAtlasInModules(gone, "Common", "ui_tanke_B", false);
    UIUtils::ReplaceSpriteAtlasInModules(red, "Common", "ui_tanke_R", false);
    EXPECT_EQ(resources->PendingLoadNames().size(), 1u);
    EXPECT_FALSE(blue->Enabled());
    EXPECT_FALSE(red->Enabled());
    // The image dies while it is still in the queue. When the atlas arrives, its entry must be
    // skipped without keeping the red renderer, queued after it, from its sprite.
    engine::GameObject::Destroy(&gone->gameObject());
    h.Frame();  // the destroyed image is passed over
    resources->HoldLoads(false);
    h.Frames(3);
    ASSERT_TRUE(blue->GetSprite() && red->GetSprite());
    EXPECT_EQ(blue->GetSprite()->Name(), "ui_tanke_B");
    EXPECT_EQ(red->GetSprite()->Name(), "ui_tanke_R");
    EXPECT_TRUE(blue->Enabled() && red->Enabled());
    EXPECT_TRUE(UIUtils::SpriteDict.count("Common/ui_tanke_B") && UIUtils::SpriteDict.count("Common/ui_tanke_R"));
    // The atlas keeps its entry in OnLoadTask, but the list of waiting targets has been emptied.
    // at() would throw if the entry itself were missing.
    EXPECT_TRUE(UIUtils::OnLoadTask.at("Common").empty());

    // Served from the cache: no load at all.
    resources->HoldLoads(true);
    auto* third = MakeRenderer("third");
    // No frame runs after this call, so the sprite must be set before it returns.
    UIUtils::ReplaceSpriteAtlasInModules(third, "Common", "ui_tanke_R", false);
    EXPECT_TRUE(resources->PendingLoadNames().empty());
    EXPECT_EQ(third->GetSprite()->Name(), "ui_tanke_R");
}

TEST_F(UIUtilsTest, RendererKeepsItsDrawSizeUnlessNativeSizeIsAsked) {
    // Three ways lead to a sprite, and all must treat the size alike: waiting for the atlas,
    // finding the sprite in the cache, and taking a new sprite from an atlas already loaded. The
    // cache is emptied on each pass, as otherwise the first renderer would not have to wait in the
    // second one.
    for (bool native : {false, true}) {
        UIUtils::CleanCache();
        auto* queued = MakeRenderer("queued");
        // The 2 by 2 size differs from the native sizes of both sprites, so a size that was
        // wrongly changed or wrongly kept is noticed.
        queued->SetSize({2.0f, 2.0f});
        UIUtils::ReplaceSpriteAtlasInModules(queued, "Common", "ui_tanke_R", native);
        h.Frames(3);
        auto* cached = MakeRenderer("cached");
        cached->SetSize({2.0f, 2.0f});
        UIUtils::ReplaceSpriteAtlasInModules(cached, "Common", "ui_tanke_R", native);
        auto* loaded = MakeRenderer("loaded");
        loaded->SetSize({2.0f, 2.0f});
        UIUtils::ReplaceSpriteAtlasInModules(loaded, "Common", "ui_tanke_B", native);  // atlas there, sprite not
        // The native size of ui_tanke_R is 0.8 by 0.2 and that of ui_tanke_B 0.4 by 0.4; without
        // the native flag, the size set by hand must survive.
        const engine::Vector2 expectR = native ? engine::Vector2{0.8f, 0.2f} : engine::Vector2{2.0f, 2.0f};
        const engine::Vector2 expectB = native ? engine::Vector2{0.4f, 0.4f} : engine::Vector2{2.0f, 2.0f};
        EXPECT_NEAR(queued->DrawSize().x, expectR.x, 1e-4f) << native;
        EXPECT_NEAR(queued->DrawSize().y, expectR.y, 1e-4f) << native;
        EXPECT_NEAR(cached->DrawSize().x, expectR.x, 1e-4f) << native;
        EXPECT_NEAR(loaded->DrawSize().x, expectB.x, 1e-4f) << native;
    }
}

TEST_F(UIUtilsTest, MissingSpriteIsLoggedOnceAndNotCached) {
    qvtest::LogCapture log;
    // The same missing sprite is requested by a queued image, by an image once the atlas is there,
    // and by a renderer. All three stay without a sprite.
    engine::Image* waiting = MakeImage("waiting");
    UIUtils::ReplaceImageAtlasInModules(waiting, "Common", "no_such_sprite", false);  // queued until the load
    h.Frames(3);
    engine::Image* direct = MakeImage("direct");
    UIUtils::ReplaceImageAtlasInModules(direct, "Common", "no_such_sprite", false);  // atlas cached by now
    auto* renderer = MakeRenderer("renderer");
    UIUtils::ReplaceSpriteAtlasInModules(renderer, "Common", "no_such_sprite", false);
    EXPECT_EQ(waiting->GetSprite(), nullptr);
    EXPECT_EQ(direct->GetSprite(), nullptr);
    EXPECT_EQ(renderer->GetSprite(), nullptr);
    EXPECT_EQ(UIUtils::SpriteDict.count("Common/no_such_sprite"), 0u) << "a miss is not cached";
    // Three misses give one error, so the name is remembered for logging even though it is not put
    // into SpriteDict.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.HasError("no_such_sprite"));
}

TEST_F(UIUtilsTest, FailedAtlasLoadShowsTargetsAgainAndALaterRequestLoadsAgain) {
    qvtest::LogCapture log;
    // The sprite shown before the request must still be there after the failure, so the image is
    // not left blank.
    auto previous = engine::Sprite::CreatePlaceholder("previous");
    engine::Image* img = MakeImage("img");
    img->SetSprite(previous);
    resources->HoldLoads(true);
    UIUtils::ReplaceImageAtlasInModules(img, "Common/ui_btn_pause_3", false);
    EXPECT_FALSE(img->Enabled());
    // Failing the load by name also puts the given text into the message that is checked below.
    ASSERT_TRUE(resources->FailPendingLoad(kCommonAtlas, "disk on fire"));
    h.Frames(3);
    EXPECT_TRUE(log.HasError("Can not load Atlas 'Common' from '" + kCommonAtlas +
                             "' with error message 'disk on fire'."));
    // The image was hidden for the wait, so the failure has to show it again just as a success
    // would.
    EXPECT_TRUE(img->Enabled());
    EXPECT_EQ(img->GetSprite(), previous);
    EXPECT_FALSE(UIUtils::SpriteDict.count("Common/ui_btn_pause_3"));

    // This request can succeed only if the failure did not leave the atlas marked as loading;
    // otherwise the image would wait for a load that no longer runs.
    resources->HoldLoads(false);
    UIUtils::ReplaceImageAtlasInModules(img, "Common/ui_btn_pause_3", false);
    h.Frames(3);
    ASSERT_TRUE(img->GetSprite());
    EXPECT_EQ(img->GetSprite()->Name(), "ui_btn_pause_3");
}

TEST_F(UIUtilsTest, NullTargetsAreLoggedAndNothingIsQueued) {
    qvtest::LogCapture log;
    // Each message names the method and what was asked for, with atlas and sprite joined by a
    // dash, which is all a reader of the log has to find the caller. The empty OnLoadTask shows
    // that the null check comes before queueing.
    UIUtils::ReplaceImageInAtlas(nullptr, "Common", "x", false, "UI");
    UIUtils::ReplaceSpriteRendererInAtlas(nullptr, "Common", "x", false, "UI");
    UIUtils::ReplaceUIImage(nullptr, "a/b.png", false);
    EXPECT_TRUE(log.HasError("ReplaceImageInAtlas obj is null,Common-x"));
    EXPECT_TRUE(log.HasError("ReplaceSpriteRendererInAtlas obj is null,Common-x"));
    EXPECT_TRUE(log.HasError("ReplaceUIImage obj is null,a/b.png"));
    EXPECT_TRUE(UIUtils::OnLoadTask.empty());
}

TEST_F(UIUtilsTest, AtlasCallbacksAnswerOnceLoadedAndAtOnceAfterwards) {
    int calls = 0;
    // The first callback has to wait for the load, so the count is still 0 right after the call
    // and 1 after the frames. The second finds the atlas loaded and is called before ReplaceAtlas2
    // returns.
    UIUtils::ReplaceAtlas2("Common", [&](std::shared_ptr<engine::SpriteAtlas> atlas) {
        ++calls;
        EXPECT_EQ(atlas->SpriteCount(), 3);
    });
    EXPECT_EQ(calls, 0);
    h.Frames(3);
    EXPECT_EQ(calls, 1);
    UIUtils::ReplaceAtlas2("Common", [&](std::shared_ptr<engine::SpriteAtlas>) { ++calls; });
    EXPECT_EQ(calls, 2);

    // Through the engine's late-bound request.
    UIUtils::HookAtlasRequests();
    // The atlas is already loaded by this point, so the hook answers within the request and the
    // count is 3 without another frame. The true result says that the request was taken.
    EXPECT_TRUE(engine::SpriteAtlasLibrary::Current().RequestAtlas("Common", [&](auto) { ++calls; }));
    EXPECT_EQ(calls, 3);
    // Takes the hook out again, so that the atlas library does not call into UIUtils after this
    // test.
    UIUtils::UnhookAtlasRequests();
}

TEST_F(UIUtilsTest, NativeSizeScalesByPixelsPerUnit) {
    // The factor is pixels per unit divided by 100. At 100 both methods agree; at 200 the UIUtils
    // size must be twice the engine's.
    for (float ppu : {100.0f, 200.0f}) {
        engine::Image* img = MakeImage("img");
        img->SetSprite(engine::Sprite::CreateShape("s", {50.0f, 30.0f}, engine::SpriteShape::Rect,
                                                   engine::Color::white(), {}, {0.5f, 0.5f}, ppu));
        img->SetNativeSize();
        // The engine's result has to be read first, because UIUtils::SetNativeSize overwrites the
        // same size.
        const engine::Vector2 engineSize = img->GetRectTransform()->SizeDelta();
        UIUtils::SetNativeSize(img);
        const float scale = ppu / 100.0f;
        EXPECT_NEAR(img->GetRectTransform()->SizeDelta().x, engineSize.x * scale, 1e-3f);
        EXPECT_NEAR(img->GetRectTransform()->SizeDelta().y, engineSize.y * scale, 1e-3f);
    }
}

}  // namespace

namespace {

// The committed shared atlases answer through both roots: the seat figure through the modules root, a flag
// through the UI root, each a picture of its page.
TEST_F(UIUtilsTest, SharedAtlasesLoadFromTheCommittedAssetsUnderBothRoots) {
    // Replaces the root of test assets chosen in SetUp, and has to come before the first request
    // so that both atlases are looked up in the new place.
    resources->SetAssetRoot(QV_TEST_ASSET_DIR);
    auto* head = MakeRenderer("head");
    UIUtils::ReplaceSpriteAtlasInModules(head, "Common_InGame", "head_r", false);
    engine::Image* flag = MakeImage("flag");
    // The single path is split at the slash here as well, into the atlas "Setting" and the sprite
    // "flag_English".
    UIUtils::ReplaceImageInAtlas(flag, "Setting/flag_English", false);
    h.Frames(3);
    ASSERT_TRUE(head->GetSprite());
    EXPECT_EQ(head->GetSprite()->Name(), "head_r");
    // A sprite can have the right name without a picture, so the texture is checked too.
    EXPECT_TRUE(head->GetSprite()->Texture());
    ASSERT_TRUE(flag->GetSprite());
    EXPECT_EQ(flag->GetSprite()->Name(), "flag_English");
    EXPECT_TRUE(flag->GetSprite()->Texture());
}

}  // namespace
