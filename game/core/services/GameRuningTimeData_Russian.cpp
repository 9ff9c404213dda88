// Catalogue views, shuffle bags, party finishing order, world area and daily counters.
#include "game/core/services/GameRuningTimeData_Russian.h"

#include "game/core/frame/GameRegistry.h"

#include <algorithm>

#include "appfw/datatable/DataTable.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVDictionaryData.h"
#include "framework/core/QVTimeUtils.h"
#include "game/core/data/GameDataTables.h"

namespace QV::Main {
namespace {

// Keeps one mutable state object, created on first use, that its callers share. SetGameData loads
// the catalogue rows, derives the views and empties the bags, which refill from the table on
// demand; it has to run again after the table is reloaded, since rows are held as plain pointers
// into it. The daily counters live in fields and are written through to the key-value store when
// counted or reset. Their Init methods belong before the first count, and IsSameDay zeroes them
// when the stored date differs.
std::unique_ptr<GameRuningTimeData_Russian>& Slot() {
    static std::unique_ptr<GameRuningTimeData_Russian> instance;
    return instance;
}

constexpr std::string_view PlayGameNumKey = "play.playGameNumOneDay";
constexpr std::string_view RewardAdsKey = "play.showRewardAdsOneDay";
constexpr std::string_view InsertAdsKey = "play.showInsertAdsOneDay";
constexpr std::string_view OfflineTimeKey = "play.offlineTime";

int LoadCounter(std::string_view key) {
    QVDictionaryData* store = QVDictionaryData::Instance();
    return store != nullptr ? store->GetInt(key, 0) : 0;
}

// Returns the value even without a store, so callers can assign the field in the same expression
// and keep counting in memory.
int StoreCounter(std::string_view key, int value) {
    if (QVDictionaryData* store = QVDictionaryData::Instance()) store->SetValue(key, value);
    return value;
}

std::string TodayUtcIsoDate() {
    const QVDateTime now{QVDateTime::UnixEpochTicks +
                         QVTimeUtils::CurrentTimeMillis() * QVDateTime::TicksPerMillisecond};
    // "yyyy-MM-dd" is 4 + 1 + 2 + 1 + 2 = 10 characters; the time of day is cut off.
    return now.ToText().substr(0, 10);
}

}  // namespace

GameRuningTimeData_Russian& GameRuningTimeData_Russian::Instance() {
    auto& slot = Slot();
    // Plain new, because the private constructor is out of reach for make_unique.
    if (!slot) slot.reset(new GameRuningTimeData_Russian());
    return *slot;
}

// Destroys the old object, so a reference kept from Instance() is dangling afterwards.
void GameRuningTimeData_Russian::ResetInstance() {
    Slot().reset(new GameRuningTimeData_Russian());
}

void GameRuningTimeData_Russian::SetGameData() {
    // The rows may be a new load of the table: nothing drawn from the last one is kept.
    tmpdtGameInfos = nullptr;
    recentGames.clear();
    recentPartyGames.clear();
    GameInfos = GameDataTables::Rows<QVGameInfo>();
    GameInfoDic.clear();
    // When two rows share an id, the later one replaces the earlier here, while GameInfos keeps
    // both.
    for (const QVGameInfo* row : GameInfos) GameInfoDic[row->Id()] = row;
    SortHotGameInfos(GameInfos);
    std::stable_sort(GameInfos.begin(), GameInfos.end(),
                     [](const QVGameInfo* a, const QVGameInfo* b) { return a->GameOrder < b->GameOrder; });
    // Runs after the sort so that the more-player view inherits GameOrder.
    SortMorePlayerGameInfos(GameInfos);
}

void GameRuningTimeData_Russian::SortHotGameInfos(const std::vector<const QVGameInfo*>& rows) {
    // The external order counts only if it has as many entries as the table: 9 entries for 10 rows
    // are ignored. HotGameInfos is then left untouched, so on a fresh state it stays nullopt.
    if (!root.gamesort || root.gamesort->empty() || root.gamesort->size() != rows.size()) return;
    HotGameInfos.emplace();
    for (const Gamesort& entry : *root.gamesort) {
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [&entry](const QVGameInfo* row) { return row->Id() == entry.gameid; });
        // An id without a row is skipped, so the view can be shorter than the external order.
        if (it != rows.end()) HotGameInfos->push_back(*it);
    }
}

void GameRuningTimeData_Russian::SortMorePlayerGameInfos(const std::vector<const QVGameInfo*>& rows) {
    MorePlayerGameInfos.clear();
    for (const QVGameInfo* row : rows) {
        if (row->MorePlayer && std::find(MorePlayerGameInfos.begin(), MorePlayerGameInfos.end(), row) ==
                                   MorePlayerGameInfos.end()) {
            MorePlayerGameInfos.push_back(row);
        }
    }
}

const appfw::DataTable<QVGameInfo>* GameRuningTimeData_Russian::CachedTable() {
    // A null result is not remembered as final: the next call looks the table up again.
    if (tmpdtGameInfos == nullptr) tmpdtGameInfos = GameDataTables::Table<QVGameInfo>();
    return tmpdtGameInfos;
}

const std::vector<const QVGameInfo*>& GameRuningTimeData_Russian::RecentGames() {
    // Refilled only once fully drawn, so no game repeats within a round. With A, B and C eligible,
    // three draws give each once; the fourth starts a new round and may repeat the third.
    if (recentGames.empty()) {
        QVDebug::Log("加");
        if (const auto* table = CachedTable()) {
            for (const QVGameInfo* row : table->GetAllDataRows()) {
                // Only games that are built, as the party's bag.
                if (row->Id() != QuickPlayExcludedGame && GameRegistry::IsBuilt(static_cast<QVGameType>(row->Id())))
                    recentGames.push_back(row);
            }
        }
    }
    return recentGames;
}

const std::vector<const QVGameInfo*>& GameRuningTimeData_Russian::RecentPartyGames() {
    if (recentPartyGames.empty()) {
        QVDebug::Log("加");
        if (const auto* table = CachedTable()) {
            for (const QVGameInfo* row : table->GetAllDataRows()) {
                // Only games that are built, so a party never draws one it cannot start.
                if (row->JoinTournament && GameRegistry::IsBuilt(static_cast<QVGameType>(row->Id())))
                    recentPartyGames.push_back(row);
            }
        }
    }
    return recentPartyGames;
}

const QVGameInfo* GameRuningTimeData_Russian::Draw(std::vector<const QVGameInfo*>& bag, const char* name) {
    if (bag.empty()) {
        QVDebug::Error(std::string("The ") + name + " bag has no game to draw: the GameInfo table has none");
        return nullptr;
    }
    const std::size_t index =
        bag.size() == 1 ? 0
                        : static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bag.size())));
    // Read before the erase, which moves the next entry into this index. Only the bag's pointer
    // goes; the row stays in the table.
    const QVGameInfo* row = bag[index];
    bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(index));
    return row;
}

const QVGameInfo* GameRuningTimeData_Russian::GetOneRandomGame() {
    // Called for its refill; Draw then takes from the member itself.
    RecentGames();
    return Draw(recentGames, "quick-play");
}

const QVGameInfo* GameRuningTimeData_Russian::GetPartyRandomGame() {
    RecentPartyGames();
    return Draw(recentPartyGames, "party");
}

void GameRuningTimeData_Russian::AddPlayerRank(int seat) {
    if (!PartyStateQuery::InParty()) return;
    // The first report of a seat fixes its place; later ones are ignored.
    if (std::find(PlayerRank.begin(), PlayerRank.end(), seat) != PlayerRank.end()) return;
    PlayerRank.push_back(seat);
}

std::vector<int> GameRuningTimeData_Russian::GetPlayerRank() const {
    // Seats added as 2, 0, 1 come back as 1, 0, 2: the last one added is the winner.
    return std::vector<int>(PlayerRank.rbegin(), PlayerRank.rend());
}

void GameRuningTimeData_Russian::RefreshWorldSpaceSize() {
    engine::Camera* camera = GameEntryBase::MainCamera();
    // Without a camera the previous bounds stay in force.
    if (camera == nullptr) {
        QVDebug::Error("RefreshWorldSpaceSize: no main camera");
        return;
    }
    const float depth = camera->transform().Position().z;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // Screen point (0, 0) supplies both maxima; (width, 0) gives MinX and (0, height) gives MinY.
    // This pairing goes with the camera's own z being passed as depth, so change neither alone.
    const engine::Vector3 topLeft = camera->ScreenToWorldPoint({0.0f, 0.0f, depth});
    MaxX = topLeft.x;
    MaxY = topLeft.y;
    MinX = camera->ScreenToWorldPoint({width, 0.0f, depth}).x;
    MinY = camera->ScreenToWorldPoint({0.0f, height, depth}).y;
}

bool GameRuningTimeData_Russian::CanShowRateForm() const {
    // Exactly 3, not at least 3: a count of 2 or 4 gives false. The profile is tested before use
    // because it is null until loaded.
    return PlayGamesCount == 3 && PlayerData != nullptr && PlayerData->HasRate() == 0;
}

void GameRuningTimeData_Russian::InitPlayGameNumOneDay() {
    playGameNumOneDay = LoadCounter(PlayGameNumKey);
}
void GameRuningTimeData_Russian::InitRewardAdsOneDay() {
    showRewardAdsOneDay = LoadCounter(RewardAdsKey);
}
void GameRuningTimeData_Russian::InitInsertAdsOneDay() {
    showInsertAdsOneDay = LoadCounter(InsertAdsKey);
}

// Counts as well as reads: a field at 4 becomes 5, is stored and returned. To look without
// counting, read playGameNumOneDay. Without the Init call first, counting starts from the field's
// 0 and overwrites the stored number.
int GameRuningTimeData_Russian::GetPlayGameNumOneDay() {
    return playGameNumOneDay = StoreCounter(PlayGameNumKey, playGameNumOneDay + 1);
}
int GameRuningTimeData_Russian::GetRewardAdsOneDay() {
    return showRewardAdsOneDay = StoreCounter(RewardAdsKey, showRewardAdsOneDay + 1);
}
int GameRuningTimeData_Russian::GetInsertAdsOneDay() {
    return showInsertAdsOneDay = StoreCounter(InsertAdsKey, showInsertAdsOneDay + 1);
}

void GameRuningTimeData_Russian::ResetAllCount() {
    playGameNumOneDay = StoreCounter(PlayGameNumKey, 0);
    showRewardAdsOneDay = StoreCounter(RewardAdsKey, 0);
    showInsertAdsOneDay = StoreCounter(InsertAdsKey, 0);
}

bool GameRuningTimeData_Russian::IsSameDay() {
    QVDictionaryData* store = QVDictionaryData::Instance();
    if (store == nullptr) return true;
    const std::string stored = store->GetValue(OfflineTimeKey, "");
    // No stored date counts as the same day, and nothing is written, so this method never sets the
    // first date.
    if (stored.empty()) return true;
    const std::string today = TodayUtcIsoDate();
    // Stored before the comparison, so a new day is reported once: the next call that day finds
    // today's date and returns true.
    store->SetValue(OfflineTimeKey, today);
    // Plain text inequality, so an earlier date, as after a clock set back, also resets the
    // counters.
    if (stored == today) return true;
    ResetAllCount();
    return false;
}

void GameRuningTimeData_Russian::SetCurrentGameInfo(const QVGameInfo* row) {
    CurrentGameInfo = row;
    // A null row sets the game type to 0, so no earlier game lingers. SetCurrentGame, by contrast,
    // leaves the row as it was.
    currentGame = row != nullptr ? static_cast<QVGameType>(row->Id()) : static_cast<QVGameType>(0);
}

}  // namespace QV::Main
