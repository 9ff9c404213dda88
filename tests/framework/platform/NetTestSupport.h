// Fixture of the protocol suites: the framework modules the transport needs, the loopback game server, a
// recording answer handler and a clock the test moves.
#pragma once

#include <any>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "appfw/base/BaseComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/webrequest/WebRequestComponent.h"
#include "engine/io/DeviceInfo.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/platform/CommandDelegate.h"
#include "framework/platform/CommandService.h"
#include "framework/platform/NetService.h"
#include "tests/framework/core/CoreTestSupport.h"
#include "tests/support/GameServerStub.h"
#include "tests/support/Headless.h"

namespace QV::testing {

// The base reading plus a record of every failure it hears of.
class RecordingHandler : public CommandDelegate {
public:
    // Copies the command name instead of keeping the record, so the list stays valid after the
    // record is gone.
    void ErrorCommand(NetData& netData) override { errors.push_back(netData.Command); }
    std::vector<std::string> errors;
};

// One answer as a callback saw it.
struct Answer {
    CallBackStatus status = CallBackStatus::CALL_INVALID;
    std::any object;
    // Stays 0 unless the callback's object was the record itself, so a 0 here does not prove
    // success; check status for that.
    std::int32_t errorCode = 0;
};

class NetFixture : public ::testing::Test {
protected:
    // A fixed starting time in milliseconds, so tests can work out expected times from it.
    static constexpr std::int64_t kStart = 1'700'000'000'000;

    void SetUp() override {
        SetClock(kStart);
        auto* root = engine::GameObject::Create("Framework");
        root->AddComponent<appfw::BaseComponent>();
        events = root->AddComponent<appfw::EventComponent>();
        web = root->AddComponent<appfw::WebRequestComponent>();
        config = root->AddComponent<QVConfigComponent>();
        GameEntryBase::SetEvent(events);
        GameEntryBase::SetWebRequest(web);
        GameEntryBase::SetQVConfig(config);
        // The server must be running before its address is read on the next line. A failed ASSERT
        // leaves SetUp at once, so the services are not set up.
        ASSERT_TRUE(stub.Start());
        config->netConfigs.Set("OnlineUrl", stub.ServerUrl());
        NetService::Instance().Reset();
        // An empty address makes the service fall back on the configured one, so OnlineUrl has to
        // be set first. The service is a singleton, hence the Reset before it.
        NetService::Instance().SetServerUrl("");
        CommandService::Instance().Reset();
        CommandDelegate::Delegate = &handler;
    }
    void TearDown() override {
        // Both services are singletons and would carry pending work into the next test. They are
        // reset while the handler is still registered; then the static pointer is cleared, because
        // the handler dies with the fixture.
        CommandService::Instance().Reset();
        NetService::Instance().Reset();
        CommandDelegate::Delegate = nullptr;
        RestoreGameClock();
    }

    static void SetClock(std::int64_t ms) {
        FreezeGameClock(ms);
    }

    // A callback that appends to answers.
    NetData::CallBack Recorder() {
        // Captures the fixture, so the callback must not run after the fixture is gone; resetting
        // the services in TearDown comes before that point.
        return [this](CallBackStatus status, const std::any& object) {
            Answer answer{status, object, 0};
            // The pointer form of any_cast gives null when the object holds another type, so
            // answers that carry data are stored without an exception and keep error code 0.
            if (const auto* record = std::any_cast<std::shared_ptr<NetData>>(&object)) {
                answer.errorCode = (*record)->ErrorCode;
            }
            answers.push_back(std::move(answer));
        };
    }
    std::shared_ptr<NetData> Send(const std::string& command) {
        auto record = NetData::Create(command, std::nullopt, Recorder());
        CommandService::Instance().AddExecuteCommand(record);
        // The test shares ownership of the record, so it can still read members such as Index
        // after the service has finished with it.
        return record;
    }

    bool FramesUntil(const std::function<bool()>& done) { return h.FramesUntil(done); }
    bool AnswersReach(std::size_t count) {
        // Stops at count or more, so a test that must rule out extra answers has to check the
        // exact size itself.
        return FramesUntil([&] { return answers.size() >= count; });
    }
    bool ServerHas(std::size_t count) {
        return FramesUntil([&] { return stub.CommandCount() >= count; });
    }

    // Declared first, so it is built before the other members and destroyed after them.
    testsupport::Headless h;
    RegistryScope registry;
    test::GameServerStub stub;
    RecordingHandler handler;
    appfw::EventComponent* events = nullptr;
    appfw::WebRequestComponent* web = nullptr;
    QVConfigComponent* config = nullptr;
    std::vector<Answer> answers;
};

}  // namespace QV::testing
