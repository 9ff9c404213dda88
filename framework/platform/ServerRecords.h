// Plain records the game server, the platform login and the score service exchange; JSON keys are the field
// names, and keys an answer lacks keep their defaults.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/core/JsonRecord.h"

#include "framework/core/QVModelBase.h"
#include "framework/platform/CallBackStatus.h"
#include "framework/platform/NetLoginData.h"

namespace QV {

struct QVCondition {
    std::int32_t mId = 0;
    std::int32_t mValue = 0;
};

struct QVMail {
    std::string mId;
    std::int32_t mType = 0;
    std::string mContent;
    std::string mTitle;
    std::string mReward;
    std::string mDate;
    std::int32_t mReceive = 0;  // received flag
};

struct QVRankingData {
    std::string mId;
    std::int32_t mOrder = 0;  // rank
    std::string mIcon;        // picture address
    std::string mName;
    std::int32_t mScore = 0;
    std::int32_t mCrossId = 0;
};

struct NoticeData {
    std::string mId;
    std::string mContent;
    std::string mReward;
    std::int64_t mDate = 0;
    std::int32_t mIsReceive = 0;  // received flag
    std::string mSignature;
};

struct UploadScoreData {
    UploadScoreData() = default;
    UploadScoreData(std::int32_t score, std::int32_t crossId, std::int32_t type)
        : mScore(score), mCrossId(crossId), mType(type) {}
    std::int32_t mScore = 0;
    std::int32_t mCrossId = 0;
    std::int32_t mType = 0;
};

QV_DEFINE_JSON_RECORD(QVCondition, mId, mValue)
QV_DEFINE_JSON_RECORD(QVMail, mId, mType, mContent, mTitle, mReward, mDate, mReceive)
QV_DEFINE_JSON_RECORD(QVRankingData, mId, mOrder, mIcon, mName, mScore, mCrossId)
QV_DEFINE_JSON_RECORD(NoticeData, mId, mContent, mReward, mDate, mIsReceive, mSignature)
QV_DEFINE_JSON_RECORD(UploadScoreData, mScore, mCrossId, mType)
QV_DEFINE_JSON_RECORD(NetLoginData, mState, openid, name, iconurl, mNickName, mUid, mType)

}  // namespace QV
