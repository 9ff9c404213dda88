// The facade's advertisement operations: the full-screen show lock, result callbacks by placement, and the
// banner stack that gives each open form the bottom banner it asked for.
#include <charconv>
#include <iterator>
#include <utility>

#include "framework/core/QVDebug.h"
#include "framework/platform/PlatformComponentBase.h"

namespace QV {
namespace {

// std::to_chars writes the shortest text that reads back as the same float, so 2.0f gives "2" and
// 0.5f gives "0.5". It adds no terminating zero, so the string is built from the written range.
std::string Seconds(float value) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

// Placement "shop" becomes "AD_shop". The type is not part of the key, so two kinds of
// advertisement shown under one placement share a single callback slot.
std::string CallBackKey(std::string_view placeId) {
    return "AD_" + std::string(placeId);
}

}  // namespace

bool PlatformComponentBase::CheckAd(AdsType type, std::string_view placeId) {
    return Platform().CheckAd(type, placeId);
}

// Returns true when the caller may go on to the platform, and by then it has stored the callback
// and taken the lock. On false it has changed neither, so the caller must stop. Types outside
// IsShowLockType skip the lock but still register their callback.
bool PlatformComponentBase::PassShowLock(AdsType type, std::string_view placeId,
                                         const ModelCallBack& callBack) {
    if (mIsShowingAd && IsShowLockType(type)) {
        // NowMillis counts milliseconds, so the division gives seconds: 12500 ms since the lock
        // was taken is 12.5, which is the unit mUnlockShowTime is compared in.
        const float held = static_cast<float>(NowMillis() - mShowAdTime) / 1000.0f;
        // A start time of 0 means that none was recorded, and the held time would then be
        // meaningless, so such a lock is not forced open. With an mUnlockShowTime of 30, a lock
        // held 31 s is released here and one held 12 s refuses the show.
        if (mShowAdTime != 0 && held >= mUnlockShowTime) {
            QVDebug::Log(
                "广告已加锁！超过" + Seconds(mUnlockShowTime) + "秒了，强制解锁! 已加锁时间:" + Seconds(held),
                QVDebug::Amber);
            mIsShowingAd = false;
        } else {
            QVDebug::Log("广告已加锁！已加锁时间:" + Seconds(held), QVDebug::Amber);
            if (callBack) {
                // The refused caller is answered at once and its callback is not stored, so the
                // callback of the show that holds the lock stays registered. The record is a
                // local, so the pointer is good only during the call.
                const QVAdData refused(type, std::string(placeId), CallBackStatus::CALL_FALIED);
                callBack(&refused);
            }
            return false;
        }
    }
    // Stored before the caller reaches the platform, so an answer given during the show request
    // already finds it. A second show of the placement replaces the callback, while an empty one
    // leaves the stored entry as it is.
    if (callBack) mCallBacks.insert_or_assign(CallBackKey(placeId), callBack);
    // Also reached after a forced release, which starts the lock's time afresh for the new show.
    if (IsShowLockType(type)) {
        mIsShowingAd = true;
        mShowAdTime = NowMillis();
    }
    return true;
}

void PlatformComponentBase::ShowAd(AdsType type, std::string_view placeId, ModelCallBack callBack, int px,
                                   int py) {
    if (!PassShowLock(type, placeId, callBack)) return;
    Platform().ShowAd(type, placeId, px, py);
}

// Only forwards the close. The show lock and the stored callback are left alone, because
// OnVideoAdReward settles both.
void PlatformComponentBase::CloseAd(AdsType type) {
    Platform().CloseAd(static_cast<int>(type));
}

// Asks about readiness only, so the lock is not consulted and position and size stay as
// CreateParam left them.
bool PlatformComponentBase::CheckConfigAd(const AdParamStruct& param) {
    AdParam request = AdParam::CreateParam();
    request.mType = param.mType;
    request.mCpPlaceId = param.mCpPlaceId;
    request.mValue = param.mValue;
    request.mGameCount = param.mGameCount;
    request.mRoundCount = param.mRoundCount;
    request.mStage = param.mStage;
    return Platform().CheckConfigAd(request.ToJson());
}

void PlatformComponentBase::ShowConfigAd(const AdParamStruct& param, ModelCallBack callBack) {
    // The lock comes first, so a refused show builds no request and sends nothing.
    if (!PassShowLock(param.mType, param.mCpPlaceId, callBack)) return;
    AdParam request = AdParam::CreateParam();
    request.mCpPlaceId = param.mCpPlaceId;
    request.mType = param.mType;
    request.mPosX = param.mPosX;
    request.mPosY = param.mPosY;
    request.mValue = param.mValue;
    request.mHeight = param.mHeight;
    request.mWidth = param.mWidth;
    request.mGameCount = param.mGameCount;
    request.mRoundCount = param.mRoundCount;
    request.mStage = param.mStage;
    Platform().ShowConfigAd(request.ToJson());
}

// Type and placement are enough to name what to close; the other fields keep what CreateParam gave
// them. The banner stack sends its closes through here.
void PlatformComponentBase::CloseConfigAd(AdsType type, std::string_view placeId) {
    AdParam request = AdParam::CreateParam();
    request.mCpPlaceId = std::string(placeId);
    request.mType = type;
    Platform().CloseConfigAd(request.ToJson());
}

void PlatformComponentBase::AdStatusListen(std::string_view dataStr) {
    // Text that does not parse is dropped; otherwise the typed overload updates the banner flags.
    if (const auto data = QVAdData::FromJson(dataStr)) AdStatusListen(*data);
}

void PlatformComponentBase::OnVideoAdReward(std::string_view dataStr) {
    const auto data = QVAdData::FromJson(dataStr);
    if (!data) return;
    // Shown and clicked are steps on the way, not results. Letting them through would free the
    // lock and use up the callback while the advertisement is still open.
    if (data->mStatus == CallBackStatus::CALL_AD_SHOW || data->mStatus == CallBackStatus::CALL_AD_CLICK)
        return;
    // Released before the callback is looked up and run: a result without a registered callback
    // still frees the lock, and a callback may start the next full-screen show itself.
    if (IsShowLockType(data->mType)) mIsShowingAd = false;
    const auto it = mCallBacks.find(CallBackKey(data->mPlaceId));
    if (it == mCallBacks.end()) return;
    // Removed before the call, so a callback that asks for the same placement again keeps its new callback.
    ModelCallBack callBack = std::move(it->second);
    mCallBacks.erase(it);
    // The pointer refers to this function's local record, so a callback that needs the data later
    // must copy it.
    callBack(&*data);
}

bool PlatformComponentBase::HasAdCallBack(std::string_view placeId) const {
    return mCallBacks.count(CallBackKey(placeId)) > 0;
}

// Banner stack.

void PlatformComponentBase::SetChangeBannerCpPlaceId(std::string_view bannerId, std::string_view nativeId) {
    // Both ids are read again for each request, so a change counts from the next check, show or
    // close.
    BannerPlaceId = std::string(bannerId);
    NativeBannerPlaceId = std::string(nativeId);
}

// Types other than the two bottom kinds have no placement here and yield an empty string.
std::string PlatformComponentBase::GetBannerCpPlaceId(AdsType type) const {
    if (type == AdsType::AT_NativeBanner) return NativeBannerPlaceId;
    if (type == AdsType::AT_Banner_Bottom) return BannerPlaceId;
    return {};
}

// Type and placement are filled in together, so a request cannot pair one kind with the other's
// placement. The counts and stage come from the form's own entry.
AdParam PlatformComponentBase::BannerRequest(AdsType type, int gameCount, int roundCount, int stage) const {
    AdParam request = AdParam::CreateParam();
    request.mType = type;
    request.mCpPlaceId = GetBannerCpPlaceId(type);
    request.mGameCount = gameCount;
    request.mRoundCount = roundCount;
    request.mStage = stage;
    return request;
}

void PlatformComponentBase::ShowBottomBanner(int uiFormId, AdsType adType, std::string_view sceneId,
                                             int gameCount, int roundCount, int stage) {
    QVShowBannerData entry;
    entry.UIFormId = uiFormId;
    // The wish is kept apart from ShowAdsType, the kind actually chosen, so that CloseBottomBanner
    // can later move a form from its substitute to the kind it wanted.
    entry.TargetAdsType = adType;
    entry.SceneId = std::string(sceneId);
    entry.GameCount = gameCount;
    entry.RoundCount = roundCount;
    entry.Stage = stage;
    const AdsType topShows =
        ShowBannerFormList.empty() ? entry.ShowAdsType : ShowBannerFormList.back().ShowAdsType;

    AdParam request = BannerRequest(AdsType::AT_Banner_Bottom, gameCount, roundCount, stage);
    const bool bottomReady = Platform().CheckConfigAd(request.ToJson());
    const bool nativeReady = Platform().CheckConfigAd(
        BannerRequest(AdsType::AT_NativeBanner, gameCount, roundCount, stage).ToJson());

    // The wanted kind wins unless it is unready and the other is ready. A form wanting native gets
    // the bottom banner when only that is ready, but still gets native when neither is. Any wish
    // other than native counts as bottom.
    AdsType chosen = AdsType::AT_Banner_Bottom;
    if (adType == AdsType::AT_NativeBanner) {
        chosen = !nativeReady && bottomReady ? AdsType::AT_Banner_Bottom : AdsType::AT_NativeBanner;
    } else {
        chosen = !bottomReady && nativeReady ? AdsType::AT_NativeBanner : AdsType::AT_Banner_Bottom;
    }
    const AdsType other =
        chosen == AdsType::AT_Banner_Bottom ? AdsType::AT_NativeBanner : AdsType::AT_Banner_Bottom;

    // When the top form already shows the chosen kind, the banner stays up and no request is sent;
    // only the new entry is pushed.
    if (topShows != chosen) {
        // The other kind is closed before the new one is requested. If the top shows neither kind,
        // there is nothing to close.
        if (topShows == other) CloseConfigAd(other, GetBannerCpPlaceId(other));
        if (chosen == AdsType::AT_Banner_Bottom) {
            DoShowBanner = true;
        } else {
            DoShowNativeBanner = true;
        }
        // The request was built for the bottom kind, so type and placement are both rewritten for
        // the chosen one.
        request.mType = chosen;
        request.mCpPlaceId = GetBannerCpPlaceId(chosen);
        Platform().ShowConfigAd(request.ToJson());
    }
    entry.ShowAdsType = chosen;
    ShowBannerFormList.push_back(std::move(entry));
}

void PlatformComponentBase::NotShowBanner(int uiFormId) {
    if (!ShowBannerFormList.empty() && ShowBannerFormList.back().ShowAdsType != AdsType::None) {
        const AdsType shown = ShowBannerFormList.back().ShowAdsType;
        CloseConfigAd(shown, GetBannerCpPlaceId(shown));
    }
    // These flags follow what AdStatusListen was told, so a banner reported on screen is closed
    // even when the top entry does not account for it.
    if (NativeBannerIsShowed) {
        QVDebug::Log("Close banner by is not show banner");
        CloseConfigAd(AdsType::AT_NativeBanner, NativeBannerPlaceId);
    }
    if (BannerIsShowed) {
        QVDebug::Log("Close banner by is not show banner");
        CloseConfigAd(AdsType::AT_Banner_Bottom, BannerPlaceId);
    }
    // The entry stays on the stack as a marker: while it is on top, AdStatusListen closes a banner
    // whose show is reported late.
    QVShowBannerData entry;
    entry.UIFormId = uiFormId;
    entry.NotShowBanner = true;
    ShowBannerFormList.push_back(std::move(entry));
}

// Removes the form's entry and, if it was on top, hands the screen to the entry below: keep the
// current banner, switch to the one that entry wanted, or close it.
void PlatformComponentBase::CloseBottomBanner(int uiFormId) {
    if (ShowBannerFormList.empty()) {
        QVDebug::Log("Not had show banner list");
        return;
    }
    const QVShowBannerData last = ShowBannerFormList.back();
    if (last.UIFormId != uiFormId) {
        QVDebug::Log("last Formid is not same lastData.UIFormId: " + std::to_string(last.UIFormId) +
                     "  uiFormId: " + std::to_string(uiFormId));
        // The form closed below the top: its entry goes, the banner on screen stays with the top form.
        for (auto it = ShowBannerFormList.rbegin(); it != ShowBannerFormList.rend(); ++it) {
            // Searching from the top removes the form's latest entry and only that one; a form
            // without an entry changes nothing.
            if (it->UIFormId == uiFormId) {
                // A reverse iterator's base() is one element further on. In A, B, C with it at B,
                // it.base() is C and std::next(it).base() is B, the element to erase.
                ShowBannerFormList.erase(std::next(it).base());
                break;
            }
        }
        return;
    }
    if (ShowBannerFormList.size() == 1) {
        if (!last.NotShowBanner) CloseConfigAd(last.ShowAdsType, GetBannerCpPlaceId(last.ShowAdsType));
        ShowBannerFormList.pop_back();
        return;
    }
    QVShowBannerData& next = ShowBannerFormList[ShowBannerFormList.size() - 2];
    const AdParam request = BannerRequest(next.TargetAdsType, next.GameCount, next.RoundCount, next.Stage);
    if (last.ShowAdsType == next.ShowAdsType) {
        // Both forms show the same kind, so it stays unless the form below had settled for a
        // substitute. If it wanted native, got bottom and native is ready now, bottom is closed
        // and native shown.
        if (last.ShowAdsType != next.TargetAdsType && Platform().CheckConfigAd(request.ToJson())) {
            CloseConfigAd(last.ShowAdsType, GetBannerCpPlaceId(last.ShowAdsType));
            Platform().ShowConfigAd(request.ToJson());
            next.ShowAdsType = next.TargetAdsType;
        }
    } else {
        // The form below first takes over whatever is on screen; this record stands when no new
        // request is sent and is overwritten when its wanted kind is shown.
        if (!next.NotShowBanner) next.ShowAdsType = last.ShowAdsType;
        if (last.ShowAdsType != next.TargetAdsType) {
            bool send = true;
            // The current banner is kept only if the form below wants one, its wanted kind is not
            // ready, and the closing form has a banner to leave behind. After a no-banner form the
            // request goes out even when unready, since there is nothing to keep.
            if (!next.NotShowBanner && !Platform().CheckConfigAd(request.ToJson()) && !last.NotShowBanner) {
                send = false;
            }
            if (send) {
                if (!last.NotShowBanner)
                    CloseConfigAd(last.ShowAdsType, GetBannerCpPlaceId(last.ShowAdsType));
                if (!next.NotShowBanner) {
                    Platform().ShowConfigAd(request.ToJson());
                    next.ShowAdsType = next.TargetAdsType;
                }
            }
        }
    }
    ShowBannerFormList.pop_back();
}

void PlatformComponentBase::AdStatusListen(const QVAdData& data) {
    // Shows are answered later than they are requested, so a no-banner form may have come to the
    // top in between.
    const bool topWantsNone = !ShowBannerFormList.empty() && ShowBannerFormList.back().NotShowBanner;
    if (data.mStatus == CallBackStatus::CALL_AD_SHOW) {
        if (data.mType == AdsType::AT_NativeBanner) {
            DoShowNativeBanner = false;
            NativeBannerIsShowed = true;
            if (topWantsNone) {
                QVDebug::Log("Close banner by is not show banner");
                // The shown flag stays set until the platform reports the close, so it reflects
                // reports rather than requests.
                CloseConfigAd(AdsType::AT_NativeBanner, NativeBannerPlaceId);
            }
        } else if (data.mType == AdsType::AT_Banner_Bottom) {
            DoShowBanner = false;
            BannerIsShowed = true;
            if (topWantsNone) {
                QVDebug::Log("Close banner by is not show banner");
                CloseConfigAd(AdsType::AT_Banner_Bottom, BannerPlaceId);
            }
        }
    } else if (data.mStatus == CallBackStatus::CALL_CLOSE) {
        // A close also ends a show that was still awaited, so both flags of that kind are cleared.
        if (data.mType == AdsType::AT_Banner_Bottom) {
            DoShowBanner = false;
            BannerIsShowed = false;
        } else if (data.mType == AdsType::AT_NativeBanner) {
            DoShowNativeBanner = false;
            NativeBannerIsShowed = false;
        }
    }
}

}  // namespace QV
