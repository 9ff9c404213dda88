// What every screen and game reads about the current play: the game catalogue and its views, the current
// game, player mode and difficulty, the saved profile, the two shuffle bags, a party mini-match's finishing
// order, the visible world area, the daily and advertisement counters and the in-game flags.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "framework/core/QVEnums.h"
#include "game/core/data/GameRecords.h"
#include "game/core/data/QVGameInfo.h"
#include "game/core/services/PlayerData.h"

namespace appfw {
template <class TRow>
class DataTable;
}

namespace QV::Main {

class GameRuningTimeData_Russian {
public:
    static constexpr int QuickPlayExcludedGame = 1023;

    static GameRuningTimeData_Russian& Instance();
    // A fresh state with the initial values (tests, and nothing else).
    static void ResetInstance();

    // Builds the catalogue from the "GameInfo" table: table order, by id, the external order, sorted by
    // GameOrder (stable, so equal orders keep table order), the more-player view.
    void SetGameData();
    void SortHotGameInfos(const std::vector<const QVGameInfo*>& rows);
    void SortMorePlayerGameInfos(const std::vector<const QVGameInfo*>& rows);

    // The bags, refilled from the table when empty.
    const std::vector<const QVGameInfo*>& RecentGames();
    const std::vector<const QVGameInfo*>& RecentPartyGames();
    // A draw without putting back; null (logged) when the table holds no eligible game.
    const QVGameInfo* GetOneRandomGame();
    const QVGameInfo* GetPartyRandomGame();

    void ClearPlayerRank() { PlayerRank.clear(); }
    // Appends a seat once, and only while a party runs.
    void AddPlayerRank(int seat);
    // The finishing order winner first, as a copy; PlayerRank itself keeps worst first.
    std::vector<int> GetPlayerRank() const;

    // Visible world area on z = 0 of the main camera.
    void RefreshWorldSpaceSize();
    bool CanShowRateForm() const;

    void InitPlayGameNumOneDay();
    void InitRewardAdsOneDay();
    void InitInsertAdsOneDay();
    int GetPlayGameNumOneDay();
    int GetRewardAdsOneDay();
    int GetInsertAdsOneDay();
    void ResetAllCount();
    // Compares "play.offlineTime" (an ISO date "yyyy-MM-dd" of UTC) with today, storing today.
    bool IsSameDay();

    void SetPlayGameCount() { ++PlayGameCountForAds; }
    void SubPlayerCount() { --PlayGameCountForAds; }
    void ClearPlayGameCount() { PlayGameCountForAds = 0; }
    void AddPlayer1Score() { ++Player1Score; }
    void AddPlayer2Score() { ++Player2Score; }
    void SetABTestData() {}

    bool IsInGame() const { return isInGame; }
    void SetIsInGame(bool value) { isInGame = value; }
    bool CanPlayPauseAds() const { return canPlayAds; }
    void SetCanPlayPauseAds(bool value) { canPlayAds = value; }
    QVGameType CurrentGame() const { return currentGame; }
    void SetCurrentGame(QVGameType game) { currentGame = game; }
    // Sets the row and its game type together.
    void SetCurrentGameInfo(const QVGameInfo* row);
    QVAILevel CurrentAILevel() const { return currentAILevel; }
    void SetCurrentAILevel(QVAILevel level) { currentAILevel = level; }

    std::function<void()> ChangeRVWheelBtn;
    float multiNum = 1.0f;
    bool HaveOpenHomeForm = false;
    // A game or party opened from the command line: the home form opens no sign-in calendar over it.
    bool OpensDirectly = false;
    bool isInGame = false;
    bool IsGameRunning = false;
    std::vector<WheelSurfData_Russian> WheelSurfAwards;
    bool canPlayAds = false;
    engine::Color TransparentColor{1.0f, 1.0f, 1.0f, 0.0f};
    EndGameState endGameState = EndGameState::None;
    // The saved profile; null until the preload loads it.
    std::unique_ptr<QV::Main::PlayerData> PlayerData;
    std::map<int, const QVGameInfo*> GameInfoDic;
    std::optional<std::vector<const QVGameInfo*>> HotGameInfos;
    std::vector<const QVGameInfo*> GameInfos;
    std::vector<const QVGameInfo*> MorePlayerGameInfos;
    std::vector<int> PlayerRank;
    std::vector<const QVGameInfo*> recentGames;
    const appfw::DataTable<QVGameInfo>* tmpdtGameInfos = nullptr;
    std::vector<const QVGameInfo*> recentPartyGames;
    const QVGameInfo* CurrentGameInfo = nullptr;
    QVPlayerType CurrentPlayerType = static_cast<QVPlayerType>(0);
    float HomeGameContentValue = 0.0f;
    std::map<int, int> TournamentData;
    bool IsInTournament = false;
    float MaxX = 0.0f;
    float MinX = 0.0f;
    float MaxY = 0.0f;
    float MinY = 0.0f;
    bool IsFirstPlay = false;
    bool IsSecondDay = false;
    int playGameNumOneDay = 0;
    int showRewardAdsOneDay = 0;
    int showInsertAdsOneDay = 0;
    bool ActiveVibrate = false;
    int Player1Score = 0;
    int Player2Score = 0;
    int HomeInsertAd = 30;
    int EndAgainClickCount = 1;
    int NextGameClickCount = 0;
    int PauseAgainClickCount = 1;
    int PlayGamesCount = 0;
    ABTestData testData;
    GameRoot root;
    int PlayGameCountForAds = 0;

private:
    GameRuningTimeData_Russian() = default;
    const appfw::DataTable<QVGameInfo>* CachedTable();
    const QVGameInfo* Draw(std::vector<const QVGameInfo*>& bag, const char* name);

    QVGameType currentGame = static_cast<QVGameType>(0);
    QVAILevel currentAILevel = QVAILevel::Normal;
};

}  // namespace QV::Main
