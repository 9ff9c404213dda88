// Shop service over the shipped goods: first start, the per-seat states and the equip rule, what computer
// seats wear (drawn once per game), lookups by seat and game, listeners and saved-state errors.
#include "game/core/services/ShopManager_Russian.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "framework/core/SettingObjectStore.h"
#include "game/core/services/PlayerData.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

using testing::GameCoreScope;

// The shop's lookups take the item type as a plain int, hence the casts.
constexpr int Car = static_cast<int>(ItemType::Car);
constexpr int Hat = static_cast<int>(ItemType::Hat);

// Starts the shop singleton on its own store for each test. States are saved under
// ShopItemStatesKey as JSON: each goods id maps to four numbers, one per seat 0 to 3, where 1 is
// not owned, 2 owned but not worn and 3 equipped. ResetState runs on both sides of a test because
// the singleton outlives the fixture.
class ShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scope.LoadAssetTable<QVGameInfo>());
        ASSERT_TRUE(scope.LoadAssetTable<QVShopInfo>());
        ASSERT_TRUE(scope.LoadAssetTable<QVSkinInfo>());
        GameRuningTimeData_Russian::Instance().SetGameData();
        Shop().ResetState();
        Shop().Init();
    }
    void TearDown() override { Shop().ResetState(); }
    static ShopManager_Russian& Shop() { return ShopManager_Russian::Instance(); }
    // Sets the game mode, which decides which seats belong to people and which to the computer.
    static void Mode(QVPlayerType type) { GameRuningTimeData_Russian::Instance().CurrentPlayerType = type; }

    GameCoreScope scope{"shop"};
};

TEST_F(ShopTest, FirstStartStoresNotOwnedForEverySeatOfEveryGoods) {
    // Reads the stored text and not the service, which proves that Init itself wrote the first
    // states.
    const nlohmann::json stored = nlohmann::json::parse(scope.setting->GetString("ShopItemStatesKey"));
    EXPECT_EQ(stored.size(), GameDataTables::Rows<QVShopInfo>().size());
    EXPECT_EQ(stored["1001"], nlohmann::json::array({1, 1, 1, 1}));
    EXPECT_EQ(Shop().ShopIDSortOrder.size(), 7u);
    EXPECT_EQ(Shop().ShopIDSortOrder.at(0), Hat);
    EXPECT_EQ(Shop().GameIDList.front(), 1002);
    EXPECT_EQ(Shop().GameIDMorePlayerList.size() + 3,
              Shop().GameIDList.size());  // billiards, tic-tac-toe, fruit duel
}

TEST_F(ShopTest, LockedGoodsAreSeatZerosUnownedWithoutTheRaceGift) {
    // Asserted first because at() in the loop would throw on a missing game.
    ASSERT_TRUE(Shop().LockSkinDic.count(1002));
    for (const QVShopInfo* row : Shop().LockSkinDic.at(1002)) EXPECT_NE(row->Id(), 1005);
    // Goods 1005 is left out of the per-game list only: this overall list still counts every
    // goods, as nothing is owned yet.
    EXPECT_EQ(Shop().LockSkinInfo.size(), GameDataTables::Rows<QVShopInfo>().size());
}

// Follows seat 0 through buying, swapping and taking off. Equipping a goods lowers the one of the
// same type and seat from Equipped to HaveButNotEquipped; other types and other seats keep their
// state.
TEST_F(ShopTest, BuyingAndChoosingKeepOneEquippedGoodsPerTypeAndSeat) {
    ASSERT_TRUE(Shop().BuyGoods(1001, 0));
    EXPECT_EQ(Shop().GetState(1001, 0), ItemState::Equipped);
    ASSERT_TRUE(Shop().BuyGoods(1002, 0));
    EXPECT_EQ(Shop().GetState(1002, 0), ItemState::Equipped);
    EXPECT_EQ(Shop().GetState(1001, 0), ItemState::HaveButNotEquipped);
    ASSERT_TRUE(Shop().BuyGoods(1101, 0));  // a tank: another item type stays equipped alongside
    EXPECT_EQ(Shop().GetState(1002, 0), ItemState::Equipped);
    ASSERT_TRUE(Shop().BuyGoods(1003, 2));  // another seat is not touched
    EXPECT_EQ(Shop().GetState(1002, 0), ItemState::Equipped);
    EXPECT_EQ(Shop().GetState(1003, 0), ItemState::NotHave);
    ASSERT_TRUE(Shop().EquipGoods(1001, 0));
    EXPECT_EQ(Shop().GetState(1002, 0), ItemState::HaveButNotEquipped);
    ASSERT_TRUE(Shop().TakeOffGoods(1001, 0));
    // Taking off 1001 doesn't bring 1002 back, so the seat now wears no car at all.
    EXPECT_FALSE(Shop().IsEquiSkin(0, Car));
    EXPECT_TRUE(Shop().CheckUnLockSkin(1002));
    EXPECT_FALSE(Shop().CheckUnLockSkin(1013));
    const nlohmann::json stored = nlohmann::json::parse(scope.setting->GetString("ShopItemStatesKey"));
    // Seat 0 of 1001 went 3 when bought, 2 when 1002 replaced it, 3 when equipped again and 2 when
    // taken off.
    EXPECT_EQ(stored["1001"], nlohmann::json::array({2, 1, 1, 1}));
    // Seat 2 is the third place in the array, so only that number became 3.
    EXPECT_EQ(stored["1003"], nlohmann::json::array({1, 1, 3, 1}));
}

TEST_F(ShopTest, MovesOnGoodsASeatDoesNotOwnAreRefused) {
    testsupport::LogCapture log;
    EXPECT_FALSE(Shop().EquipGoods(1001, 0));
    EXPECT_FALSE(Shop().TakeOffGoods(1001, 0));
    EXPECT_FALSE(Shop().BuyGoods(9999, 0));
    // Seats run from 0 to 3, so 4 is the first number past the end.
    EXPECT_FALSE(Shop().BuyGoods(1001, 4));
    EXPECT_EQ(Shop().GetState(1001, 0), ItemState::NotHave);
    // One error for each of the four refused calls; a silent refusal or a doubled message would
    // change the count.
    EXPECT_EQ(log.errors.size(), 4u);
}

TEST_F(ShopTest, TwoEquippedGoodsOfATypeReadAsTheLaterOne) {
    // Written straight into the map, past the equip rule, since BuyGoods and EquipGoods would
    // never leave two cars equipped on a seat. Saved data can still hold such a pair, and the
    // lookup has to settle on one.
    Shop().ShopItemStates["1001"][1] = ItemState::Equipped;
    Shop().ShopItemStates["1004"][1] = ItemState::Equipped;
    EXPECT_EQ(Shop().GetShopInfo(1, Car, false)->Id(), 1004);
    // Goods 1004 wins over 1001, and its entity in game 1002 is 105104.
    EXPECT_EQ(Shop().GetEntityID(1002, 1, Car), 105104);
}

// One seat in one mode, and whether the shop is expected to draw goods for it.
struct SeatCase {
    QVPlayerType mode;
    int seat;
    bool random;
};

class ComputerSeatTest : public ShopTest, public ::testing::WithParamInterface<SeatCase> {};

// Nobody owns anything here, so whatever a lookup returns must have been drawn. All the lookups
// have to agree: goods, entity id, asset path and skin row are either all there or all empty.
TEST_P(ComputerSeatTest, OnlyComputerSeatsGetRandomGoods) {
    const SeatCase c = GetParam();
    Mode(c.mode);
    EXPECT_EQ(Shop().GetShopInfo(c.seat, Car, true) != nullptr, c.random);
    EXPECT_EQ(Shop().GetEntityID(1002, c.seat, Car) != 0, c.random);
    EXPECT_EQ(Shop().GetAssetPath(1002, c.seat, Car).empty(), !c.random);
    EXPECT_EQ(Shop().GetCarSkinInfo(1006, c.seat) != nullptr, c.random);
    // With the random flag off even a computer seat gets nothing, so callers can ask for owned
    // goods only.
    EXPECT_EQ(Shop().GetShopInfo(c.seat, Car, false), nullptr);
}

// The cases sit on the border between people and computer. ROBOT has one person, so drawing starts
// at seat 1; PLAYER has two, so at seat 2; PLAYERTHREE has three, so at seat 3. PLAYERFOUR and
// TWOPLAYERVS draw nothing even for seat 3.
INSTANTIATE_TEST_SUITE_P(
    Modes, ComputerSeatTest,
    ::testing::Values(SeatCase{QVPlayerType::ROBOT, 0, false}, SeatCase{QVPlayerType::ROBOT, 1, true},
                      SeatCase{QVPlayerType::ROBOT, 3, true}, SeatCase{QVPlayerType::PLAYER, 1, false},
                      SeatCase{QVPlayerType::PLAYER, 2, true}, SeatCase{QVPlayerType::PLAYERTHREE, 2, false},
                      SeatCase{QVPlayerType::PLAYERTHREE, 3, true},
                      SeatCase{QVPlayerType::PLAYERFOUR, 3, false},
                      SeatCase{QVPlayerType::TWOPLAYERVS, 3, false}));

TEST_F(ShopTest, AComputerSeatKeepsItsDrawnGoodsUntilTheGameEnds) {
    Mode(QVPlayerType::ROBOT);
    engine::Random::ClearScripted();
    // A scripted 0 picks the first car, which is entity 105101 in game 1002.
    engine::Random::PushScripted(0.0f);
    const int entity = Shop().GetEntityID(1002, 3, Car);
    for (float u : {0.5f, 0.99f, 0.3f}) {
        // Each value would pick a different car if a new draw took place, so the unchanged answer
        // shows that the first draw is remembered.
        engine::Random::PushScripted(u);
        EXPECT_EQ(Shop().GetEntityID(1002, 3, Car), entity);
        EXPECT_EQ(Shop().GetAssetPath(1002, 3, Car), "car_1_yellow");
        // Going through the goods row gives the same entity as asking by seat, so the two routes
        // can't show different cars.
        EXPECT_EQ(Shop().GetSkinID(Shop().GetShopInfo(3, Car, true), 1002), entity);
    }
    // The values pushed in the loop were never used and would otherwise feed the next draw.
    engine::Random::ClearScripted();
    EXPECT_EQ(entity, 105101);
    // Forgets the remembered draw, as at the end of a game. The next lookup draws afresh, and 0.99
    // lands on the last car, 105106.
    Shop().ClearRandomGoods();
    engine::Random::PushScripted(0.99f);
    EXPECT_EQ(Shop().GetEntityID(1002, 3, Car), 105106);
    engine::Random::ClearScripted();
}

// One goods has a separate skin for each game: 1002 is entity 105102 in game 1002 but 130102 in
// game 1006. A game without a variant gives null.
TEST_F(ShopTest, CarVariantsResolvePerGame) {
    const QVShopInfo* police = GameDataTables::Row<QVShopInfo>(1002);
    EXPECT_EQ(Shop().GetSkinID(police, 1002), 105102);
    EXPECT_EQ(Shop().GetSkinID(police, 1006), 130102);
    EXPECT_EQ(Shop().GetSkinInfo(police, 1006)->Id(), 2102);
    EXPECT_EQ(Shop().GetSkinInfo(police, 1013), nullptr);
    // The seat chooses the colour at the end of the path: seat 1 is red here and seat 3 is yellow
    // below.
    EXPECT_EQ(Shop().GetAssetPath2(police, 1, 1006), "jam_car_2_red");
    EXPECT_EQ(ShopManager_Russian::GetShopIconPath(police, 3), "icon_car_2_yellow");
    // A seat past the last one and a null row both give an empty path, not an error.
    EXPECT_EQ(ShopManager_Russian::GetShopAssetPath(police, 4), "");
    EXPECT_EQ(ShopManager_Russian::GetShopAssetPath(nullptr, 0), "");
}

TEST_F(ShopTest, HatsAreRandomOnlyForSeatsBeyondThePlayerCount) {
    // The second argument is the number of players. With four, seat 3 is a person and has no hat
    // until one is bought; with three, it lies beyond the players and gets a drawn one.
    EXPECT_EQ(Shop().GetHatinfo(3, 4), nullptr);
    EXPECT_NE(Shop().GetHatinfo(3, 3), nullptr);
    EXPECT_EQ(Shop().GetHatAssetPath(3, 4), "");
    ASSERT_TRUE(Shop().BuyGoods(1503, 3));
    // An owned and equipped hat is returned for a person's seat as well.
    EXPECT_EQ(Shop().GetHatinfo(3, 4)->Id(), 1503);
    EXPECT_EQ(Shop().GetHatIconPath(3, 4), "icon_hat_3");
}

TEST_F(ShopTest, TheCurrentSeatMustBeASeat) {
    testsupport::LogCapture log;
    Shop().CurrentPlayer = PlayerId::Player0;
    EXPECT_EQ(Shop().GetCurShopInfo(), nullptr);
    EXPECT_TRUE(log.ErrorContains("is not a seat"));
    // PlayerId counts from one and seats from zero: Player2 sees the tank bought for seat 1.
    // Player0 therefore matches no seat and is refused above.
    Shop().CurrentPlayer = PlayerId::Player2;
    Shop().SetCurrentItem(ItemType::Tank);
    ASSERT_TRUE(Shop().BuyGoods(1102, 1));
    EXPECT_EQ(Shop().GetCurShopInfo()->Id(), 1102);
}

TEST_F(ShopTest, ListenersRunInTheirOrder) {
    std::vector<std::string> calls;
    Shop().OnCurrentItemChange.Add([&] { calls.push_back("item"); });
    Shop().HideMorePlayerBtn.Add([&] { calls.push_back("hide seats"); });
    Shop().ShowMorePlayerBtn.Add([&] { calls.push_back("show seats"); });
    Shop().Hide2PlayerGoodsType.Add([&] { calls.push_back("hide two"); });
    Shop().ShowMorePlayerGoodsType.Add([&] { calls.push_back("show more"); });
    Shop().ShowAllPlayerGoodsType.Add([&] { calls.push_back("show all"); });
    Shop().OnCurrentPlayerChange.Add([&] { calls.push_back("player"); });
    // Piece reports the item and then hides the seat buttons; Hat reports the item and shows them
    // again.
    Shop().SetCurrentItem(ItemType::Piece);
    Shop().SetCurrentItem(ItemType::Hat);
    // Three players hide the two-player goods and show those for more; going back to two shows
    // everything. The player listener comes last both times, after the lists have been switched.
    Shop().SetCurrentPlayerCount(3);
    Shop().SetCurrentPlayerCount(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"item", "hide seats", "item", "show seats", "hide two",
                                               "show more", "player", "show all", "player"}));
}

TEST_F(ShopTest, SavedStatesSurviveAndUnreadableEntriesReadAsNotOwned) {
    testsupport::LogCapture log;
    // Three kinds of entry: 1001 is well formed, 1002 has one number where four belong, and 7777
    // is no longer in the table.
    scope.setting->SetString("ShopItemStatesKey", R"({"1001":[3,2,1,1],"1002":[9],"7777":[2,2,2,2]})");
    // Drops the states in memory so that Init has to read the text just stored.
    Shop().ResetState();
    Shop().Init();
    EXPECT_EQ(Shop().GetState(1001, 0), ItemState::Equipped);
    EXPECT_EQ(Shop().GetState(1002, 0), ItemState::NotHave);
    EXPECT_EQ(Shop().GetState(7777, 0), ItemState::HaveButNotEquipped);  // goods the table dropped are kept
    EXPECT_TRUE(log.ErrorContains("entry '1002'"));
    // The unreadable part is not lost when the states are written back: the text read is kept aside.
    std::ifstream kept(scope.setting->FilePath().string() + ".ShopItemStatesKey.unreadable");
    // The extra parentheses around the first argument keep the compiler from reading this line as
    // a function declaration.
    const std::string keptText((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_NE(keptText.find(R"("1002":[9])"), std::string::npos);
    // When the text as a whole can't be parsed there is no entry to rescue, and every goods starts
    // as not owned.
    scope.setting->SetString("ShopItemStatesKey", "not json");
    Shop().ResetState();
    Shop().Init();
    EXPECT_EQ(Shop().GetState(1001, 0), ItemState::NotHave);
}

TEST_F(ShopTest, GoodsWithoutAPreviewShowNothing) {
    QVShopInfo other;
    // No preview exists for this item type, so the result is 0, the same as for a null row.
    other.ItemType = 7;
    EXPECT_EQ(Shop().ShowShopModel(&other), 0);
    EXPECT_EQ(Shop().ShowShopModel(nullptr), 0);
}

TEST_F(ShopTest, TheSameSkinIsTheLastGoodsAndSeatShown) {
    Shop().CurrentPlayer = PlayerId::Player1;
    // Records the goods together with the current player. Changing either one makes IsSameSkin
    // false, as the switch to Player2 shows.
    Shop().OnShopChange(1003);
    EXPECT_TRUE(Shop().IsSameSkin(1003));
    Shop().CurrentPlayer = PlayerId::Player2;
    EXPECT_FALSE(Shop().IsSameSkin(1003));
}

}  // namespace
}  // namespace QV::Main

namespace QV::Main {
namespace {

// A coin purchase takes the coins and grants the goods together, or does neither.
TEST_F(ShopTest, ACoinPurchasePaysAndGrantsTogetherOrNotAtAll) {
    testsupport::LogCapture log;
    auto& state = GameRuningTimeData_Russian::Instance();
    state.PlayerData = std::make_unique<PlayerData>(PlayerData::Load());
    state.PlayerData->PlusGold(300);
    // Hat 1502 costs 300: exactly enough leaves 0 coins, owned and equipped for seat 1 only.
    ASSERT_TRUE(Shop().BuyGoods(1501, 1));
    // BuyGoods above granted 1501 without touching the coins, so the full 300 are still there for
    // this call.
    EXPECT_TRUE(Shop().PurchaseGoods(1502, 1, 300));
    EXPECT_EQ(state.PlayerData->Gold(), 0);
    EXPECT_EQ(Shop().GetState(1502, 1), ItemState::Equipped);
    EXPECT_EQ(Shop().GetState(1501, 1), ItemState::HaveButNotEquipped);
    EXPECT_EQ(Shop().GetState(1502, 0), ItemState::NotHave);
    // One save holds both: a new read of the store sees the coins and the goods.
    const PlayerData reread = PlayerData::Load();
    EXPECT_EQ(reread.Gold(), 0);
    // Throws the memory away, so the state checked next comes from the store.
    Shop().ResetState();
    Shop().Init();
    EXPECT_EQ(Shop().GetState(1502, 1), ItemState::Equipped);

    struct Case {
        const char* what;
        int goods;
        int seat;
        int price;
    };
    // The balance was 0, so it is now exactly 500. Each refusal must leave that amount alone,
    // which also keeps one case from affecting the next.
    state.PlayerData->PlusGold(500);
    Shop().ShopItemStates.erase("1503");  // a goods whose state entry is missing
    // Only the first price, 600, is above the balance. The others cost 100 and could be paid, so
    // their refusal must come from the goods, the seat or the ownership.
    for (const Case& c : {Case{"too few coins", 1505, 0, 600}, Case{"no state entry", 1503, 0, 100},
                          Case{"already owned", 1502, 1, 100}, Case{"unknown goods", 4242, 0, 100},
                          Case{"not a seat", 1505, 4, 100}}) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Shop().PurchaseGoods(c.goods, c.seat, c.price));
        EXPECT_EQ(state.PlayerData->Gold(), 500);
    }
    // Goods 1505 was refused once for its price and once for its seat; neither attempt may leave a
    // grant behind.
    EXPECT_EQ(Shop().GetState(1505, 0), ItemState::NotHave);
    EXPECT_TRUE(log.ErrorContains("PurchaseGoods: no goods 1503"));
}

}  // namespace
}  // namespace QV::Main
