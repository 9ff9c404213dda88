// Typed access to the platform side's leaderboards, and the player icons that have arrived.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture2D.h"
#include "framework/core/QVInstance.h"
#include "framework/platform/LeaderboardRecords.h"

namespace QV {

class GPLeaderboardService : public QVInstance<GPLeaderboardService> {
public:
    void InitData() override;

    // Each request goes through the registered facade; its answer is parsed and handed to the callback, if
    // any.
    void LoadTopScores(int type, std::string_view timeSpan, std::string_view collection, int maxResults,
                       bool forceReload, std::function<void(const LeaderboardScores&)> callBack);
    void SubmitScoreByCallBack(int type, std::int64_t score,
                               std::function<void(const ScoreSubmissionDataResult&)> callBack);
    void LoadCurrentPlayerScore(int type, std::string_view timeSpan, std::string_view collection,
                                std::function<void(const LeaderboardScore&)> callBack);
    void LoadPlayerCenteredScores(int type, std::string_view timeSpan, std::string_view collection,
                                  int maxResults, bool forceReload,
                                  std::function<void(const LeaderboardScores&)> callBack);
    // An answer with an icon is kept after the callback ran.
    void GetLeaderboardPlayIcon(std::string_view playerId,
                                std::function<void(const PlayerIconData&)> callBack);

    // The kept icon of this player, or null.
    const PlayerIconData* GetPlayerIconData(std::string_view playerId) const;
    void SetPlayerIconData(const PlayerIconData& data);
    // The decoded image in a new texture of w x h; null (logged) when the text or the image does not decode.
    static std::shared_ptr<engine::Texture2D> Base64StringToTexture(int w, int h, std::string_view base64Str);

    std::map<std::string, PlayerIconData, std::less<>> PlayerIconDict;
};

}  // namespace QV
