// Reading the leaderboard answers.
#include "framework/platform/LeaderboardRecords.h"

#include "framework/platform/PlatformJson.h"

namespace QV {

using PlatformJson::Read;

LeaderboardScore LeaderboardScore::FromObject(const nlohmann::json& object) {
    LeaderboardScore score;
    Read(object, "status", score.status);
    Read(object, "playerId", score.playerId);
    Read(object, "callBackName", score.callBackName);
    Read(object, "displayRank", score.displayRank);
    Read(object, "displayScore", score.displayScore);
    Read(object, "rank", score.rank);
    Read(object, "rawScore", score.rawScore);
    Read(object, "scoreTag", score.scoreTag);
    Read(object, "timestampMillis", score.timestampMillis);
    Read(object, "scoreHolderDisplayName", score.scoreHolderDisplayName);
    return score;
}

LeaderboardScore LeaderboardScore::FromJson(std::string_view json) {
    const auto parsed = PlatformJson::ParseObject(json, "LeaderboardScore");
    return parsed ? FromObject(*parsed) : LeaderboardScore{};
}

LeaderboardScores LeaderboardScores::FromJson(std::string_view json) {
    LeaderboardScores result;
    const auto parsed = PlatformJson::ParseObject(json, "LeaderboardScores");
    if (!parsed) return result;
    Read(*parsed, "callBackName", result.callBackName);
    Read(*parsed, "status", result.status);
    Read(*parsed, "leaderboardDisplayName", result.leaderboardDisplayName);
    if (const auto scores = parsed->find("scores"); scores != parsed->end() && scores->is_array()) {
        for (const auto& item : *scores) {
            if (item.is_object()) result.scores.push_back(LeaderboardScore::FromObject(item));
        }
    }
    return result;
}

PlayerIconData PlayerIconData::FromJson(std::string_view json) {
    PlayerIconData icon;
    const auto parsed = PlatformJson::ParseObject(json, "PlayerIconData");
    if (!parsed) return icon;
    Read(*parsed, "playerIcon", icon.playerIcon);
    Read(*parsed, "status", icon.status);
    Read(*parsed, "callBackName", icon.callBackName);
    Read(*parsed, "playerId", icon.playerId);
    return icon;
}

ScoreResult ScoreResult::FromObject(const nlohmann::json& object) {
    ScoreResult result;
    Read(object, "formattedScore", result.formattedScore);
    Read(object, "newBest", result.newBest);
    Read(object, "rawScore", result.rawScore);
    Read(object, "scoreTag", result.scoreTag);
    return result;
}

ScoreSubmissionDataResult ScoreSubmissionDataResult::FromJson(std::string_view json) {
    ScoreSubmissionDataResult result;
    const auto parsed = PlatformJson::ParseObject(json, "ScoreSubmissionDataResult");
    if (!parsed) return result;
    Read(*parsed, "callBackName", result.callBackName);
    Read(*parsed, "status", result.status);
    Read(*parsed, "leaderboardId", result.leaderboardId);
    Read(*parsed, "playerId", result.playerId);
    const auto part = [&](const char* key, ScoreResult& out) {
        if (const auto it = parsed->find(key); it != parsed->end() && it->is_object())
            out = ScoreResult::FromObject(*it);
    };
    part("scoreResultDaily", result.scoreResultDaily);
    part("scoreResultWeekly", result.scoreResultWeekly);
    part("scoreResultAllTime", result.scoreResultAllTime);
    return result;
}

}  // namespace QV
