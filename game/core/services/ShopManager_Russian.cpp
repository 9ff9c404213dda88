// Goods grouping, saved seat states, what each seat wears, path lookups and the preview entity.
#include "game/core/services/ShopManager_Russian.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "appfw/entity/EntityComponent.h"
#include "appfw/setting/SettingComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "framework/core/Entity.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/SettingObjectStore.h"
#include "game/core/data/GameDataTables.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/PlayerData.h"
#include "game/core/services/ShopPreviewEntityData.h"

namespace QV::Main {
namespace {

// Groups the shop's goods by type and game, keeps a saved state per goods and seat, and answers
// what a seat wears in a game. Init loads the tables, then the states, then the lists of locked
// goods. Buying, equipping and taking off edit ShopItemStates and store it, while the lookups read
// it through EquippedOf. Computer seats with nothing equipped get a random goods that is
// remembered per seat and type. Previews run beside this: ShowShopModel keeps the entity data
// alive and OnShopEntityShow releases what is no longer needed.
constexpr std::string_view NoSkin = "-1";
// Hats and star ships each preview through one fixed entity; the row passed along with it tells
// which goods is meant.
constexpr int HatPreviewEntity = 260011;
constexpr int StarShipPreviewEntity = 380101;

// The saved form: {"<goods id>": [state of seat 0, 1, 2, 3], ...}.
struct StoredStates {
    // Keyed by the goods id as text, since JSON object keys are strings.
    std::map<std::string, SeatStates> states;
    // Set when part of the saved text could not be read; that text is then kept aside.
    bool partlyUnreadable = false;
};

void to_json(nlohmann::json& json, const StoredStates& stored) {
    // Starts as an object so that an empty map is written as {} and not as null, which from_json
    // would reject.
    json = nlohmann::json::object();
    for (const auto& [id, seats] : stored.states) {
        nlohmann::json list = nlohmann::json::array();
        for (ItemState state : seats) list.push_back(static_cast<int>(state));
        json[id] = std::move(list);
    }
}

void from_json(const nlohmann::json& json, StoredStates& stored) {
    if (!json.is_object()) {
        engine::Log::Error("ShopItemStatesKey is not an object; every goods reads as not owned");
        stored.partlyUnreadable = true;
        return;
    }
    for (const auto& [id, value] : json.items()) {
        SeatStates seats{};
        // The size is checked before the loop indexes the array, and the loop stops at the first
        // bad value.
        bool good = value.is_array() && value.size() == seats.size();
        for (std::size_t i = 0; good && i < seats.size(); ++i) {
            good = value[i].is_number_integer() && value[i].get<int>() >= 0 && value[i].get<int>() <= 3;
            if (good) seats[i] = static_cast<ItemState>(value[i].get<int>());
        }
        if (!good) {
            engine::Log::Error("ShopItemStatesKey entry '" + id +
                               "' is not four seat states; read as not owned");
            stored.partlyUnreadable = true;
            // One bad entry does not cost the others; SetItemState later gives its goods the
            // NotHave states if the table still lists it.
            continue;
        }
        stored.states[id] = seats;
    }
}

// Empty parts are kept: "12|" gives "12" and "", and an empty text gives one empty part.
// GetSkinInfo looks each part up by id, and an empty one matches no key there.
std::vector<std::string> SplitBars(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return parts;
        start = bar + 1;
    }
}

bool ValidSeat(int seat) {
    return seat >= 0 && seat < ShopManager_Russian::SeatCount;
}

// Pointers to members let one switch serve the goods and the skin rows alike. A null row or
// unknown seat gives an empty text, so callers can pass a failed lookup straight in.
template <class Row>
std::string SeatColumn(const Row* row, int seat, const std::string Row::*first,
                       const std::string Row::*second, const std::string Row::*third,
                       const std::string Row::*fourth) {
    if (row == nullptr) return {};
    switch (seat) {
        case 0:
            return row->*first;
        case 1:
            return row->*second;
        case 2:
            return row->*third;
        case 3:
            return row->*fourth;
        default:
            return {};
    }
}

}  // namespace

void ShopManager_Russian::ResetState() {
    *this = ShopManager_Russian();
}

void ShopManager_Russian::Init() {
    // Must come first: SetItemState walks GameIDList and ShopItemDic, and InitLockSkinList walks
    // shopInfoData, all of which are filled here.
    LoadInfoData();
    SetItemState();
    InitLockSkinList();
}

void ShopManager_Russian::LoadInfoData() {
    shopInfoData = GameDataTables::Rows<QVShopInfo>();
    SkinItemDic.clear();
    for (const QVSkinInfo* skin : GameDataTables::Rows<QVSkinInfo>()) {
        // The table itself refuses a repeated id at load; this guards rows handed in any other way.
        if (!SkinItemDic.emplace(std::to_string(skin->Id()), skin).second) {
            engine::Log::Error("SkinInfo id " + std::to_string(skin->Id()) +
                               " appears twice; the first row is kept");
        }
    }
    ShopItemTypeDic.clear();
    ShopItemDic.clear();
    GameIDList.clear();
    ShopIDSortOrder.clear();
    std::vector<int> typeOrder;
    for (const QVShopInfo* row : shopInfoData) {
        auto& ofType = ShopItemTypeDic[row->ItemType];
        // A list that is still empty marks the first row of its type, so typeOrder names each type
        // once, in table order. GameIDList is built the same way.
        if (ofType.empty()) typeOrder.push_back(row->ItemType);
        ofType.push_back(row);
        auto& ofGame = ShopItemDic[row->GameType];
        if (ofGame.empty()) GameIDList.push_back(row->GameType);
        ofGame.push_back(row);
    }
    // Only the first row of a type supplies its sort order. If two types share a number, the one
    // met later in the table takes the place.
    for (int type : typeOrder) ShopIDSortOrder[ShopItemTypeDic[type].front()->SortOrder] = type;
    ShopItemMorePlayerDic = ShopItemDic;
    GameIDMorePlayerList = GameIDList;
    const auto& catalogue = GameRuningTimeData_Russian::Instance().GameInfoDic;
    // Starts from full copies and removes the games the catalogue marks as not MorePlayer; a game
    // missing from the catalogue stays. The loop walks GameIDList because the other list shrinks
    // meanwhile.
    for (int game : GameIDList) {
        const auto it = catalogue.find(game);
        if (it != catalogue.end() && !it->second->MorePlayer) {
            ShopItemMorePlayerDic.erase(game);
            std::erase(GameIDMorePlayerList, game);
        }
    }
}

void ShopManager_Russian::SetItemState() {
    StoredStates stored = SettingObjectStore::Read<StoredStates>(SettingName);
    // The copy must be taken before the SaveData call at the end of this method writes over the
    // stored text.
    if (stored.partlyUnreadable) SettingObjectStore::KeepCopy(SettingName, "was read only in part");
    ShopItemStates = std::move(stored.states);
    for (int game : GameIDList) {
        for (const QVShopInfo* row : ShopItemDic[game]) {
            // try_emplace leaves a goods with saved states untouched and only adds new ones. Saved
            // ids without a table row stay in the map.
            ShopItemStates.try_emplace(
                std::to_string(row->Id()),
                SeatStates{ItemState::NotHave, ItemState::NotHave, ItemState::NotHave, ItemState::NotHave});
        }
    }
    SaveData();
}

void ShopManager_Russian::SaveData() {
    SettingObjectStore::Write(SettingName, StoredStates{ShopItemStates});
    if (appfw::SettingComponent* setting = GameEntryBase::Setting()) setting->Save();
    // Refreshed here so that the changes saved through this method also reach the lists of locked
    // goods.
    InitLockSkinList();
}

void ShopManager_Russian::InitLockSkinList() {
    for (const QVShopInfo* row : shopInfoData) {
        const auto it = ShopItemStates.find(std::to_string(row->Id()));
        // Only seat 0 decides whether a goods counts as locked; the other seats' states are not
        // looked at.
        if (it == ShopItemStates.end() || it->second[0] != ItemState::NotHave) continue;
        // The search keeps repeated calls from listing a row twice.
        if (std::find(LockSkinInfo.begin(), LockSkinInfo.end(), row) == LockSkinInfo.end())
            LockSkinInfo.push_back(row);
    }
    // Rebuilt from the flat list each time, otherwise every call would append the same rows again.
    LockSkinDic.clear();
    for (const QVShopInfo* row : LockSkinInfo) LockSkinDic[row->GameType].push_back(row);
    const auto race = LockSkinDic.find(1002);
    if (race != LockSkinDic.end()) {
        // Goods 1005 is left out of game 1002's group only; it can still be in LockSkinInfo.
        std::erase_if(race->second, [](const QVShopInfo* row) { return row->Id() == 1005; });
    }
}

void ShopManager_Russian::SetCurrentItem(ItemType type) {
    // Set before the listeners run, so one that calls GetCurShopInfo gets the new type.
    itemType = type;
    OnCurrentItemChange.Invoke();
    const int value = static_cast<int>(type);
    // One of the two button events follows each change: Hide for the values 2, 3 and 4, Show for
    // the rest.
    if (value == 2 || value == 3 || value == 4) {
        HideMorePlayerBtn.Invoke();
    } else {
        ShowMorePlayerBtn.Invoke();
    }
}

void ShopManager_Russian::SetCurrentPlayerCount(int count) {
    currentPlayerCount = count;
    // With 3 or 4 players the two-player goods types are hidden before the others are shown;
    // another count hides the more-player types and shows all.
    if (count == 3 || count == 4) {
        Hide2PlayerGoodsType.Invoke();
        ShowMorePlayerGoodsType.Invoke();
    } else {
        HideMorePlayerGoodsType.Invoke();
        ShowAllPlayerGoodsType.Invoke();
    }
    // Raised last, after the goods types have been switched for the new count.
    OnCurrentPlayerChange.Invoke();
}

SeatStates* ShopManager_Russian::StatesOf(int goodsId) {
    // Uses find, because operator[] would add an entry for an unknown id. The returned pointer
    // allows changes in place, which are not stored until a save.
    const auto it = ShopItemStates.find(std::to_string(goodsId));
    return it == ShopItemStates.end() ? nullptr : &it->second;
}

const QVShopInfo* ShopManager_Russian::FindGoods(int goodsId) const {
    // Needed beside StatesOf, because saved states can name goods that the table does not list.
    const auto it = std::find_if(shopInfoData.begin(), shopInfoData.end(),
                                 [goodsId](const QVShopInfo* row) { return row->Id() == goodsId; });
    return it == shopInfoData.end() ? nullptr : *it;
}

ItemState ShopManager_Russian::GetState(int goodsId, int seat) const {
    const auto it = ShopItemStates.find(std::to_string(goodsId));
    // Unknown goods and invalid seats read as NotHave, so callers may ask without checking first.
    // The seat test also guards the array index below.
    if (it == ShopItemStates.end() || !ValidSeat(seat)) return ItemState::NotHave;
    return it->second[static_cast<std::size_t>(seat)];
}

// Gives the goods to the seat without touching the coins; PurchaseGoods is the path that charges.
bool ShopManager_Russian::BuyGoods(int goodsId, int seat) {
    SeatStates* states = StatesOf(goodsId);
    if (states == nullptr || !ValidSeat(seat) || FindGoods(goodsId) == nullptr) {
        engine::Log::Error("BuyGoods: no goods " + std::to_string(goodsId) + " for seat " +
                           std::to_string(seat));
        return false;
    }
    (*states)[static_cast<std::size_t>(seat)] = ItemState::HaveButNotEquipped;
    // The state was raised to owned just above because EquipGoods refuses a goods the seat does
    // not have. It also does the saving.
    return EquipGoods(goodsId, seat);
}

bool ShopManager_Russian::EquipGoods(int goodsId, int seat) {
    const QVShopInfo* goods = FindGoods(goodsId);
    SeatStates* states = StatesOf(goodsId);
    if (goods == nullptr || states == nullptr || !ValidSeat(seat) ||
        (*states)[static_cast<std::size_t>(seat)] == ItemState::NotHave ||
        (*states)[static_cast<std::size_t>(seat)] == ItemState::None) {
        engine::Log::Error("EquipGoods: seat " + std::to_string(seat) + " does not own goods " +
                           std::to_string(goodsId));
        return false;
    }
    // Keeps one equipped goods per type and seat. If seat 1 wears goods 10 and equips goods 11 of
    // the same type, 10 falls back to HaveButNotEquipped for seat 1 while the other seats keep
    // theirs.
    for (const QVShopInfo* other : ShopItemTypeDic[goods->ItemType]) {
        SeatStates* otherStates = StatesOf(other->Id());
        if (other != goods && otherStates != nullptr &&
            (*otherStates)[static_cast<std::size_t>(seat)] == ItemState::Equipped) {
            (*otherStates)[static_cast<std::size_t>(seat)] = ItemState::HaveButNotEquipped;
        }
    }
    (*states)[static_cast<std::size_t>(seat)] = ItemState::Equipped;
    SaveData();
    return true;
}

bool ShopManager_Russian::PurchaseGoods(int goodsId, int seat, int price) {
    PlayerData* player = GameRuningTimeData_Russian::Instance().PlayerData.get();
    const QVShopInfo* goods = FindGoods(goodsId);
    SeatStates* states = StatesOf(goodsId);
    // Everything that could fail is tested before the first change, so a refusal leaves both
    // states and coins as they were. A price of 0 is allowed.
    if (goods == nullptr || states == nullptr || !ValidSeat(seat) || player == nullptr || price < 0) {
        engine::Log::Error("PurchaseGoods: no goods " + std::to_string(goodsId) + " with a state for seat " +
                           std::to_string(seat) + "; no coins taken");
        return false;
    }
    const ItemState owned = (*states)[static_cast<std::size_t>(seat)];
    // Stops a seat from paying twice for the same goods.
    if (owned == ItemState::HaveButNotEquipped || owned == ItemState::Equipped) {
        engine::Log::Warning("PurchaseGoods: seat " + std::to_string(seat) + " already owns goods " +
                             std::to_string(goodsId));
        return false;
    }
    // Tested here so that MinusGold cannot refuse after the states have changed. Too few coins is
    // not logged.
    if (player->Gold() < price) return false;
    // The same swap as in EquipGoods, done in place because EquipGoods would save the store before
    // the coins are taken.
    for (const QVShopInfo* other : ShopItemTypeDic[goods->ItemType]) {
        SeatStates* otherStates = StatesOf(other->Id());
        if (other != goods && otherStates != nullptr &&
            (*otherStates)[static_cast<std::size_t>(seat)] == ItemState::Equipped) {
            (*otherStates)[static_cast<std::size_t>(seat)] = ItemState::HaveButNotEquipped;
        }
    }
    (*states)[static_cast<std::size_t>(seat)] = ItemState::Equipped;
    // The states are written first; taking the coins writes the profile and saves the store with both.
    SettingObjectStore::Write(SettingName, StoredStates{ShopItemStates});
    // With 700 coins and a price of 500 this leaves 200. MinusGold saves even for a price of 0, so
    // the states written above are saved in that case too.
    player->MinusGold(price);
    // This path does not go through SaveData, so the locked lists are refreshed by hand.
    InitLockSkinList();
    return true;
}

bool ShopManager_Russian::TakeOffGoods(int goodsId, int seat) {
    SeatStates* states = StatesOf(goodsId);
    if (states == nullptr || !ValidSeat(seat) ||
        (*states)[static_cast<std::size_t>(seat)] != ItemState::Equipped) {
        engine::Log::Error("TakeOffGoods: seat " + std::to_string(seat) + " has not equipped goods " +
                           std::to_string(goodsId));
        return false;
    }
    (*states)[static_cast<std::size_t>(seat)] = ItemState::HaveButNotEquipped;
    // The goods stays owned. A human seat then wears nothing of that type, while a computer seat
    // goes back to its random goods.
    SaveData();
    return true;
}

const std::vector<const QVShopInfo*>* ShopManager_Russian::RowsOfType(int type) const {
    const auto it = ShopItemTypeDic.find(type);
    // An unknown type and an empty one both give null, so a caller that gets a pointer has at
    // least one row.
    return it == ShopItemTypeDic.end() || it->second.empty() ? nullptr : &it->second;
}

const QVShopInfo* ShopManager_Russian::EquippedOf(int seat, int type) const {
    const auto* rows = RowsOfType(type);
    if (rows == nullptr || !ValidSeat(seat)) return nullptr;
    const QVShopInfo* found = nullptr;
    for (const QVShopInfo* row : *rows) {
        // The last match wins. EquipGoods leaves one per type, but states read from the store are
        // not checked for that.
        if (GetState(row->Id(), seat) == ItemState::Equipped) found = row;
    }
    return found;
}

const QVShopInfo* ShopManager_Russian::RandomGoods(int seat, int type) {
    const auto* rows = RowsOfType(type);
    if (rows == nullptr || !ValidSeat(seat)) return nullptr;
    const auto key = std::make_pair(seat, type);
    const auto kept = randomGoods_.find(key);
    // The first draw is kept, so separate calls for the entity and the picture of a seat agree on
    // the same goods.
    if (kept != randomGoods_.end()) return kept->second;
    // The draw covers all goods of the type, owned or not. RowsOfType has already ruled out an
    // empty list.
    const int index = engine::Random::Range(0, static_cast<int>(rows->size()));
    const QVShopInfo* drawn = (*rows)[static_cast<std::size_t>(index)];
    randomGoods_.emplace(key, drawn);
    return drawn;
}

bool ShopManager_Russian::IsComputerSeat(int seat) const {
    // The player type's value serves as the number of human seats: with 2, seats 0 and 1 are human
    // and 2 and 3 are computer seats.
    return seat >= static_cast<int>(GameRuningTimeData_Russian::Instance().CurrentPlayerType);
}

const QVShopInfo* ShopManager_Russian::GetShopInfo(int playerID, int type, bool getRand) {
    // Equipped goods win for computer seats too; the random draw only fills a gap, and only when
    // the caller asks for it.
    if (const QVShopInfo* equipped = EquippedOf(playerID, type)) return equipped;
    if (getRand && IsComputerSeat(playerID)) return RandomGoods(playerID, type);
    return nullptr;
}

const QVShopInfo* ShopManager_Russian::GetCurShopInfo() {
    // CurrentPlayer counts from 1 and seats from 0, so player 1 is seat 0.
    const int seat = static_cast<int>(CurrentPlayer) - 1;
    if (!ValidSeat(seat)) {
        engine::Log::Error("GetCurShopInfo: the current player " +
                           std::to_string(static_cast<int>(CurrentPlayer)) + " is not a seat");
        return nullptr;
    }
    // Passes false so that a random goods is not reported as the seat's current one.
    return GetShopInfo(seat, static_cast<int>(itemType), false);
}

const QVSkinInfo* ShopManager_Russian::GetSkinInfo(const QVShopInfo* row, int gameID) const {
    if (row == nullptr) return nullptr;
    // The first listed skin made for the game wins. With "12|15", where 12 belongs to another game
    // and 15 to gameID, the result is row 15; ids without a row are skipped.
    for (const std::string& id : SplitBars(row->SkinExtenIDs)) {
        const auto it = SkinItemDic.find(id);
        if (it != SkinItemDic.end() && it->second->GameType == gameID) return it->second;
    }
    return nullptr;
}

int ShopManager_Russian::GetSkinID(const QVShopInfo* row, int gameID) const {
    if (row == nullptr) return 0;
    // The marker says the goods has no variants, so the skin search is skipped.
    if (row->SkinExtenIDs == NoSkin) return row->EntityID;
    const QVSkinInfo* skin = GetSkinInfo(row, gameID);
    // A goods without a variant for this game shows its own entity.
    return skin != nullptr ? skin->EntityID : row->EntityID;
}

int ShopManager_Russian::GetEntityID(int gameID, int playerID, int type) {
    if (RowsOfType(type) == nullptr) return 0;
    if (const QVShopInfo* equipped = EquippedOf(playerID, type)) {
        const int id = GetSkinID(equipped, gameID);
        // An entity id of 0 counts as nothing worn: a computer seat then moves on to its random
        // goods, and a human seat gets 0.
        if (id != 0) return id;
    }
    if (!IsComputerSeat(playerID)) return 0;
    // GetSkinID turns a null row into 0, so an invalid seat needs no test here.
    return GetSkinID(RandomGoods(playerID, type), gameID);
}

const QVSkinInfo* ShopManager_Russian::GetCarSkinInfo(int gameID, int playerID) {
    const int car = static_cast<int>(ItemType::Car);
    if (RowsOfType(car) == nullptr) return nullptr;
    // GetSkinInfo accepts a null row, so a seat with no car falls through. Unlike GetEntityID, a
    // car without a variant for this game gives no result instead of its own entity.
    if (const QVSkinInfo* skin = GetSkinInfo(EquippedOf(playerID, car), gameID)) return skin;
    if (!IsComputerSeat(playerID)) return nullptr;
    return GetSkinInfo(RandomGoods(playerID, car), gameID);
}

// Returns a skin only when the seat has a car entity, a variant for the game and a real picture
// for that seat. Callers can therefore treat null as the car's own look.
const QVSkinInfo* ShopManager_Russian::GetWornCarSkin(int gameID, int playerID) {
    if (GetEntityID(gameID, playerID, static_cast<int>(ItemType::Car)) == 0) return nullptr;
    const QVSkinInfo* skin = GetCarSkinInfo(gameID, playerID);
    if (skin == nullptr) return nullptr;
    const std::string picture = GetSkinAssetPath(skin, playerID);
    // An empty path is not looked up at all, and a placeholder sprite is treated below like a
    // missing one.
    const auto sprite = picture.empty() ? nullptr : engine::SpriteAtlasLibrary::Resolve(ShopItemAtlas, picture);
    if (sprite == nullptr || sprite->IsPlaceholder()) {
        engine::Log::Warning("Shop: car skin " + std::to_string(skin->Id()) + " has no picture '" + picture +
                             "' for seat " + std::to_string(playerID) + " in the shop's item atlas; the car keeps "
                             "its own look");
        return nullptr;
    }
    return skin;
}

const QVShopInfo* ShopManager_Russian::GetHatinfo(int playerID, int playerNum) {
    const int hat = static_cast<int>(ItemType::Hat);
    if (const QVShopInfo* equipped = EquippedOf(playerID, hat)) return equipped;
    // The number of human seats comes from the caller here, not from CurrentPlayerType: with
    // playerNum 2, seats 2 and 3 get a random hat.
    if (playerID >= playerNum) return RandomGoods(playerID, hat);
    return nullptr;
}

std::string ShopManager_Russian::GetShopAssetPath(const QVShopInfo* row, int seat) {
    // The column names count players from 1: seat 0 reads AssetPath and seat 1 reads
    // Player2AssetPath.
    return SeatColumn(row, seat, &QVShopInfo::AssetPath, &QVShopInfo::Player2AssetPath,
                      &QVShopInfo::Player3AssetPath, &QVShopInfo::Player4AssetPath);
}

std::string ShopManager_Russian::GetSkinAssetPath(const QVSkinInfo* row, int seat) {
    return SeatColumn(row, seat, &QVSkinInfo::AssetPath, &QVSkinInfo::Player2AssetPath,
                      &QVSkinInfo::Player3AssetPath, &QVSkinInfo::Player4AssetPath);
}

std::string ShopManager_Russian::GetShopIconPath(const QVShopInfo* row, int seat) {
    return SeatColumn(row, seat, &QVShopInfo::IconPath, &QVShopInfo::IconPlayer2Path,
                      &QVShopInfo::IconPlayer3Path, &QVShopInfo::IconPlayer4Path);
}

std::string ShopManager_Russian::GetAssetPath2(const QVShopInfo* row, int seat, int gameType) const {
    if (row == nullptr) return {};
    if (row->SkinExtenIDs == NoSkin) return GetShopAssetPath(row, seat);
    const QVSkinInfo* skin = GetSkinInfo(row, gameType);
    // Falls back to the goods' own path only when there is no variant row. A variant whose column
    // is empty gives an empty path.
    return skin != nullptr ? GetSkinAssetPath(skin, seat) : GetShopAssetPath(row, seat);
}

std::string ShopManager_Russian::GetAssetPath(int gameID, int playerID, int type) {
    // Asks for random goods too, so a computer seat's picture matches the draw that GetEntityID
    // uses. With nothing worn the path is empty.
    return GetAssetPath2(GetShopInfo(playerID, type, true), playerID, gameID);
}

std::string ShopManager_Russian::GetHatAssetPath(int playerID, int playerNum) {
    return GetShopAssetPath(GetHatinfo(playerID, playerNum), playerID);
}

std::string ShopManager_Russian::GetHatIconPath(int playerID, int playerNum) {
    return GetShopIconPath(GetHatinfo(playerID, playerNum), playerID);
}

bool ShopManager_Russian::IsEquiSkin(int playerID, int type) const {
    // Only equipped goods count; a computer seat's random goods does not.
    return EquippedOf(playerID, type) != nullptr;
}

bool ShopManager_Russian::CheckUnLockSkin(int gameId) const {
    const auto it = ShopItemDic.find(gameId);
    if (it == ShopItemDic.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [this](const QVShopInfo* row) {
        // Looks at seat 0 alone, as the locked lists do.
        const ItemState state = GetState(row->Id(), 0);
        return state == ItemState::HaveButNotEquipped || state == ItemState::Equipped;
    });
}

int ShopManager_Russian::ShowShopModel(const QVShopInfo* data) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (data == nullptr || entities == nullptr) return 0;
    const int seat = static_cast<int>(CurrentPlayer) - 1;
    const engine::Vector3 at = tmpShopModelPos;
    int shown = 0;
    switch (static_cast<ItemType>(data->ItemType)) {
        case ItemType::Car: {
            // The preview data is handed over as a raw pointer and then moved into previewData_.
            // Moving the unique_ptr does not move the object, so the pointer stays valid while the
            // entity loads.
            auto preview = std::make_unique<ShopRaceCarEntityData_Russian>(data->EntityID, at, seat, data);
            shown = EntityExtension::ShowShopRaceCar(*entities, preview.get());
            previewData_.push_back(std::move(preview));
            break;
        }
        case ItemType::Tank: {
            // A tank's preview uses the entity four above the row's: a row with 100 shows 104.
            auto preview = std::make_unique<ShopTankEntityData>(data->EntityID + 4, at, seat, data);
            shown = EntityExtension::ShowShopTankEntity(*entities, preview.get());
            previewData_.push_back(std::move(preview));
            break;
        }
        case ItemType::Knife: {
            auto preview = std::make_unique<ShopCutFruitBladeEntityData_Russian>(
                data->EntityID, at, engine::Vector3{0.2f, 0.2f, 0.2f}, seat, data);
            shown = EntityExtension::ShowShopBladeEntity(*entities, preview.get());
            previewData_.push_back(std::move(preview));
            break;
        }
        case ItemType::Piece: {
            // This data takes no goods row, only the entity, the position and the seat.
            auto preview = std::make_unique<ShopTictacPieceEntityData_Russian>(data->EntityID, at, seat);
            shown = EntityExtension::ShowShopPieceEntity(*entities, preview.get());
            previewData_.push_back(std::move(preview));
            break;
        }
        case ItemType::Ballarm: {
            auto preview = std::make_unique<ShopBallarmEntityData_Russian>(data->EntityID, at, seat);
            shown = EntityExtension::ShowShopBallarmEntity(*entities, preview.get());
            previewData_.push_back(std::move(preview));
            break;
        }
        case ItemType::Hat: {
            auto preview = std::make_unique<ShopHatEntityData_Russian>(HatPreviewEntity, at, seat, data);
            shown = EntityExtension::ShowShopHatEntity(*entities, preview.get());
            previewData_.push_back(std::move(preview));
            break;
        }
        case ItemType::StarShips: {
            auto preview =
                std::make_unique<ShopStarShipEntityData_Russian>(StarShipPreviewEntity, at, seat, data);
            shown = EntityExtension::ShowShopStarShipEntity(*entities, preview.get());
            previewData_.push_back(std::move(preview));
            break;
        }
        default:
            // Other types have no preview, and the result stays 0.
            break;
    }
    // A result of 0 alone does not prove the data unused. It is dropped only when no entity with
    // its id exists or is loading, since such an entity could still read it.
    if (shown == 0 && !previewData_.empty() && previewData_.back()->Id() != 0 &&
        (entities->GetEntity(previewData_.back()->Id()) == nullptr &&
         !entities->IsLoadingEntity(previewData_.back()->Id()))) {
        previewData_.pop_back();
    }
    return shown;
}

void ShopManager_Russian::OnShopEntityShow(Entity* entity) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    const int shownId = entity != nullptr ? entity->Id() : 0;
    // The old preview is hidden only once the new one has appeared, and not when both have the
    // same id.
    if (currentShopEntityId_ != 0 && currentShopEntityId_ != shownId && entities != nullptr) {
        EntityExtensionBase::ForceHideEntity(*entities, currentShopEntityId_);
    }
    currentShopEntity = entity;
    currentShopEntityId_ = shownId;
    // Only the data of the preview now shown is still read.
    const EntityData* kept = entity != nullptr ? entity->GetEntityData() : nullptr;
    // Runs after the hiding, so the old entity's data lasts until then. If B appears while C is
    // loading, the data of A goes and that of B and C stays.
    std::erase_if(previewData_, [kept, entities](const std::unique_ptr<EntityData>& data) {
        return data.get() != kept && (entities == nullptr || !entities->IsLoadingEntity(data->Id()));
    });
}

void ShopManager_Russian::HideShopModel() {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (currentShopEntityId_ != 0 && entities != nullptr) {
        EntityExtensionBase::ForceHideEntity(*entities, currentShopEntityId_);
    }
    // Forgotten even without an entity component. The preview data is left for the next
    // OnShopEntityShow to clear.
    currentShopEntity = nullptr;
    currentShopEntityId_ = 0;
}

void ShopManager_Russian::OnShopChange(int id) {
    lastSelectShopID = id;
    // The player is stored with the goods because IsSameSkin compares both: goods 12 picked by
    // player 1 is not the same choice once player 2 is current.
    lastSelectPlayerID = CurrentPlayer;
}

bool ShopManager_Russian::IsSameSkin(int id) const {
    return id == lastSelectShopID && CurrentPlayer == lastSelectPlayerID;
}

}  // namespace QV::Main
