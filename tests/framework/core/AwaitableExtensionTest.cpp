// Awaitable loads: a scene load completes through the framework's events; other loads' events are ignored.
#include "framework/core/AwaitableExtension.h"

#include <gtest/gtest.h>

#include "appfw/base/GameFramework.h"
#include "appfw/event/LoadSceneEventArgs.h"
#include "appfw/scene/SceneComponent.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/support/Headless.h"

namespace QV {
namespace {

class AwaitableExtensionTest : public ::testing::Test {
protected:
    void SetUp() override {
        appfw::GameFramework::Register(&events);
        AwaitableExtension::SubscribeHandlers(events);
        AwaitableExtension::SubscribeHandlers(events);  // at most once
    }
    void TearDown() override {
        AwaitableExtension::UnsubscribeHandlers(events);
        events.Shutdown();
        appfw::GameFramework::Unregister(&events);
        appfw::ReferencePool::ClearAll();
    }
    testsupport::Headless h;
    appfw::EventComponent events;
};

TEST_F(AwaitableExtensionTest, SceneLoadCompletesOnItsOwnSuccessOnly) {
    appfw::SceneComponent scenes;
    const std::string name = "Assets/GameMain/NResources/Scenes/Menu.scene";
    const QVTask<bool> task = AwaitableExtension::AwaitLoadScene(scenes, name);
    EXPECT_FALSE(task.IsCompleted());
    events.FireNow(this, appfw::LoadSceneSuccessEventArgs::Create("Other.scene", {}));
    EXPECT_FALSE(task.IsCompleted());
    scenes.FrameworkUpdate(0, 0);
    events.Update(0, 0);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_TRUE(task.Result());
}

TEST_F(AwaitableExtensionTest, FailureCarriesTheMessageAndASecondCallReplacesTheFirst) {
    appfw::testing::LogCapture log;
    appfw::SceneComponent scenes;
    const QVTask<bool> first = AwaitableExtension::AwaitLoadScene(scenes, "A.scene");
    const QVTask<bool> second = AwaitableExtension::AwaitLoadScene(scenes, "B.scene");
    events.FireNow(this, appfw::LoadSceneFailureEventArgs::Create("B.scene", "missing", {}));
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_EQ(second.Error(), "missing");
    EXPECT_FALSE(first.IsCompleted());
}

TEST(QVTaskTest, OnlyTheFirstCompletionCounts) {
    const QVTask<int> task;
    task.SetResult(3);
    task.SetError("late");
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(task.Result(), 3);
}

}  // namespace
}  // namespace QV
