// JSON forms of the advertisement request and answer.
#include "framework/platform/AdRecords.h"

#include "framework/platform/PlatformJson.h"

namespace QV {

// Turns the advertisement request and answer into JSON text and back, under keys equal to the
// member names. Writing fills an ordered object and dumps it; reading parses the text, starts from
// a default record and reads the members into it one at a time. Enums travel as their integer
// values, so renumbering an enumerator changes what the other side understands, and a key must be
// changed in both directions together.
std::string AdParam::ToJson() const {
    PlatformJson::OrderedJson json;
    json["mCpPlaceId"] = mCpPlaceId;
    json["mType"] = static_cast<int>(mType);
    json["mPosX"] = mPosX;
    json["mPosY"] = mPosY;
    json["mValue"] = mValue;
    json["mHeight"] = mHeight;
    json["mWidth"] = mWidth;
    json["mGameCount"] = mGameCount;
    json["mRoundCount"] = mRoundCount;
    json["mStage"] = mStage;
    return PlatformJson::Dump(json);
}

std::optional<AdParam> AdParam::FromJson(std::string_view json) {
    const auto parsed = PlatformJson::ParseObject(json, "AdParam");
    if (!parsed) return std::nullopt;
    AdParam param;
    // Read fills a plain int and the cast follows, so the cast must stay after the Read. The
    // starting 0 equals AdsType::None, the record's own default.
    int type = 0;
    PlatformJson::Read(*parsed, "mCpPlaceId", param.mCpPlaceId);
    PlatformJson::Read(*parsed, "mType", type);
    // The number is not checked against the enumerators: 14 is kept as it is, and AdsTypeName then
    // shows it as "14".
    param.mType = static_cast<AdsType>(type);
    PlatformJson::Read(*parsed, "mPosX", param.mPosX);
    PlatformJson::Read(*parsed, "mPosY", param.mPosY);
    PlatformJson::Read(*parsed, "mValue", param.mValue);
    PlatformJson::Read(*parsed, "mHeight", param.mHeight);
    PlatformJson::Read(*parsed, "mWidth", param.mWidth);
    PlatformJson::Read(*parsed, "mGameCount", param.mGameCount);
    PlatformJson::Read(*parsed, "mRoundCount", param.mRoundCount);
    PlatformJson::Read(*parsed, "mStage", param.mStage);
    return param;
}

std::string QVAdData::ToJson() const {
    PlatformJson::OrderedJson json;
    json["mType"] = static_cast<int>(mType);
    json["mStatus"] = static_cast<int>(mStatus);
    json["adUnitId"] = adUnitId;
    json["adSourceName"] = adSourceName;
    json["adSourceId"] = adSourceId;
    // ecpm and mErrorCode are strings in the record and are written as text, unlike the two enum
    // members above.
    json["ecpm"] = ecpm;
    json["mPlaceId"] = mPlaceId;
    json["mErrorCode"] = mErrorCode;
    json["mErrorMessage"] = mErrorMessage;
    return PlatformJson::Dump(json);
}

std::optional<QVAdData> QVAdData::FromJson(std::string_view json) {
    const auto parsed = PlatformJson::ParseObject(json, "QVAdData");
    if (!parsed) return std::nullopt;
    QVAdData data;
    int type = 0;
    // Starting at 0 matches the value-initialised mStatus, so a text without a status gives the
    // same record as the default constructor.
    int status = 0;
    PlatformJson::Read(*parsed, "mType", type);
    PlatformJson::Read(*parsed, "mStatus", status);
    data.mType = static_cast<AdsType>(type);
    data.mStatus = static_cast<CallBackStatus>(status);
    PlatformJson::Read(*parsed, "adUnitId", data.adUnitId);
    PlatformJson::Read(*parsed, "adSourceName", data.adSourceName);
    PlatformJson::Read(*parsed, "adSourceId", data.adSourceId);
    PlatformJson::Read(*parsed, "ecpm", data.ecpm);
    PlatformJson::Read(*parsed, "mPlaceId", data.mPlaceId);
    PlatformJson::Read(*parsed, "mErrorCode", data.mErrorCode);
    PlatformJson::Read(*parsed, "mErrorMessage", data.mErrorMessage);
    return data;
}

}  // namespace QV
