// Command service over the loopback server: round trips, duplicate refusal, the -404 time-out, error codes and
// answers that cannot be read.
#include "framework/platform/CommandService.h"

#include "engine/timer/Timer.h"
#include "framework/platform/NetAnswer.h"
#include "framework/platform/QVSocketInterface.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/framework/platform/NetTestSupport.h"

namespace QV {
namespace {

using Mode = test::GameServerStub::Mode;
using testing::NetFixture;

class CommandServiceTest : public NetFixture {};

TEST_F(CommandServiceTest, KeysAreTheCommandAloneForIndexZeroAndTime) {
    NetData plain("hotter");
    plain.Index = 3;
    NetData zero("hotter");
    zero.Index = 0;
    NetData time("time");
    time.Index = 9;
    EXPECT_EQ(CommandService::GetKey(plain), "hotter_3");
    EXPECT_EQ(CommandService::GetKey(zero), "hotter");
    EXPECT_EQ(CommandService::GetKey(time), "time");
}

TEST_F(CommandServiceTest, EachListAndValueCommandRoundTrips) {
    Send("findCondition");
    Send("findNotice");
    Send("findMail");
    Send("findDictionaryApi");
    Send("time");
    Send("checkMail");
    Send("properties");
    ASSERT_TRUE(AnswersReach(7));
    for (const auto& answer : answers) EXPECT_EQ(answer.status, CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(CommandService::Instance().PendingCount(), 0u);

    // Answers arrive in any order; find each by its record type and content.
    bool condition = false, notice = false, mail = false, dictionary = false, time = false, check = false;
    int empty = 0;
    for (const auto& answer : answers) {
        if (const auto* list = std::any_cast<CommandDelegate::ConditionAnswer>(&answer.object)) {
            condition = list->Count() == 1 && (*list)[0].mValue == 5;
        } else if (const auto* notices = std::any_cast<CommandDelegate::NoticeAnswer>(&answer.object)) {
            notice = notices->Count() == 1 && (*notices)[0].mDate == 1700000000000;
        } else if (const auto* mails = std::any_cast<CommandDelegate::MailAnswer>(&answer.object)) {
            mail = mails->Count() == 1 && (*mails)[0].mTitle == "Gift" && (*mails)[0].mReceive == 0;
        } else if (const auto* entries = std::any_cast<CommandDelegate::DictionaryAnswer>(&answer.object)) {
            dictionary = entries->Count() >= 1 && (*entries)[0].Key() == "k";
        } else if (const auto* stamp = std::any_cast<CommandDelegate::TimeAnswer>(&answer.object)) {
            time = stamp->Value() == "2024-01-01 00:00:00";
        } else if (const auto* count = std::any_cast<CommandDelegate::MailCountAnswer>(&answer.object)) {
            check = count->Value() == 3 && count->Error() == 0;
        } else {
            ++empty;  // "properties" is not read
        }
    }
    EXPECT_TRUE(condition && notice && mail && dictionary && time && check);
    EXPECT_EQ(empty, 1);

    for (const auto& received : stub.Commands()) {
        EXPECT_EQ(received.encodingHeader, "libTolvexZip") << received.command;
        EXPECT_EQ(received.contentType, "application/x-www-form-urlencoded") << received.command;
        ASSERT_TRUE(received.envelope.is_object()) << received.command;
        EXPECT_EQ(received.envelope["mCommand"], received.command);
    }
}

TEST_F(CommandServiceTest, DuplicateIsRefusedUntilThePendingOneIs5001MsOld) {
    stub.SetMode("time", Mode::Hold);
    const auto first = Send("time");
    ASSERT_TRUE(ServerHas(1));

    SetClock(kStart + 5000);
    const auto refused = Send("time");
    h.Frames(3);
    EXPECT_EQ(stub.CommandCount(), 1u);
    EXPECT_TRUE(CommandService::Instance().IsPending("time"));

    SetClock(kStart + 5001);
    const auto accepted = Send("time");
    ASSERT_TRUE(ServerHas(2));
    EXPECT_EQ(stub.Commands()[1].envelope["mTimestamp"], std::to_string(accepted->Index));
    EXPECT_TRUE(answers.empty());
}

TEST_F(CommandServiceTest, AStaleRecordHandedInLateDoesNotReplaceALivePendingOne) {
    stub.SetMode("time", Mode::Hold);
    SetClock(kStart - 60000);
    auto stale = NetData::Create("time", std::nullopt, Recorder());
    SetClock(kStart);
    Send("time");
    ASSERT_TRUE(ServerHas(1));
    SetClock(kStart + 100);
    CommandService::Instance().AddExecuteCommand(stale);
    h.Frames(3);
    EXPECT_EQ(stub.CommandCount(), 1u);
}

TEST_F(CommandServiceTest, ARefusedSynchronousRecordClearsAsynOnThePendingOne) {
    stub.SetMode("time", Mode::Hold);
    const auto pending = Send("time");
    auto sync = NetData::Create("time", std::nullopt, {}, false, false);
    CommandService::Instance().AddExecuteCommand(sync);
    EXPECT_FALSE(pending->Asyn);
}

TEST_F(CommandServiceTest, TimeOutFailsWith404AtMostOnePerTick) {
    appfw::testing::LogCapture log;
    stub.SetMode("hotter", Mode::Hold);
    Send("hotter");
    Send("hotter");
    ASSERT_TRUE(ServerHas(2));
    h.Frame();
    EXPECT_TRUE(answers.empty());

    SetClock(kStart + 30001);
    h.Frame();
    ASSERT_EQ(answers.size(), 1u);
    h.Frame();
    ASSERT_EQ(answers.size(), 2u);
    for (const auto& answer : answers) {
        EXPECT_EQ(answer.status, CallBackStatus::CALL_FALIED);
        EXPECT_EQ(answer.errorCode, NetAnswer::kTransportError);
    }
    EXPECT_EQ(handler.errors, (std::vector<std::string>{"hotter", "hotter"}));
    EXPECT_TRUE(log.WarningContains("request hotter got no answer"));

    // The held answers now come back as failures for requests that are gone: dropped.
    stub.Release();
    FramesUntil([&] { return NetService::Instance().InFlightCount() == 0; });
    h.Frames(2);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(CommandServiceTest, AnswerAtExactlyTheTimeOutIsStillWaitedFor) {
    stub.SetMode("hotter", Mode::Hold);
    Send("hotter");
    ASSERT_TRUE(ServerHas(1));
    SetClock(kStart + 30000);
    h.Frames(2);
    EXPECT_TRUE(answers.empty());
}

TEST_F(CommandServiceTest, ServerErrorCodesFailTheCommand) {
    const std::pair<int, CallBackStatus> cases[] = {{7, CallBackStatus::CALL_FALIED},
                                                    {0, CallBackStatus::CALL_SUCCESS},
                                                    {-3, CallBackStatus::CALL_FALIED}};
    for (const auto& [code, status] : cases) {
        answers.clear();
        stub.SetMode("properties", Mode::ErrorCode, code);
        Send("properties");
        ASSERT_TRUE(AnswersReach(1)) << code;
        EXPECT_EQ(answers[0].status, status) << code;
        if (status == CallBackStatus::CALL_FALIED) {
            EXPECT_EQ(answers[0].errorCode, code);
        }
    }
    EXPECT_EQ(handler.errors.size(), 2u);
}

TEST_F(CommandServiceTest, AnswerWithoutResponseMsgIsWrapped) {
    stub.SetMode("checkMail", Mode::Unwrapped);
    Send("checkMail");
    ASSERT_TRUE(AnswersReach(1));
    EXPECT_EQ(answers[0].status, CallBackStatus::CALL_SUCCESS);
    const auto* value = std::any_cast<CommandDelegate::MailCountAnswer>(&answers[0].object);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Value(), 3);
}

TEST_F(CommandServiceTest, UnreadableAnswersFailAtOnceWithALoggedError) {
    appfw::testing::LogCapture log;
    const Mode cases[] = {Mode::NotBase64, Mode::NotGzip, Mode::NotJson, Mode::Empty};
    for (const Mode mode : cases) {
        answers.clear();
        const int errorsBefore = log.Count(engine::LogType::Error);
        stub.SetMode("properties", mode);
        Send("properties");
        ASSERT_TRUE(AnswersReach(1)) << static_cast<int>(mode);
        EXPECT_EQ(answers[0].status, CallBackStatus::CALL_FALIED);
        EXPECT_EQ(answers[0].errorCode, NetAnswer::kTransportError);
        EXPECT_GT(log.Count(engine::LogType::Error), errorsBefore) << static_cast<int>(mode);
    }
}

TEST_F(CommandServiceTest, OddAnswersFailTheWaitingRequestAtOnceWithAReason) {
    // The clock stands still, so the sweep never runs: only an immediate failure ends these requests.
    const std::string bomb = R"({"responseMsg":{"mCommand":"properties","mData":{"mValue":")" +
                             std::string(NetAnswer::kMaxAnswerBytes, 'A') + R"("}}})";
    const struct {
        const char* name;
        std::string raw;            // answered as it is; empty: the echo is changed instead
        const char* reason;
    } cases[] = {
        {"inflates past the cap", bomb, "exceeds the size limit"},
        {"names no command", R"({"responseMsg":{"mData":{}}})", "names no command"},
        {"responseMsg is text", R"({"responseMsg":"busy"})", "neither an object nor a list"},
        {"responseMsg is a list", R"({"responseMsg":[{"mCommand":"properties"}]})", "is a list"},
        {"answers another command", R"({"responseMsg":{"mCommand":"hotter","mData":{}}})", "answers hotter"},
        {"echoes another index", "", "instead"},
    };
    for (const auto& c : cases) {
        appfw::testing::LogCapture log;
        answers.clear();
        if (c.raw.empty()) {
            stub.SetMode("properties", Mode::Answer);
            stub.SetTimestampOverride("properties", "999999");
        } else {
            stub.SetRawAnswer("properties", c.raw);
        }
        Send("properties");
        ASSERT_TRUE(AnswersReach(1)) << c.name;
        EXPECT_EQ(answers[0].status, CallBackStatus::CALL_FALIED) << c.name;
        EXPECT_EQ(answers[0].errorCode, NetAnswer::kTransportError) << c.name;
        EXPECT_TRUE(log.ErrorContains(c.reason)) << c.name;
        EXPECT_EQ(CommandService::Instance().PendingCount(), 0u) << c.name;
    }
}

TEST_F(CommandServiceTest, MalformedListsAndUnreadableRecordsAreFailures) {
    const struct {
        const char* command;
        const char* data;
    } cases[] = {
        {"findCondition", R"({"mValue":[{"mId":"not a number"}]})"},
        {"findCondition", R"({"mValue":[{"mId":1,"mValue":99999999999}]})"},
        {"findNotice", R"({"mValue":"not a list"})"},
        {"findMail", R"({"mValue":[{"mType":1e300}]})"},
        {"checkMail", R"({"mValue":1e300})"},
        {"time", R"({"mError":99999999999,"mValue":"x"})"},
    };
    for (const auto& c : cases) {
        appfw::testing::LogCapture log;
        answers.clear();
        stub.SetData(c.command, nlohmann::ordered_json::parse(c.data));
        Send(c.command);
        ASSERT_TRUE(AnswersReach(1)) << c.command << " " << c.data;
        EXPECT_EQ(answers[0].status, CallBackStatus::CALL_FALIED) << c.data;
        EXPECT_GT(log.Count(engine::LogType::Error), 0) << c.data;
    }
}

TEST_F(CommandServiceTest, ACallbackThatAlwaysSendsAgainOfflineWaitsATickPerTry) {
    config->netConfigs.Remove("OnlineUrl");
    NetService::Instance().SetServerUrl("");
    appfw::testing::LogCapture log;
    int calls = 0;
    std::function<void(CallBackStatus, const std::any&)> again = [&](CallBackStatus, const std::any&) {
        if (++calls < 1000) CommandService::Instance().AddExecuteCommand(NetData::Create("time", std::nullopt, again));
    };
    CommandService::Instance().AddExecuteCommand(NetData::Create("time", std::nullopt, again));
    CommandService::Instance().ExecuteCommand();
    EXPECT_EQ(calls, 1) << "the failure of the request sent again waits for the next tick";
    EXPECT_EQ(CommandService::Instance().QueuedAnswerCount(), 1u);
    CommandService::Instance().ExecuteCommand();
    EXPECT_EQ(calls, 2);
}

TEST_F(CommandServiceTest, TransportFailuresAnswer404) {
    appfw::testing::LogCapture log;
    stub.SetMode("properties", Mode::Drop);
    stub.SetMode("hotter", Mode::HttpError);
    Send("properties");
    Send("hotter");
    auto refused = NetData::Create("findMail", std::nullopt, Recorder());
    refused->UrlStr = test::TestHttpServer::RefusingUrl();
    CommandService::Instance().AddExecuteCommand(refused);
    ASSERT_TRUE(AnswersReach(3));
    for (const auto& answer : answers) {
        EXPECT_EQ(answer.status, CallBackStatus::CALL_FALIED);
        EXPECT_EQ(answer.errorCode, NetAnswer::kTransportError);
    }
    // Warnings whatever the debug switch, naming the command.
    for (const char* command : {"properties", "hotter", "findMail"}) {
        EXPECT_TRUE(log.WarningContains(std::string("请求失败 ") + command)) << command;
    }
}

TEST_F(CommandServiceTest, AnswersNamingNoPendingRequestAreDropped) {
    auto& service = CommandService::Instance();
    service.AddExecuteCommand(NetAnswer::FailureAnswer("hotter", "123456"));
    service.AddExecuteCommand(std::string(R"({"responseMsg":[{"mCommand":"hotter"}]})"));
    service.AddExecuteCommand(std::string(R"({"responseMsg":{"mData":{}}})"));
    service.AddExecuteCommand(std::string("not json at all"));
    service.AddExecuteCommand(std::string());
    EXPECT_EQ(service.QueuedAnswerCount(), 4u);
    h.Frames(2);
    EXPECT_EQ(service.QueuedAnswerCount(), 0u);
    EXPECT_TRUE(CommandService::CheckIsArray(R"({"responseMsg":[]})"));
    EXPECT_FALSE(CommandService::CheckIsArray(R"({"responseMsg":{}})"));
}

TEST_F(CommandServiceTest, CallbacksRunWithoutAHandler) {
    CommandDelegate::Delegate = nullptr;
    Send("checkMail");
    ASSERT_TRUE(AnswersReach(1));
    EXPECT_EQ(answers[0].status, CallBackStatus::CALL_SUCCESS);
    EXPECT_FALSE(answers[0].object.has_value());
}

TEST_F(CommandServiceTest, QueuedRecordsAndOtherStatusesAreNotSent) {
    auto queued = NetData::Create("properties", std::nullopt, Recorder(), true);
    auto none = NetData::Create("properties", std::nullopt, Recorder());
    none->RequestStatus = ERequestStatus::RS_NONE;
    CommandService::Instance().AddExecuteCommand(queued);
    CommandService::Instance().AddExecuteCommand(none);
    h.Frames(5);
    EXPECT_EQ(stub.CommandCount(), 0u);
    // An RS_NONE record is pending but never timed out.
    EXPECT_EQ(CommandService::Instance().PendingCount(), 1u);
    SetClock(kStart + 100000);
    h.Frames(2);
    EXPECT_TRUE(answers.empty());
}

TEST_F(CommandServiceTest, SocketRecordsGoToTheInstalledHookAndAreNotPending) {
    struct Hook : QVSocketInterface {
        void SendMsg(NetData& netData) override { sent.push_back(netData.Command); }
        std::vector<std::string> sent;
    } hook;
    QVSocketInterface::Delegate = &hook;
    auto record = NetData::Create("chat", std::nullopt, Recorder());
    record->RequestConnectType = ERequestConnectType::RCT_WSocket;
    CommandService::Instance().AddExecuteCommand(record);
    CommandService::Instance().AddExecuteCommand(record);
    QVSocketInterface::Delegate = nullptr;
    CommandService::Instance().AddExecuteCommand(record);
    EXPECT_EQ(hook.sent, (std::vector<std::string>{"chat", "chat"}));
    EXPECT_EQ(CommandService::Instance().PendingCount(), 0u);
}

TEST_F(CommandServiceTest, InitDataTwiceKeepsOneTick) {
    CommandService::Instance().InitData();
    const std::size_t timers = engine::Timers::Count();
    CommandService::Instance().InitData();
    CommandService::Instance().InitData();
    EXPECT_EQ(engine::Timers::Count(), timers);
}

TEST_F(CommandServiceTest, WithoutAServerAddressCommandsFailAtOnce) {
    config->netConfigs.Remove("OnlineUrl");
    NetService::Instance().SetServerUrl("");
    EXPECT_EQ(NetService::Instance().ServerUrl(), "");
    Send("hotter");
    h.Frames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, CallBackStatus::CALL_FALIED);
    EXPECT_EQ(stub.CommandCount(), 0u);
}

TEST_F(CommandServiceTest, ACallbackMaySendTheSameRequestAgain) {
    stub.SetMode("time", Mode::ErrorCode, 5);
    int calls = 0;
    std::function<void(CallBackStatus, const std::any&)> again = [&](CallBackStatus, const std::any&) {
        if (++calls < 2) CommandService::Instance().AddExecuteCommand(NetData::Create("time", std::nullopt, again));
    };
    CommandService::Instance().AddExecuteCommand(NetData::Create("time", std::nullopt, again));
    ASSERT_TRUE(FramesUntil([&] { return calls == 2; }));
    EXPECT_EQ(stub.CommandCount(), 2u);
}

}  // namespace
}  // namespace QV
