// The shop driven through its buttons: the tab and seat enabling matrix, the openers and where back leads,
// buying with exactly enough and with too few coins, the confirmation's back, one equipped goods per type
// and seat, the previews, and the road from the home screen through a purchase to a restart.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "appfw/entity/EntityComponent.h"
#include "appfw/entity/EntityGroup.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/data/QVShopInfo.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/pieces/shop/ShopPreviewEntities_Russian.h"
#include "game/core/platform/PlatformComponent.h"
#include "game/shell/ConfirmBuyForm_Russian.h"
#include "game/shell/GoodsItem_Russian.h"
#include "game/shell/HomeForm_Russian.h"
#include "game/shell/ShellDialogs.h"
#include "game/shell/ShopForm_Russian.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

using testing::ShellScope;

ShopManager_Russian& Shop() {
    return ShopManager_Russian::Instance();
}

int Gold() {
    return GameRuningTimeData_Russian::Instance().PlayerData->Gold();
}

// The shop opened over the award overlay, with the coins given.
class ShopFlowTest : public ::testing::Test {
protected:
    void SetUp() override { scope.SetUpShop(gold); }

    ShopForm_Russian* OpenShop(std::any argument = {}) {
        EXPECT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::ShopForm, argument).has_value());
        scope.h.Seconds(0.3f);
        return scope.Form<ShopForm_Russian>(UIFormId::ShopForm);
    }
    template <class T>
    std::vector<T*> Cells(ShopForm_Russian* shop, const char* list) {
        std::vector<T*> cells;
        engine::Transform* content = shop->transform().Find(std::string(list) + "/Viewport/Content");
        if (content == nullptr) return cells;
        for (std::size_t i = 0; i < content->ChildCount(); ++i) {
            engine::GameObject& child = content->GetChild(i)->gameObject();
            if (!child.ActiveSelf()) continue;
            if (auto* cell = child.GetComponent<T>()) cells.push_back(cell);
        }
        return cells;
    }
    GoodsTypeItem_Russian* Tab(ShopForm_Russian* shop, ItemType type) {
        for (auto* tab : Cells<GoodsTypeItem_Russian>(shop, "Center/Scroll View1")) {
            if (tab->CachedItemType == type) return tab;
        }
        return nullptr;
    }
    GoodsItem_Russian* Goods(ShopForm_Russian* shop, int id) {
        for (auto* cell : Cells<GoodsItem_Russian>(shop, "Center/Scroll View")) {
            if (cell->shopData != nullptr && cell->shopData->Id() == id) return cell;
        }
        return nullptr;
    }
    // Taps a cell's child through the input, as a finger would.
    bool TapIn(engine::Component* cell, const char* path) {
        return cell != nullptr && scope.Tap(cell->transform().Find(path));
    }
    bool TapSeat(ShopForm_Russian* shop, int seat) {
        return scope.Tap(&shop->playerBtns[static_cast<std::size_t>(seat - 1)]->transform());
    }

    int gold = 300;
    ShellScope scope{"shop"};
};

TEST_F(ShopFlowTest, SeatsAndTabsDisableEachOtherButNeverCombine) {
    ShopForm_Russian* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(Cells<GoodsTypeItem_Russian>(shop, "Center/Scroll View1").size(), 7u);
    // Tabs follow the sort order of each type's first row: hat, car, tank, ship, blade, piece, cue.
    EXPECT_EQ(Cells<GoodsTypeItem_Russian>(shop, "Center/Scroll View1").front()->CachedItemType,
              ItemType::Hat);
    ASSERT_EQ(shop->playerBtns.size(), 4u);
    EXPECT_EQ(Shop().CurrentItem(), ItemType::StarShips);

    struct SeatCase {
        int seat;
        bool twoPlayerTabsOn;
    };
    for (const SeatCase& c : {SeatCase{3, false}, SeatCase{4, false}, SeatCase{2, true}, SeatCase{1, true}}) {
        SCOPED_TRACE(c.seat);
        ASSERT_TRUE(TapSeat(shop, c.seat));
        EXPECT_EQ(static_cast<int>(Shop().CurrentPlayer), c.seat);
        for (int t = 0; t <= 6; ++t) {
            GoodsTypeItem_Russian* tab = Tab(shop, static_cast<ItemType>(t));
            ASSERT_NE(tab, nullptr);
            const bool twoPlayerType = t >= 2 && t <= 4;
            EXPECT_EQ(tab->Interactable(), !twoPlayerType || c.twoPlayerTabsOn) << "type " << t;
            EXPECT_EQ(tab->toggleDisable->gameObject().ActiveSelf(), twoPlayerType && !c.twoPlayerTabsOn);
        }
        auto* button = shop->playerBtns[static_cast<std::size_t>(c.seat - 1)]
                           ->gameObject()
                           .GetComponent<ShopPlayerBtnItem_Russian>();
        EXPECT_TRUE(button->selected->Enabled());
        EXPECT_FLOAT_EQ(button->transform().LocalScale().x, 0.9f);
    }
    struct TabCase {
        ItemType type;
        bool moreSeatsOn;
    };
    for (const TabCase& c :
         {TabCase{ItemType::Knife, false}, TabCase{ItemType::Ballarm, false}, TabCase{ItemType::Hat, true},
          TabCase{ItemType::Piece, false}, TabCase{ItemType::Car, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ASSERT_TRUE(TapIn(Tab(shop, c.type), "Background"));
        EXPECT_EQ(Shop().CurrentItem(), c.type);
        EXPECT_TRUE(Tab(shop, c.type)->toggleOn->gameObject().ActiveSelf());
        for (int seat = 1; seat <= 4; ++seat) {
            EXPECT_EQ(shop->playerBtns[static_cast<std::size_t>(seat - 1)]->Interactable(),
                      seat <= 2 || c.moreSeatsOn)
                << "seat " << seat;
        }
        // The grid lists the chosen type.
        for (auto* cell : Cells<GoodsItem_Russian>(shop, "Center/Scroll View"))
            EXPECT_EQ(cell->shopData->ItemType, static_cast<int>(c.type));
    }
}

TEST_F(ShopFlowTest, OpenersChooseTheTabAndBackLeadsWhereTheShopCameFrom) {
    ShopForm_Russian* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(TapIn(Tab(shop, ItemType::Hat), "Background"));
    ASSERT_TRUE(scope.Tap(&shop->m_BtnBack->transform()));
    scope.h.Seconds(0.3f);
    EXPECT_FALSE(scope.IsOpen(UIFormId::ShopForm));
    EXPECT_FALSE(scope.IsOpen(UIFormId::GameSelectForm));
    // The same instance reopens on the tab chosen last, unless the ship-shop opener asks for ships.
    shop = OpenShop();
    EXPECT_EQ(Shop().CurrentItem(), ItemType::Hat);
    UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::ShopForm));
    scope.h.Frames(2);
    shop = OpenShop(ItemType::StarShips);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Shop().CurrentItem(), ItemType::StarShips);
    ASSERT_FALSE(shop->currentShopInfoList.empty());
    for (const QVShopInfo* row : shop->currentShopInfoList) EXPECT_EQ(row->ItemType, 6);
    UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::ShopForm));
    scope.h.Frames(2);
    // From the game list, back opens the list again.
    shop = OpenShop(UIFormId::GameSelectForm);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_FromFormId, UIFormId::GameSelectForm);
    shop->OnBackBtnClicked();
    scope.h.Seconds(0.3f);
    EXPECT_TRUE(scope.IsOpen(UIFormId::GameSelectForm));
    EXPECT_FALSE(scope.IsOpen(UIFormId::ShopForm));
}

TEST_F(ShopFlowTest, ExactlyEnoughCoinsBuyAndEquipTooFewOpenNoConfirmation) {
    ShopForm_Russian* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(TapIn(Tab(shop, ItemType::Hat), "Background"));
    GoodsItem_Russian* cowboy = Goods(shop, 1502);  // 300 coins
    ASSERT_NE(cowboy, nullptr);
    EXPECT_EQ(cowboy->State(), ItemState::NotHave);
    EXPECT_EQ(cowboy->coinCost->GetText(), "300");
    // Back from the confirmation pays nothing.
    ASSERT_TRUE(TapIn(cowboy, "Base/Btn_CoinBuy"));
    scope.h.Seconds(0.3f);
    auto* confirm = scope.Form<ConfirmBuyForm_Russian>(UIFormId::ConfirmBuyForm);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->m_Cost->GetText(), "300");
    ASSERT_TRUE(scope.Tap(&confirm->m_BtnBack->transform()));
    scope.h.Seconds(0.3f);
    EXPECT_FALSE(scope.IsOpen(UIFormId::ConfirmBuyForm));
    EXPECT_EQ(Gold(), 300);
    EXPECT_EQ(Shop().GetState(1502, 0), ItemState::NotHave);
    // Confirming pays once, even when tapped again during the closing fade.
    ASSERT_TRUE(TapIn(cowboy, "Base/Btn_CoinBuy"));
    scope.h.Seconds(0.3f);
    confirm = scope.Form<ConfirmBuyForm_Russian>(UIFormId::ConfirmBuyForm);
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(scope.Tap(&confirm->m_BtnConfirm->transform()));
    confirm->OnBtnBuyClick();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Shop().GetState(1502, 0), ItemState::Equipped);
    // The grid shows the new state while the form fades out.
    cowboy = Goods(shop, 1502);
    EXPECT_EQ(cowboy->State(), ItemState::Equipped);
    EXPECT_TRUE(cowboy->btn_Equipped->gameObject().ActiveSelf());
    EXPECT_FALSE(cowboy->btn_CoinBuy->gameObject().ActiveSelf());
    scope.h.Seconds(0.3f);
    EXPECT_FALSE(scope.IsOpen(UIFormId::ConfirmBuyForm));
    // With 0 coins the crown (1500) opens no confirmation and changes nothing.
    GoodsItem_Russian* crown = Goods(shop, 1503);
    ASSERT_NE(crown, nullptr);
    ASSERT_TRUE(TapIn(crown, "Base/Btn_CoinBuy"));
    scope.h.Seconds(0.3f);
    EXPECT_FALSE(scope.IsOpen(UIFormId::ConfirmBuyForm));
    EXPECT_EQ(Shop().GetState(1503, 0), ItemState::NotHave);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(ShopFlowTest, OneEquippedGoodsPerTypeAndSeatAndOtherSeatsUntouched) {
    ASSERT_TRUE(Shop().BuyGoods(1504, 0));
    ASSERT_TRUE(Shop().BuyGoods(1505, 0));
    ShopForm_Russian* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(TapIn(Tab(shop, ItemType::Hat), "Background"));
    GoodsItem_Russian* chef = Goods(shop, 1504);
    GoodsItem_Russian* pirate = Goods(shop, 1505);
    ASSERT_NE(chef, nullptr);
    ASSERT_NE(pirate, nullptr);
    EXPECT_EQ(pirate->State(), ItemState::Equipped);
    EXPECT_TRUE(chef->btn_Select->gameObject().ActiveSelf());
    ASSERT_TRUE(TapIn(chef, "Base/Btn_Select"));
    EXPECT_EQ(Shop().GetState(1504, 0), ItemState::Equipped);
    EXPECT_EQ(Shop().GetState(1505, 0), ItemState::HaveButNotEquipped);
    EXPECT_TRUE(Goods(shop, 1505)->btn_Select->gameObject().ActiveSelf());
    // The equipped button takes it off: no hat equipped for seat 0.
    ASSERT_TRUE(TapIn(Goods(shop, 1504), "Base/Btn_Equipped"));
    EXPECT_EQ(Shop().GetState(1504, 0), ItemState::HaveButNotEquipped);
    EXPECT_EQ(Shop().GetShopInfo(0, static_cast<int>(ItemType::Hat), false), nullptr);
    // Seat 2 owns none of them: every cell redraws for it.
    ASSERT_TRUE(TapSeat(shop, 2));
    for (int id : {1504, 1505}) {
        GoodsItem_Russian* cell = Goods(shop, id);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->State(), ItemState::NotHave);
        EXPECT_TRUE(cell->btn_CoinBuy->gameObject().ActiveSelf());
    }
    // The free hat is unlocked by an advertisement, not coins.
    EXPECT_TRUE(Goods(shop, 1501)->btn_AdsBuy->gameObject().ActiveSelf());
    EXPECT_FALSE(Goods(shop, 1501)->btn_CoinBuy->gameObject().ActiveSelf());
}

TEST_F(ShopFlowTest, TheFreeHatIsUnlockedOnlyByAWatchedAdvertisement) {
    auto* platform = engine::GameObject::Create("Platform")->AddComponent<PlatformComponent>();
    GameEntry::SetPlatform(platform);
    struct Uninstall {
        ~Uninstall() { GameEntry::SetPlatform(nullptr); }
    } uninstall;
    ShopForm_Russian* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(TapIn(Tab(shop, ItemType::Hat), "Background"));
    scope.h.Seconds(0.2f);
    GoodsItem_Russian* party = Goods(shop, 1501);
    ASSERT_NE(party, nullptr);
    ASSERT_TRUE(party->btn_AdsBuy->gameObject().ActiveSelf());
    // Another advertisement still on screen: the unlock is refused and nothing is granted.
    platform->ShowADs(AdsType::AT_Interstitial, "cp_001", {});
    ASSERT_TRUE(platform->IsShowingAd());
    party->OnAdsBuyClick();
    scope.h.Seconds(0.3f);
    EXPECT_EQ(Shop().GetState(1501, 0), ItemState::NotHave);
    EXPECT_TRUE(Goods(shop, 1501)->btn_AdsBuy->gameObject().ActiveSelf());
    // The refusal says the advertisement is not ready; its dialog is dismissed.
    auto* msg = scope.Form<MsgDialogForm_Russian>(UIFormId::MsgDialog);
    ASSERT_NE(msg, nullptr);
    msg->OnMsgDialogEvent();
    scope.h.Seconds(0.3f);
    ASSERT_FALSE(scope.IsOpen(UIFormId::MsgDialog));
    // Watched to the end: owned and equipped at once, and no coins spent.
    ASSERT_TRUE(TapIn(Goods(shop, 1501), "Btn_AdsBuy"));
    scope.h.Seconds(0.3f);
    EXPECT_EQ(Shop().GetState(1501, 0), ItemState::Equipped);
    EXPECT_TRUE(Goods(shop, 1501)->btn_Equipped->gameObject().ActiveSelf());
    EXPECT_EQ(Gold(), 300);
    // The player switches seats while the advertisement plays: the seat that asked still gets the hat.
    ASSERT_TRUE(TapSeat(shop, 2));
    Goods(shop, 1501)->OnAdsBuyClick();
    shop->InitListAndShowModel(3);
    scope.h.Seconds(0.3f);
    EXPECT_EQ(Shop().GetState(1501, 1), ItemState::Equipped);
    EXPECT_EQ(Shop().GetState(1501, 2), ItemState::NotHave);
    // The halo behind the preview turns one degree per frame.
    const float before = shop->Halo->transform().LocalEulerAngles().z;
    scope.h.Frames(30);
    const float turned = std::fmod(before - shop->Halo->transform().LocalEulerAngles().z + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 30.0f, 0.5f);
}

TEST_F(ShopFlowTest, PreviewsShowOncePerGoodsAndSeatAndAgainAfterLeaving) {
    ShopForm_Russian* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    scope.h.Frames(3);
    auto* ship = dynamic_cast<ShopStarShipEntity_Russian*>(Shop().currentShopEntity);
    ASSERT_NE(ship, nullptr);
    const int shipId = ship->Id();
    // Pressing the goods already previewed for this seat keeps the same preview.
    ASSERT_TRUE(TapIn(Goods(shop, 1601), "Base/Item"));
    scope.h.Frames(3);
    EXPECT_EQ(Shop().currentShopEntity->Id(), shipId);
    // Another type: the new preview replaces the old one, which is hidden.
    ASSERT_TRUE(TapIn(Tab(shop, ItemType::Tank), "Background"));
    scope.h.Frames(3);
    ASSERT_TRUE(TapIn(Tab(shop, ItemType::Hat), "Background"));
    scope.h.Frames(3);
    ASSERT_NE(dynamic_cast<ShopHatEntity_Russian*>(Shop().currentShopEntity), nullptr);
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    EXPECT_EQ(entities->GetEntityGroup("Shop")->EntityCount(), 1);
    EXPECT_EQ(entities->GetEntity(shipId), nullptr);
    // Leaving forgets the preview; the next opening shows one again.
    shop->OnBackBtnClicked();
    scope.h.Seconds(0.3f);
    EXPECT_EQ(Shop().currentShopEntity, nullptr);
    EXPECT_EQ(Shop().lastSelectShopID, -1);
    OpenShop();
    scope.h.Frames(3);
    EXPECT_NE(Shop().currentShopEntity, nullptr);
}

// Home → shop → buy → equip → back, with taps on the real screens; the hat is still seat 2's after a restart.
TEST(ShopRoad, HomeShopBuyEquipBackAndAfterARestart) {
    ShellScope scope("shop-road");
    scope.SetUpShop(700);
    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::HomeForm).has_value());
    scope.h.Seconds(1.0f);
    auto* home = scope.Form<HomeForm_Russian>(UIFormId::HomeForm);
    ASSERT_NE(home, nullptr);
    // The first home of the day opens the sign-in calendar over it; its close button leaves it.
    if (scope.IsOpen(UIFormId::Sign)) {
        ASSERT_TRUE(scope.Tap(scope.Form<engine::Component>(UIFormId::Sign)->transform().Find("Center/ItemBg/Btn_Back")));
        scope.h.Seconds(0.4f);
        ASSERT_FALSE(scope.IsOpen(UIFormId::Sign));
    }
    ASSERT_TRUE(scope.Tap(&home->m_BtnShop->transform()));
    scope.h.Seconds(0.4f);
    auto* shop = scope.Form<ShopForm_Russian>(UIFormId::ShopForm);
    ASSERT_NE(shop, nullptr);
    scope.SavePng("Shell_Shop_Road_Open");
    ASSERT_TRUE(scope.Tap(&shop->playerBtns[1]->transform()));
    engine::Transform* tabs = shop->transform().Find("Center/Scroll View1/Viewport/Content");
    GoodsTypeItem_Russian* hatTab = nullptr;
    for (std::size_t i = 0; i < tabs->ChildCount(); ++i) {
        auto* tab = tabs->GetChild(i)->gameObject().GetComponent<GoodsTypeItem_Russian>();
        if (tab != nullptr && tab->CachedItemType == ItemType::Hat) hatTab = tab;
    }
    ASSERT_NE(hatTab, nullptr);
    ASSERT_TRUE(scope.Tap(hatTab->transform().Find("Background")));
    GoodsItem_Russian* pirate = nullptr;
    engine::Transform* grid = shop->transform().Find("Center/Scroll View/Viewport/Content");
    for (std::size_t i = 0; i < grid->ChildCount(); ++i) {
        auto* cell = grid->GetChild(i)->gameObject().GetComponent<GoodsItem_Russian>();
        if (cell != nullptr && cell->shopData != nullptr && cell->shopData->Id() == 1505) pirate = cell;
    }
    ASSERT_NE(pirate, nullptr);
    scope.h.Frames(3);
    ASSERT_TRUE(scope.Tap(pirate->transform().Find("Base/Btn_CoinBuy")));
    scope.h.Seconds(0.6f);
    auto* confirm = scope.Form<ConfirmBuyForm_Russian>(UIFormId::ConfirmBuyForm);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->data.Cost, 600);
    std::printf("confirmation drawn to %s\n", scope.SavePng("Shell_ConfirmBuy").c_str());
    ASSERT_TRUE(scope.Tap(&confirm->m_BtnConfirm->transform()));
    scope.h.Seconds(0.4f);
    EXPECT_FALSE(scope.IsOpen(UIFormId::ConfirmBuyForm));
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(Shop().GetState(1505, 1), ItemState::Equipped);
    EXPECT_EQ(Shop().GetState(1505, 0), ItemState::NotHave);
    std::printf("shop drawn to %s\n", scope.SavePng("Shell_Shop").c_str());
    ASSERT_TRUE(scope.Tap(&shop->m_BtnBack->transform()));
    scope.h.Seconds(0.4f);
    EXPECT_FALSE(scope.IsOpen(UIFormId::ShopForm));
    EXPECT_TRUE(scope.IsOpen(UIFormId::HomeForm));
    // A restart reads the profile and the seat states from the store again.
    scope.LoadServices();
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(Shop().GetState(1505, 1), ItemState::Equipped);
    const QVShopInfo* hat = Shop().GetHatinfo(1, 4);
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->Id(), 1505);
}

}  // namespace

// The preview of every kind of goods fills a fair part of its box: the drawn pictures of the shown preview
// span at least 40% of the box's side.
TEST_F(ShopFlowTest, EveryPreviewFillsItsBox) {
    ShopForm_Russian* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    auto* box = dynamic_cast<engine::RectTransform*>(shop->transform().Find("ModelBg/Image"));
    ASSERT_NE(box, nullptr);
    const auto corners = box->GetWorldCorners();
    const engine::Vector2 lo = engine::RectTransformUtility::WorldToScreenPoint(scope.uiCamera, corners[0]);
    const engine::Vector2 hi = engine::RectTransformUtility::WorldToScreenPoint(scope.uiCamera, corners[2]);
    const float side = std::min(hi.x - lo.x, hi.y - lo.y);
    for (ItemType type : {ItemType::Hat, ItemType::Car, ItemType::Tank, ItemType::StarShips, ItemType::Knife,
                          ItemType::Piece, ItemType::Ballarm}) {
        SCOPED_TRACE(static_cast<int>(type));
        ASSERT_TRUE(TapIn(Tab(shop, type), "Background"));
        scope.h.Seconds(0.5f);
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const engine::DrawItem& item : engine::RenderSystem::Current().CurrentDrawList().items) {
            if (item.source == nullptr || item.source->find("Entity Group - Shop") == std::string::npos) continue;
            if (item.kind != engine::DrawKind::Sprite || item.sprite.empty()) continue;
            for (const engine::Vector2& p : item.quad) {
                left = std::min(left, p.x);
                right = std::max(right, p.x);
                bottom = std::min(bottom, p.y);
                top = std::max(top, p.y);
            }
        }
        ASSERT_LT(left, right) << "no preview drawn";
        EXPECT_GE(std::max(right - left, top - bottom), 0.4f * side);
        if (type == ItemType::Car || type == ItemType::Knife)
            scope.SavePng(std::string("Shell_Shop_Preview_") + (type == ItemType::Car ? "Car" : "Blade"));
    }
}

}  // namespace QV::Main
