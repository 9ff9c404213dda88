// Awaitable loads: each await completes through the framework's events with its own answer, or fails.
#include "framework/core/AwaitableExtension.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "appfw/base/GameFramework.h"
#include "appfw/download/DownloadComponent.h"
#include "appfw/event/DownloadEventArgs.h"
#include "appfw/event/LoadSceneEventArgs.h"
#include "appfw/event/WebRequestEventArgs.h"
#include "appfw/scene/SceneComponent.h"
#include "appfw/webrequest/WebRequestComponent.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/support/Headless.h"

namespace QV {
namespace {

// Starts scene loads, web requests and downloads through awaitable calls and then delivers the
// framework events that settle them. The handlers subscribed in the fixture match an event to its
// waiters by scene name or by serial id, so unrelated or out-of-order events must leave the other
// tasks alone. Events are either fired at once by the test or queued by a component and delivered
// by the event component's update. Without a registered event component nothing could ever answer,
// so the awaits fail immediately.
class AwaitableExtensionTest : public ::testing::Test {
protected:
    // The event component is registered first, because the awaits find it through GameFramework
    // rather than taking it as an argument. The handlers are then attached to that same object.
    void SetUp() override {
        appfw::GameFramework::Register(&events);
        AwaitableExtension::SubscribeHandlers(events);
        AwaitableExtension::SubscribeHandlers(events);  // at most once
    }
    // The handlers are removed while the event component still works, then it is shut down and
    // unregistered so that no pointer to this fixture's member stays in the global registry. The
    // reference pool is emptied last, after the shutdown has had its chance to release event
    // objects.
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
    // FireNow dispatches before it returns, so the next check already sees its effect: a success
    // for another scene name must not complete this task.
    events.FireNow(this, appfw::LoadSceneSuccessEventArgs::Create("Other.scene", {}));
    EXPECT_FALSE(task.IsCompleted());
    // Two steps in this order: the scene component's update finishes the load and raises its
    // success event, and the event component's update then delivers it to the waiting task.
    // Swapped, the task would still be pending at the assertion.
    scenes.FrameworkUpdate(0, 0);
    events.Update(0, 0);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_TRUE(task.Result());
}

TEST_F(AwaitableExtensionTest, ConcurrentScenesEachGetTheirOwnAnswer) {
    appfw::testing::LogCapture log;
    appfw::SceneComponent scenes;
    const QVTask<bool> first = AwaitableExtension::AwaitLoadScene(scenes, "A.scene");
    const QVTask<bool> second = AwaitableExtension::AwaitLoadScene(scenes, "B.scene");
    // A second wait for a scene that is still loading joins the first one. Both tasks are settled
    // by the single success event for A.scene further down.
    const QVTask<bool> joined = AwaitableExtension::AwaitLoadScene(scenes, "A.scene");  // already loading
    // Only B fails here, although A was requested both before and after it, which shows that
    // waiters are kept per name.
    events.FireNow(this, appfw::LoadSceneFailureEventArgs::Create("B.scene", "missing", {}));
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_EQ(second.Error(), "missing");
    EXPECT_FALSE(first.IsCompleted()) << "a later call no longer replaces the first";
    scenes.FrameworkUpdate(0, 0);
    events.Update(0, 0);
    EXPECT_TRUE(first.IsCompleted() && !first.IsFaulted());
    EXPECT_TRUE(joined.IsCompleted() && !joined.IsFaulted());

    // Refused by the scene component without an event: failed at once instead of pending for ever.
    const QVTask<bool> again = AwaitableExtension::AwaitLoadScene(scenes, "A.scene");
    const QVTask<bool> empty = AwaitableExtension::AwaitLoadScene(scenes, "");
    EXPECT_TRUE(again.IsFaulted());
    EXPECT_TRUE(empty.IsFaulted());
}

TEST_F(AwaitableExtensionTest, WebRequestsAndDownloadsCompleteTheirOwnWaiters) {
    appfw::WebRequestComponent requests;
    const auto a = AwaitableExtension::AwaitAddWebRequest(requests, "http://127.0.0.1:9/a");
    const auto b = AwaitableExtension::AwaitAddWebRequest(requests, "http://127.0.0.1:9/b", {1, 2});
    const std::uint8_t answer[] = {7, 8};
    // The numbers 2 and 1 are the serial ids of the requests, counted from 1 in a new component,
    // so b is answered before a. The ids have to decide who is completed, not the order of
    // arrival.
    events.FireNow(this, appfw::WebRequestSuccessEventArgs::Create(2, "b", answer, {}));
    events.FireNow(this, appfw::WebRequestFailureEventArgs::Create(1, "a", "refused", {}));
    ASSERT_TRUE(a.IsCompleted() && b.IsCompleted());
    EXPECT_EQ(a.Error(), "refused");
    EXPECT_EQ(b.Result(), (std::vector<std::uint8_t>{7, 8}));

    const std::filesystem::path root = std::filesystem::temp_directory_path();
    appfw::DownloadComponent downloads(root);
    const QVTask<bool> first =
        AwaitableExtension::AwaitAddDownload(downloads, "qv-await-1", "http://127.0.0.1:9/1");
    const QVTask<bool> second =
        AwaitableExtension::AwaitAddDownload(downloads, "qv-await-2", "http://127.0.0.1:9/2");
    // The same reversed order for downloads: id 2 fails first, then id 1 succeeds. No transfer
    // takes place, as the events are made by hand.
    events.FireNow(this, appfw::DownloadFailureEventArgs::Create(2, "qv-await-2", "", "gone", {}));
    events.FireNow(this, appfw::DownloadSuccessEventArgs::Create(1, "qv-await-1", "", 0, {}));
    EXPECT_TRUE(first.IsCompleted() && first.Result());
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_EQ(second.Error(), "gone");
}

// Uses no fixture, so nothing is registered here. It also depends on the fixture's TearDown having
// unregistered its component when both run in one process.
TEST(AwaitableExtensionWithoutEventsTest, AwaitsFailAtOnceWithoutAnEventComponent) {
    testsupport::Headless h;
    appfw::SceneComponent scenes;
    appfw::WebRequestComponent requests;
    EXPECT_TRUE(AwaitableExtension::AwaitLoadScene(scenes, "A.scene").IsFaulted());
    EXPECT_TRUE(AwaitableExtension::AwaitAddWebRequest(requests, "http://127.0.0.1:9/").IsFaulted());
}

// Completion is final: the later error neither marks the task as faulted nor disturbs the stored
// 3. The task is const, yet it can be completed, so constness does not protect its result.
TEST(QVTaskTest, OnlyTheFirstCompletionCounts) {
    const QVTask<int> task;
    task.SetResult(3);
    task.SetError("late");
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(task.Result(), 3);
}

}  // namespace
}  // namespace QV
