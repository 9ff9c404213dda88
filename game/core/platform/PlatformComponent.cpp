// The game's platform decisions.
#include "game/core/platform/PlatformComponent.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "appfw/base/BaseComponent.h"
#include "appfw/debugger/DebuggerComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/core/Log.h"
#include "engine/io/DeviceInfo.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/platform/WebUtility.h"
#include "framework/ui/UIExtension.h"
#include "game/core/entry/SoundSettings.h"

namespace QV::Main {
namespace {

PlatformComponent::GameQueries& Queries() {
    // Function-local, so it is built on first use and the static setter works before any component
    // exists. Every component in the process shares this one set.
    static PlatformComponent::GameQueries queries;
    return queries;
}

// The desktop hands the address to its browser as one argument, without a shell.
bool OpenWithDevice(const std::string& url) {
    return engine::DeviceInfo::OpenUrl(url);
}

PlatformComponent::UrlOpener& Opener() {
    static PlatformComponent::UrlOpener opener = OpenWithDevice;
    return opener;
}

#ifdef NDEBUG
// The starting value depends on the build; AllowNativeDebugSwitches can change it later in either
// kind.
bool g_allowDebugSwitches = false;
#else
bool g_allowDebugSwitches = true;
#endif

int TruncateToInt(float value) {
    // Converting a float outside the int range is undefined in C++, so NaN, infinities and such
    // values become INT_MIN. The upper test is >= because 2147483648 is already one above INT_MAX,
    // while the lower bound itself still fits. In range, the fraction is cut toward zero: 3.9
    // gives 3 and -3.9 gives -3.
    if (!std::isfinite(value) || value >= 2147483648.0f || value < -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

// Each id from 1001 to 1029 appears once, and the position is what carries the order. The array
// has 29 places: one id too many does not compile, but one too few would leave a 0 at the end.
PlatformComponent::PlatformComponent()
    : m_GameidList{1029, 1028, 1024, 1006, 1015, 1004, 1005, 1007, 1020, 1025, 1001, 1008, 1009, 1002, 1017,
                   1013, 1010, 1021, 1016, 1027, 1018, 1012, 1023, 1026, 1003, 1019, 1011, 1022, 1014} {}

void PlatformComponent::SetGameQueries(GameQueries queries) {
    // Replaces all four queries together; a member left empty in the new set falls back to its
    // default, even if it was set before.
    Queries() = std::move(queries);
}
void PlatformComponent::SetUrlOpener(UrlOpener opener) {
    // An empty opener restores the device's own, so the stored function can always be called
    // without a check.
    Opener() = opener ? std::move(opener) : OpenWithDevice;
}
void PlatformComponent::AllowNativeDebugSwitches(bool allow) {
    g_allowDebugSwitches = allow;
}
bool PlatformComponent::NativeDebugSwitchesAllowed() {
    return g_allowDebugSwitches;
}

std::string PlatformComponent::HostOf(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view rest = url.substr(scheme + 3);
    // The path, query and fragment are cut off before the '@' search, so an '@' in a path is not
    // taken for the end of user information. After the scheme, "user@host:80/a?b" becomes
    // "user@host:80" and then "host:80"; a port stays in the result.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    return std::string(rest);
}

void PlatformComponent::ShowADs(AdsType type, std::string_view placeId, ModelCallBack callBack, int x,
                                int y) {
    // Only this place id is subject to the banner rule. A refused banner returns without calling
    // callBack, and without an installed query the banner goes through.
    if (placeId == "ba_001" && Queries().currentGameShowsBanner && !Queries().currentGameShowsBanner())
        return;
    ShowAd(type, placeId, std::move(callBack), x, y);
}

void PlatformComponent::ShowAd(AdsType type, std::string_view placeId, ModelCallBack callBack, int px,
                               int py) {
    // One advertisement at a time: a request during another is refused at once through the
    // callback, and m_TestPlaceId keeps the id of the last accepted request.
    if (IsShowingAd()) {
        QVDebug::Log("Ad is playing!");
        if (callBack) {
            const QVAdData refused(type, std::string(placeId), CallBackStatus::CALL_FALIED);
            // The record lives on the stack, so the callback must copy what it needs and not keep
            // the pointer.
            callBack(&refused);
        }
        return;
    }
    m_TestPlaceId = std::string(placeId);
    AdParamStruct param;
    param.mCpPlaceId = std::string(placeId);
    param.mType = type;
    param.mPosX = px;
    param.mPosY = py;
    ShowConfigAd(param, std::move(callBack));
}

void PlatformComponent::CloseAd(AdsType type) {
    PlatformComponentBase::CloseAd(type);
}

AdParamStruct PlatformComponent::GetNativeAdParam(std::string_view placeId, engine::Vector2 position,
                                                  engine::Vector2 size) const {
    AdParamStruct param;
    param.mCpPlaceId = std::string(placeId);
    param.mType = AdsType::AT_Native;
    param.mPosX = TruncateToInt(position.x);
    param.mPosY = TruncateToInt(position.y);
    param.mWidth = TruncateToInt(size.x);
    param.mHeight = TruncateToInt(size.y);
    return param;
}

void PlatformComponent::Vibrate(int time) {
    // Without an installed query the vibration goes through; only an explicit false stops it.
    if (Queries().vibrateSwitch && !Queries().vibrateSwitch()) return;
    PlatformComponentBase::Vibrate(time);
}

void PlatformComponent::SetGMBtn() {
    const std::string answer = CustomMethodByString("isGMBtnOn", "");
    // Anything but an empty answer or "0" counts as on, so even the text "false" would show the
    // button.
    ShowGMBtn = !answer.empty() && answer != "0";
    QVDebug::Log("isGMBtnOn = " + answer);
}

void PlatformComponent::SetDebugWindowActive() {
    const std::string answer = CustomMethodByString("isDebugWindowOn", "");
    // No answer (no platform side) reads as off.
    const bool on = !answer.empty() && answer != "0";
    // The platform side is answered in every case. When it asks for "1" but the switches are not
    // allowed, it is told "0", so its state agrees with the window, which stays closed below.
    if (on && !g_allowDebugSwitches) {
        engine::Log::Warning("The platform side asks for the debugger window; release builds ignore it.");
        IsOpenDebug("0");
    } else {
        IsOpenDebug(on ? "1" : "0");
    }
    if (appfw::DebuggerComponent* debugger = GameEntryBase::Debugger())
        debugger->SetActiveWindow(on && g_allowDebugSwitches);
    QVDebug::Log("ShowDebugWindow = " + answer);
}

void PlatformComponent::LocalUserAuthenticate(std::function<void()> /*callBack*/) {
    // Game Center exists only in iPhone builds; its sign-in record is never logged.
}

void PlatformComponent::GetMyScore(std::string_view /*leaderboardID*/,
                                   std::function<void(std::int64_t)> callBack) {
    // Answers before returning, so the caller has to be ready for its callback to run inside this
    // call.
    if (callBack) callBack(-1);
}

void PlatformComponent::AdStatusListen(std::string_view dataStr) {
    const std::optional<QVAdData> data = QVAdData::FromJson(dataStr);
    if (!data) return;
    // Only the showing of a native advertisement reaches the base class; other types and statuses,
    // like text that cannot be read, are dropped.
    if (data->mType != AdsType::AT_Native || data->mStatus != CallBackStatus::CALL_AD_SHOW) return;
    PlatformComponentBase::AdStatusListen(*data);
}

void PlatformComponent::GamePause(std::string_view /*text*/) {
    appfw::UIComponent* ui = GameEntryBase::UI();
    // With the home or game selection form open there is nothing to pause, even if a query says
    // that a game runs. Without a UI component this test is skipped and the queries decide alone.
    if (ui != nullptr && (UIExtension::HasUIForm(*ui, static_cast<int>(UIFormId::HomeForm)) ||
                          UIExtension::HasUIForm(*ui, static_cast<int>(UIFormId::GameSelectForm)))) {
        return;
    }
    // A party mini-match is paused even when isGameRunning says no. Queries that are not installed
    // count as false, so without them nothing is paused.
    const bool miniMatch = Queries().isPartyMiniMatch && Queries().isPartyMiniMatch();
    const bool running = Queries().isGameRunning && Queries().isGameRunning();
    if (!running && !miniMatch) return;
    if (appfw::BaseComponent* base = GameEntryBase::Base()) base->PauseGame();
    SoundSettings::MuteForPause();
    QVNotification::Push(this, 10002, "PauseGame");
    if (ui != nullptr) {
        // When both queries are true the mini-match decides, and the party's pause form opens
        // instead of the ordinary one.
        UIExtension::OpenUIForm(*ui, miniMatch ? UIFormId::QVPartyGamePauseForm : UIFormId::PauseForm);
    }
}

void PlatformComponent::SetScreenSc(std::string_view text) {
    char* end = nullptr;
    // strtof needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string value(text);
    const float parsed = std::strtof(value.c_str(), &end);
    // An end pointer still at the start means that no number was read. Text after a number is
    // ignored, so "1.5x" gives 1.5, while "inf" or an overflowing "1e99" is refused. On refusal
    // ScreenSc keeps its former value.
    if (end == value.c_str() || !std::isfinite(parsed)) {
        engine::Log::Warning("SetScreenSc: '" + value + "' is not a number.");
        return;
    }
    ScreenSc = parsed;
}

bool PlatformComponent::OnNativeMessage(std::string_view method, std::string_view text) {
    // True tells the caller that the message was handled. The names handled here never reach the
    // base class; all others do.
    if (method == "GamePause") {
        GamePause(text);
        return true;
    }
    if (method == "SetScreenSc") {
        SetScreenSc(text);
        return true;
    }
    return PlatformComponentBase::OnNativeMessage(method, text);
}

bool PlatformComponent::OpenAppPage(const std::string& url) {
    // Checked before anything else, so another scheme never reaches the opener, whichever one is
    // installed. The address is left out of the message.
    if (!WebUtility::IsWebUrl(url)) {
        engine::Log::Error("The update page is not an http or https address; it is not opened.");
        return false;
    }
    // Only the host is logged, as the path and query of an address may carry private values.
    engine::Log::Info("DownloadApp: " + HostOf(url));
    const bool opened = Opener()(url);
    if (!opened) engine::Log::Warning("The update page on " + HostOf(url) + " could not be opened.");
    return opened;
}

bool PlatformComponent::OpenWebLink(const std::string& url) {
    if (!WebUtility::IsWebUrl(url)) {
        engine::Log::Error("The link is not an http or https address; it is not opened.");
        return false;
    }
    engine::Log::Info("OpenWebLink: " + HostOf(url));
    // Uses the same opener as OpenAppPage, so one SetUrlOpener call redirects both.
    const bool opened = Opener()(url);
    if (!opened) engine::Log::Warning("The page on " + HostOf(url) + " could not be opened.");
    return opened;
}

}  // namespace QV::Main
