// The Android implementation through the recording bridge: every call's class, method and arguments.
#include "framework/platform/JniComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/platform/RecordingJavaBridge.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/framework/platform/BridgeTestSupport.h"

namespace QV {
namespace {

// Drives a JniComponent through a RecordingJavaBridge, which keeps the class, method, arguments
// and return kind of each call for the test to read. One table covers the operations that make a
// single bridge call. Separate tests cover operations that stay local, answers set in advance, a
// version code kept once known, refused project method names, exceptions passed as throwables, and
// callbacks that travel the other way into the message log. Recorded calls add up within a test,
// so counts cover everything since the start or the last ClearCalls. The boxing suite at the end
// needs no fixture because ToJavaObject is static.
constexpr std::string_view kService = "com.qv.service.JniService";
// Only kService is handed to the constructor. The component supplies this second class name
// itself, so a table row must name whichever of the two the operation really uses.
constexpr std::string_view kBase = "com.qv.jni.JniService";
using Returns = RecordingJavaBridge::Returns;

class JniComponentTest : public ::testing::Test, public testing::BridgeFixture {
protected:
    // Declaration order matters: jni is constructed with the bridge and the log's receiver, so
    // both must stand above it. Destruction runs in reverse, so the component goes before the
    // objects it was given.
    RecordingJavaBridge bridge;
    testing::MessageLog log;
    JniComponent jni{bridge, std::string(kService), log.Receiver()};
};

// One table row: an operation to run and the single bridge call it must leave behind. className
// and method are views, so they must point at constants or literals that outlive the table.
struct CallCase {
    const char* label;
    std::function<void(JniComponent&)> call;
    std::string_view className;
    std::string_view method;
    JavaArgs args;
    // The return kind is part of the expected call. The two project-method rows both use the given
    // name as the Java method, but the plain form asks for Void and the ByString form for String.
    Returns returns;
};

TEST_F(JniComponentTest, EveryOperationCallsItsJavaMethod) {
    // The cast fixes the integer width, because recorded arguments are compared as JavaValue and
    // the boxing test below treats 32-bit and 64-bit integers as different values.
    const auto i = [](int v) { return JavaValue(static_cast<std::int32_t>(v)); };
    // Builds the string explicitly, so the expected value holds text and does not depend on how
    // JavaValue would convert a bare pointer.
    const auto s = [](const char* v) { return JavaValue(std::string(v)); };
    // Several rows expect something other than what was passed in. Vibrate(40) must arrive as 120,
    // three times the input; AT_RewardVideo arrives as 4, AT_Interstitial as 3 and PORTRAIT as 2.
    // CopyToClipboard and ExitGame have no Java method of their own: they go through customMethod
    // with the operation's name as first argument, and ExitGame still sends an empty second one.
    // Java names are compared exactly, so the mix of upper and lower first letters, as in
    // CheckConfigAd beside checkAd, must be kept.
    const std::vector<CallCase> cases = {
        {"InitSdk", [](JniComponent& j) { j.InitSdk(0); }, kService, "initSdk", {i(0)}, Returns::Void},
        {"HideLogo", [](JniComponent& j) { j.HideLogo(); }, kService, "hideLogo", {}, Returns::Void},
        {"Vibrate x3", [](JniComponent& j) { j.Vibrate(40); }, kService, "vibrate", {i(120)}, Returns::Void},
        {"IsIphoneX", [](JniComponent& j) { j.IsIphoneX(); }, kBase, "isIphoneX", {}, Returns::Bool},
        {"GetChannel", [](JniComponent& j) { j.GetChannel(); }, kBase, "getChannel", {}, Returns::String},
        {"Login", [](JniComponent& j) { j.Login(2); }, kService, "onLogin", {i(2)}, Returns::Void},
        {"IsVisitor", [](JniComponent& j) { j.IsVisitor(); }, kService, "isVisitor", {}, Returns::Bool},
        {"CheckAd",
         [](JniComponent& j) { j.CheckAd(AdsType::AT_RewardVideo, "sp_001"); },
         kBase,
         "checkAd",
         {i(4), s("sp_001")},
         Returns::Bool},
        {"ShowAd",
         [](JniComponent& j) { j.ShowAd(AdsType::AT_Interstitial, "cp_001", 3, 4); },
         kBase,
         "showAd",
         {i(3), s("cp_001"), i(3), i(4)},
         Returns::Void},
        {"CloseAd", [](JniComponent& j) { j.CloseAd(2); }, kBase, "closeAd", {i(2)}, Returns::Void},
        {"CheckConfigAd",
         [](JniComponent& j) { j.CheckConfigAd("{}"); },
         kBase,
         "CheckConfigAd",
         {s("{}")},
         Returns::Bool},
        {"ShowConfigAd",
         [](JniComponent& j) { j.ShowConfigAd("{}"); },
         kBase,
         "ShowConfigAd",
         {s("{}")},
         Returns::Void},
        {"CloseConfigAd",
         [](JniComponent& j) { j.CloseConfigAd("{}"); },
         kBase,
         "CloseConfigAd",
         {s("{}")},
         Returns::Void},
        {"ToShare",
         [](JniComponent& j) { j.ToShare("t", "c", "u"); },
         kService,
         "toShare",
         {s("t"), s("c"), s("u")},
         Returns::Void},
        {"OnEventCount",
         [](JniComponent& j) { j.OnEventCount("e", "{}"); },
         kBase,
         "onEventCount",
         {s("e"), s("{}")},
         Returns::Void},
        {"OnEventUserProperty",
         [](JniComponent& j) { j.OnEventUserProperty("e", "p"); },
         kBase,
         "onEventUserProperty",
         {s("e"), s("p")},
         Returns::Void},
        {"OnUserProperty",
         [](JniComponent& j) { j.OnUserProperty("userSet", "{}"); },
         kBase,
         "onUserProperty",
         {s("userSet"), s("{}")},
         Returns::Void},
        {"Rate", [](JniComponent& j) { j.Rate(5); }, kService, "rate", {i(5)}, Returns::Void},
        {"CopyToClipboard",
         [](JniComponent& j) { j.CopyToClipboard("abc"); },
         kBase,
         "customMethod",
         {s("CopyTextToClipboard"), s("abc")},
         Returns::Void},
        {"DownloadApp",
         [](JniComponent& j) { j.DownloadApp("https://x.test/a"); },
         kService,
         "downloadApp",
         {s("https://x.test/a")},
         Returns::Void},
        {"OnCheckHotfix",
         [](JniComponent& j) { j.OnCheckHotfix(); },
         kService,
         "OnCheckHotfix",
         {},
         Returns::Void},
        {"ExitGame",
         [](JniComponent& j) { j.ExitGame(); },
         kBase,
         "customMethod",
         {s("ExitGame"), s("")},
         Returns::Void},
        {"OnLoginOut", [](JniComponent& j) { j.OnLoginOut(); }, kService, "OnLoginOut", {}, Returns::Void},
        {"CustomMethod",
         [](JniComponent& j) { j.CustomMethod("GotoReview", "5"); },
         kBase,
         "customMethod",
         {s("GotoReview"), s("5")},
         Returns::Void},
        {"CustomMethodByString",
         [](JniComponent& j) { j.CustomMethodByString("GetDeviceLevel", ""); },
         kBase,
         "customMethodByString",
         {s("GetDeviceLevel"), s("")},
         Returns::String},
        {"CustomProjectMethod",
         [](JniComponent& j) { j.CustomProjectMethod("isGMBtnOn", "x"); },
         kService,
         "isGMBtnOn",
         {s("x")},
         Returns::Void},
        {"CustomProjectMethodByString",
         [](JniComponent& j) { j.CustomProjectMethodByString("isDebugWindowOn", ""); },
         kService,
         "isDebugWindowOn",
         {s("")},
         Returns::String},
        {"GetAlbumPath",
         [](JniComponent& j) { j.GetAlbumPath(); },
         kService,
         "getAlbumPath",
         {},
         Returns::String},
        {"BuylyCatchException",
         [](JniComponent& j) { j.BuylyCatchException("c"); },
         kService,
         "buylyCatchException",
         {s("c")},
         Returns::Void},
        {"ChangeOrientation",
         [](JniComponent& j) { j.ChangeOrientation(Orientation::PORTRAIT); },
         kService,
         "ChangeOrientation",
         {i(2)},
         Returns::Void},
        {"StatOpenAppTime",
         [](JniComponent& j) { j.StatOpenAppTime("k", "wifi"); },
         kService,
         "StatOpenAppTime",
         {s("k"), s("wifi")},
         Returns::Void},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this the calls of earlier rows would still be listed, and both the count and
        // index 0 below would refer to the wrong row.
        bridge.ClearCalls();
        c.call(jni);
        // Exactly one call is allowed, so an operation that also made a helper call would fail. It
        // has to be an ASSERT because the next line indexes the list; a failure here also ends the
        // test before the remaining rows run.
        ASSERT_EQ(bridge.Calls().size(), 1u);
        const auto& call = bridge.Calls()[0];
        EXPECT_EQ(call.className, c.className);
        EXPECT_EQ(call.method, c.method);
        EXPECT_EQ(call.args, c.args);
        EXPECT_EQ(call.returns, c.returns);
    }
}

TEST_F(JniComponentTest, OperationsTheJavaSideDoesNotServeStayLocal) {
    jni.CheckVersion();
    jni.OpenPrivateService("p");
    jni.ShuShuEvent("e", "{}");
    jni.ShuShuPublicEvent("{}");
    jni.ShuShuActionPublicEvent("{}");
    jni.ShuShuUserProperties("{}");
    jni.SendGameWinNum(3);
    EXPECT_EQ(jni.GetIDFVAndUA(), "");
    // Nothing clears the list in between, so this one check covers all eight operations above,
    // including the getter that returned an empty string.
    EXPECT_TRUE(bridge.Calls().empty());
}

TEST_F(JniComponentTest, AnswersComeBackFromTheJavaSide) {
    // Answers are looked up by the Java method name, not the C++ one, so CustomMethodByString is
    // answered under "customMethodByString" whatever operation name it carries.
    bridge.SetAnswer("isIphoneX", true);
    bridge.SetAnswer("getChannel", std::string("gp"));
    bridge.SetAnswer("customMethodByString", std::string("True"));
    EXPECT_TRUE(jni.IsIphoneX());
    EXPECT_EQ(jni.GetChannel(), "gp");
    EXPECT_EQ(jni.CustomMethodByString("JoinQQGroup", "k"), "True");
    EXPECT_FALSE(jni.CheckAd(AdsType::AT_RewardVideo, "sp_001")) << "no answer set reads false";
}

TEST_F(JniComponentTest, VersionCodeIsAskedUntilItIsKnown) {
    // Zero counts as not known yet, so the first two calls each ask the bridge again. The third
    // gets 42 and keeps it; the fourth returns 42 although the bridge would now say 7. That makes
    // three bridge calls for four reads.
    EXPECT_EQ(jni.GetVersionCode(), 0);
    EXPECT_EQ(jni.GetVersionCode(), 0);
    bridge.SetAnswer("getVersionCode", std::int32_t{42});
    EXPECT_EQ(jni.GetVersionCode(), 42);
    bridge.SetAnswer("getVersionCode", std::int32_t{7});
    EXPECT_EQ(jni.GetVersionCode(), 42);
    EXPECT_EQ(bridge.Calls().size(), 3u);
}

TEST_F(JniComponentTest, ProjectMethodsOutsideTheGamesOwnAreRefused) {
    appfw::testing::LogCapture capture;
    // A project method's name becomes the Java method name directly, so the component checks it
    // first. isGMBtnOn and isDebugWindowOn pass in the table above; these two names do not. A
    // refusal makes no bridge call and logs one line, and the string form returns an empty string.
    jni.CustomProjectMethod("deleteEverything", "x");
    EXPECT_EQ(jni.CustomProjectMethodByString("getClass", ""), "");
    EXPECT_TRUE(bridge.Calls().empty());
    EXPECT_EQ(capture.lines.size(), 2u);
}

TEST_F(JniComponentTest, CustomExceptionBecomesAThrowableForTheCrashReporter) {
    jni.RecordCustomException("NullReference", "boom", "at A.B ()");
    ASSERT_EQ(bridge.Calls().size(), 1u);
    const auto& call = bridge.Calls()[0];
    // This call names the class with slashes, the form JNI uses for class lookup, whereas the
    // other calls use the dotted form.
    EXPECT_EQ(call.className, "com/qv/jni/JniService");
    EXPECT_EQ(call.method, "logException");
    EXPECT_EQ(call.returns, Returns::Throwable);
    // The exception is optional in a recorded call, so its presence must be established before it
    // is dereferenced. The message is the exception's type and text joined by a colon.
    ASSERT_TRUE(call.exception.has_value());
    EXPECT_EQ(call.exception->message, "NullReference:boom");
}

TEST_F(JniComponentTest, CustomExceptionCarriesTheParsedStackFrames) {
    jni.RecordCustomException("NullReference", "boom",
                              "Game.Board.Move (System.Int32 x) (at Assets/Scripts/Board.cs:42)\n"
                              "Game.Entry.Update () (at Assets/Scripts/Entry.cs:7)\n");
    ASSERT_EQ(bridge.Calls().size(), 1u);
    ASSERT_TRUE(bridge.Calls()[0].exception.has_value());
    const auto& frames = bridge.Calls()[0].exception->frames;
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].className, "Game.Board");
    EXPECT_EQ(frames[0].method, "Move");
    EXPECT_EQ(frames[0].file, "Board.cs");
    EXPECT_EQ(frames[0].line, 42);
    EXPECT_EQ(frames[1].className, "Game.Entry");
    EXPECT_EQ(frames[1].line, 7);
}

TEST_F(JniComponentTest, ServiceClassIsTheOneGiven) {
    // A second component on the same bridge shows that the service class belongs to the instance
    // and is not a fixed constant.
    JniComponent other(bridge, "com.game.Custom", log.Receiver());
    other.Rate(1);
    EXPECT_EQ(bridge.Last()->className, "com.game.Custom");
    EXPECT_EQ(bridge.Last()->method, "rate");
}

TEST_F(JniComponentTest, CallbacksOfTheJavaSideReachTheReceiver) {
    // The message enters at the bridge and must come out at the receiver given to the component's
    // constructor, with the JSON text passed on unparsed.
    EXPECT_TRUE(bridge.Deliver("OnVideoAdReward", "{\"mStatus\":1}"));
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].method, "OnVideoAdReward");
    EXPECT_EQ(log.messages[0].text, "{\"mStatus\":1}");
}

TEST(JniComponentBoxing, ValuesAreBoxedByTheirExactType) {
    // A bool is boxed as a 32-bit 1 or 0, not as a boolean. The lines below check that other types
    // keep their width: 5LL stays 64-bit, and 1.5f stays a float while 2.5 stays a double.
    EXPECT_EQ(JniComponent::ToJavaObject(true), JavaValue(std::int32_t{1}));
    EXPECT_EQ(JniComponent::ToJavaObject(false), JavaValue(std::int32_t{0}));
    EXPECT_EQ(JniComponent::ToJavaObject(5), JavaValue(std::int32_t{5}));
    EXPECT_EQ(JniComponent::ToJavaObject(5LL), JavaValue(std::int64_t{5}));
    EXPECT_EQ(JniComponent::ToJavaObject(1.5f), JavaValue(1.5f));
    EXPECT_EQ(JniComponent::ToJavaObject(2.5), JavaValue(2.5));
    EXPECT_EQ(JniComponent::ToJavaObject(std::string("t")), JavaValue(std::string("t")));
    // The capture starts only here, so the count of one belongs to the unsupported vector alone.
    // Such a type yields an empty result and a log line instead of an exception.
    appfw::testing::LogCapture capture;
    EXPECT_FALSE(JniComponent::ToJavaObject(std::vector<int>{}).has_value());
    EXPECT_EQ(capture.lines.size(), 1u);
}

}  // namespace
}  // namespace QV
