// The facade's forwarding, custom methods with one-shot callbacks, entry points, remote configuration,
// network state and the simulated background.
#include "framework/platform/PlatformComponentBase.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <utility>

#include "appfw/base/BaseComponent.h"
#include "appfw/base/GameFramework.h"
#include "appfw/sound/SoundComponent.h"
#include "engine/core/Log.h"
#include "engine/io/DeviceInfo.h"
#include "engine/timer/Timer.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVLogHelper.h"
#include "framework/core/QVTimeUtils.h"
#include "framework/platform/CheckNetService.h"
#include "framework/platform/GPSaveGameService.h"
#include "framework/platform/IJavaBridge.h"
#include "framework/platform/JniComponent.h"
#include "framework/platform/NetLoginData.h"
#include "framework/platform/NetService.h"
#include "framework/platform/PlatformJson.h"
#include "framework/platform/QVConstant.h"
#include "framework/ui/UIUtils.h"

namespace QV {
namespace {

// Connects game code with the platform side in both directions. Outgoing calls pass through
// Platform(), which builds the implementation on first use from the bridge installed at that
// moment; incoming calls reach OnNativeMessage, which picks a method by name. Requests that expect
// an answer carry a generated callback name, and DoCustomCallBack runs the callback stored under
// it once. The object also keeps remote configuration values, follows the network state with
// checks and timed retries, and mutes sound for a simulated background. Routes and checks capture
// this object, so the destructor has to undo them.
IJavaBridge*& InstalledBridge() {
    // The pointer is borrowed and is not deleted here. It is returned by reference so that
    // SetJavaBridge can assign through it, and the bridge must outlive the objects that use it.
    static IJavaBridge* bridge = nullptr;
    return bridge;
}

// The facade whose route the form toolkit's web pictures take; the route goes with it.
const PlatformComponentBase*& NetImageRouteOwner() {
    // Each Awake overwrites this mark. With two facades the later one owns the route, and
    // destroying the earlier one leaves that route in place.
    static const PlatformComponentBase* owner = nullptr;
    return owner;
}

std::string Decimal(std::int64_t value) {
    // The longest value, "-9223372036854775808", has 20 characters, so the conversion cannot run
    // out of room and its error code needs no test.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

const char* BoolText(bool value) {
    // Capitalised words, unlike the lower-case "true" and "false" that SetAdBlockingStatus writes
    // itself.
    return value ? "True" : "False";
}

// Texts that may carry identities or saves are logged by their length only.
std::string Length(std::string_view text) {
    return "<" + std::to_string(text.size()) + " characters>";
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a signed char above 0x7f would be.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The result is a view into the caller's text and must not outlive it. A text of blanks only comes
// back empty, since both loops test for empty before they look at an end.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool IsWebAddress(std::string_view url) {
    // Eight characters cover the longer scheme, and substr accepts a shorter text.
    const std::string lower = Lower(url.substr(0, 8));
    const bool scheme = lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0;
    // Blanks, control characters and 0x7f anywhere in the address refuse it. The cast to unsigned
    // char lets bytes from 0x80 up pass; as negative chars they would count as below 0x20.
    const bool clean = std::none_of(
        url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
    return scheme && clean && url.size() > (lower.rfind("https://", 0) == 0 ? 8u : 7u);
}

}  // namespace

PlatformComponentBase::PlatformComponentBase() = default;

PlatformComponentBase::~PlatformComponentBase() {
    // The shared pointer is cleared only while it still names this object, so a facade that has
    // taken over the place stays registered.
    if (GameEntryBase::Platform() == this) GameEntryBase::SetPlatform(nullptr);
    // A running check holds a callback that captures this object, so it must be stopped before the
    // object goes. The flag limits this to a check started here.
    if (netCheckStarted_) CheckNetService::Instance().StopCheckNet();
    if (NetImageRouteOwner() == this) {
        UIUtils::SetNetRequestSender({});
        NetImageRouteOwner() = nullptr;
    }
    // The implementation clears the route itself; without one, this object set it in Awake.
    if (!mPlatform && JavaBridge() != nullptr) JavaBridge()->SetReceiver({});
}

void PlatformComponentBase::Awake() {
    appfw::FrameworkComponent::Awake();
    // Web pictures of the form toolkit travel as plain requests of the game-server transport.
    UIUtils::SetNetRequestSender(
        [](std::shared_ptr<CustomWebRequest> request) { return NetService::Instance().CustomRequest(std::move(request)); });
    // Marks this object as the owner so that its destructor knows it may remove the sender set
    // above.
    NetImageRouteOwner() = this;
    if (IJavaBridge* bridge = JavaBridge()) {
        // Routing the bridge here already in Awake lets native messages arrive before the first
        // Platform() call has built an implementation.
        bridge->SetReceiver(
            [this](std::string_view method, std::string_view text) { OnNativeMessage(method, text); });
    }
}

void PlatformComponentBase::SetJavaBridge(IJavaBridge* bridge) {
    // Takes effect for a later Awake or InitPlatform; an implementation that has already been
    // built keeps the bridge it was given.
    InstalledBridge() = bridge;
}

IJavaBridge* PlatformComponentBase::JavaBridge() {
    return InstalledBridge();
}

PlatformInterface& PlatformComponentBase::Platform() {
    // Built on first use, so a bridge has to be installed before the first forwarded call if that
    // call is to go through JniComponent.
    if (!mPlatform) InitPlatform();
    return *mPlatform;
}

void PlatformComponentBase::InitPlatform() {
    // Runs before mClassName is read below, so a name it sets reaches the JniComponent.
    ChangingClassName();
    auto receiver = [this](std::string_view method, std::string_view text) { OnNativeMessage(method, text); };
    if (IJavaBridge* bridge = JavaBridge()) {
        mPlatform = std::make_unique<JniComponent>(*bridge, mClassName, receiver, engine::TimerOwner(this));
    } else {
        // Without a bridge the base PlatformInterface itself is used, so forwarding methods have
        // an object to call on either path.
        mPlatform = std::make_unique<PlatformInterface>(receiver, engine::TimerOwner(this));
    }
}

bool PlatformComponentBase::OnNativeMessage(std::string_view method, std::string_view text) {
    using Entry = void (PlatformComponentBase::*)(std::string_view);
    // Names are compared exactly, including case. A new entry point needs a row here and a method
    // that takes one string_view.
    static const std::pair<std::string_view, Entry> kEntries[] = {
        {"AdStatusListen", static_cast<Entry>(&PlatformComponentBase::AdStatusListen)},
        {"OnVideoAdReward", &PlatformComponentBase::OnVideoAdReward},
        {"LoginData", &PlatformComponentBase::LoginData},
        {"FireBaseRemoteConfigData", &PlatformComponentBase::FireBaseRemoteConfigData},
        {"DoCustomCallBack", &PlatformComponentBase::DoCustomCallBack},
        {"PlatformCallBack", &PlatformComponentBase::PlatformCallBack},
        {"OnGetSnapshot", &PlatformComponentBase::OnGetSnapshot},
        {"OnGetMultipleSnapshots", &PlatformComponentBase::OnGetMultipleSnapshots},
        {"IsOpenDebug", &PlatformComponentBase::IsOpenDebug},
        {"SimulateBackgroundAction", &PlatformComponentBase::SimulateBackgroundAction},
    };
    // This entry takes no text and so does not fit the signature of the table; the text sent with
    // it is ignored.
    if (method == "EnterForeground") {
        EnterForeground();
        return true;
    }
    for (const auto& [name, entry] : kEntries) {
        if (name == method) {
            (this->*entry)(text);
            return true;
        }
    }
    // An unknown name is logged and reported with false, and nothing else changes.
    QVDebug::Error("The platform side called an unknown entry point '" + std::string(method) + "'.");
    return false;
}

void PlatformComponentBase::InitSdk(int type) {
    if (isInit) return;
    // Set before the call, so a nested call made during initialisation returns at once. Only the
    // first type is passed on.
    isInit = true;
    Platform().InitSdk(type);
}

void PlatformComponentBase::Vibrate(int time) {
    Platform().Vibrate(time);
}

void PlatformComponentBase::EnterForeground() {
    RecoveryCheckNetWork();
}

// Parameter maps and custom methods.

PlatformComponentBase::ParamMap PlatformComponentBase::ParamDic() {
    // Hands out a pooled map when there is one, to reuse it instead of starting from a new one.
    // The map is empty either way, because RecycleDic clears it before storing.
    if (mParamList.empty()) return ParamMap{};
    ParamMap map = std::move(mParamList.front());
    mParamList.erase(mParamList.begin());
    return map;
}

void PlatformComponentBase::RecycleDic(ParamMap&& map) {
    // A full pool leaves the map untouched, and it is destroyed with its owner. Below the limit
    // its contents are moved away, so the caller must not read the map afterwards.
    if (mParamList.size() >= kParamPoolLimit) return;
    map.clear();
    mParamList.push_back(std::move(map));
}

std::string PlatformComponentBase::ParamJson(const ParamMap& map) {
    // Starts as an explicit object so that an empty map gives an empty object; a default JSON
    // value would be null.
    PlatformJson::OrderedJson json = PlatformJson::OrderedJson::object();
    for (const auto& [key, value] : map) json[key] = value;
    return PlatformJson::Dump(json);
}

void PlatformComponentBase::CustomMethod(std::string_view eventName, ParamMap&& param) {
    // The text has to be built before recycling, because RecycleDic clears the map. The final call
    // takes the string and so reaches the string_view overload, not this one again.
    const std::string json = ParamJson(param);
    RecycleDic(std::move(param));
    CustomMethod(eventName, json);
}

void PlatformComponentBase::CustomMethod(std::string_view eventName, std::string_view paramJson) {
    // LogNormal also comes through here; without this test each text it forwards would produce
    // another log line.
    if (eventName.find("LogNormal") == std::string_view::npos) {
        QVDebug::Log("CustomMethod eventName: " + std::string(eventName) + " , param:  " + Length(paramJson));
    }
    Platform().CustomMethod(eventName, paramJson);
}

void PlatformComponentBase::CustomMethodByCallBack(std::string_view eventName, std::string_view paramJson,
                                                   std::string_view callBackName, TextCallBack callBack) {
    // Registered before the call, so an answer that arrives while CustomMethod is still running
    // already finds its callback.
    AddCustomCallBack(callBackName, std::move(callBack));
    CustomMethod(eventName, paramJson);
}

std::string PlatformComponentBase::CustomMethodByString(std::string_view eventName,
                                                        std::string_view paramJson) {
    QVDebug::Log("CustomMethodByString call eventName: " + std::string(eventName) +
                 " , paramJoson:  " + Length(paramJson));
    std::string answer = Platform().CustomMethodByString(eventName, paramJson);
    engine::Log::Info("CustomMethodByString retString: " + Length(answer));
    return answer;
}

std::string PlatformComponentBase::CustomMethodByString(std::string_view eventName, ParamMap&& param) {
    const std::string json = ParamJson(param);
    RecycleDic(std::move(param));
    std::string answer = Platform().CustomMethodByString(eventName, json);
    QVDebug::Log("CustomMethodByString retString: " + Length(answer));
    return answer;
}

void PlatformComponentBase::AddCustomCallBack(std::string_view registerName, TextCallBack callBack) {
    // An empty function is ignored and leaves an earlier registration under the name in place. A
    // real one replaces it.
    if (!callBack) return;
    mCustomCallBacks.insert_or_assign(std::string(registerName), std::move(callBack));
}

void PlatformComponentBase::DoCustomCallBack(std::string_view data) {
    const auto parsed = PlatformJson::ParseObject(data, "DoCustomCallBack");
    if (!parsed) return;
    std::string callBackName;
    // A missing name stays empty and normally matches no registration, so the message ends without
    // a call.
    PlatformJson::Read(*parsed, "callBackName", callBackName);
    QVDebug::Log("DoCustomCallBack callBackName: " + callBackName + ", data: " + Length(data));
    const auto it = mCustomCallBacks.find(callBackName);
    if (it == mCustomCallBacks.end()) return;
    // Removed before the call, so a callback may register a new one under its own name.
    TextCallBack callBack = std::move(it->second);
    mCustomCallBacks.erase(it);
    // The callback receives the whole JSON text, including callBackName, as a view that is valid
    // only during the call.
    callBack(data);
}

std::string PlatformComponentBase::MakeCallBackName(std::string_view action) {
    const std::int64_t ticks = engine::DeviceInfo::LocalNowTicks();
    std::string tick = Decimal(ticks);
    // Names made within one clock tick are told apart by a counter. For the prefix "WriteSnapshot"
    // and tick T the first is "WriteSnapshot_T", the next "WriteSnapshot_T-2", then
    // "WriteSnapshot_T-3"; a new tick sets the counter back to 1.
    if (ticks == lastCallBackTicks_) {
        tick += "-" + Decimal(++callBackRepeat_);
    } else {
        lastCallBackTicks_ = ticks;
        callBackRepeat_ = 1;
    }
    return std::string(action) + "_" + tick;
}

void PlatformComponentBase::CustomWithCallBack(std::string_view action, std::string_view prefix,
                                               ParamMap&& param, TextCallBack callBack) {
    const std::string name = MakeCallBackName(prefix);
    // The same name goes into the parameters and into the registration below; the platform side
    // has to send it back for DoCustomCallBack to find the callback.
    param["callBackName"] = name;
    const std::string json = ParamJson(param);
    RecycleDic(std::move(param));
    CustomMethodByCallBack(action, json, name, std::move(callBack));
}

// Leaderboards.

void PlatformComponentBase::SubmitScore(int type, std::int64_t score, std::string_view /*leaderBoardId*/) {
    ParamMap param = ParamDic();
    // Map values are texts, so numbers are written in decimal; the key endings _int and _long name
    // the type of the value. Score 1500 is sent as "1500".
    param["type_int"] = Decimal(type);
    param["score_long"] = Decimal(score);
    CustomMethod(QVConstant::ActionName::SubmitScore, std::move(param));
}

void PlatformComponentBase::LeaderboardsData(int type) {
    ParamMap param = ParamDic();
    param["type_int"] = Decimal(type);
    CustomMethod(QVConstant::ActionName::LeaderboardScores, std::move(param));
}

void PlatformComponentBase::LoadTopScores(int type, std::string_view timeSpan, std::string_view collection,
                                          int maxResults, bool forceReload, TextCallBack callBack) {
    ParamMap param = ParamDic();
    param["type_int"] = Decimal(type);
    param["timeSpan"] = std::string(timeSpan);
    param["collection"] = std::string(collection);
    param["maxResults_int"] = Decimal(maxResults);
    // The flag is sent as the text "True" or "False", not as a JSON boolean.
    param["forceReload_boolean"] = BoolText(forceReload);
    CustomWithCallBack(QVConstant::ActionName::LoadTopScores, "LoadTopScores", std::move(param),
                       std::move(callBack));
}

void PlatformComponentBase::SubmitScoreByCallBack(int type, std::int64_t score, TextCallBack callBack) {
    ParamMap param = ParamDic();
    param["type_int"] = Decimal(type);
    param["score_long"] = Decimal(score);
    // Uses the same action as SubmitScore; the added callBackName is what sets a request with an
    // answer apart from one without.
    CustomWithCallBack(QVConstant::ActionName::SubmitScore, "SubmitScore", std::move(param),
                       std::move(callBack));
}

void PlatformComponentBase::LoadCurrentPlayerScore(int type, std::string_view timeSpan,
                                                   std::string_view collection, TextCallBack callBack) {
    ParamMap param = ParamDic();
    param["type_int"] = Decimal(type);
    param["timeSpan"] = std::string(timeSpan);
    param["collection"] = std::string(collection);
    CustomWithCallBack(QVConstant::ActionName::LoadCurrentPlayerScore, "LoadCurrentPlayerScore",
                       std::move(param), std::move(callBack));
}

void PlatformComponentBase::LoadPlayerCenteredScores(int type, std::string_view timeSpan,
                                                     std::string_view collection, int maxResults,
                                                     bool forceReload, TextCallBack callBack) {
    ParamMap param = ParamDic();
    param["type_int"] = Decimal(type);
    param["timeSpan"] = std::string(timeSpan);
    param["collection"] = std::string(collection);
    param["maxResults_int"] = Decimal(maxResults);
    param["forceReload_boolean"] = BoolText(forceReload);
    CustomWithCallBack(QVConstant::ActionName::LoadPlayerCenteredScores, "LoadPlayerCenteredScores",
                       std::move(param), std::move(callBack));
}

void PlatformComponentBase::GetLeaderboardPlayIcon(std::string_view playerId, TextCallBack callBack) {
    ParamMap param = ParamDic();
    param["playerId"] = std::string(playerId);
    CustomWithCallBack(QVConstant::ActionName::GetLeaderboardPlayIcon, "GetLeaderboardPlayIcon",
                       std::move(param), std::move(callBack));
}

// Saved games.

void PlatformComponentBase::ShowSavedGamesUI() {
    // Goes straight to the implementation with an empty text, so the log line of the CustomMethod
    // wrapper is not written.
    Platform().CustomMethod(QVConstant::ActionName::ShowSavedGamesUI, "");
}

void PlatformComponentBase::OnGetSnapshot(std::string_view json) {
    GPSaveGameService::Instance().OnGetSnapshot(json);
}

void PlatformComponentBase::OnGetMultipleSnapshots(std::string_view json) {
    GPSaveGameService::Instance().OnGetMultipleSnapshots(json);
}

void PlatformComponentBase::WriteSnapshot(std::string_view saveData, TextCallBack callBack) {
    ParamMap param = ParamDic();
    param["saveData"] = std::string(saveData);
    CustomWithCallBack(QVConstant::ActionName::WriteSnapshot, "WriteSnapshot", std::move(param),
                       std::move(callBack));
}

void PlatformComponentBase::ResolvedSnapshot(bool isSaveConflict, TextCallBack callBack) {
    ParamMap param = ParamDic();
    param["isSaveConflict_boolean"] = BoolText(isSaveConflict);
    // The same name prefix as a write: the platform side answers both alike.
    CustomWithCallBack(QVConstant::ActionName::ResolvedSnapshot, "WriteSnapshot", std::move(param),
                       std::move(callBack));
}

void PlatformComponentBase::LoadSnapshot(std::string_view saveName) {
    ParamMap param = ParamDic();
    param["saveName"] = std::string(saveName);
    CustomMethod(QVConstant::ActionName::LoadSnapshot, std::move(param));
}

void PlatformComponentBase::LoadSnapshotByPlayerId() {
    // The saveName key is still sent, with an empty value, rather than left out.
    LoadSnapshot("");
}

// Plain forwarding.

void PlatformComponentBase::ShuShuEvent(std::string_view eventName, std::string_view paramJson) {
    Platform().ShuShuEvent(eventName, paramJson);
}
void PlatformComponentBase::ShuShuPublicEvent(std::string_view paramJson) {
    Platform().ShuShuPublicEvent(paramJson);
}
void PlatformComponentBase::ShuShuActionPublicEvent(std::string_view paramJson) {
    Platform().ShuShuActionPublicEvent(paramJson);
}
void PlatformComponentBase::ShuShuUserProperties(std::string_view paramJson) {
    Platform().ShuShuUserProperties(paramJson);
}
void PlatformComponentBase::SendGameWinNum(int num) {
    Platform().SendGameWinNum(num);
}
void PlatformComponentBase::OpenPrivateService(std::string_view typeStr) {
    Platform().OpenPrivateService(typeStr);
}
bool PlatformComponentBase::IsVisitor() {
    return Platform().IsVisitor();
}
bool PlatformComponentBase::IsIphoneX() {
    return Platform().IsIphoneX();
}
std::string PlatformComponentBase::GetChannel() {
    return Platform().GetChannel();
}
int PlatformComponentBase::GetVersionCode() {
    return Platform().GetVersionCode();
}
std::string PlatformComponentBase::GetIDFVAndUA() {
    return Platform().GetIDFVAndUA();
}
void PlatformComponentBase::HideLogo() {
    Platform().HideLogo();
}
void PlatformComponentBase::CheckVersion() {
    Platform().CheckVersion();
}
void PlatformComponentBase::ExitGame() {
    Platform().ExitGame();
}
void PlatformComponentBase::OnLoginOut() {
    Platform().OnLoginOut();
}
void PlatformComponentBase::ToShare(std::string_view title, std::string_view content, std::string_view url) {
    Platform().ToShare(title, content, url);
}
void PlatformComponentBase::Rate(int star) {
    Platform().Rate(star);
}
void PlatformComponentBase::CopyToClipboard(std::string_view text) {
    Platform().CopyToClipboard(text);
}

void PlatformComponentBase::DownloadApp(std::string_view url) {
    // Tested before anything reaches the platform side. The error line leaves the refused address
    // out.
    if (!IsWebAddress(url)) {
        QVDebug::Error("DownloadApp: refused an address that is not http or https.");
        return;
    }
    Platform().DownloadApp(url);
}

bool PlatformComponentBase::IsIpad() {
    const std::string model = Lower(Trim(engine::DeviceInfo::Model()));
    // Only the first three letters are compared, after trimming and lower-casing: "iPad13,4"
    // matches and "iPhone14,2" does not.
    return model.rfind("ipa", 0) == 0;
}

bool PlatformComponentBase::JoinQQGroup(std::string_view key) {
    // Trim looks into the temporary answer, which lives until the end of this statement; Lower
    // makes the copy that is kept. " True " therefore counts as true, and an empty answer as
    // false.
    const std::string answer = Lower(Trim(CustomMethodByString(QVConstant::ActionName::JoinQQGroup, key)));
    return answer == "true";
}

void PlatformComponentBase::GotoReview(int star) {
    CustomMethod(QVConstant::ActionName::GotoReview, Decimal(star));
}

// Analytics.

void PlatformComponentBase::SendEvent(std::string_view eventName, ParamMap* param, bool isShuShu) {
    // Writes into the caller's own map, so the ShuShu key is still there after the call. With a
    // null map the flag has no effect.
    if (param != nullptr && isShuShu) (*param)["ShuShu"] = "true";
    // A null or empty map is sent as an empty text instead of an empty JSON object. The map is not
    // recycled here and stays with the caller.
    const std::string json = param != nullptr && !param->empty() ? ParamJson(*param) : std::string();
    Platform().OnEventCount(eventName, json);
}

void PlatformComponentBase::SendEvent(std::string_view eventName, std::string_view jsonParam) {
    Platform().OnEventCount(eventName, jsonParam);
}

void PlatformComponentBase::OnEventUserProperty(std::string_view eventName, std::string_view param) {
    Platform().OnEventUserProperty(eventName, param);
}

void PlatformComponentBase::OnUserProperty(std::string_view eventName, std::string_view param) {
    Platform().OnUserProperty(eventName, param);
}

// Crash reporting and logs of the platform side.

void PlatformComponentBase::RecordCustomException(std::string_view name, std::string_view reason,
                                                  std::string_view stackTraceString) {
    // An error that reached here from the log is in the log already.
    if (!QVLogHelper::ForwardingError()) QVDebug::Error(std::string(name) + "-" + std::string(reason), stackTraceString);
    // The trace goes out twice, first as a log text through CustomMethod and then as part of the
    // exception record.
    LogNormal(stackTraceString);
    Platform().RecordCustomException(name, reason, stackTraceString);
}

void PlatformComponentBase::LogNormal(std::string_view text) {
    CustomMethod(QVConstant::ActionName::LogNormal, text);
}
void PlatformComponentBase::LogPerfStart(std::string_view text) {
    CustomMethod(QVConstant::ActionName::LogPerfStart, text);
}
void PlatformComponentBase::LogPerfStop(std::string_view text) {
    CustomMethod(QVConstant::ActionName::LogPerfStop, text);
}

void PlatformComponentBase::LocalNotification(std::string_view title, std::string_view content,
                                              std::int64_t time) {
    ParamMap param = ParamDic();
    param["title"] = std::string(title);
    param["content"] = std::string(content);
    param["time_long"] = Decimal(time);
    CustomMethod(QVConstant::ActionName::LocalNotification, std::move(param));
}

void PlatformComponentBase::PrivacyPolicy() {
    CustomMethod(QVConstant::ActionName::PrivacyPolicy, "privacy");
}
std::string PlatformComponentBase::GetPrivacyPolicyUrl() {
    // Same action and argument as PrivacyPolicy, but sent through the call that returns a text.
    return CustomMethodByString(QVConstant::ActionName::PrivacyPolicy, "privacy");
}
std::string PlatformComponentBase::GetDeviceLevel() {
    return CustomMethodByString(QVConstant::ActionName::GetDeviceLevel, "");
}
void PlatformComponentBase::SetAdBlockingStatus(bool blocking) {
    // Sends a bare word rather than a JSON object, in lower case, while ShowSplashStatus uses the
    // capitalised form.
    CustomMethod(QVConstant::ActionName::AdBlocking, blocking ? "true" : "false");
}
void PlatformComponentBase::ShowSplashStatus(bool show) {
    CustomMethod("ShowSplashStatus", BoolText(show));
}
void PlatformComponentBase::CMPPolicyRequest() {
    CustomMethod(QVConstant::ActionName::CMPPolicy, "request");
}
void PlatformComponentBase::CMPPolicyReset() {
    CustomMethod(QVConstant::ActionName::CMPPolicy, "reset");
}
void PlatformComponentBase::CMPPolicy(std::string_view text) {
    CustomMethod(QVConstant::ActionName::CMPPolicy, text);
}
std::string PlatformComponentBase::CMPPolicyStatus() {
    return CustomMethodByString(QVConstant::ActionName::CMPPolicy, "consentStatus");
}

// Login and remote configuration.

void PlatformComponentBase::Login(ModelCallBack callBack, int type) {
    // Only one login callback waits at a time. One passed while another is waiting is not stored,
    // although the login call below is still made.
    if (callBack && mCallBacks.count("Login") == 0) mCallBacks.emplace("Login", std::move(callBack));
    Platform().Login(type);
}

void PlatformComponentBase::LoginData(std::string_view data) {
    // Stays empty for an empty text and for one that FromJson cannot read; both count as a failed
    // login.
    std::optional<NetLoginData> login;
    if (!data.empty()) login = NetLoginData::FromJson(data);
    if (login) {
        // A readable answer counts as success whatever state the text itself carried.
        login->mState = CallBackStatus::CALL_SUCCESS;
        IsGPLogin = true;
    } else {
        IsGPLogin = false;
    }
    const auto it = mCallBacks.find("Login");
    if (it == mCallBacks.end()) return;
    // Taken out of the map before the call, so the callback runs once and may itself call Login
    // with a new one.
    ModelCallBack callBack = std::move(it->second);
    mCallBacks.erase(it);
    // The pointer leads to a local object and is null on failure; a callback that needs the data
    // later has to copy it.
    callBack(login ? &*login : nullptr);
}

void PlatformComponentBase::FireBaseRemoteConfigData(std::string_view dataStr) {
    QVDebug::Info("RemoteConfig-" + Length(dataStr));
    const auto parsed = PlatformJson::ParseObject(dataStr, "RemoteConfig");
    if (!parsed) return;
    const auto entries = parsed->find("mValue");
    if (entries == parsed->end() || !entries->is_array()) return;
    // Items are judged one by one: an entry that is not an object or has no string mKey is skipped
    // without losing the rest. Keys absent from this delivery keep their earlier values.
    for (const PlatformJson::Json& item : *entries) {
        if (!item.is_object()) continue;
        const auto key = item.find("mKey");
        if (key == item.end() || !key->is_string()) continue;
        FBCData entry;
        // Starts from the default type of a new entry, so that default is what remains if Read
        // sets nothing.
        int type = static_cast<int>(entry.mDataType);
        PlatformJson::Read(item, "mDataType", type);
        entry.mDataType = static_cast<QVDataType>(type);
        PlatformJson::Read(item, "mSource", entry.mSource);
        entry.mKey = key->get<std::string>();
        // A value that is not a string, such as a bare number, is not taken over; the entry is
        // stored with its default value.
        if (const auto value = item.find("mValue"); value != item.end() && value->is_string()) {
            entry.mValue = value->get<std::string>();
        }
        // Replaces the whole entry for a known key, so if a key occurs twice in one delivery the
        // later item wins.
        mConfigData.insert_or_assign(*entry.mKey, std::move(entry));
    }
}

FBCData* PlatformComponentBase::GetFBCData(std::string_view key) {
    const auto it = mConfigData.find(key);
    // The pointer leads into mConfigData and is not owned by the caller; a later delivery can
    // change the entry behind it.
    return it == mConfigData.end() ? nullptr : &it->second;
}

int PlatformComponentBase::GetConfigInt(std::string_view key) {
    FBCData* entry = GetFBCData(key);
    // An absent key gives 0 and so looks the same as a stored zero; GetFBCData tells the two
    // apart. The long, double and bool getters follow the same pattern.
    return entry != nullptr ? entry->Int() : 0;
}

std::int64_t PlatformComponentBase::GetConfigLong(std::string_view key) {
    FBCData* entry = GetFBCData(key);
    return entry != nullptr ? entry->Long() : 0;
}

double PlatformComponentBase::GetConfigDouble(std::string_view key) {
    FBCData* entry = GetFBCData(key);
    return entry != nullptr ? entry->Double() : 0.0;
}

bool PlatformComponentBase::GetConfigBool(std::string_view key) {
    FBCData* entry = GetFBCData(key);
    return entry != nullptr && entry->Bool();
}

std::string PlatformComponentBase::GetConfigStr(std::string_view key) const {
    const auto it = mConfigData.find(key);
    return it == mConfigData.end() ? std::string() : it->second.Value();
}

std::int64_t PlatformComponentBase::GetConfigOldLong(std::string_view key) const {
    const std::string text = GetConfigStr(key);
    // An absent or empty value is an ordinary case and gives 0 without an error line.
    if (text.empty()) return 0;
    std::int32_t value = 0;
    const std::string_view trimmed = Trim(text);
    // Parses into 32 bits although the result is 64 bits wide, and demands that the whole trimmed
    // text is used. " 42 " gives 42; "3000000000" is out of range and "42x" leaves a character
    // over, so both log an error and give 0.
    const auto result = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (result.ec != std::errc() || result.ptr != trimmed.data() + trimmed.size()) {
        QVDebug::Error("Remote configuration '" + std::string(key) + "' does not read as a 32-bit integer.");
        return 0;
    }
    return value;
}

// Network state.

EnumNetWorkState PlatformComponentBase::GetNetWorkState() const {
    switch (engine::DeviceInfo::InternetReachability()) {
        case engine::NetworkReachability::NotReachable:
            return EnumNetWorkState::No;
        case engine::NetworkReachability::ViaLocalAreaNetwork:
            return EnumNetWorkState::Wifi;
        case engine::NetworkReachability::ViaCarrierDataNetwork:
            return EnumNetWorkState::Mobile;
    }
    // Reached only for a value outside the three cases; the switch has no default, so a compiler
    // can warn when the enum grows.
    return EnumNetWorkState::None;
}

bool PlatformComponentBase::GetNetWorkIsOpen() const {
    // Judges the stored state, not the device, so it is false while checks fail even if the device
    // reports a connection.
    return mNetWorkState == EnumNetWorkState::Wifi || mNetWorkState == EnumNetWorkState::Mobile;
}

void PlatformComponentBase::UpdateNetWork() {
    const EnumNetWorkState device = GetNetWorkState();
    auto onDone = [this](bool reachable) { OnNetCheckDone(reachable); };
    // In this state the device's report is not stored, since a connection alone does not show that
    // checks succeed. A successful check brings the device state back in OnNetCheckDone.
    if (mNetWorkState == EnumNetWorkState::AloneAPPNotNet) {
        StartNetCheck(onDone);
        if (mNetWorkState == EnumNetWorkState::No) StopNetCheck();
        return;
    }
    if (device != mNetWorkState) mNetWorkState = device;
    // Without a connection a check has nothing to find out, so a running one is stopped and none
    // is started.
    if (device == EnumNetWorkState::No) {
        StopNetCheck();
        return;
    }
    const QVConfigComponent* config = GameEntryBase::QVConfig();
    // A connected device is checked further only when the configuration asks for it; otherwise its
    // own report stands.
    if (config != nullptr && config->CustomBool(QVConstant::Config::OpenCheckNet)) StartNetCheck(onDone);
}

void PlatformComponentBase::OnNetCheckDone(bool reachable) {
    if (reachable) {
        // Asks the device again, because the kind of connection may have changed while the check
        // was running.
        mNetWorkState = GetNetWorkState();
        return;
    }
    // Each failure below the limit raises the count and schedules another round. With a limit of 3
    // the fourth failure returns here: no timer is started and the state stays as it is.
    if (mAloneNotNetCheckCount >= kMaxNetRetries) return;
    mNetWorkState = EnumNetWorkState::AloneAPPNotNet;
    ++mAloneNotNetCheckCount;
    // Leads back to UpdateNetWork, which finds AloneAPPNotNet and starts the next check without
    // asking the configuration again.
    engine::Timers::Register(
        kNetRetryDelay, [this] { UpdateNetWork(); }, {}, false, true, engine::TimerOwner(this));
}

void PlatformComponentBase::StartNetCheck(std::function<void(bool)> onDone) {
    CheckNetService& service = CheckNetService::Instance();
    // A start while another check runs is ignored by the service; that check's owner keeps it.
    if (service.IsChecking()) return;
    // Set before the start, so that a callback running at once can clear it and the cleared value
    // remains.
    netCheckStarted_ = true;
    service.StartDoCheckNet([this, onDone = std::move(onDone)](bool reachable) {
        // Cleared before onDone, because the check is over by then and onDone may lead to a new
        // one that sets the flag again.
        netCheckStarted_ = false;
        onDone(reachable);
    });
}

void PlatformComponentBase::StopNetCheck() {
    CheckNetService::Instance().StopCheckNet();
    netCheckStarted_ = false;
}

// Simulated background.

float PlatformComponentBase::SoundGroupVolume(std::string_view group) const {
    if (const auto* sound = appfw::GameFramework::Get<appfw::SoundComponent>()) {
        const appfw::SoundGroup* soundGroup = sound->GetSoundGroup(group);
        // An unknown group reads as full volume, 1.0, the same default as a volume that has not
        // been remembered below.
        return soundGroup != nullptr ? soundGroup->Volume() : 1.0f;
    }
    const auto it = soundVolumes_.find(group);
    return it == soundVolumes_.end() ? 1.0f : it->second;
}

void PlatformComponentBase::SetSoundGroupVolume(std::string_view group, float volume) {
    if (auto* sound = appfw::GameFramework::Get<appfw::SoundComponent>()) {
        if (appfw::SoundGroup* soundGroup = sound->GetSoundGroup(group)) {
            soundGroup->SetVolume(volume);
        } else {
            engine::Log::Warning("PlatformComponentBase: no sound group '" + std::string(group) + "' to set the volume of");
        }
        // With a sound component the remembered volumes stay unused, even when the group was not
        // found.
        return;
    }
    // Without a sound module (tools, tests) the volumes are only remembered.
    soundVolumes_.insert_or_assign(std::string(group), volume);
}

void PlatformComponentBase::SimulateBackgroundAction(std::string_view dataStr) {
    QVDebug::Log("SimulateBackgroundAction" + std::string(dataStr));
    appfw::BaseComponent* base = GameEntryBase::Base();
    // Exactly "1" enters the background; any other text, an empty one included, leaves it. The
    // pause is requested on each "1", before the test for an earlier mute.
    if (dataStr == "1") {
        if (base != nullptr) base->PauseGame();
        if (backgroundMuted_) return;  // already muted: the kept volumes are the user's, not 0
        backgroundMuted_ = true;
        // Each volume is read before it is set to 0. With Music at 0.6, a first "1" keeps 0.6 and
        // mutes, a second changes no volume, and "0" brings 0.6 back.
        _MusicVolume = SoundGroupVolume("Music");
        SetSoundGroupVolume("Music", 0.0f);
        _SoundVolume = SoundGroupVolume("Sound");
        SetSoundGroupVolume("Sound", 0.0f);
        return;
    }
    if (base != nullptr) base->ResumeGame();
    if (!backgroundMuted_) return;  // nothing was muted, so nothing is restored
    // Cleared so that a second leave message does not write the kept volumes over a change made
    // since.
    backgroundMuted_ = false;
    SetSoundGroupVolume("Music", _MusicVolume);
    SetSoundGroupVolume("Sound", _SoundVolume);
}

std::int64_t PlatformComponentBase::NowMillis() { return QVTimeUtils::CurrentTimeMillis(); }

}  // namespace QV
