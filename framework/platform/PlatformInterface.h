// The platform interface the facade forwards to; the base class is the editor simulation that answers every
// operation on its own, as the Android side would.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/timer/Timer.h"
#include "framework/platform/AdRecords.h"
#include "framework/platform/EditorAdPanels.h"

namespace QV {

enum class Orientation : int { LANDSCAPE = 1, PORTRAIT = 2 };

class PlatformInterface {
public:
    // How answers reach the facade: its entry point by name with one text, as the Java side calls it.
    using NativeReceiver = std::function<void(std::string_view method, std::string_view text)>;

    // Timers of the simulation end with the owner (the facade's component).
    explicit PlatformInterface(NativeReceiver receiver, engine::TimerOwner timerOwner = nullptr);
    virtual ~PlatformInterface();
    PlatformInterface(const PlatformInterface&) = delete;
    PlatformInterface& operator=(const PlatformInterface&) = delete;

    // Simulation: reads the panel flags, makes the panels, and marks the banners ready after 0.01 s.
    virtual void InitSdk(int type);
    virtual void HideLogo() {}
    virtual void Vibrate(int /*time*/) {}
    virtual void CheckVersion() {}
    virtual bool IsIphoneX() { return false; }
    // Simulation: the configuration's channel name.
    virtual std::string GetChannel();
    // Simulation: answers at once with the configuration's device identifier as the open id.
    virtual void Login(int type);
    virtual bool IsVisitor() { return false; }
    virtual bool CheckAd(AdsType type, std::string_view placeId) { return CheckAdByEdit(type, placeId); }
    // Simulation: the show is reported 0.01 s later.
    virtual void ShowAd(AdsType type, std::string_view placeId, int px, int py);
    virtual void CloseAd(int type);
    virtual bool CheckConfigAd(std::string_view adParamJson);
    virtual void ShowConfigAd(std::string_view adParamJson);
    virtual void CloseConfigAd(std::string_view adParamJson);
    virtual void ToShare(std::string_view /*title*/, std::string_view /*content*/, std::string_view /*url*/) {
    }
    virtual void OnEventCount(std::string_view eventName, std::string_view paramJson);
    virtual void OnEventUserProperty(std::string_view /*eventName*/, std::string_view /*param*/) {}
    virtual void OnUserProperty(std::string_view /*eventName*/, std::string_view /*param*/) {}
    virtual void Rate(int /*star*/) {}
    virtual void CopyToClipboard(std::string_view /*input*/) {}
    virtual void OpenPrivateService(std::string_view /*typeStr*/) {}
    virtual void DownloadApp(std::string_view /*url*/) {}
    virtual void OnCheckHotfix() {}
    virtual int GetVersionCode() { return 0; }
    virtual void ExitGame() {}
    virtual void OnLoginOut() {}
    virtual std::string GetIDFVAndUA() { return {}; }
    virtual void CustomMethod(std::string_view /*eventName*/, std::string_view /*param*/) {}
    virtual void CustomProjectMethod(std::string_view /*name*/, std::string_view /*param*/) {}
    virtual std::string CustomMethodByString(std::string_view /*eventName*/, std::string_view /*param*/) {
        return {};
    }
    virtual std::string CustomProjectMethodByString(std::string_view /*name*/, std::string_view /*param*/) {
        return {};
    }
    virtual std::string GetAlbumPath() { return {}; }
    virtual void BuylyCatchException(std::string_view /*content*/) {}
    virtual void RecordCustomException(std::string_view /*name*/, std::string_view /*reason*/,
                                       std::string_view /*stackTrace*/) {}
    virtual void ChangeOrientation(Orientation /*orientation*/) {}
    virtual void StatOpenAppTime(std::string_view /*key*/, std::string_view /*netWork*/) {}
    virtual void ShuShuEvent(std::string_view /*eventName*/, std::string_view /*paramJson*/) {}
    virtual void ShuShuPublicEvent(std::string_view /*paramJson*/) {}
    virtual void ShuShuActionPublicEvent(std::string_view /*paramJson*/) {}
    virtual void ShuShuUserProperties(std::string_view /*paramJson*/) {}
    virtual void SendGameWinNum(int /*num*/) {}

    // Simulated readiness: banners after the start-up delay, videos when their panel can show.
    bool CheckAdByEdit(AdsType type, std::string_view placeId) const;
    // Cancels a pending show that has not fired; otherwise reports the close 0.01 s later.
    void CloseAdAdByEdit(int type);
    // Reports the show, then shows the panel or reports the result.
    void ShowAdByUI(QVAdData data);
    void CloseAdByUI(const QVAdData& data);

    EditorAdPanels& Panels() { return panels_; }

    // What the simulation was asked for, in order, for a test or a person to read: analytics events (kind
    // "event", the event name, its parameter JSON) and advertisements (kind "show" or "close", the place,
    // the type's name).
    struct SimulatedCall {
        std::string kind;
        std::string name;
        std::string detail;
    };
    const std::vector<SimulatedCall>& SimulatedCalls() const { return calls_; }
    void ClearSimulatedCalls() { calls_.clear(); }
    // While held, a video (rewarded or interstitial) waits for AnswerHeldVideo instead of answering itself.
    void HoldVideoAnswers(bool hold) { holdVideos_ = hold; }
    // Answers the oldest held video (of that place when one is given), rewarded or failed; false when none
    // waits.
    bool AnswerHeldVideo(bool rewarded, std::string_view placeId = {});
    std::size_t HeldVideoCount() const { return heldVideos_.size(); }
    std::size_t HeldVideoCount(std::string_view placeId) const;
    bool CanShowVideoView() const { return canShowVideoView_; }
    bool CanShowBannerView() const { return canShowBannerView_; }

    static constexpr float kBannerDelay = 0.01f;
    static constexpr float kBannerDelayInit = 0.01f;
    static constexpr float kShowDelay = 0.01f;

protected:
    void Report(std::string_view method, std::string_view text) const;

private:
    struct PendingShow {
        engine::Timer timer;
        std::uint64_t serial = 0;
        bool fired = false;
    };

    static constexpr std::size_t kMaxSimulatedCalls = 10000;
    void Note(SimulatedCall call);
    void DelayedShow(AdsType type, std::string placeId);
    void ScheduleClose(AdsType type);
    engine::Timer After(float seconds, std::function<void()> action);

    NativeReceiver receiver_;
    engine::TimerOwner timerOwner_;
    // Timer callbacks hold it weakly, so a callback after this object is gone does nothing.
    std::shared_ptr<PlatformInterface*> alive_;
    EditorAdPanels panels_;
    bool bottomBannerIsReady_ = false;
    bool topBannerIsReady_ = false;
    bool bottomNativeBannerIsReady_ = false;
    bool canShowVideoView_ = false;
    bool canShowBannerView_ = false;
    std::map<AdsType, PendingShow> doAdShowTimers_;
    std::vector<SimulatedCall> calls_;
    bool holdVideos_ = false;
    std::vector<QVAdData> heldVideos_;
    std::uint64_t nextShowSerial_ = 1;
};

}  // namespace QV
