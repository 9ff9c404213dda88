// The editor simulation: advertisement answers after 0.01 s, simulated login, configuration channel.
#include "framework/platform/PlatformInterface.h"

#include <algorithm>
#include <utility>

#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/core/QVDebug.h"
#include "framework/platform/NetLoginData.h"
#include "framework/platform/QVConstant.h"

namespace QV {
namespace {

// These are the kinds that HoldVideoAnswers can hold back and that use the video panel.
bool IsVideoType(AdsType type) {
    return type == AdsType::AT_Interstitial || type == AdsType::AT_RewardVideo ||
           type == AdsType::AT_Reward_IntVideo;
}

// Only these kinds can be unready at start-up and so go through the pending-show map.
bool IsBannerType(AdsType type) {
    return type == AdsType::AT_Banner_Top || type == AdsType::AT_Banner_Bottom ||
           type == AdsType::AT_NativeBanner;
}

}  // namespace

PlatformInterface::PlatformInterface(NativeReceiver receiver, engine::TimerOwner timerOwner)
    : receiver_(std::move(receiver)),
      timerOwner_(timerOwner),
      alive_(std::make_shared<PlatformInterface*>(this)) {}

// Cancels the banner shows still in the map. Timers kept nowhere are covered by alive_, which
// expires with this object and turns their actions into nothing.
PlatformInterface::~PlatformInterface() {
    for (auto& [type, pending] : doAdShowTimers_) pending.timer.Cancel();
}

void PlatformInterface::Report(std::string_view method, std::string_view text) const {
    if (receiver_) receiver_(method, text);
}

// Every delayed action goes through here, so it may capture this: the weak pointer is tested
// before the action runs. Callers that need to cancel keep the returned timer; the others drop it.
engine::Timer PlatformInterface::After(float seconds, std::function<void()> action) {
    std::weak_ptr<PlatformInterface*> alive = alive_;
    return engine::Timers::Register(
        seconds,
        [alive, action = std::move(action)] {
            if (!alive.expired()) action();
        },
        {}, false, false, timerOwner_);
}

void PlatformInterface::InitSdk(int /*type*/) {
    const QVConfigComponent* config = GameEntryBase::QVConfig();
    // Without a configuration both views are off, and results are then reported without a panel.
    canShowVideoView_ = config != nullptr && config->AdConfigBool(QVConstant::Config::CanShowVideoView);
    canShowBannerView_ = config != nullptr && config->AdConfigBool(QVConstant::Config::CanShowBannerView);
    if (canShowBannerView_) {
        panels_.Create(EditorAdPanels::Kind::BottomBanner);
        panels_.Create(EditorAdPanels::Kind::TopBanner);
    }
    if (canShowVideoView_) panels_.Create(EditorAdPanels::Kind::Video);
    // The banners become ready whether or not their panels exist. Until this fires, CheckAdByEdit
    // answers false for them and DelayedShow keeps their shows pending.
    After(kBannerDelayInit, [this] {
        bottomBannerIsReady_ = true;
        topBannerIsReady_ = true;
        bottomNativeBannerIsReady_ = true;
    });
}

std::string PlatformInterface::GetChannel() {
    const QVConfigComponent* config = GameEntryBase::QVConfig();
    return config != nullptr ? config->ChannelName : std::string();
}

void PlatformInterface::Login(int /*type*/) {
    NetLoginData data;
    // Without a configuration the login is still answered, with the open id as NetLoginData sets
    // it.
    if (const QVConfigComponent* config = GameEntryBase::QVConfig())
        data.openid = config->DeviceUniqueIdentifier();
    Report("LoginData", data.ToJson());
}

bool PlatformInterface::CheckAdByEdit(AdsType type, std::string_view /*placeId*/) const {
    switch (type) {
        case AdsType::AT_Banner_Top:
            return topBannerIsReady_;
        case AdsType::AT_Banner_Bottom:
            return bottomBannerIsReady_;
        case AdsType::AT_NativeBanner:
            return bottomNativeBannerIsReady_;
        case AdsType::AT_Interstitial:
        case AdsType::AT_RewardVideo:
        case AdsType::AT_Reward_IntVideo:
            // With the video view off no panel is needed, because ShowAdByUI reports success
            // directly, so videos count as ready. With it on, the panel must exist.
            return canShowVideoView_ ? panels_.Get(EditorAdPanels::Kind::Video).exists : true;
        default:
            return true;
    }
}

void PlatformInterface::ShowAd(AdsType type, std::string_view placeId, int /*px*/, int /*py*/) {
    Note({"show", std::string(placeId), AdsTypeName(type)});
    DelayedShow(type, std::string(placeId));
}

void PlatformInterface::Note(SimulatedCall call) {
    // A long run keeps its latest calls only.
    if (calls_.size() >= kMaxSimulatedCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxSimulatedCalls / 2);
    // The half dropped is the oldest: at 10000 entries the first 5000 go and this call becomes
    // number 5001, with the order kept.
    calls_.push_back(std::move(call));
}

void PlatformInterface::CloseAd(int type) {
    // This form of close carries no placement, so the name is recorded empty.
    Note({"close", std::string(), AdsTypeName(static_cast<AdsType>(type))});
    CloseAdAdByEdit(type);
}

void PlatformInterface::OnEventCount(std::string_view eventName, std::string_view paramJson) {
    Note({"event", std::string(eventName), std::string(paramJson)});
}

std::size_t PlatformInterface::HeldVideoCount(std::string_view placeId) const {
    std::size_t count = 0;
    for (const QVAdData& held : heldVideos_) count += held.mPlaceId == placeId ? 1 : 0;
    return count;
}

// Videos are held in the order they were shown, so the first match is the oldest. An empty placeId
// matches any of them.
bool PlatformInterface::AnswerHeldVideo(bool rewarded, std::string_view placeId) {
    const auto it = std::find_if(heldVideos_.begin(), heldVideos_.end(), [placeId](const QVAdData& held) {
        return placeId.empty() || held.mPlaceId == placeId;
    });
    if (it == heldVideos_.end()) return false;
    // Copied and removed before the report, because the callback it sets off may show another
    // video and so add to the same list.
    QVAdData answer = *it;
    heldVideos_.erase(it);
    answer.mStatus = rewarded ? CallBackStatus::CALL_SUCCESS : CallBackStatus::CALL_FALIED;
    Report("OnVideoAdReward", answer.ToJson());
    return true;
}

bool PlatformInterface::CheckConfigAd(std::string_view adParamJson) {
    const auto param = AdParam::FromJson(adParamJson);
    // Text that does not parse counts as not ready.
    return param && CheckAdByEdit(param->mType, param->mCpPlaceId);
}

void PlatformInterface::ShowConfigAd(std::string_view adParamJson) {
    // A request that does not parse is neither recorded nor shown.
    if (const auto param = AdParam::FromJson(adParamJson)) {
        Note({"show", param->mCpPlaceId, AdsTypeName(param->mType)});
        DelayedShow(param->mType, param->mCpPlaceId);
    }
}

void PlatformInterface::CloseConfigAd(std::string_view adParamJson) {
    if (const auto param = AdParam::FromJson(adParamJson)) {
        Note({"close", param->mCpPlaceId, AdsTypeName(param->mType)});
        CloseAdAdByEdit(static_cast<int>(param->mType));
    }
}

void PlatformInterface::DelayedShow(AdsType type, std::string placeId) {
    // A held video is on screen at once and waits there for its answer.
    if (holdVideos_ && IsVideoType(type)) {
        // Runs inside the caller's own show request, without a timer. The facade has stored its
        // callback and taken the lock by then.
        ShowAdByUI(QVAdData(type, placeId, CallBackStatus::CALL_AD_SHOW));
        return;
    }
    if (IsBannerType(type) && !CheckAd(type, placeId)) {
        // Only the latest show of a banner kind that is not ready yet stays pending.
        if (const auto it = doAdShowTimers_.find(type); it != doAdShowTimers_.end()) {
            it->second.timer.Cancel();
            doAdShowTimers_.erase(it);
        }
        // The serial tells this show from a later one of the same type, which would sit under the
        // same map key.
        const std::uint64_t serial = nextShowSerial_++;
        PendingShow& pending = doAdShowTimers_[type];
        pending.serial = serial;
        pending.timer = After(kBannerDelay, [this, type, serial, placeId] {
            if (const auto it = doAdShowTimers_.find(type);
                it != doAdShowTimers_.end() && it->second.serial == serial) {
                // The entry stays in the map, marked as fired, so that a later CloseAdAdByEdit
                // reports a close instead of silently dropping the show.
                it->second.fired = true;
            }
            ShowAdByUI(QVAdData(type, placeId, CallBackStatus::CALL_AD_SHOW));
        });
        return;
    }
    After(kShowDelay,
          [this, type, placeId] { ShowAdByUI(QVAdData(type, placeId, CallBackStatus::CALL_AD_SHOW)); });
}

void PlatformInterface::ShowAdByUI(QVAdData data) {
    // The status goes out before any result, so the facade marks the banner as shown first.
    Report("AdStatusListen", data.ToJson());
    const std::string typeName = AdsTypeName(data.mType);
    // Copied before data may be moved into the held list; only the status differs, which keeps
    // type and placement for the callback lookup.
    QVAdData success = data;
    success.mStatus = CallBackStatus::CALL_SUCCESS;
    if (IsVideoType(data.mType) && holdVideos_) {
        heldVideos_.push_back(std::move(data));
        return;
    }
    if (IsVideoType(data.mType)) {
        EditorAdPanels::Panel& video = panels_.Get(EditorAdPanels::Kind::Video);
        if (canShowVideoView_ && video.exists) {
            panels_.Show(EditorAdPanels::Kind::Video, typeName);
            if (video.hasCloseButton) {
                std::weak_ptr<PlatformInterface*> alive = alive_;
                // The result waits until the panel is closed, as with a real video. The text is
                // made now because data is gone by then, and the weak pointer stops a click that
                // comes after this object has ended.
                video.onClose = [this, alive, json = success.ToJson()] {
                    if (alive.expired()) return;
                    Report("OnVideoAdReward", json);
                    panels_.Hide(EditorAdPanels::Kind::Video);
                };
            } else {
                QVDebug::Log("未找到编辑器的关闭按钮 默认 不显示了");
                // A panel that cannot be closed by hand would leave the caller waiting, so success
                // is reported at once and the panel hidden.
                Report("OnVideoAdReward", success.ToJson());
                panels_.Hide(EditorAdPanels::Kind::Video);
            }
        } else {
            Report("OnVideoAdReward", success.ToJson());
        }
        return;
    }
    if (data.mType == AdsType::AT_Banner_Bottom || data.mType == AdsType::AT_NativeBanner) {
        // A banner's result does not depend on the panel, so the facade gets its answer with the
        // banner view switched off too. Both bottom kinds share one panel.
        Report("OnVideoAdReward", success.ToJson());
        if (canShowBannerView_) panels_.Show(EditorAdPanels::Kind::BottomBanner, typeName);
        return;
    }
    if (data.mType == AdsType::AT_Banner_Top) {
        Report("OnVideoAdReward", success.ToJson());
        if (canShowBannerView_) panels_.Show(EditorAdPanels::Kind::TopBanner, typeName);
    }
}

void PlatformInterface::CloseAdByUI(const QVAdData& data) {
    if (!canShowBannerView_) return;
    if (data.mType == AdsType::AT_Banner_Top) {
        panels_.Hide(EditorAdPanels::Kind::TopBanner);
    } else if (data.mType == AdsType::AT_Banner_Bottom || data.mType == AdsType::AT_NativeBanner) {
        panels_.Hide(EditorAdPanels::Kind::BottomBanner);
    }
}

void PlatformInterface::CloseAdAdByEdit(int type) {
    const AdsType adType = static_cast<AdsType>(type);
    if (const auto it = doAdShowTimers_.find(adType); it != doAdShowTimers_.end()) {
        // Read before the erase, which invalidates the iterator.
        const bool fired = it->second.fired;
        it->second.timer.Cancel();
        doAdShowTimers_.erase(it);
        // A show that never happened needs no close.
        if (!fired) return;
    }
    // Reached when the pending show has already fired or the type has no entry in the map.
    ScheduleClose(adType);
}

void PlatformInterface::ScheduleClose(AdsType type) {
    After(kShowDelay, [this, type] {
        // The close carries no placement; the facade's AdStatusListen goes by type and status
        // alone.
        const QVAdData closed(type, std::string(), CallBackStatus::CALL_CLOSE);
        Report("AdStatusListen", closed.ToJson());
        CloseAdByUI(closed);
    });
}

}  // namespace QV
