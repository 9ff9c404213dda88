// Leaderboard answers of the platform side, and the time-span and collection values it accepts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/QVModelBase.h"

namespace QV {

namespace GPConstant::LeaderboardVariant {
inline constexpr std::string_view TimeSpan_TIME_SPAN_DAILY = "TimeSpan.TIME_SPAN_DAILY";
inline constexpr std::string_view TimeSpan_TIME_SPAN_WEEKLY = "TimeSpan.TIME_SPAN_WEEKLY";
inline constexpr std::string_view TimeSpan_TIME_SPAN_ALL_TIME = "TimeSpan.TIME_SPAN_ALL_TIME";
inline constexpr std::string_view CollectionType_COLLECTION_PUBLIC = "CollectionType.COLLECTION_PUBLIC";
inline constexpr std::string_view CollectionType_COLLECTION_FRIENDS = "CollectionType.COLLECTION_FRIENDS";
}  // namespace GPConstant::LeaderboardVariant

// Each record reads its members by name; a text that is not a JSON object gives a default record (logged).
class LeaderboardScore : public QVModelBase {
public:
    static LeaderboardScore FromJson(std::string_view json);
    static LeaderboardScore FromObject(const nlohmann::json& object);

    int status = 0;
    std::string playerId;
    std::string callBackName;
    std::string displayRank;
    std::string displayScore;
    std::int64_t rank = 0;
    std::int64_t rawScore = 0;
    std::string scoreTag;
    std::int64_t timestampMillis = 0;
    std::string scoreHolderDisplayName;
};

class LeaderboardScores : public QVModelBase {
public:
    static LeaderboardScores FromJson(std::string_view json);

    std::string callBackName;
    int status = 0;
    std::string leaderboardDisplayName;
    std::vector<LeaderboardScore> scores;
};

class PlayerIconData : public QVModelBase {
public:
    static PlayerIconData FromJson(std::string_view json);

    // The icon image as Base64.
    std::string playerIcon;
    int status = 0;
    std::string callBackName;
    std::string playerId;
};

class ScoreResult : public QVModelBase {
public:
    static ScoreResult FromObject(const nlohmann::json& object);

    std::string formattedScore;
    bool newBest = false;
    std::int64_t rawScore = 0;
    std::string scoreTag;
};

class ScoreSubmissionDataResult : public QVModelBase {
public:
    static ScoreSubmissionDataResult FromJson(std::string_view json);

    std::string callBackName;
    int status = 0;
    std::string leaderboardId;
    std::string playerId;
    ScoreResult scoreResultDaily;
    ScoreResult scoreResultWeekly;
    ScoreResult scoreResultAllTime;
};

}  // namespace QV
