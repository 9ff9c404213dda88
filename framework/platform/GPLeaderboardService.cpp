// Leaderboard requests through the facade and their parsed answers.
#include "framework/platform/GPLeaderboardService.h"

#include <utility>
#include <vector>

#include "appfw/utility/Base64.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/platform/PlatformComponentBase.h"

namespace QV {
namespace {

// Sends leaderboard requests to the registered platform facade and turns its JSON answers into
// typed records for the callers. Each request looks the facade up again; when there is none, an
// error is logged, the request ends there and its callback is not called. Most requests wrap the
// caller's callback with Parsed, which does the conversion when the answer comes. The icon request
// has its own handler because it also fills PlayerIconDict, from which GetPlayerIconData reads.
PlatformComponentBase* Facade() {
    PlatformComponentBase* facade = GameEntryBase::Platform();
    if (facade == nullptr)
        QVDebug::Error("Leaderboards: no platform facade is registered; the request is dropped.");
    return facade;
}

// A text callback that parses the answer as Record and hands it on when the caller gave a callback.
template <class Record>
PlatformComponentBase::TextCallBack Parsed(std::function<void(const Record&)> callBack) {
    // The callback moves into the lambda and so lives as long as the facade keeps that lambda. An
    // empty callback is allowed: the answer is parsed and then dropped.
    return [callBack = std::move(callBack)](std::string_view json) {
        const Record record = Record::FromJson(json);
        if (callBack) callBack(record);
    };
}

}  // namespace

void GPLeaderboardService::InitData() {
    // This also invalidates the pointers that GetPlayerIconData has handed out.
    PlayerIconDict.clear();
}

void GPLeaderboardService::LoadTopScores(int type, std::string_view timeSpan, std::string_view collection,
                                         int maxResults, bool forceReload,
                                         std::function<void(const LeaderboardScores&)> callBack) {
    if (PlatformComponentBase* facade = Facade()) {
        // Parsed takes its record type from the callback's signature, here LeaderboardScores, so
        // the parameter type alone selects which FromJson reads the answer.
        facade->LoadTopScores(type, timeSpan, collection, maxResults, forceReload,
                              Parsed(std::move(callBack)));
    }
}

void GPLeaderboardService::SubmitScoreByCallBack(
    int type, std::int64_t score, std::function<void(const ScoreSubmissionDataResult&)> callBack) {
    if (PlatformComponentBase* facade = Facade())
        facade->SubmitScoreByCallBack(type, score, Parsed(std::move(callBack)));
}

void GPLeaderboardService::LoadCurrentPlayerScore(int type, std::string_view timeSpan,
                                                  std::string_view collection,
                                                  std::function<void(const LeaderboardScore&)> callBack) {
    if (PlatformComponentBase* facade = Facade()) {
        facade->LoadCurrentPlayerScore(type, timeSpan, collection, Parsed(std::move(callBack)));
    }
}

void GPLeaderboardService::LoadPlayerCenteredScores(int type, std::string_view timeSpan,
                                                    std::string_view collection, int maxResults,
                                                    bool forceReload,
                                                    std::function<void(const LeaderboardScores&)> callBack) {
    if (PlatformComponentBase* facade = Facade()) {
        facade->LoadPlayerCenteredScores(type, timeSpan, collection, maxResults, forceReload,
                                         Parsed(std::move(callBack)));
    }
}

void GPLeaderboardService::GetLeaderboardPlayIcon(std::string_view playerId,
                                                  std::function<void(const PlayerIconData&)> callBack) {
    PlatformComponentBase* facade = Facade();
    if (facade == nullptr) return;
    facade->GetLeaderboardPlayIcon(playerId, [this, callBack = std::move(callBack)](std::string_view json) {
        const PlayerIconData icon = PlayerIconData::FromJson(json);
        if (callBack) callBack(icon);
        // The icon is stored after the callback, so a lookup made inside the callback still finds
        // the former icon or null. An answer without an image leaves an earlier icon in place.
        if (!icon.playerIcon.empty()) SetPlayerIconData(icon);
    });
}

const PlayerIconData* GPLeaderboardService::GetPlayerIconData(std::string_view playerId) const {
    // The map's transparent comparison lets the string_view be searched for directly, without
    // building a string. The returned pointer stays valid while other players are added, since map
    // entries do not move.
    const auto it = PlayerIconDict.find(playerId);
    return it == PlayerIconDict.end() ? nullptr : &it->second;
}

void GPLeaderboardService::SetPlayerIconData(const PlayerIconData& data) {
    // The key is the id inside the record, not the one that was requested. A second icon for the
    // same player overwrites the first in its place.
    PlayerIconDict.insert_or_assign(data.playerId, data);
}

std::shared_ptr<engine::Texture2D> GPLeaderboardService::Base64StringToTexture(int w, int h,
                                                                               std::string_view base64Str) {
    std::vector<std::uint8_t> bytes;
    // Decoding has two stages, text to bytes and bytes to image, and the caller gets null when
    // either fails. No texture is created for text that is not Base64.
    if (!appfw::Base64::Decode(base64Str, bytes)) {
        QVDebug::Error("Base64StringToTexture: the icon text is not Base64.");
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    if (!texture->LoadImage(bytes)) return nullptr;
    return texture;
}

}  // namespace QV
