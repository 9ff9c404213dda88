// The platform facade: custom methods and their JSON, one-shot callbacks, login, remote configuration,
// network state, the simulated background and the entry points.
#include "framework/platform/PlatformComponentBase.h"

#include <gtest/gtest.h>

#include <functional>

#include "appfw/base/BaseComponent.h"
#include "appfw/sound/SoundComponent.h"
#include "framework/core/QVLogHelper.h"
#include "framework/platform/NetLoginData.h"
#include "framework/ui/UIUtils.h"
#include "tests/appfw/utility/LogCapture.h"
#include "framework/platform/CheckNetService.h"
#include "tests/framework/platform/BridgeTestSupport.h"
#include "tests/framework/platform/NetTestSupport.h"

namespace QV {
namespace {

// The Java class that the custom calls are expected to address.
constexpr std::string_view kBase = "com.qv.jni.JniService";
// The frozen clock's tick count as text. It ends the expected callback names, and the table test
// swaps it for the tick of each case.
const std::string kTick = "638396640000000000";

class FacadeTest : public ::testing::Test, public testing::FacadeFixture<> {};

// One row of the table below: the call to make, and the action name and parameter text that must
// reach Java. `label` only names the row in a failure.
struct CustomCase {
    const char* label;
    std::function<void(PlatformComponentBase&)> call;
    std::string action;
    std::string param;
};

// Keys carry the Java type as a suffix (`_int`, `_long`, `_boolean`) while all values travel as
// strings, and booleans inside the JSON are written "True" or "False". The callback name comes
// last. The action and the name's prefix can differ: `ResolvedSnapshot` registers under
// "WriteSnapshot_". The score 9000000000 doesn't fit 32 bits, so a narrowing on the way would
// show.
TEST_F(FacadeTest, CustomMethodsSendTheirActionAndTypedParameterJson) {
    const auto noop = [](std::string_view) {};
    const std::vector<CustomCase> cases = {
        {"LoadTopScores",
         [&](PlatformComponentBase& f) {
             f.LoadTopScores(0, "TimeSpan.TIME_SPAN_DAILY", "CollectionType.COLLECTION_PUBLIC", 25, false,
                             noop);
         },
         "LoadTopScores",
         R"({"type_int":"0","timeSpan":"TimeSpan.TIME_SPAN_DAILY","collection":"CollectionType.COLLECTION_PUBLIC",)"
         R"("maxResults_int":"25","forceReload_boolean":"False","callBackName":"LoadTopScores_)" +
             kTick + "\"}"},
        {"SubmitScoreByCallBack",
         [&](PlatformComponentBase& f) { f.SubmitScoreByCallBack(2, 9000000000, noop); }, "SubmitScore",
         R"({"type_int":"2","score_long":"9000000000","callBackName":"SubmitScore_)" + kTick + "\"}"},
        {"LoadCurrentPlayerScore",
         [&](PlatformComponentBase& f) { f.LoadCurrentPlayerScore(1, "ts", "col", noop); },
         "LoadCurrentPlayerScore",
         R"({"type_int":"1","timeSpan":"ts","collection":"col","callBackName":"LoadCurrentPlayerScore_)" +
             kTick + "\"}"},
        {"LoadPlayerCenteredScores",
         [&](PlatformComponentBase& f) { f.LoadPlayerCenteredScores(1, "ts", "col", 5, true, noop); },
         "LoadPlayerCenteredScores",
         R"({"type_int":"1","timeSpan":"ts","collection":"col","maxResults_int":"5","forceReload_boolean":"True",)"
         R"("callBackName":"LoadPlayerCenteredScores_)" +
             kTick + "\"}"},
        {"GetLeaderboardPlayIcon", [&](PlatformComponentBase& f) { f.GetLeaderboardPlayIcon("p\"1", noop); },
         "GetLeaderboardPlayIcon",
         R"({"playerId":"p\"1","callBackName":"GetLeaderboardPlayIcon_)" + kTick + "\"}"},
        {"WriteSnapshot", [&](PlatformComponentBase& f) { f.WriteSnapshot("{\"gold\":1}", noop); },
         "WriteSnapshot", R"({"saveData":"{\"gold\":1}","callBackName":"WriteSnapshot_)" + kTick + "\"}"},
        {"ResolvedSnapshot", [&](PlatformComponentBase& f) { f.ResolvedSnapshot(true, noop); },
         "ResolvedSnapshot",
         R"({"isSaveConflict_boolean":"True","callBackName":"WriteSnapshot_)" + kTick + "\"}"},
        {"SubmitScore", [](PlatformComponentBase& f) { f.SubmitScore(3, 77, "board"); }, "SubmitScore",
         R"({"type_int":"3","score_long":"77"})"},
        {"LeaderboardsData", [](PlatformComponentBase& f) { f.LeaderboardsData(4); }, "LeaderboardScores",
         R"({"type_int":"4"})"},
        {"LoadSnapshot", [](PlatformComponentBase& f) { f.LoadSnapshot("slot1"); }, "LoadSnapshot",
         R"({"saveName":"slot1"})"},
        {"LoadSnapshotByPlayerId", [](PlatformComponentBase& f) { f.LoadSnapshotByPlayerId(); },
         "LoadSnapshot", R"({"saveName":""})"},
        {"LocalNotification", [](PlatformComponentBase& f) { f.LocalNotification("T", "C", 3600); },
         "LocalNotification", R"({"title":"T","content":"C","time_long":"3600"})"},
        {"ShowSavedGamesUI", [](PlatformComponentBase& f) { f.ShowSavedGamesUI(); }, "ShowSavedGamesUI", ""},
        {"GotoReview", [](PlatformComponentBase& f) { f.GotoReview(5); }, "GotoReview", "5"},
        {"AdBlocking", [](PlatformComponentBase& f) { f.SetAdBlockingStatus(true); }, "AdBlocking", "true"},
        {"ShowSplashStatus", [](PlatformComponentBase& f) { f.ShowSplashStatus(false); }, "ShowSplashStatus",
         "False"},
        {"CMPPolicyRequest", [](PlatformComponentBase& f) { f.CMPPolicyRequest(); }, "CMPPolicy", "request"},
        {"CMPPolicyReset", [](PlatformComponentBase& f) { f.CMPPolicyReset(); }, "CMPPolicy", "reset"},
        {"PrivacyPolicy", [](PlatformComponentBase& f) { f.PrivacyPolicy(); }, "PrivacyPolicy", "privacy"},
        {"LogNormal", [](PlatformComponentBase& f) { f.LogNormal("line"); }, "LogNormal", "line"},
        {"LogPerfStart", [](PlatformComponentBase& f) { f.LogPerfStart("load"); }, "LogPerfStart", "load"},
        {"LogPerfStop", [](PlatformComponentBase& f) { f.LogPerfStop("load"); }, "LogPerfStop", "load"},
        {"CopyToClipboard", [](PlatformComponentBase& f) { f.CopyToClipboard("abc"); }, "CopyTextToClipboard",
         "abc"},
        {"ExitGame", [](PlatformComponentBase& f) { f.ExitGame(); }, "ExitGame", ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const CustomCase& c = cases[i];
        SCOPED_TRACE(c.label);
        // Each row expects exactly one call, so those of the row before have to go first.
        bridge.ClearCalls();
        // A fresh tick per case, so every name reads "{action}_{tick}" without a repeat counter.
        AdvanceClock(static_cast<double>(i));
        c.call(*facade);
        std::string expected = c.param;
        // A second is 10,000,000 ticks, so row 3 expects names ending in 638396640030000000.
        const std::string tick =
            std::to_string(testing::kFrozenTicks + static_cast<std::int64_t>(i) * 10000000);
        // The search goes on behind the inserted text. In row 0 the new tick equals the one
        // searched for, so starting again at the same place would never end.
        for (std::size_t at = expected.find(kTick); at != std::string::npos;
             at = expected.find(kTick, at + tick.size())) {
            expected.replace(at, kTick.size(), tick);
        }
        // Stops the test on a wrong count, since `Last()` is dereferenced right after.
        ASSERT_EQ(bridge.Calls().size(), 1u);
        EXPECT_EQ(bridge.Last()->className, kBase);
        EXPECT_EQ(bridge.Last()->method, "customMethod");
        EXPECT_EQ(LastAction(), c.action);
        EXPECT_EQ(LastParam(), expected);
    }
}

TEST_F(FacadeTest, StringAnswersComeFromCustomMethodByString) {
    // Methods that return text use a second Java method, `customMethodByString`, with the same
    // action and parameter pair. The answer set here stays for the calls that follow.
    bridge.SetAnswer("customMethodByString", std::string("https://privacy.test"));
    EXPECT_EQ(facade->GetPrivacyPolicyUrl(), "https://privacy.test");
    EXPECT_EQ(LastAction(), "PrivacyPolicy");
    EXPECT_EQ(LastParam(), "privacy");
    facade->CMPPolicyStatus();
    EXPECT_EQ(LastParam(), "consentStatus");
    facade->GetDeviceLevel();
    EXPECT_EQ(LastAction(), "GetDeviceLevel");
}

TEST_F(FacadeTest, CallbackNamesStayUniqueWithinOneTickAndEachAnswerFindsItsOwn) {
    std::vector<std::string> answered;
    // The clock is frozen, so both requests fall into the same tick and would get the same name
    // without the repeat counter. A shared name would let the second callback overwrite the first.
    facade->LoadTopScores(0, "d", "p", 10, false, [&](std::string_view) { answered.push_back("first"); });
    const std::string first = nlohmann::json::parse(LastParam())["callBackName"];
    facade->LoadTopScores(0, "d", "p", 10, false, [&](std::string_view) { answered.push_back("second"); });
    const std::string second = nlohmann::json::parse(LastParam())["callBackName"];
    EXPECT_EQ(first, "LoadTopScores_" + kTick);
    // The first name has no counter, and repeats within the tick are numbered from 2.
    EXPECT_EQ(second, "LoadTopScores_" + kTick + "-2");
    // One millisecond is 10,000 ticks, which turns the end of the number into 0000010000.
    AdvanceClock(0.001);
    EXPECT_EQ(facade->MakeCallBackName("X"), "X_638396640000010000") << "a new tick starts without a counter";

    // The second request is answered first, so matching has to go by name and not by order.
    EXPECT_TRUE(bridge.Deliver("DoCustomCallBack", R"({"callBackName":")" + second + R"(","status":1})"));
    // Both entry points look in the same set of callbacks: this one uses up `first`, and the
    // repeat on the next line finds nothing.
    EXPECT_TRUE(bridge.Deliver("PlatformCallBack", R"({"callBackName":")" + first + R"("})"));
    EXPECT_TRUE(bridge.Deliver("DoCustomCallBack", R"({"callBackName":")" + first + R"("})"));
    // Deliver returns true here as well. It reports that the entry point exists, not that a
    // callback was found.
    EXPECT_TRUE(bridge.Deliver("DoCustomCallBack", R"({"callBackName":"nobody"})"));
    EXPECT_EQ(answered, (std::vector<std::string>{"second", "first"})) << "one-shot, unknown names dropped";
}

TEST_F(FacadeTest, ACallbackMayRegisterANewOneUnderItsOwnName) {
    int calls = 0;
    // The entry has to be removed before its callback runs. Removed afterwards, the callback
    // registered inside under the same name would be lost.
    facade->AddCustomCallBack("name", [&](std::string_view) {
        ++calls;
        facade->AddCustomCallBack("name", [&](std::string_view) { calls += 10; });
    });
    facade->DoCustomCallBack(R"({"callBackName":"name"})");
    EXPECT_TRUE(facade->HasCustomCallBack("name"));
    facade->DoCustomCallBack(R"({"callBackName":"name"})");
    // The first answer adds 1, the second reaches the inner callback and adds 10.
    EXPECT_EQ(calls, 11);
    appfw::testing::LogCapture capture;
    facade->DoCustomCallBack("not json");
    // Unreadable text costs one logged error and doesn't throw into the Java call.
    EXPECT_EQ(capture.Count(engine::LogType::Error), 1);
    // A null callback is dropped on registration, so there is never an empty function to call
    // later.
    facade->AddCustomCallBack("null", nullptr);
    EXPECT_FALSE(facade->HasCustomCallBack("null"));
}

TEST_F(FacadeTest, ParameterPoolKeepsAtMostTwentyMaps) {
    for (int i = 0; i < 25; ++i) {
        // The maps go in filled. Otherwise the check for a cleared map further down would prove
        // nothing.
        PlatformComponentBase::ParamMap map;
        map["k"] = "v";
        facade->RecycleDic(std::move(map));
    }
    // The last five of the 25 maps are let go, so a burst of requests can't make the pool grow for
    // good.
    EXPECT_EQ(facade->PooledDicCount(), 20u);
    // Lending takes the map out of the pool, hence 19. It stays out until it is handed back
    // through `RecycleDic`.
    PlatformComponentBase::ParamMap lent = facade->ParamDic();
    EXPECT_TRUE(lent.empty()) << "pooled maps come back cleared";
    EXPECT_EQ(facade->PooledDicCount(), 19u);
    // Parameters keep the order they were added in, "b" before "a", and quotes in values are
    // escaped. The literal JSON comparisons in the table test rely on both.
    EXPECT_EQ(PlatformComponentBase::ParamJson({{"b", "1"}, {"a", "x\"y"}}), R"({"b":"1","a":"x\"y"})");
}

TEST_F(FacadeTest, SdkInitialisationIsForwardedOncePerProcess) {
    facade->InitSdk(0);
    // The repeat is swallowed before it reaches the bridge, so callers need not remember whether
    // they have initialised already.
    facade->InitSdk(0);
    ASSERT_EQ(bridge.Calls().size(), 1u);
    EXPECT_EQ(bridge.Last()->method, "initSdk");
}

TEST_F(FacadeTest, LoginKeepsTheFirstPendingCallbackAndReadsTheAnswer) {
    std::vector<std::string> seen;
    facade->Login(
        [&](const QVModelBase* m) {
            // Casting the pointer lets a null model through as null, which is recorded as text. A
            // cast to a reference would dereference it.
            const auto* login = dynamic_cast<const NetLoginData*>(m);
            seen.push_back(login ? "first:" + login->openid + ":" +
                                       std::to_string(static_cast<int>(login->mState))
                                 : "first:null");
        },
        1);
    // One login is still pending, so this callback is dropped and "second" never appears in
    // `seen`.
    facade->Login([&](const QVModelBase*) { seen.push_back("second"); }, 1);
    EXPECT_EQ(bridge.Last()->method, "onLogin");
    // The answer says state 0 but the callback sees 1: the facade sets the state itself when it
    // gets a usable login record.
    bridge.Deliver("LoginData", R"({"openid":"abc","mState":0})");
    EXPECT_TRUE(facade->IsGPLogin);
    bridge.Deliver("LoginData", R"({"openid":"late"})");
    EXPECT_EQ(seen, (std::vector<std::string>{"first:abc:1"})) << "one-shot";

    // The earlier login has been answered, so a new callback is accepted again.
    facade->Login([&](const QVModelBase* m) { seen.push_back(m == nullptr ? "null" : "record"); }, 1);
    // Empty text means the login failed. The callback still runs, with a null model, so the caller
    // isn't left waiting, and the login flag is withdrawn.
    bridge.Deliver("LoginData", "");
    EXPECT_FALSE(facade->IsGPLogin);
    EXPECT_EQ(seen.back(), "null");
}

TEST_F(FacadeTest, RemoteConfigurationKeepsTheLatestEntryPerKey) {
    // Reads before any configuration has arrived give zero, empty text or null rather than
    // failing.
    EXPECT_EQ(facade->GetConfigInt("a"), 0);
    EXPECT_EQ(facade->GetConfigStr("a"), "");
    EXPECT_EQ(facade->GetFBCData("a"), nullptr);
    appfw::testing::LogCapture capture;
    // The message mixes good and bad entries: "a" appears twice and the later 12 wins, a null
    // entry and one with a null key are passed over, and "n" has no value. The bad ones must not
    // cost the good ones after them.
    bridge.Deliver("FireBaseRemoteConfigData",
                   R"({"mType":0,"mValue":[{"mDataType":1,"mSource":0,"mKey":"a","mValue":"1"},)"
                   R"({"mDataType":1,"mKey":"a","mValue":"12"},null,{"mKey":null,"mValue":"x"},)"
                   R"({"mDataType":3,"mKey":"d","mValue":"2.5"},{"mKey":"b","mValue":"TRUE"},)"
                   R"({"mKey":"n"},{"mKey":"s","mValue":"text"}]})");
    EXPECT_EQ(facade->GetConfigInt("a"), 12);
    EXPECT_EQ(facade->GetConfigLong("a"), 12) << "each typed read keeps its own cache";
    EXPECT_EQ(facade->GetConfigOldLong("a"), 12);
    EXPECT_DOUBLE_EQ(facade->GetConfigDouble("d"), 2.5);
    // The value is "TRUE", so booleans are read without regard to case.
    EXPECT_TRUE(facade->GetConfigBool("b"));
    // A missing value reads as empty text, and as 0 through the integer read below.
    EXPECT_EQ(facade->GetConfigStr("n"), "");
    EXPECT_EQ(facade->GetConfigInt("n"), 0);
    EXPECT_EQ(facade->GetConfigJson("s"), "text");
    EXPECT_EQ(facade->GetConfigInt("s"), 0) << "an unparsable value reads as zero";
    EXPECT_FALSE(facade->GetConfigBool("s"));
    // The capture has been running since before the message, so both its handling and the typed
    // reads, including the failed conversions of "text", are covered.
    for (const auto& line : capture.lines) {
        EXPECT_EQ(line.message.find("text"), std::string::npos) << "configuration values stay out of the log";
    }
    bridge.Deliver("FireBaseRemoteConfigData", "garbage");
    EXPECT_EQ(facade->GetConfigInt("a"), 12) << "a broken message changes nothing";
}

TEST_F(FacadeTest, JoinQQGroupReadsOnlyABooleanAnswer) {
    // Spaces around the word and its case are ignored, and whatever isn't the word true counts as
    // no. The empty text matters because it is also what the simulation answers.
    const std::vector<std::pair<std::string, bool>> answers = {
        {"True", true}, {"false", false}, {" TRUE ", true}, {"", false}, {"yes", false}};
    for (const auto& [answer, expected] : answers) {
        bridge.SetAnswer("customMethodByString", answer);
        EXPECT_EQ(facade->JoinQQGroup("key"), expected) << answer;
    }
    EXPECT_EQ(LastAction(), "JoinQQGroup");
    EXPECT_EQ(LastParam(), "key");
}

TEST_F(FacadeTest, EntryPointsByNameAndUnknownNames) {
    EXPECT_FALSE(facade->IsDebug());
    EXPECT_TRUE(bridge.Deliver("IsOpenDebug", "1"));
    EXPECT_TRUE(facade->IsDebug());
    // `Deliver` and the direct call end in the same lookup by name, so switching on through one
    // and off through the other works.
    facade->OnNativeMessage("IsOpenDebug", "0");
    EXPECT_FALSE(facade->IsDebug());
    appfw::testing::LogCapture capture;
    // An unknown name is reported by a false return and one logged error, so a mismatch between
    // the Java and native sides gets noticed.
    EXPECT_FALSE(facade->OnNativeMessage("Destroy", ""));
    EXPECT_EQ(capture.Count(engine::LogType::Error), 1);
}

TEST_F(FacadeTest, AnalyticsEventsCarryTheMapJsonOrNothing) {
    PlatformComponentBase::ParamMap map;
    map["level_name"] = "L1";
    facade->SendEvent("level_start", &map, true);
    EXPECT_EQ(bridge.Last()->method, "onEventCount");
    // The third argument adds "ShuShu":"true" behind the caller's own entries.
    EXPECT_EQ(bridge.Last()->args,
              (JavaArgs{std::string("level_start"), std::string(R"({"level_name":"L1","ShuShu":"true"})")}));
    // With nothing to send the parameter is empty text rather than "{}".
    PlatformComponentBase::ParamMap empty;
    facade->SendEvent("e", &empty, false);
    EXPECT_EQ(LastParam(), "");
    // The flag alone doesn't create a map: null stays empty text even with true.
    facade->SendEvent("e", nullptr, true);
    EXPECT_EQ(LastParam(), "");
    facade->OnUserProperty("userSet", "{}");
    EXPECT_EQ(bridge.Last()->method, "onUserProperty");
    facade->OnEventUserProperty("e", "p");
    EXPECT_EQ(bridge.Last()->method, "onEventUserProperty");
}

TEST_F(FacadeTest, CustomExceptionIsLoggedSentAsLogAndReported) {
    appfw::testing::LogCapture capture;
    facade->RecordCustomException("NullReference", "boom", "at A.B ()");
    // Two calls in a fixed order: the readable log line first, then the exception report. The
    // count is asserted because both are read by index below.
    ASSERT_EQ(bridge.Calls().size(), 2u);
    EXPECT_EQ(bridge.Calls()[0].method, "customMethod");
    EXPECT_EQ(std::get<std::string>(bridge.Calls()[0].args[0]), "LogNormal");
    EXPECT_EQ(bridge.Calls()[1].method, "logException");
    // Name and message are joined with a colon into the reported message.
    EXPECT_EQ(bridge.Calls()[1].exception->message, "NullReference:boom");
    EXPECT_EQ(capture.Count(engine::LogType::Error), 1);
}

TEST_F(FacadeTest, AnErrorOfTheLogReachesCrashReportingAndIsWrittenOnce) {
    GameEntryBase::SetPlatform(facade);
    // From here engine log entries run through the helper, which passes errors on to the
    // registered facade. The hook is shared by the whole process.
    engine::Log::SetHook(&QVLogHelper::HandleLog);
    ::testing::internal::CaptureStderr();
    engine::Log::Error("Broken: the one line");
    // The capture has to end before the assertions, or their own output would be swallowed too.
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Taken off before the first assertion, so a failing one can't leave the hook in place for
    // later tests.
    engine::Log::SetHook({});
    std::size_t lines = 0;
    // Counts the occurrences by searching on from one character behind the last hit. If the report
    // logged the error again, the text would be found twice.
    for (std::size_t at = err.find("the one line"); at != std::string::npos; at = err.find("the one line", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << err;
    ASSERT_FALSE(bridge.Calls().empty());
    EXPECT_EQ(bridge.Calls().back().method, "logException");
    GameEntryBase::SetPlatform(nullptr);
}

TEST_F(FacadeTest, StoreAddressesMustBeWebAddresses) {
    appfw::testing::LogCapture capture;
    // Three foreign schemes, an address with no host, and one with a space inside. Each is refused
    // before the bridge and logs one error, which makes five.
    for (const char* bad :
         {"file:///etc/passwd", "javascript:alert(1)", "https://", "http://a b", "market://x"}) {
        facade->DownloadApp(bad);
    }
    EXPECT_TRUE(bridge.Calls().empty());
    EXPECT_EQ(capture.Count(engine::LogType::Error), 5);
    // The scheme is compared without regard to case, so upper case letters pass.
    facade->DownloadApp("HTTPS://store.test/app");
    ASSERT_EQ(bridge.Calls().size(), 1u);
    EXPECT_EQ(bridge.Last()->method, "downloadApp");
}

TEST_F(FacadeTest, IpadIsTheDeviceModel) {
    // The spaces show that the model text is matched despite padding around it. The match is on
    // the iPad name, so an iPhone model stays out.
    engine::DeviceInfo::SetModel(" iPad13,1 ");
    EXPECT_TRUE(facade->IsIpad());
    engine::DeviceInfo::SetModel("iPhone14,2");
    EXPECT_FALSE(facade->IsIpad());
    engine::DeviceInfo::SetModel("PC");
    EXPECT_FALSE(facade->IsIpad());
}

// A facade whose reachability probe always fails, and whose sound volumes are observable.
class ProbedFacade : public PlatformComponentBase {
    ENGINE_COMPONENT_NOCOPY(ProbedFacade)
public:
    // `probes` and `stops` count the calls that the facade makes to its two network hooks.
    // `reachable` is the result of the next probe and is false unless a test changes it.
    int probes = 0;
    int stops = 0;
    bool reachable = false;
    // Opens the facade's inner volume access to the tests, so they use the same path as the
    // simulated background.
    float Volume(std::string_view group) const { return SoundGroupVolume(group); }
    void SetVolume(std::string_view group, float v) { SetSoundGroupVolume(group, v); }

protected:
    // Answers inside the call instead of after a request, so the network state is settled when
    // `UpdateNetWork` returns and no frames have to be run for it.
    void StartNetCheck(std::function<void(bool)> onDone) override {
        ++probes;
        onDone(reachable);
    }
    void StopNetCheck() override { ++stops; }
};

class ProbedFacadeTest : public ::testing::Test, public testing::FacadeFixture<ProbedFacade> {};

TEST_F(ProbedFacadeTest, FailedProbesRetryEverySixtySecondsTenTimesThenStop) {
    // Without this flag no probe is made and the device state counts alone.
    testing::SetCustomFlag(config, "OpenCheckNet", true);
    engine::DeviceInfo::SetInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
    facade->UpdateNetWork();
    // The device reports a network but the probe fails, and the probe wins: the app counts as
    // offline.
    EXPECT_EQ(facade->NetWorkState(), EnumNetWorkState::AloneAPPNotNet);
    EXPECT_FALSE(facade->GetNetWorkIsOpen());
    EXPECT_EQ(facade->probes, 1);
    // Still inside the first minute. The next 1.5 s bring the total to 60.5 s, so just one retry
    // falls due.
    headless.Seconds(59.0f);
    EXPECT_EQ(facade->probes, 1);
    headless.Seconds(1.5f);
    EXPECT_EQ(facade->probes, 2);
    // Twelve more minutes would be enough for twelve retries, but they stop at ten: the first
    // probe plus ten makes 11.
    headless.Seconds(60.0f * 12);
    EXPECT_EQ(facade->probes, 11) << "ten retries after the first probe";
    EXPECT_EQ(facade->AloneNotNetCheckCount(), 10);
    EXPECT_EQ(facade->NetWorkState(), EnumNetWorkState::AloneAPPNotNet);
}

TEST_F(ProbedFacadeTest, DeviceStateIsCachedAndAProbeSuccessConfirmsIt) {
    engine::DeviceInfo::SetInternetReachability(engine::NetworkReachability::ViaCarrierDataNetwork);
    // Returning to the foreground reads the device state as `UpdateNetWork` does.
    facade->EnterForeground();
    EXPECT_EQ(facade->NetWorkState(), EnumNetWorkState::Mobile);
    EXPECT_EQ(facade->probes, 0) << "no probe unless configured";
    engine::DeviceInfo::SetInternetReachability(engine::NetworkReachability::NotReachable);
    facade->UpdateNetWork();
    EXPECT_EQ(facade->NetWorkState(), EnumNetWorkState::No);
    // Losing the network ends a check that may be running, since its result no longer means
    // anything.
    EXPECT_EQ(facade->stops, 1);
    testing::SetCustomFlag(config, "OpenCheckNet", true);
    facade->reachable = true;
    engine::DeviceInfo::SetInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
    facade->UpdateNetWork();
    // A successful probe keeps the kind of connection the device reported. It only confirms, it
    // doesn't choose.
    EXPECT_EQ(facade->NetWorkState(), EnumNetWorkState::Wifi);
    EXPECT_TRUE(facade->GetNetWorkIsOpen());
}

TEST_F(ProbedFacadeTest, SimulatedBackgroundPausesAndRestoresTheVolumes) {
    appfw::BaseComponent* base = engine::GameObject::Create("Base")->AddComponent<appfw::BaseComponent>();
    // The facade finds the component to pause through the registry, so it has to be entered there
    // first.
    GameEntryBase::SetBase(base);
    facade->SetVolume("Music", 0.7f);
    facade->SetVolume("Sound", 0.4f);
    // The volumes are remembered before they are set to 0, and the "0" message writes them back.
    // Two different values show that each group gets its own.
    bridge.Deliver("SimulateBackgroundAction", "1");
    EXPECT_TRUE(base->IsGamePaused());
    EXPECT_EQ(facade->Volume("Music"), 0.0f);
    EXPECT_EQ(facade->Volume("Sound"), 0.0f);
    bridge.Deliver("SimulateBackgroundAction", "0");
    EXPECT_FALSE(base->IsGamePaused());
    EXPECT_EQ(facade->Volume("Music"), 0.7f);
    EXPECT_EQ(facade->Volume("Sound"), 0.4f);
}

TEST_F(ProbedFacadeTest, SimulatedBackgroundKeepsTheUsersVolumeOverRepeatsAndStrayResumes) {
    facade->SetVolume("Music", 0.7f);
    facade->SetVolume("Sound", 0.4f);
    // Nothing has been remembered yet, so writing back here would replace the user's volumes with
    // unset ones.
    bridge.Deliver("SimulateBackgroundAction", "0");  // a resume without a pause
    EXPECT_EQ(facade->Volume("Music"), 0.7f);
    EXPECT_EQ(facade->Volume("Sound"), 0.4f);
    bridge.Deliver("SimulateBackgroundAction", "1");
    // Remembering again now would store the muted 0 over 0.7 and 0.4, and the resume would leave
    // the game silent.
    bridge.Deliver("SimulateBackgroundAction", "1");  // a second pause while muted
    EXPECT_EQ(facade->Volume("Music"), 0.0f);
    bridge.Deliver("SimulateBackgroundAction", "0");
    EXPECT_EQ(facade->Volume("Music"), 0.7f);
    EXPECT_EQ(facade->Volume("Sound"), 0.4f);
    facade->SetVolume("Music", 0.5f);  // the user changes it after the resume
    // The remembered 0.7 must be used only once. A second write-back would undo the user's 0.5.
    bridge.Deliver("SimulateBackgroundAction", "0");
    EXPECT_EQ(facade->Volume("Music"), 0.5f);
}

TEST_F(ProbedFacadeTest, SimulatedBackgroundMutesTheSoundModulesGroups) {
    // With a sound module in the scene the volumes belong to its groups, so the test sets and
    // reads them there and not through the facade.
    auto* sound = engine::GameObject::Create("Sound")->AddComponent<appfw::SoundComponent>();
    for (const char* name : {"Music", "Sound"}) {
        // Some groups may exist already, and only missing ones are added.
        if (!sound->HasSoundGroup(name)) {
            ASSERT_TRUE(sound->AddSoundGroup(name));
        }
    }
    sound->GetSoundGroup("Music")->SetVolume(0.7f);
    sound->GetSoundGroup("Sound")->SetVolume(0.4f);
    bridge.Deliver("SimulateBackgroundAction", "1");
    EXPECT_EQ(sound->GetSoundGroup("Music")->Volume(), 0.0f);
    EXPECT_EQ(sound->GetSoundGroup("Sound")->Volume(), 0.0f);
    // The facade reads the group itself, so it reports the mute as well.
    EXPECT_EQ(facade->Volume("Music"), 0.0f);
    bridge.Deliver("SimulateBackgroundAction", "0");
    EXPECT_EQ(sound->GetSoundGroup("Music")->Volume(), 0.7f);
    EXPECT_EQ(sound->GetSoundGroup("Sound")->Volume(), 0.4f);

    appfw::testing::LogCapture capture;
    EXPECT_EQ(facade->Volume("Voice"), 1.0f) << "a missing group reads at full volume";
    // Setting a missing group gives one warning and stores nothing, as the unchanged 1.0 shows.
    // The read before it stays silent.
    facade->SetVolume("Voice", 0.2f);
    EXPECT_EQ(capture.Count(engine::LogType::Warning), 1);
    EXPECT_EQ(facade->Volume("Voice"), 1.0f);
}

class SimulatedFacadeTest : public ::testing::Test, public testing::FacadeFixture<> {
protected:
    // No Java bridge is set, so each request falls to the simulation.
    SimulatedFacadeTest() : FacadeFixture(/*useBridge=*/false) {}
};

TEST_F(SimulatedFacadeTest, WithoutAJavaBridgeTheSimulationAnswers) {
    config.ChannelName = "desktop";
    EXPECT_EQ(facade->GetChannel(), "desktop");
    std::string openId;
    // The simulation calls back before `Login` returns, which is why `openId` is filled on the
    // very next line. It uses the device identifier as the account.
    facade->Login([&](const QVModelBase* m) { openId = dynamic_cast<const NetLoginData&>(*m).openid; }, 0);
    EXPECT_EQ(openId, config.DeviceUniqueIdentifier());
    EXPECT_TRUE(facade->IsGPLogin);
    EXPECT_FALSE(facade->IsIphoneX());
    EXPECT_EQ(facade->GetVersionCode(), 0);
    EXPECT_FALSE(facade->JoinQQGroup("k")) << "the simulation answers the empty text";
}

// The facade lives on a scene object: once destroyed, the registry's facade and its link read null and the
// web-picture route it installed is gone, while a plain link given without a facade stays until its owner
// clears it.
TEST(PlatformFacadeSlotTest, FacadeAndLinkReadNullOnceTheFacadeIsDestroyed) {
    // Declared first and so destroyed last: the scene below is torn down while the registry's
    // saved state is still held.
    testing::RegistryScope registry;
    testsupport::Headless h;
    PlatformComponentBase::SetJavaBridge(nullptr);
    auto* facade = engine::GameObject::Create("Platform")->AddComponent<PlatformComponentBase>();
    GameEntryBase::SetPlatform(facade);
    EXPECT_EQ(GameEntryBase::Platform(), facade);
    // Registering the facade also registers it as the link, so code that knows only the interface
    // needs no second step.
    EXPECT_EQ(GameEntryBase::PlatformLink(), static_cast<IPlatformLink*>(facade));
    engine::GameObject::Destroy(&facade->gameObject());
    // Destruction is completed by the frame. The registry is read only after it.
    h.Frame();
    EXPECT_EQ(GameEntryBase::Platform(), nullptr);
    EXPECT_EQ(GameEntryBase::PlatformLink(), nullptr);

    // Web pictures of the form toolkit took the facade's route; it went with the facade.
    appfw::testing::LogCapture log;
    int failed = 0;
    // With no sender installed the failure callback runs inside the call, so `failed` can be read
    // at once without running frames.
    UIUtils::GetNetImage("http://127.0.0.1:1/x.png", nullptr, {}, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(log.ErrorContains("no web request sender"));

    testing::FakePlatform link;
    // A link can stand alone: `Platform()` stays null because there is no facade behind it.
    GameEntryBase::SetPlatformLink(&link);
    EXPECT_EQ(GameEntryBase::Platform(), nullptr);
    EXPECT_EQ(GameEntryBase::PlatformLink(), &link);
    // `link` is a local of this test and nothing clears it by itself, so the registry must let go
    // before it leaves scope.
    GameEntryBase::SetPlatformLink(nullptr);
}

// The facade's own probe: CheckNetService over the loopback server.
class FacadeProbeTest : public testing::NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        stub.Http().Get("/down", [](const httplib::Request&, httplib::Response& response) { response.status = 503; });
        // The check service is a singleton, so one left running by an earlier test has to be ended
        // before a new facade uses it.
        CheckNetService::Instance().StopCheckNet();
        PlatformComponentBase::SetJavaBridge(nullptr);
        facade = engine::GameObject::Create("Platform")->AddComponent<PlatformComponentBase>();
        GameEntryBase::SetPlatform(facade);
        // The flag and a reachable device are both needed before `UpdateNetWork` starts a check.
        testing::SetCustomFlag(*config, "OpenCheckNet", true);
        engine::DeviceInfo::SetInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
    }
    void TearDown() override {
        // The check is stopped before the base class tears its part down, so no request is left
        // working against it.
        CheckNetService::Instance().StopCheckNet();
        // Device overrides are static and would otherwise carry over into the next test.
        engine::DeviceInfo::ResetOverrides();
        NetFixture::TearDown();
    }
    // Fills both addresses the service tries. They must be set before `UpdateNetWork` starts the
    // check.
    void Use(const std::string& first, const std::string& second) {
        config->netConfigs.Set(CheckNetService::kUrlKeys[0], stub.Url(first));
        config->netConfigs.Set(CheckNetService::kUrlKeys[1], stub.Url(second));
    }
    // Runs frames until the check is over. The result tells whether it ended, not whether the
    // server was reached.
    bool CheckEnds() {
        return FramesUntil([] { return !CheckNetService::Instance().IsChecking(); });
    }

    PlatformComponentBase* facade = nullptr;
};

TEST_F(FacadeProbeTest, AReachableServerConfirmsTheDeviceState) {
    Use("/ping", "/ping");
    facade->UpdateNetWork();
    // The check is still open when `UpdateNetWork` returns, so the final state may be read only
    // after `CheckEnds`.
    EXPECT_TRUE(CheckNetService::Instance().IsChecking());
    ASSERT_TRUE(CheckEnds());
    EXPECT_EQ(facade->NetWorkState(), EnumNetWorkState::Wifi);
    EXPECT_EQ(facade->AloneNotNetCheckCount(), 0);
}

TEST_F(FacadeProbeTest, BothAddressesFailingMarksTheAppOffline) {
    Use("/down", "/down");
    facade->UpdateNetWork();
    ASSERT_TRUE(CheckEnds());
    EXPECT_EQ(facade->NetWorkState(), EnumNetWorkState::AloneAPPNotNet);
    // Two addresses failed but the count is 1: it counts whole checks, not single requests.
    EXPECT_EQ(facade->AloneNotNetCheckCount(), 1);
}

TEST_F(FacadeProbeTest, LosingTheDeviceNetworkStopsTheRunningCheck) {
    Use("/down", "/down");
    facade->UpdateNetWork();
    ASSERT_TRUE(CheckNetService::Instance().IsChecking());
    engine::DeviceInfo::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // The check ends inside this call, no frame needed. The state is then `No`, the device's own
    // answer, and not `AloneAPPNotNet`, which stands for a failed probe.
    facade->UpdateNetWork();
    EXPECT_FALSE(CheckNetService::Instance().IsChecking());
    EXPECT_EQ(facade->NetWorkState(), EnumNetWorkState::No);
}

TEST_F(FacadeProbeTest, AFacadeDestroyedMidCheckIsNeverCalledBack) {
    Use("/down", "/down");
    facade->UpdateNetWork();
    ASSERT_TRUE(CheckNetService::Instance().IsChecking());
    engine::GameObject::Destroy(&facade->gameObject());
    h.Frame();
    // The facade takes its check down with it, so the service is idle after the frame that
    // completes the destruction.
    EXPECT_FALSE(CheckNetService::Instance().IsChecking());
    // Waits for the requests already sent to finish while the facade is gone. If one still led
    // back to it, the call would hit a destroyed object here and not in some later test.
    EXPECT_TRUE(FramesUntil([] { return NetService::Instance().InFlightCount() == 0; }));
}

}  // namespace
}  // namespace QV
