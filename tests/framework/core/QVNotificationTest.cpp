// Notification hub: one subscription per handler, queued versus immediate delivery, order during a drain.
#include "framework/core/QVNotification.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appfw/event/EventComponent.h"
#include "framework/core/QVEventArgs.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/framework/core/CoreTestSupport.h"

namespace QV {
namespace {

// Sends notifications over numbered channels and compares the order in which handlers record them.
// Push queues a message until the event component is updated, which Drain does, while PushNow
// calls the handlers before it returns. The fixture owns the event component and registers it for
// the static calls. Message objects come from a global reference pool, and the tests read its
// counters to see that they are handed back.
constexpr int kGame = 10002;
constexpr int kMenu = 10000;

class QVNotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pool outlives a single test, so its counters are cleared here; the exact counts
        // checked below depend on that.
        appfw::ReferencePool::ClearAll();
        GameEntryBase::SetEvent(&events);
    }
    void TearDown() override {
        // The event component is shut down before the pool is cleared, so that it finishes with
        // its messages while the pool still knows them.
        events.Shutdown();
        appfw::ReferencePool::ClearAll();
    }

    // A handler that records "name:message[=int value]".
    appfw::EventHandler Recorder(int tag, std::string name) {
        // Handlers are matched by owner and tag, not by the callable. Two calls with the same tag
        // build two separate lambdas that still count as the same handler, which lets a test
        // remove a handler by building it again.
        return appfw::EventHandler(this, tag, [this, name](const void*, appfw::GameEventArgs& e) {
            const QVEventArgs* args = QVEventArgs::From(e);
            if (args == nullptr) return;
            std::string line = name + ":" + args->EventType;
            // The pointer form of any_cast gives null for an empty value or another type, so such
            // messages are recorded without "=".
            if (const int* value = std::any_cast<int>(&args->UserData)) line += "=" + std::to_string(*value);
            trace.push_back(line);
        });
    }

    // One update at a 60 Hz frame step delivers what is waiting in the queue.
    void Drain() { events.Update(1.0f / 60, 1.0f / 60); }

    testing::RegistryScope registry;
    appfw::EventComponent events;
    std::vector<std::string> trace;
};

TEST_F(QVNotificationTest, AddingTwiceDeliversOnce) {
    appfw::testing::LogCapture log;
    QVNotification::AddNotification(kGame, Recorder(1, "a"));
    QVNotification::AddNotification(kGame, Recorder(1, "a"));
    QVNotification::PushNow(this, kGame, "StartGame", 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:StartGame=2"}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << "the guard keeps the hub's duplicate error away";
}

TEST_F(QVNotificationTest, RemovingAnUnknownHandlerChangesNothing) {
    appfw::testing::LogCapture log;
    QVNotification::AddNotification(kGame, Recorder(1, "a"));
    // The channel has handlers but none with tag 2; the next call has a known handler but the
    // wrong channel. Neither may disturb the existing subscription or log an error.
    QVNotification::RemoveNotification(kGame, Recorder(2, "b"));
    QVNotification::RemoveNotification(kMenu, Recorder(1, "a"));
    QVNotification::PushNow(this, kGame, "X");
    EXPECT_EQ(trace, (std::vector<std::string>{"a:X"}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    QVNotification::UnsubscribeNotification(kGame, Recorder(1, "a"));
    QVNotification::PushNow(this, kGame, "Y");
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(QVNotificationTest, PushWaitsForTheDrainPushNowDoesNot) {
    QVNotification::SubscribeNotification(kGame, Recorder(1, "a"));
    // The queued message was sent first but arrives second, because it waits for Drain while
    // PushNow does not.
    QVNotification::Push(this, kGame, "Queued");
    EXPECT_TRUE(trace.empty());
    QVNotification::PushNow(this, kGame, "Now");
    EXPECT_EQ(trace, (std::vector<std::string>{"a:Now"}));
    Drain();
    EXPECT_EQ(trace, (std::vector<std::string>{"a:Now", "a:Queued"}));
}

TEST_F(QVNotificationTest, ChannelsAreSeparateAndUnheardPushesAreDropped) {
    QVNotification::AddNotification(kMenu, Recorder(1, "menu"));
    QVNotification::Push(this, kGame, "Nobody");
    QVNotification::Push(this, kMenu, "Menu");
    Drain();
    EXPECT_EQ(trace, (std::vector<std::string>{"menu:Menu"}));
    // Both messages are back in the pool, including the one that had no listener.
    EXPECT_EQ(appfw::ReferencePool::GetInfo<QVEventArgs>().usingCount, 0);
}

TEST_F(QVNotificationTest, PushDuringDrainComesAfterEverythingQueuedPushNowNests) {
    QVNotification::AddNotification(
        kGame, appfw::EventHandler(this, 9, [this](const void*, appfw::GameEventArgs& e) {
            const QVEventArgs* args = QVEventArgs::From(e);
            trace.push_back("first:" + args->EventType);
            // The condition keeps the handler from answering its own messages; without it "Nested"
            // would send another "Nested" without end.
            if (args->EventType == "A") {
                QVNotification::Push(this, kGame, "C");
                QVNotification::PushNow(this, kGame, "Nested");
            }
        }));
    QVNotification::AddNotification(kGame, Recorder(1, "second"));
    QVNotification::Push(this, kGame, "A");
    QVNotification::Push(this, kGame, "B");
    Drain();
    // "Nested" reaches both handlers while "first" is still handling A, so it comes before
    // "second:A". C joins the queue behind B, which was already waiting, and is delivered in the
    // same drain.
    EXPECT_EQ(trace, (std::vector<std::string>{"first:A", "first:Nested", "second:Nested", "second:A",
                                               "first:B", "second:B", "first:C", "second:C"}));
}

TEST_F(QVNotificationTest, ArgumentsAreClearedOnceDelivered) {
    // The pointer is kept beyond delivery on purpose. The pool holds on to the returned object, so
    // it can still be read here, but its fields have been reset; a handler that needs the data
    // later must copy it.
    const QVEventArgs* kept = nullptr;
    QVNotification::AddNotification(
        kGame, appfw::EventHandler(
                   this, 1, [&kept](const void*, appfw::GameEventArgs& e) { kept = QVEventArgs::From(e); }));
    QVNotification::PushNow(this, kGame, "Language", std::string("value"));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Id(), 0);
    EXPECT_TRUE(kept->EventType.empty());
    EXPECT_FALSE(kept->UserData.has_value());
    EXPECT_EQ(appfw::ReferencePool::GetInfo<QVEventArgs>().unusedCount, 1);
}

TEST_F(QVNotificationTest, WithoutAnEventComponentPushesAreRefusedAndLoggedRemovalIsQuiet) {
    appfw::testing::LogCapture log;
    GameEntryBase::SetEvent(nullptr);
    QVNotification::Push(this, kGame, "X");
    QVNotification::AddNotification(kGame, Recorder(1, "a"));
    // One error for the refused push and one for the refused subscription.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    // A listener leaving after the framework has shut down has nothing left to remove.
    QVNotification::RemoveNotification(kGame, Recorder(1, "a"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    // The push was refused before a message object was taken from the pool, so none can be left
    // behind.
    EXPECT_EQ(appfw::ReferencePool::GetInfo<QVEventArgs>().acquireCount, 0);
}

TEST(QVEventArgsTest, CreateSetsFieldsAndIdRoutesByChannel) {
    appfw::ReferencePool::ClearAll();
    // Create takes the object from the pool, so it has to be given back with Release further down.
    QVEventArgs* args = QVEventArgs::Create(90000, "Orientation", 3);
    EXPECT_EQ(args->Id(), 90000);
    EXPECT_EQ(args->EventType, "Orientation");
    EXPECT_EQ(std::any_cast<int>(args->UserData), 3);
    // Overwrites all the fields in place, including the channel that Id() reports; no new object
    // is taken.
    args->RestStatus(1, "B", {});
    EXPECT_EQ(args->Id(), 1);
    appfw::ReferencePool::Release(args);
    EXPECT_EQ(QVEventArgs::GetEventId(77), 77);
    // An object built directly does not belong to the pool and must not be released to it. It has
    // a type but no channel, so its id is 0.
    const QVEventArgs named("OnlyName");
    EXPECT_EQ(named.Id(), 0);
    EXPECT_EQ(named.EventType, "OnlyName");
    appfw::ReferencePool::ClearAll();
}

}  // namespace
}  // namespace QV
