// The platform facade: the one object through which the game reaches the platform side (advertisements,
// analytics, remote configuration, login, leaderboards, saved games, network state), and the entry points
// through which the platform side answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "appfw/base/FrameworkComponent.h"
#include "framework/core/PlatformLink.h"
#include "framework/platform/AdRecords.h"
#include "framework/platform/FBCData.h"
#include "framework/platform/PlatformInterface.h"

namespace QV {

class IJavaBridge;

enum class EnumNetWorkState : int { None = -1, No = 0, Wifi = 1, Mobile = 2, AloneAPPNotNet = 3 };

class PlatformComponentBase : public appfw::FrameworkComponent, public IPlatformLink {
    ENGINE_COMPONENT_NOCOPY(PlatformComponentBase)
public:
    using ModelCallBack = std::function<void(const QVModelBase*)>;
    using TextCallBack = std::function<void(std::string_view)>;
    // Parameters of a custom method, kept in the order they were added.
    using ParamMap = nlohmann::ordered_map<std::string, std::string>;

    static constexpr std::size_t kParamPoolLimit = 20;
    static constexpr float kUnlockShowTime = 30.0f;
    static constexpr int kMaxNetRetries = 10;
    static constexpr float kNetRetryDelay = 60.0f;

    PlatformComponentBase();
    ~PlatformComponentBase() override;
    // Routes the Java side's callbacks here from the start, before the implementation exists.
    void Awake() override;

    // The Java side for InitPlatform (an Android build installs the real one); without one the editor
    // simulation answers, as on the desktop.
    static void SetJavaBridge(IJavaBridge* bridge);
    static IJavaBridge* JavaBridge();

    // The implementation, made by InitPlatform on first use.
    PlatformInterface& Platform();
    // The platform side's answers by entry-point name; false (logged) for a name that is no entry point.
    virtual bool OnNativeMessage(std::string_view method, std::string_view text);

    // A subclass may change mClassName here.
    virtual void ChangingClassName() {}
    virtual void InitPlatform();
    // Once per process.
    virtual void InitSdk(int type);
    virtual void Vibrate(int time);
    virtual void EnterForeground();

    // Advertisements: the show lock, result callbacks under "AD_" + placement, the banner stack.
    virtual bool CheckAd(AdsType type, std::string_view placeId);
    virtual void ShowAd(AdsType type, std::string_view placeId, ModelCallBack callBack, int px = 0,
                        int py = 0);
    virtual void CloseAd(AdsType type);
    virtual void ShowBanner(AdsType /*type*/) {}
    virtual void AdStatusListen(std::string_view dataStr);
    virtual void OnVideoAdReward(std::string_view dataStr);
    virtual bool CheckConfigAd(const AdParamStruct& param);
    virtual void ShowConfigAd(const AdParamStruct& param, ModelCallBack callBack);
    virtual void CloseConfigAd(AdsType type, std::string_view placeId);

    // Leaderboards.
    virtual void SubmitScore(int type, std::int64_t score, std::string_view leaderBoardId);
    virtual void LeaderboardsData(int type);
    // Game-centre authentication exists only on iPhone; here the callback is never called.
    virtual void LocalUserAuthenticate(std::function<void()> /*callBack*/) {}
    virtual void GetMyScore(std::string_view /*leaderboardID*/,
                            std::function<void(std::int64_t)> /*callBack*/) {}
    virtual void LoadTopScores(int type, std::string_view timeSpan, std::string_view collection,
                               int maxResults, bool forceReload, TextCallBack callBack);
    virtual void SubmitScoreByCallBack(int type, std::int64_t score, TextCallBack callBack);
    virtual void LoadCurrentPlayerScore(int type, std::string_view timeSpan, std::string_view collection,
                                        TextCallBack callBack);
    virtual void LoadPlayerCenteredScores(int type, std::string_view timeSpan, std::string_view collection,
                                          int maxResults, bool forceReload, TextCallBack callBack);
    virtual void GetLeaderboardPlayIcon(std::string_view playerId, TextCallBack callBack);

    // Entry points: login answer, remote configuration.
    virtual void LoginData(std::string_view data);
    virtual void FireBaseRemoteConfigData(std::string_view dataStr);
    virtual void RecoveryCheckNetWork() { UpdateNetWork(); }

    // Saved games.
    virtual void ShowSavedGamesUI();
    virtual void OnGetSnapshot(std::string_view json);
    virtual void OnGetMultipleSnapshots(std::string_view json);
    virtual void WriteSnapshot(std::string_view saveData, TextCallBack callBack);
    virtual void ResolvedSnapshot(bool isSaveConflict, TextCallBack callBack);
    virtual void LoadSnapshot(std::string_view saveName);
    virtual void LoadSnapshotByPlayerId();

    virtual void ShuShuEvent(std::string_view eventName, std::string_view paramJson);
    virtual void ShuShuPublicEvent(std::string_view paramJson);
    virtual void ShuShuActionPublicEvent(std::string_view paramJson);
    virtual void ShuShuUserProperties(std::string_view paramJson);
    virtual void SendGameWinNum(int num);
    virtual void OpenPrivateService(std::string_view typeStr);
    // Entry point: "1" pauses the game and mutes music and sound; anything else restores them.
    virtual void SimulateBackgroundAction(std::string_view dataStr);

    // Parameter maps lent from a pool of at most kParamPoolLimit.
    ParamMap ParamDic();
    void RecycleDic(ParamMap&& map);
    std::size_t PooledDicCount() const { return mParamList.size(); }
    // Every value of the map as a JSON string, keys in order.
    static std::string ParamJson(const ParamMap& map);

    void CustomMethod(std::string_view eventName, ParamMap&& param);
    void CustomMethod(std::string_view eventName, std::string_view paramJson);
    void CustomMethodByCallBack(std::string_view eventName, std::string_view paramJson,
                                std::string_view callBackName, TextCallBack callBack);
    std::string CustomMethodByString(std::string_view eventName, std::string_view paramJson);
    std::string CustomMethodByString(std::string_view eventName, ParamMap&& param);
    // Replaces any callback under the name; a null callback is ignored.
    void AddCustomCallBack(std::string_view registerName, TextCallBack callBack);
    bool HasCustomCallBack(std::string_view name) const { return mCustomCallBacks.count(name) > 0; }
    // Entry points: the answer's "callBackName" picks the one-shot callback, removed before it runs.
    void DoCustomCallBack(std::string_view data);
    void PlatformCallBack(std::string_view param) { DoCustomCallBack(param); }
    // "{action}_{ticks}" from the local clock's 100-ns ticks; a repeated tick gets "-2", "-3"... appended.
    std::string MakeCallBackName(std::string_view action);

    // A second login while one is pending keeps the first callback.
    void Login(ModelCallBack callBack, int type);
    bool IsVisitor();
    bool IsIphoneX();
    std::string GetChannel();
    int GetVersionCode();
    std::string GetIDFVAndUA();
    void HideLogo();
    void CheckVersion();
    void ExitGame();
    void OnLoginOut();
    void ToShare(std::string_view title, std::string_view content, std::string_view url);
    void Rate(int star);
    void CopyToClipboard(std::string_view text);
    // Only an http or https address is handed on; anything else is refused (logged).
    void DownloadApp(std::string_view url);
    bool IsIpad();
    // Reads a non-boolean answer as false.
    bool JoinQQGroup(std::string_view key);
    void GotoReview(int star);

    // Analytics: the map's JSON, or the empty text for no or an empty map; the caller returns the map.
    void SendEvent(std::string_view eventName, ParamMap* param, bool isShuShu);
    void SendEvent(std::string_view eventName, std::string_view jsonParam);
    void OnEventUserProperty(std::string_view eventName, std::string_view param);
    void OnUserProperty(std::string_view eventName, std::string_view param);

    void BuylyCatchException(std::string_view /*content*/) {}
    void CatchException(std::string_view /*content*/) {}
    // Crash reporting: logs, sends the stack with LogNormal and hands the exception to the platform side.
    void RecordCustomException(std::string_view name, std::string_view reason,
                               std::string_view stackTraceString) override;
    bool IsDebug() const override { return mIsDebug; }
    void LogNormal(std::string_view text);
    void LogPerfStart(std::string_view text);
    void LogPerfStop(std::string_view text);
    void LocalNotification(std::string_view title, std::string_view content, std::int64_t time);

    // Remote configuration; zero, false or empty before it arrives or for an absent key.
    int GetConfigInt(std::string_view key);
    std::int64_t GetConfigLong(std::string_view key);
    double GetConfigDouble(std::string_view key);
    bool GetConfigBool(std::string_view key);
    std::string GetConfigStr(std::string_view key) const;
    std::string GetConfigJson(std::string_view key) const { return GetConfigStr(key); }
    std::int64_t GetConfigOldLong(std::string_view key) const;
    FBCData* GetFBCData(std::string_view key);

    void PrivacyPolicy();
    std::string GetPrivacyPolicyUrl();
    std::string GetDeviceLevel();
    void SetAdBlockingStatus(bool blocking);
    void ShowSplashStatus(bool show);
    void CMPPolicyRequest();
    void CMPPolicyReset();
    void CMPPolicy(std::string_view text);
    std::string CMPPolicyStatus();
    // Entry point: debug mode is "1".
    void IsOpenDebug(std::string_view ret) { mIsDebug = ret == "1"; }

    // The device's own report.
    EnumNetWorkState GetNetWorkState() const;
    // The cached state is Wifi or Mobile.
    bool GetNetWorkIsOpen() const;
    // Refreshes the cached state, probing reachability when configured; failures retry after 60 s, at most
    // 10 times per process.
    void UpdateNetWork();
    EnumNetWorkState NetWorkState() const { return mNetWorkState; }
    int AloneNotNetCheckCount() const { return mAloneNotNetCheckCount; }

    // Banner stack.
    void SetChangeBannerCpPlaceId(std::string_view bannerId, std::string_view nativeId);
    std::string GetBannerCpPlaceId(AdsType type) const;
    void ShowBottomBanner(int uiFormId, AdsType adType, std::string_view sceneId, int gameCount,
                          int roundCount, int stage);
    void NotShowBanner(int uiFormId);
    // Pops the closing form's entry; an entry below the top is removed where it is.
    void CloseBottomBanner(int uiFormId);
    void AdStatusListen(const QVAdData& data);

    bool IsShowingAd() const { return mIsShowingAd; }
    std::int64_t ShowAdTime() const { return mShowAdTime; }
    bool HasAdCallBack(std::string_view placeId) const;

    bool IsGPLogin = false;
    std::vector<QVShowBannerData> ShowBannerFormList;
    bool DoShowNativeBanner = false;
    bool DoShowBanner = false;
    bool BannerIsShowed = false;
    bool NativeBannerIsShowed = false;
    std::string BannerPlaceId;
    std::string NativeBannerPlaceId;

    static inline bool isInit = false;
    static inline std::string mClassName = "com.qv.service.JniService";

protected:
    // Reachability probe over the command layer (CheckNetService); tests replace it with a scripted one.
    virtual void StartNetCheck(std::function<void(bool)> onDone);
    virtual void StopNetCheck();
    // Volumes of the sound groups "Music" and "Sound": the sound module's groups, or a private map when the
    // framework has no sound module.
    virtual float SoundGroupVolume(std::string_view group) const;
    virtual void SetSoundGroupVolume(std::string_view group, float volume);
    // The game clock's Unix milliseconds (show lock age).
    static std::int64_t NowMillis();

private:
    // Show-lock check and callback registration shared by ShowAd and ShowConfigAd.
    bool PassShowLock(AdsType type, std::string_view placeId, const ModelCallBack& callBack);
    void CustomWithCallBack(std::string_view action, std::string_view prefix, ParamMap&& param,
                            TextCallBack callBack);
    void OnNetCheckDone(bool reachable);
    AdParam BannerRequest(AdsType type, int gameCount, int roundCount, int stage) const;

    std::unique_ptr<PlatformInterface> mPlatform;
    std::map<std::string, ModelCallBack, std::less<>> mCallBacks;
    std::map<std::string, TextCallBack, std::less<>> mCustomCallBacks;
    std::int64_t mShowAdTime = 0;
    float mUnlockShowTime = kUnlockShowTime;
    bool mIsDebug = false;
    EnumNetWorkState mNetWorkState = EnumNetWorkState::No;
    int mAloneNotNetCheckCount = 0;
    std::vector<ParamMap> mParamList;
    bool mIsShowingAd = false;
    std::map<std::string, FBCData, std::less<>> mConfigData;
    float _MusicVolume = 0.0f;
    float _SoundVolume = 0.0f;
    // Set while the simulated background holds the kept volumes: a second pause keeps them and a resume
    // without a pause leaves the volumes alone.
    bool backgroundMuted_ = false;
    std::map<std::string, float, std::less<>> soundVolumes_;
    std::int64_t lastCallBackTicks_ = -1;
    int callBackRepeat_ = 1;
    // A probe started here holds this object in its callback; it is stopped when this object goes.
    bool netCheckStarted_ = false;
};

}  // namespace QV
