/*
 * Drives one scene through loading, the success event and unloading in a headless engine.
 * LoadScene only starts the work: the scene is there after the next frame, and the event reaches
 * its subscriber by the frame after that. A second request during loading is ignored, and so a
 * single event is expected.
 */
#include "appfw/scene/SceneComponent.h"

#include <gtest/gtest.h>

#include "appfw/base/BaseComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/LoadSceneEventArgs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/Headless.h"

namespace {

TEST(SceneComponentTest, LoadCompletesNextFrameWithEventsAndRefusesDuplicates) {
    testsupport::Headless h;
    engine::GameObject* root = engine::GameObject::Create("GameFramework");
    root->AddComponent<appfw::BaseComponent>();
    auto* events = root->AddComponent<appfw::EventComponent>();
    auto* scenes = root->AddComponent<appfw::SceneComponent>();
    int successes = 0;
    events->Subscribe(appfw::LoadSceneSuccessEventArgs::EventId,
                      appfw::EventHandler(nullptr, 1, [&](const void*, appfw::GameEventArgs&) { ++successes; }));
    const std::string asset = "Assets/GameMain/Scenes/Menu.scene";
    scenes->LoadScene(asset);
    scenes->LoadScene(asset);
    EXPECT_TRUE(scenes->SceneIsLoading(asset));
    EXPECT_EQ(successes, 0);
    h.Frame();
    EXPECT_TRUE(scenes->SceneIsLoaded(asset));
    EXPECT_NE(h.App().Scenes().GetScene("Menu"), nullptr);
    h.Frame();
    EXPECT_EQ(successes, 1);
    // The first unload succeeds and the second is refused, because the scene no longer counts as
    // loaded.
    EXPECT_TRUE(scenes->UnloadScene(asset));
    EXPECT_FALSE(scenes->UnloadScene(asset));
    // Folder and extension are both dropped, which is why GetScene("Menu") above finds the scene.
    EXPECT_EQ(appfw::SceneComponent::SceneNameOf("a/b/Main.scene"), "Main");
}

}  // namespace
