// The skin shop's service: goods and their per-game variants, each seat's ownership and equipment saved as
// "ShopItemStatesKey", what each seat wears (a random goods for computer seats, drawn once per game start),
// asset, icon and entity lookups by seat and game, and the shop's preview entity.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "framework/core/EntityData.h"
#include "framework/core/QVEnums.h"
#include "framework/core/QVInstance.h"
#include "game/core/data/QVShopInfo.h"
#include "game/core/data/QVSkinInfo.h"
#include "game/core/services/Listeners.h"

namespace QV {
class Entity;
}  // namespace QV

namespace QV::Main {

using SeatStates = std::array<ItemState, 4>;

class ShopManager_Russian : public QVInstance<ShopManager_Russian> {
public:
    static constexpr std::string_view SettingName = "ShopItemStatesKey";
    static constexpr int SeatCount = 4;
    // The shop's item atlas, which also holds the looks the games' cars wear.
    static constexpr std::string_view ShopItemAtlas = "UI/ShopItem/Atlas/ShopItem.spriteatlas";

    // Loads and groups the rows, reads the saved states (adding NotHave for new goods) and lists the locked.
    void Init();
    // Writes the states as "ShopItemStatesKey", saves the store and relists the locked goods.
    void SaveData();
    // Back to the state at construction (start-up of a new session, tests).
    void ResetState();

    ItemType CurrentItem() const { return itemType; }
    void SetCurrentItem(ItemType type);
    int CurrentPlayerCount() const { return currentPlayerCount; }
    void SetCurrentPlayerCount(int count);

    // The seat's state of a goods; NotHave for an unknown goods or seat.
    ItemState GetState(int goodsId, int seat) const;
    // Shop moves, each saved: bought (owned, then equipped), chosen (equipped, and every other goods of its
    // item type this seat had equipped back to owned), taken off (owned). False (logged) for an unknown goods
    // or seat, or a goods the seat does not own.
    bool BuyGoods(int goodsId, int seat);
    bool EquipGoods(int goodsId, int seat);
    bool TakeOffGoods(int goodsId, int seat);
    // A coin purchase: the price leaves the profile and the goods is owned and equipped by the seat, both or
    // neither, in one save. False (nothing changed) for too few coins, an unknown goods or seat, a goods
    // without a state entry (logged) or one the seat already owns.
    bool PurchaseGoods(int goodsId, int seat, int price);

    const QVShopInfo* GetShopInfo(int playerID, int itemType, bool getRand);
    // Null (logged) while CurrentPlayer is not a seat (Player1 to Player4).
    const QVShopInfo* GetCurShopInfo();
    int GetEntityID(int gameID, int playerID, int itemType);
    int GetSkinID(const QVShopInfo* row, int gameID) const;
    const QVSkinInfo* GetSkinInfo(const QVShopInfo* row, int gameID) const;
    const QVSkinInfo* GetCarSkinInfo(int gameID, int playerID);
    // The car skin the seat wears in game gameID (its equipped car goods' variant for the game, or the one a
    // computer seat drew), or null: also when the goods has no variant for the game or the shop's item atlas
    // lacks the seat's picture (logged), so the car keeps its own look rather than showing nothing.
    const QVSkinInfo* GetWornCarSkin(int gameID, int playerID);
    const QVShopInfo* GetHatinfo(int playerID, int playerNum);
    static std::string GetShopAssetPath(const QVShopInfo* row, int playerID);
    static std::string GetSkinAssetPath(const QVSkinInfo* row, int playerID);
    static std::string GetShopIconPath(const QVShopInfo* row, int playerID);
    std::string GetAssetPath(int gameID, int playerID, int itemType);
    std::string GetAssetPath2(const QVShopInfo* row, int playerID, int gameType) const;
    std::string GetHatAssetPath(int playerID, int playerNum);
    std::string GetHatIconPath(int playerID, int playerNum);
    bool IsEquiSkin(int playerID, int itemType) const;
    bool CheckUnLockSkin(int gameId) const;

    // Computer seats keep the goods drawn for them until this is called; the game frame calls it when a game
    // starts and when it ends.
    void ClearRandomGoods() { randomGoods_.clear(); }

    // Shows the goods' preview for the current seat in the group "Shop"; the preview's data id, or 0.
    int ShowShopModel(const QVShopInfo* data);
    // Called by each preview when shown: hides the one before.
    void OnShopEntityShow(Entity* entity);
    void OnShopChange(int id);
    bool IsSameSkin(int id) const;
    // Hides the preview now shown, if any.
    void HideShopModel();

    std::vector<const QVShopInfo*> shopInfoData;
    std::map<std::string, const QVSkinInfo*> SkinItemDic;
    std::map<int, std::vector<const QVShopInfo*>> ShopItemTypeDic;
    std::map<int, std::vector<const QVShopInfo*>> ShopItemDic;
    std::vector<int> GameIDList;
    std::map<int, std::vector<const QVShopInfo*>> ShopItemMorePlayerDic;
    std::vector<int> GameIDMorePlayerList;
    std::map<int, int> ShopIDSortOrder;
    std::map<std::string, SeatStates> ShopItemStates;
    std::vector<const QVShopInfo*> LockSkinInfo;
    std::map<int, std::vector<const QVShopInfo*>> LockSkinDic;
    PlayerId CurrentPlayer = PlayerId::Player1;
    int lastSelectShopID = 0;
    PlayerId lastSelectPlayerID = PlayerId::Player0;
    Entity* currentShopEntity = nullptr;
    int CurrentTryId = 0;
    // The shop screen's goods-type cells; held for them, never read here.
    std::vector<void*> AllGoodsTypeItems;
    static constexpr std::array<engine::Color32, 4> PlayerThemeColor{
        engine::Color32{92, 200, 241, 255}, engine::Color32{255, 103, 94, 255},
        engine::Color32{139, 213, 66, 255}, engine::Color32{255, 205, 64, 255}};
    static constexpr engine::Vector3 tmpShopModelPos{500.0f, 500.0f, 0.0f};

    Listeners OnCurrentItemChange;
    Listeners HideMorePlayerBtn;
    Listeners ShowMorePlayerBtn;
    Listeners Hide2PlayerGoodsType;
    Listeners ShowAllPlayerGoodsType;
    Listeners HideMorePlayerGoodsType;
    Listeners ShowMorePlayerGoodsType;
    Listeners OnCurrentPlayerChange;

private:
    friend class QVInstance<ShopManager_Russian>;
    ShopManager_Russian() = default;

    void LoadInfoData();
    void SetItemState();
    void InitLockSkinList();
    const std::vector<const QVShopInfo*>* RowsOfType(int itemType) const;
    // The seat's last Equipped goods of the type, or null.
    const QVShopInfo* EquippedOf(int seat, int itemType) const;
    // The goods drawn for a computer seat: drawn at the first ask, then kept.
    const QVShopInfo* RandomGoods(int seat, int itemType);
    SeatStates* StatesOf(int goodsId);
    const QVShopInfo* FindGoods(int goodsId) const;
    bool IsComputerSeat(int seat) const;

    ItemType itemType = ItemType::Car;
    int currentPlayerCount = 0;
    std::map<std::pair<int, int>, const QVShopInfo*> randomGoods_;
    // Preview data shown and not yet replaced; the entity reads it while shown.
    std::vector<std::unique_ptr<EntityData>> previewData_;
    int currentShopEntityId_ = 0;
};

}  // namespace QV::Main
