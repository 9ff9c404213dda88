// Scoped hub subscription: ends with its owner, on reset, on reassignment and when moved from.
#include "framework/core/NotificationSubscription.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appfw/event/EventComponent.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/framework/core/CoreTestSupport.h"

namespace QV {
namespace {

// Checks that a NotificationSubscription keeps its handler on the event hub for exactly as long as
// it should. The fixture registers its own EventComponent, and the tests push on one channel.
// Recorder handlers add their tag to calls, which shows who was reached, while events.Count shows
// how many handlers are still subscribed.
constexpr int kChannel = 90000;

class NotificationSubscriptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reference pool is static, so it is cleared before and after each test to keep pooled
        // objects from carrying over.
        appfw::ReferencePool::ClearAll();
        GameEntryBase::SetEvent(&events);
    }
    void TearDown() override {
        // Runs before the members are destroyed, while the calls list that the handlers write to
        // still exists.
        events.Shutdown();
        appfw::ReferencePool::ClearAll();
    }
    appfw::EventHandler Recorder(int tag) {
        return appfw::EventHandler(this, tag, [this, tag](const void*, appfw::GameEventArgs& e) {
            // From gives null when the event is of another kind, and such events are not recorded.
            if (QVEventArgs::From(e) != nullptr) calls.push_back(tag);
        });
    }
    // Handlers have run by the time this returns; the tests read calls right afterwards without
    // updating the hub.
    void PushNow() { QVNotification::PushNow(this, kChannel, "Language"); }

    // Declared before events, so it is destroyed after it.
    testing::RegistryScope registry;
    appfw::EventComponent events;
    std::vector<int> calls;
};

TEST_F(NotificationSubscriptionTest, EndsWithItsOwnerAndOnReset) {
    {
        NotificationSubscription scoped(kChannel, Recorder(1));
        EXPECT_TRUE(scoped.Active());
        PushNow();
        EXPECT_EQ(events.Count(kChannel), 1);
    }
    EXPECT_EQ(events.Count(kChannel), 0) << "the destructor unsubscribes";
    PushNow();
    EXPECT_EQ(calls, (std::vector<int>{1}));

    NotificationSubscription held;
    held.Subscribe(kChannel, Recorder(2));
    held.Subscribe(kChannel, Recorder(3));  // replaces the first
    PushNow();
    held.Reset();
    // A second Reset on an ended subscription must do nothing.
    held.Reset();
    PushNow();
    EXPECT_FALSE(held.Active());
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST_F(NotificationSubscriptionTest, MovesCarryTheSubscription) {
    // The optional lets the subscription outlive the inner block and be ended at a chosen point.
    std::optional<NotificationSubscription> moved;
    {
        NotificationSubscription first(kChannel, Recorder(1));
        moved.emplace(std::move(first));
        // The source is inactive after the move, so its destructor at the end of the block must
        // leave the handler subscribed.
        EXPECT_FALSE(first.Active());
    }
    EXPECT_EQ(events.Count(kChannel), 1) << "the moved-from one did not unsubscribe";
    NotificationSubscription other(kChannel, Recorder(2));
    // Now other holds handler 1 and handler 2 is unsubscribed, so the next push records just a 1.
    other = std::move(*moved);  // the assigned-over handler 2 goes
    PushNow();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    // Already moved from, so this removes nothing; the Reset of other is what brings the count to
    // 0.
    moved.reset();
    other.Reset();
    EXPECT_EQ(events.Count(kChannel), 0);
}

TEST_F(NotificationSubscriptionTest, ResetAfterTheEventComponentWentIsQuiet) {
    NotificationSubscription scoped(kChannel, Recorder(1));
    // Emptying the slot imitates a hub that went away before its subscriber. Reset must then still
    // become inactive, without logging.
    GameEntryBase::SetEvent(nullptr);
    appfw::testing::LogCapture log;
    scoped.Reset();
    EXPECT_FALSE(scoped.Active());
    EXPECT_TRUE(log.lines.empty());
    GameEntryBase::SetEvent(&events);
}

}  // namespace
}  // namespace QV
