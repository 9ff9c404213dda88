// Event hub: queued versus immediate delivery, drain order, mid-delivery (un)subscription, pooled args.
#include "appfw/event/EventComponent.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace appfw {
namespace {

// Exercises the event hub with two small pooled args types and a fixture whose handlers append
// "name:label" to a trace, so one vector comparison shows which handlers ran, in what order and
// with which args. Fire queues args for Update to drain, while FireNow calls the handlers before
// it returns. Both give the args back to the pool afterwards, so a test hands over a record when
// it fires it. Handlers are matched by identity, not by what their callback does.
class TestArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("test.TestArgs");
    static TestArgs* Create(std::string label) {
        auto* e = ReferencePool::Acquire<TestArgs>();
        e->label = std::move(label);
        return e;
    }
    int Id() const override { return EventId; }
    void Clear() override { label.clear(); }
    std::string label;
};

// A second type with its own id and its own pool counts, needed to check routing by id and
// ordering across types.
class OtherArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("test.OtherArgs");
    static OtherArgs* Create(std::string label) {
        auto* e = ReferencePool::Acquire<OtherArgs>();
        e->label = std::move(label);
        return e;
    }
    int Id() const override { return EventId; }
    // Acquire can hand out a record that was used before, so whatever Create sets must be reset
    // here or an old label could reach the next user.
    void Clear() override { label.clear(); }
    std::string label;
};

// Handlers receive the base type, so the label has to be found by trying each concrete type; "?"
// in a trace means the args were neither of the two.
std::string LabelOf(GameEventArgs& e) {
    if (auto* t = dynamic_cast<TestArgs*>(&e)) return t->label;
    if (auto* o = dynamic_cast<OtherArgs*>(&e)) return o->label;
    return "?";
}

class EventComponentTest : public ::testing::Test {
  protected:
    void SetUp() override { ReferencePool::ClearAll(); }
    void TearDown() override {
        // Shutdown runs first so that args still in the queue go back to the pool before the pool
        // itself is emptied.
        events.Shutdown();
        ReferencePool::ClearAll();
    }

    // A recording handler identified by (this fixture, tag).
    EventHandler Recorder(int tag, std::string name) {
        // The owner and tag alone form the identity, so Recorder(1, "") is enough to find or
        // remove a recorder that was subscribed with tag 1 under another name.
        return EventHandler(this, tag, [this, name](const void*, GameEventArgs& e) {
            trace.push_back(name + ":" + LabelOf(e));
        });
    }

    EventComponent events;
    std::vector<std::string> trace;
};

TEST_F(EventComponentTest, FireIsQueuedUntilUpdateThenArgsArePooled) {
    ASSERT_TRUE(events.Subscribe(TestArgs::EventId, Recorder(1, "h")));
    events.Fire(this, TestArgs::Create("a"));
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(events.EventCount(), 1);
    events.Update(1.0f / 60, 1.0f / 60);
    EXPECT_EQ(trace, (std::vector<std::string>{"h:a"}));
    EXPECT_EQ(events.EventCount(), 0);
    // The record went back to the pool instead of being deleted, and exactly once.
    EXPECT_EQ(ReferencePool::GetInfo<TestArgs>().unusedCount, 1);
    events.Update(1.0f / 60, 1.0f / 60);
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(EventComponentTest, DrainDeliversEventsFiredDuringItInPushOrder) {
    events.Subscribe(TestArgs::EventId, EventHandler(this, 1, [this](const void*, GameEventArgs& e) {
                         const std::string label = LabelOf(e);
                         trace.push_back("t:" + label);
                         // Only "a" fires more events. Without this test "c" would fire another
                         // "c", and since a drain also delivers what is fired during it, Update
                         // would never return.
                         if (label == "a") {
                             events.Fire(this, OtherArgs::Create("b"));
                             events.Fire(this, TestArgs::Create("c"));
                             trace.push_back("fired");  // nothing above was delivered inside Fire
                         }
                     }));
    events.Subscribe(TestArgs::EventId, Recorder(2, "t2"));
    events.Subscribe(OtherArgs::EventId, Recorder(3, "o"));
    events.Fire(this, TestArgs::Create("a"));
    events.Fire(this, OtherArgs::Create("d"));
    events.Update(0, 0);
    // The queue starts as a, d. Handling a appends b and c, so the one Update works through a, d,
    // b, c. Both TestArgs handlers finish with a before d is taken.
    EXPECT_EQ(trace, (std::vector<std::string>{"t:a", "fired", "t2:a", "o:d", "o:b", "t:c", "t2:c"}));
    EXPECT_EQ(events.EventCount(), 0);
}

TEST_F(EventComponentTest, FireNowDeliversBeforeReturningEvenInsideADrain) {
    events.Subscribe(TestArgs::EventId, EventHandler(this, 1, [this](const void*, GameEventArgs& e) {
                         trace.push_back("t:" + LabelOf(e));
                         events.FireNow(this, OtherArgs::Create("now"));
                         trace.push_back("after");
                     }));
    events.Subscribe(OtherArgs::EventId, Recorder(2, "o"));
    events.FireNow(this, TestArgs::Create("x"));
    EXPECT_EQ(trace, (std::vector<std::string>{"t:x", "o:now", "after"}));
    trace.clear();
    events.Fire(this, TestArgs::Create("q"));
    events.Update(0, 0);
    // Even while Update is draining, "o:now" lands between "t:q" and "after", so FireNow goes past
    // the queue and completes inside the running handler.
    EXPECT_EQ(trace, (std::vector<std::string>{"t:q", "o:now", "after"}));
    // Zero in use for both types shows that the nested args are released as well as the outer
    // ones.
    EXPECT_EQ(ReferencePool::GetInfo<TestArgs>().usingCount, 0);
    EXPECT_EQ(ReferencePool::GetInfo<OtherArgs>().usingCount, 0);
}

TEST_F(EventComponentTest, SenderReachesHandlers) {
    const void* seen = nullptr;
    int sender = 0;
    events.Subscribe(TestArgs::EventId,
                     EventHandler(this, 1, [&](const void* s, GameEventArgs&) { seen = s; }));
    // The address of a local is neither null nor the fixture used as sender elsewhere, so a match
    // can only come from the pointer passed here.
    events.FireNow(&sender, TestArgs::Create("x"));
    EXPECT_EQ(seen, &sender);
}

// Two methods with the same signature let member handlers differ by object alone or by method
// alone.
struct Listener {
    void OnEvent(const void*, GameEventArgs& e) { labels.push_back(LabelOf(e)); }
    void OnOther(const void*, GameEventArgs&) {}
    std::vector<std::string> labels;
};

// A free function has no owner to keep state in, so it counts in a global. The value outlives a
// test, which is why it is set to 0 just before the event is fired.
int freeCalls = 0;
void FreeHandler(const void*, GameEventArgs&) {
    ++freeCalls;
}

TEST_F(EventComponentTest, HandlerIdentityDrivesCheckDuplicatesAndUnsubscribe) {
    testsupport::LogCapture log;
    Listener a;
    Listener b;
    const int id = TestArgs::EventId;
    EXPECT_TRUE(events.Subscribe(id, EventHandler::Member<&Listener::OnEvent>(&a)));
    EXPECT_FALSE(events.Subscribe(id, EventHandler::Member<&Listener::OnEvent>(&a)));  // duplicate
    // Checked at this point because the refusals further down may log errors of their own.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(events.Subscribe(id, EventHandler::Member<&Listener::OnEvent>(&b)));  // other object
    EXPECT_TRUE(events.Subscribe(id, EventHandler::Member<&Listener::OnOther>(&a)));  // other method
    EXPECT_TRUE(events.Subscribe(id, EventHandler::Free<&FreeHandler>()));
    EXPECT_FALSE(events.Subscribe(id, EventHandler::Free<&FreeHandler>()));
    EXPECT_TRUE(events.Subscribe(id, Recorder(7, "r")));
    EXPECT_FALSE(events.Subscribe(id, Recorder(7, "same owner and tag")));
    EXPECT_FALSE(events.Subscribe(id, EventHandler(this, 8, nullptr)));  // no callback
    // The five are OnEvent on a, OnEvent on b, OnOther on a, the free function and recorder 7; the
    // refused calls added nothing.
    EXPECT_EQ(events.Count(id), 5);

    EXPECT_TRUE(events.Check(id, EventHandler::Member<&Listener::OnEvent>(&b)));
    EXPECT_FALSE(events.Check(OtherArgs::EventId, EventHandler::Member<&Listener::OnEvent>(&b)));
    EXPECT_TRUE(events.Unsubscribe(id, EventHandler::Member<&Listener::OnEvent>(&b)));
    EXPECT_FALSE(events.Check(id, EventHandler::Member<&Listener::OnEvent>(&b)));
    // Removing a handler that is already gone returns false and logs a warning, not an error.
    EXPECT_FALSE(events.Unsubscribe(id, EventHandler::Member<&Listener::OnEvent>(&b)));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);

    freeCalls = 0;
    events.FireNow(this, TestArgs::Create("z"));
    EXPECT_EQ(a.labels, (std::vector<std::string>{"z"}));
    EXPECT_TRUE(b.labels.empty());
    EXPECT_EQ(freeCalls, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"r:z"}));
}

TEST_F(EventComponentTest, HandlersRunInSubscriptionOrderAfterResubscribe) {
    events.Subscribe(TestArgs::EventId, Recorder(1, "1"));
    events.Subscribe(TestArgs::EventId, Recorder(2, "2"));
    events.Subscribe(TestArgs::EventId, Recorder(3, "3"));
    events.Unsubscribe(TestArgs::EventId, Recorder(1, ""));
    // A handler that comes back joins at the end and does not regain its old place: 1, 2, 3
    // becomes 2, 3 and then 2, 3, 1.
    events.Subscribe(TestArgs::EventId, Recorder(1, "1"));
    events.FireNow(this, TestArgs::Create("e"));
    EXPECT_EQ(trace, (std::vector<std::string>{"2:e", "3:e", "1:e"}));
}

TEST_F(EventComponentTest, UnsubscribeDuringDeliveryTakesEffectAtOnce) {
    const int id = TestArgs::EventId;
    events.Subscribe(id, EventHandler(this, 1, [this, id](const void*, GameEventArgs& e) {
                         trace.push_back("1:" + LabelOf(e));
                         events.Unsubscribe(id, Recorder(2, ""));                 // a later handler
                         // A null callback is fine for a handler used only as a key, though
                         // Subscribe refuses one. The removal is the last statement, so the lambda
                         // uses none of its captures afterwards.
                         events.Unsubscribe(id, EventHandler(this, 1, nullptr));  // itself, while running
                     }));
    events.Subscribe(id, Recorder(2, "2"));
    events.Subscribe(id, Recorder(3, "3"));
    events.Fire(this, TestArgs::Create("a"));
    events.Fire(this, TestArgs::Create("b"));
    events.Update(0, 0);
    // During a, handler 2 is removed before its turn, so only 1 and 3 run. Event b was queued
    // while all three were subscribed, yet it reaches only 3, because the handlers are chosen at
    // delivery and not at Fire.
    EXPECT_EQ(trace, (std::vector<std::string>{"1:a", "3:a", "3:b"}));
    EXPECT_EQ(events.Count(id), 1);
}

TEST_F(EventComponentTest, HandlerAddedDuringDeliveryStartsWithTheNextEvent) {
    const int id = TestArgs::EventId;
    events.Subscribe(id, EventHandler(this, 1, [this, id](const void*, GameEventArgs& e) {
                         trace.push_back("1:" + LabelOf(e));
                         // The Check keeps event b from subscribing the same recorder again, which
                         // would be refused as a duplicate.
                         if (!events.Check(id, Recorder(2, ""))) events.Subscribe(id, Recorder(2, "2"));
                     }));
    events.Fire(this, TestArgs::Create("a"));
    events.Fire(this, TestArgs::Create("b"));
    events.Update(0, 0);
    // Recorder 2 joins during a but is not called for it. It does receive b, although b was queued
    // before it subscribed.
    EXPECT_EQ(trace, (std::vector<std::string>{"1:a", "1:b", "2:b"}));
}

TEST_F(EventComponentTest, ManySubscriptionsFromInsideAHandlerAreSafe) {
    // Growing the handler list while it is walked must not move the running handler.
    const int id = TestArgs::EventId;
    events.Subscribe(id, EventHandler(this, 0, [this, id](const void*, GameEventArgs&) {
                         for (int tag = 1; tag <= 64; ++tag) events.Subscribe(id, Recorder(tag, "x"));
                         // This push reads the captured fixture pointer after 64 insertions, so it
                         // would go wrong if growing the list had moved or destroyed the running
                         // callback. Tags 1 to 64 avoid the handler's own tag 0, giving 65 in
                         // total.
                         trace.push_back("done");
                     }));
    events.FireNow(this, TestArgs::Create("a"));
    EXPECT_EQ(trace, (std::vector<std::string>{"done"}));
    EXPECT_EQ(events.Count(id), 65);
}

TEST_F(EventComponentTest, NoSubscriberIsSilentAndStillPoolsArgs) {
    testsupport::LogCapture log;
    events.Fire(this, TestArgs::Create("a"));
    // One event goes through each path, since both have to return the args even when there is
    // nobody to call.
    events.FireNow(this, TestArgs::Create("b"));
    events.Update(0, 0);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(ReferencePool::GetInfo<TestArgs>().usingCount, 0);
}

TEST_F(EventComponentTest, ArgsAreClearedAndReusedLifo) {
    TestArgs* first = TestArgs::Create("a");
    TestArgs* second = TestArgs::Create("b");
    events.Fire(this, first);
    events.Fire(this, second);
    events.Update(0, 0);
    EXPECT_TRUE(first->label.empty());
    EXPECT_TRUE(second->label.empty());
    EXPECT_EQ(TestArgs::Create("c"), second);  // released last, reused first
    EXPECT_EQ(TestArgs::Create("d"), first);
    // Four Create calls needed only two new records; c and d reused the pair from a and b.
    EXPECT_EQ(ReferencePool::GetInfo<TestArgs>().addCount, 2);
    // The records for c and d were never fired, so the hub will not release them and the test has
    // to.
    ReferencePool::Release(first);
    ReferencePool::Release(second);
}

TEST_F(EventComponentTest, ThrowingHandlerIsLoggedAndOthersStillRun) {
    testsupport::LogCapture log;
    events.Subscribe(TestArgs::EventId, EventHandler(this, 1, [](const void*, GameEventArgs&) {
                         // The exception must be stopped inside the hub for each handler; if it
                         // left Update, recorder 2 would miss the event.
                         throw std::runtime_error("boom");
                     }));
    events.Subscribe(TestArgs::EventId, Recorder(2, "2"));
    events.Fire(this, TestArgs::Create("a"));
    events.Update(0, 0);
    EXPECT_EQ(trace, (std::vector<std::string>{"2:a"}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(EventComponentTest, NullArgsAreRefusedAndShutdownReleasesTheQueue) {
    testsupport::LogCapture log;
    events.Fire(this, nullptr);
    events.FireNow(this, nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);

    events.Subscribe(TestArgs::EventId, Recorder(1, "1"));
    events.Fire(this, TestArgs::Create("a"));
    // One handler and one queued event exist at this point. Shutdown drops both without
    // delivering, so the later Update has nothing to do. TearDown calls Shutdown a second time, so
    // repeating it has to be harmless.
    events.Shutdown();
    EXPECT_EQ(ReferencePool::GetInfo<TestArgs>().usingCount, 0);
    EXPECT_EQ(events.Count(TestArgs::EventId), 0);
    events.Update(0, 0);
    EXPECT_TRUE(trace.empty());
}

TEST_F(EventComponentTest, DestroyingTheComponentReleasesQueuedArgs) {
    {
        // No Shutdown is called on this hub, so leaving the scope is what must return the queued
        // record to the pool.
        EventComponent local;
        local.Fire(this, TestArgs::Create("a"));
    }
    EXPECT_EQ(ReferencePool::GetInfo<TestArgs>().usingCount, 0);
    EXPECT_EQ(ReferencePool::GetInfo<TestArgs>().unusedCount, 1);
}

}  // namespace
}  // namespace appfw
