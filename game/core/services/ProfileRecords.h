// Small records of the game core: the guide form's argument and the records no screen shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/QVEnums.h"

namespace QV::Main {

class QVGameInfo;

// The guide form's argument.
struct GameData {
    const QVGameInfo* gameInfo = nullptr;
    QVPlayerType playerType = static_cast<QVPlayerType>(0);
    // The chosen map's entity id; 0 when the game has no maps.
    int mapEntityID = 0;
};

struct DailyTaskData {
    int GameId = 0;
    std::string GameName;
    int TargetCount = 0;
    int FinishProgress = 0;
    bool IsComplete = false;
    bool IsReceive = false;
};

struct BabyBox {
    std::vector<bool> BoxState{false, false, false};
    int FinishTaskCount = 0;
};

struct GMUserData {
    std::string mPlayerId;
    double mGold = 0.0;
    std::int64_t mDiamond = 0;
    int mPower = 0;
    int mCurHeroId = 0;
    int mCurRoadId = 0;
    int mTryHeroId = 0;
    int mTryRoadId = 0;
    int mOriginHeroId = 0;
    int mOriginRoadId = 0;
    std::int64_t mUsePowerTime = 0;
    std::int64_t mReviveCoinCount = 0;
    std::string openId;
    std::string nickName;
    std::string icon;
    int mCurCheckpointId = 0;
    unsigned int mGuideStep = 0;
    bool mHasRate = false;
    int mTryCount = 0;
    int mTryStep = 0;
};

struct PlayerNetData {
    std::string mPlayerId;
    bool mNewUser = false;
};

}  // namespace QV::Main
