// Advertisement records: what callers hand in, the request sent to the platform side, its answer, and one
// banner-stack entry.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/QVModelBase.h"
#include "framework/platform/AdsType.h"
#include "framework/platform/CallBackStatus.h"

namespace QV {

// A caller's description of one advertisement request.
struct AdParamStruct {
    std::string mCpPlaceId;
    AdsType mType = AdsType::None;
    int mPosX = 0;
    int mPosY = 0;
    int mValue = 0;
    int mGameCount = 0;
    int mRoundCount = 0;
    int mStage = 0;
    int mHeight = 0;
    int mWidth = 0;
};

// The request record sent to the platform side as JSON (ten members, in this order).
class AdParam : public QVModelBase {
public:
    // A cleared record (the pool of the original is not needed: records are values).
    static AdParam CreateParam() { return AdParam{}; }
    void Clear() { *this = AdParam{}; }
    std::string ToJson() const;
    // The request's type and placement back from its JSON; nothing (logged) for a text that is not an object.
    static std::optional<AdParam> FromJson(std::string_view json);

    std::string mCpPlaceId;
    AdsType mType = AdsType::None;
    int mPosX = 0;
    int mPosY = 0;
    int mValue = 0;
    int mHeight = 0;
    int mWidth = 0;
    int mGameCount = 0;
    int mRoundCount = 0;
    int mStage = 0;
};

// The platform side's answer about one advertisement.
class QVAdData : public QVModelBase {
public:
    QVAdData() = default;
    QVAdData(AdsType type, std::string placeId, CallBackStatus status)
        : mType(type), mStatus(status), mPlaceId(std::move(placeId)) {}

    std::string ToJson() const;
    // Members the text lacks keep their defaults; nothing (logged) for a text that is not an object.
    static std::optional<QVAdData> FromJson(std::string_view json);

    AdsType mType = AdsType::None;
    CallBackStatus mStatus{};
    std::string adUnitId;
    std::string adSourceName;
    std::string adSourceId;
    std::string ecpm;
    std::string mPlaceId;
    std::string mErrorCode;
    std::string mErrorMessage;
};

// One banner-stack entry: the banner a form asked for and the one actually requested for it.
struct QVShowBannerData {
    int UIFormId = 0;
    AdsType TargetAdsType = AdsType::None;
    AdsType ShowAdsType = AdsType::None;
    std::string SceneId;
    int GameCount = 0;
    int RoundCount = 0;
    int Stage = 0;
    bool NotShowBanner = false;
};

}  // namespace QV
