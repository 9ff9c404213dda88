// HTTP transport against the loopback server: addresses, methods and headers, outside-address requests, raw
// commands, plain requests, refused addresses, and what the network log may write.
#include "framework/platform/NetService.h"

#include "appfw/referencepool/ReferencePool.h"
#include "framework/platform/NetAnswer.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/framework/platform/NetTestSupport.h"

namespace QV {
namespace {

using testing::NetFixture;

// Sends requests over HTTP to a loopback server and checks both what the server received and what
// the callbacks were told. Commands enter through CommandService, while raw commands and plain
// requests go directly to NetService. The work is spread over frames, so a test first runs frames
// until the expected answer or request count is reached and only then looks at the results. The
// remaining tests cover addresses refused before anything is sent, the choice of server address,
// and what the network log may contain.
class NetServiceTest : public NetFixture {};

TEST_F(NetServiceTest, CommandsArePostedToTheServerAddressWithTheEnvelope) {
    // The quotes in the id show that escaping survives the full trip through JSON, gzip, Base64
    // and form escaping.
    NetData::PlayerId = "player \"7\"";
    const auto record = Send("hotter");
    ASSERT_TRUE(AnswersReach(1));
    // The id is static, so it is cleared once the answer has arrived and the request can no longer
    // need it.
    NetData::PlayerId.clear();
    const auto received = stub.Commands().at(0);
    const auto requests = stub.Http().Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/hotter.action");
    EXPECT_EQ(received.encodingHeader, "libTolvexZip");

    // Form escaping on the wire, and the gzip header's fixed time bytes.
    EXPECT_EQ(received.rawBody.rfind("requestMsg%3d", 0), 0u);
    EXPECT_EQ(received.rawBody.find_first_of("+/="), std::string::npos);
    ASSERT_GE(received.gzipBytes.size(), 8u);
    EXPECT_EQ((std::vector<unsigned char>(received.gzipBytes.begin() + 4, received.gzipBytes.begin() + 8)),
              (std::vector<unsigned char>{0x19, 0x86, 0x02, 0x20}));

    // The envelope round-trips with its keys in order.
    std::vector<std::string> keys;
    // Key order is part of the format under test, so the keys are collected in sequence rather
    // than looked up by name.
    for (const auto& item : received.envelope.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"mCommand", "mTimestamp", "mChannelId", "mData", "mDeviceId",
                                              "mPlayerId", "mAreaId", "mVersion", "mGameId"}));
    EXPECT_EQ(received.envelope["mTimestamp"], std::to_string(record->Index));
    EXPECT_TRUE(received.envelope["mData"].is_object());
    EXPECT_TRUE(received.envelope["mGameId"].is_number_integer());
    EXPECT_EQ(received.envelope["mPlayerId"], "player \"7\"");
}

TEST_F(NetServiceTest, ARecordWithItsOwnAddressGoesThere) {
    // A second server makes the destination visible: the record must show up here while the
    // fixture's own server stays at zero commands.
    test::GameServerStub other;
    ASSERT_TRUE(other.Start());
    auto record = NetData::Create("properties", std::nullopt, Recorder());
    record->UrlStr = other.ServerUrl();
    CommandService::Instance().AddExecuteCommand(record);
    ASSERT_TRUE(AnswersReach(1));
    EXPECT_EQ(other.CommandCount(), 1u);
    EXPECT_EQ(stub.CommandCount(), 0u);
    EXPECT_EQ(answers[0].status, CallBackStatus::CALL_SUCCESS);
}

TEST_F(NetServiceTest, OutsideAddressIsAPlainGetAnsweredWithAnEmptyValue) {
    auto record = NetData::Create("CheckConnectService", std::nullopt, Recorder());
    record->UrlStr = stub.Url("/ping");
    record->ThirdPartyUrl = true;
    // Stores the text handed to the handler as the record's response, which lets the callback
    // below reveal exactly what that text was.
    struct ValueReader : testing::RecordingHandler {
        void ExecuteCommand(NetData& nd, std::string_view data) override { nd.ResponseData = std::string(data); }
    } reader;
    CommandDelegate::Delegate = &reader;
    CommandService::Instance().AddExecuteCommand(record);
    ASSERT_TRUE(AnswersReach(1));
    EXPECT_EQ(answers[0].status, CallBackStatus::CALL_SUCCESS);
    // The page at /ping replies with HTML, as the plain request test shows, yet the handler is
    // given a made-up answer with an empty value. The outside body never reaches it.
    EXPECT_EQ(std::any_cast<std::string>(answers[0].object), "{\"mValue\":\"\"}");
    const auto requests = stub.Http().Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/ping");
    EXPECT_EQ(requests[0].Header("lib-encoding"), "");
}

TEST_F(NetServiceTest, AddressesThatAreNotWebAddressesAreRefused) {
    appfw::testing::LogCapture log;
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/", "javascript:alert(1)//"}) {
        // Emptied for each address, so the single answer expected below belongs to this round.
        answers.clear();
        auto record = NetData::Create("properties", std::nullopt, Recorder());
        record->UrlStr = address;
        CommandService::Instance().AddExecuteCommand(record);
        // A refusal needs no network traffic, so two frames are enough for the failure callback to
        // arrive.
        h.Frames(2);
        ASSERT_EQ(answers.size(), 1u) << address;
        EXPECT_EQ(answers[0].status, CallBackStatus::CALL_FALIED) << address;
    }
    // A lower bound of one error per address, since further error lines would not matter here. The
    // request count below shows that nothing was sent.
    EXPECT_GE(log.Count(engine::LogType::Error), 3);
    EXPECT_EQ(stub.Http().RequestCount(), 0u);
}

TEST_F(NetServiceTest, RawCommandsPostTheirBodyOrGetWithoutOne) {
    // The first # separates the command from its body. "report#a b/c" becomes a POST to
    // /report.action with the body "a b/c" escaped as a%20b%2fc, while "ping" has no # and becomes
    // a GET.
    NetService::Instance().HttpUrl(std::string_view("report#a b/c"));
    NetService::Instance().HttpUrl(std::string_view("ping"));
    ASSERT_TRUE(FramesUntil([&] { return stub.Http().RequestCount() >= 2; }));
    auto requests = stub.Http().Requests();
    // The two requests are independent and may arrive in either order. Sorting by path puts
    // /ping.action before /report.action, so the indexes below are stable.
    std::sort(requests.begin(), requests.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/ping.action");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].path, "/report.action");
    EXPECT_EQ(requests[1].body, "a%20b%2fc");
    EXPECT_EQ(requests[1].Header("lib-encoding"), "");
}

TEST_F(NetServiceTest, PlainRequestsAnswerOnceThroughTheirOwnCallbacks) {
    int succeeded = 0;
    int failed = 0;
    std::string body;
    auto request = std::make_shared<CustomWebRequest>(
        stub.Url("/ping"),
        [&](const appfw::WebRequestSuccessEventArgs& e) {
            ++succeeded;
            body.assign(e.webResponseBytes.begin(), e.webResponseBytes.end());
        },
        [&](const appfw::WebRequestFailureEventArgs&) { ++failed; });
    const int serial = NetService::Instance().CustomRequest(request);
    // An accepted request gets a positive serial id; 0 is the result for a refused one, as the end
    // of this test shows.
    ASSERT_GT(serial, 0);
    // Waits for either outcome, so a failed request ends the wait and is reported by the next
    // check.
    ASSERT_TRUE(FramesUntil([&] { return succeeded + failed > 0; }));
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(body, "<html>ok</html>");

    // A second success event for the same serial id finds nothing.
    auto* again = appfw::WebRequestSuccessEventArgs::Create(serial, stub.Url("/ping"), {}, {});
    // Calls the event handler directly with an id that has already been answered. The callback
    // must have been dropped after its first use, so the count stays at one.
    NetService::Instance().OnWebRequestSuccess(nullptr, *again);
    // The event object was taken from the reference pool by Create, so it is handed back once the
    // handler has returned.
    appfw::ReferencePool::Release(again);
    EXPECT_EQ(succeeded, 1);

    appfw::testing::LogCapture log;
    auto refused = std::make_shared<CustomWebRequest>(
        "file:///etc/passwd", [&](const appfw::WebRequestSuccessEventArgs&) { ++succeeded; },
        [&](const appfw::WebRequestFailureEventArgs&) { ++failed; });
    EXPECT_EQ(NetService::Instance().CustomRequest(refused), 0);
    // No frame has run since the call, so the failure callback was invoked inside CustomRequest
    // itself, before it returned 0.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(NetServiceTest, TestAddressWinsWhenTheDebugFlagIsSet) {
    config->netConfigs.Set("TestUrl", "http://127.0.0.1:1/test/");
    NetService::Instance().SetServerUrl("http://127.0.0.1:2/given/");
    // Having a test address configured is not enough: with the flag off, the given address is
    // used.
    EXPECT_EQ(NetService::Instance().ServerUrl(), "http://127.0.0.1:2/given/");
    config->IsDebugTestUrl = true;
    // The choice is made when SetServerUrl is called, so it is called again after the flag
    // changes. From then on the test address wins over a given address and over an empty one.
    NetService::Instance().SetServerUrl("http://127.0.0.1:2/given/");
    EXPECT_EQ(NetService::Instance().ServerUrl(), "http://127.0.0.1:1/test/");
    NetService::Instance().SetServerUrl("");
    EXPECT_EQ(NetService::Instance().ServerUrl(), "http://127.0.0.1:1/test/");
}

TEST_F(NetServiceTest, NetworkLogWritesLengthsAndHashesNeverBodiesOrIds) {
    testing::FakePlatform platform;
    // The summary lines looked for below are expected with the platform's debug switch on.
    platform.debug = true;
    GameEntryBase::SetPlatformLink(&platform);
    appfw::testing::LogCapture log;
    NetData::PlayerId = "secret-player-id";
    Send("time");
    ASSERT_TRUE(AnswersReach(1));
    NetData::PlayerId.clear();
    // The platform is a local variable but the link to it is global, so the link is removed before
    // the test ends.
    GameEntryBase::SetPlatformLink(nullptr);
    const std::string device = config->DeviceUniqueIdentifier();
    bool sawSummary = false;
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.message.find("secret-player-id"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find(device), std::string::npos) << line.message;
        // The two searches agree in two cases: neither text occurs, or the first requestMsg= is
        // followed directly by <, the start of a summary. A raw body after it would make the
        // positions differ.
        EXPECT_EQ(line.message.find("requestMsg="), line.message.find("requestMsg=<")) << line.message;
        sawSummary |= line.message.find("bytes #") != std::string::npos;
    }
    // Guards against an empty pass: if nothing had been logged, the checks in the loop would all
    // hold without proving anything.
    EXPECT_TRUE(sawSummary);
}

}  // namespace
}  // namespace QV
