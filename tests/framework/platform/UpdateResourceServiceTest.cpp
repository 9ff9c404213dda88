// Group update queue: merged callbacks, one group at a time, retried resources, and events subscribed only
// while the queue is not empty.
#include "framework/platform/UpdateResourceService.h"

#include <gtest/gtest.h>

#include "appfw/base/BaseComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/ResourceUpdateEventArgs.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "tests/framework/core/CoreTestSupport.h"
#include "tests/support/Headless.h"

namespace QV {
namespace {

struct Call {
    std::string who;
    CallBackStatus status;
    std::int64_t current;
    std::int64_t total;
    std::string name;
};

class UpdateResourceServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* root = engine::GameObject::Create("Framework");
        root->AddComponent<appfw::BaseComponent>();
        events = root->AddComponent<appfw::EventComponent>();
        GameEntryBase::SetEvent(events);
        service().SetGroupUpdater([this](const std::string& group, std::function<void(const std::string&, bool)> done) {
            started.push_back(group);
            completions[group] = std::move(done);
        });
    }
    void TearDown() override {
        // Finish whatever is queued so the next test starts from an empty queue.
        while (!service().Queue().empty()) Complete(service().CurrentGroup(), false);
        service().SetGroupUpdater({});
    }
    static UpdateResourceService& service() { return UpdateResourceService::Instance(); }
    UpdateResourceService::Callback Recorder(std::string who) {
        return [this, who](CallBackStatus status, std::int64_t current, std::int64_t total, const std::string& name) {
            calls.push_back({who, status, current, total, name});
        };
    }
    void Complete(const std::string& group, bool result) {
        auto done = std::move(completions[group]);
        completions.erase(group);
        if (done) done(group, result);
    }
    void Start(const std::string& name, const std::string& group, std::int64_t zip) {
        events->FireNow(this, appfw::ResourceUpdateStartEventArgs::Create(name, group, "", "", 0, zip, 0));
    }
    void Changed(const std::string& name, std::int64_t current) {
        events->FireNow(this, appfw::ResourceUpdateChangedEventArgs::Create(name, "", "", current, 0));
    }
    void Failure(const std::string& name, int retry, int total) {
        events->FireNow(this, appfw::ResourceUpdateFailureEventArgs::Create(name, "uri", retry, total, "boom"));
    }

    testsupport::Headless h;
    testing::RegistryScope registry;
    appfw::EventComponent* events = nullptr;
    std::vector<std::string> started;
    std::map<std::string, std::function<void(const std::string&, bool)>> completions;
    std::vector<Call> calls;
};

TEST_F(UpdateResourceServiceTest, SameGroupTwiceIsUpdatedOnceAndAnswersBothCallers) {
    service().UpdateResources("ui", Recorder("first"));
    service().UpdateResources("ui", Recorder("second"));
    EXPECT_EQ(started, std::vector<std::string>{"ui"});
    Start("ui/a.dat", "ui", 100);
    Changed("ui/a.dat", 40);
    Complete("ui", true);
    ASSERT_EQ(calls.size(), 6u);  // start, update, success for each caller, earlier first
    EXPECT_EQ(calls[0].who, "first");
    EXPECT_EQ(calls[0].status, CallBackStatus::CALL_START);
    EXPECT_EQ(calls[1].who, "second");
    EXPECT_EQ(calls[2].status, CallBackStatus::CALL_UPDATE);
    EXPECT_EQ(calls[2].current, 40);
    EXPECT_EQ(calls[2].total, 100);
    EXPECT_EQ(calls[4].status, CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(calls[4].name, "ui");
    EXPECT_EQ(calls[5].who, "second");
    EXPECT_TRUE(service().Queue().empty());
    EXPECT_FALSE(service().IsSubscribed());
}

TEST_F(UpdateResourceServiceTest, SecondGroupWaitsForTheFirst) {
    service().UpdateResources("a", Recorder("a"));
    service().UpdateResources("b", Recorder("b"));
    EXPECT_EQ(started, std::vector<std::string>{"a"});
    EXPECT_EQ(service().Queue(), (std::vector<std::string>{"a", "b"}));
    Complete("a", false);
    EXPECT_EQ(started, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(service().CurrentGroup(), "b");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].status, CallBackStatus::CALL_FALIED);
    Complete("b", true);
    EXPECT_EQ(calls.back().who, "b");
    EXPECT_EQ(calls.back().status, CallBackStatus::CALL_SUCCESS);
}

TEST_F(UpdateResourceServiceTest, AResourceStartingAgainKeepsOneRecordBackAtZero) {
    service().UpdateResources("g", Recorder("g"));
    Start("g/x.dat", "g", 50);
    Changed("g/x.dat", 30);
    Start("g/x.dat", "g", 50);
    ASSERT_EQ(service().Resources().size(), 1u);
    EXPECT_EQ(service().Resources()[0]->Length, 0);
    EXPECT_EQ(calls.size(), 2u);  // the repeated start is not reported
}

TEST_F(UpdateResourceServiceTest, FailuresDropTheRecordAndExhaustedRetriesLeaveTheQueue) {
    service().UpdateResources("g", Recorder("g"));
    Start("g/x.dat", "g", 50);
    Failure("g/x.dat", 1, 3);
    EXPECT_TRUE(service().Resources().empty());
    Start("g/x.dat", "g", 50);
    Failure("g/x.dat", 3, 3);
    EXPECT_TRUE(service().Queue().empty());
    EXPECT_FALSE(service().IsSubscribed());
    Complete("g", false);
    EXPECT_EQ(calls.back().status, CallBackStatus::CALL_FALIED);
}

TEST_F(UpdateResourceServiceTest, EventsAreHeardOnlyWhileQueued) {
    EXPECT_FALSE(service().IsSubscribed());
    service().UpdateResources("g", {});
    EXPECT_TRUE(service().IsSubscribed());
    EXPECT_EQ(events->Count(appfw::ResourceUpdateStartEventArgs::EventId), 1);
    Complete("g", true);
    EXPECT_EQ(events->Count(appfw::ResourceUpdateStartEventArgs::EventId), 0);
}

TEST(UpdateResourceGroupNameTest, FileNameWithoutItsExtension) {
    EXPECT_EQ(UpdateResourceService::GetGroupName("a/b/group.dat"), "group");
    EXPECT_EQ(UpdateResourceService::GetGroupName("plain.zip"), "plain");
    EXPECT_EQ(UpdateResourceService::GetGroupName("a/abc"), "");
}

}  // namespace
}  // namespace QV
