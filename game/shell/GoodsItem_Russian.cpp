// Shop goods cell: drawing by seat and state, buying, unlocking, equipping and taking off.
#include "game/shell/GoodsItem_Russian.h"

#include <array>

#include "appfw/localization/LocalizationComponent.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/platform/AdRecords.h"
#include "framework/platform/AnalyticsBase.h"
#include "framework/ui/UIUtils.h"
#include "game/core/award/AwardData_Russian.h"
#include "game/core/data/QVShopInfo.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/platform/AnalyticsExtension.h"
#include "game/core/platform/PlatformComponent.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/shell/ConfirmBuyForm_Russian.h"
#include "game/shell/ShellOpen.h"

namespace QV::Main {

namespace {
// Draws one shop item for the current seat and handles buying it with coins or an advertisement,
// equipping it and taking it off. OnItemRender gives the cell its row, binds the buttons once and
// shows the one that fits the state read from ShopManager_Russian, which holds ownership for each
// seat. Both ways of buying lead to ProvideAward, which makes sure the goods are owned and goes on
// to OnSelectClick to equip them. Confirmations and advertisements answer later, when the grid may
// have given the cell another row, so their callbacks carry the goods id and check it first.
std::string Localized(std::string_view key) {
    appfw::LocalizationComponent* l = GameEntryBase::Localization();
    return l != nullptr && l->HasRawString(key) ? l->GetString(key) : std::string(key);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void SetActive(engine::Button* button, bool active) {
    if (button != nullptr) QVZintraExtension::TrySetActive(&button->gameObject(), active);
}

ShopManager_Russian& Shop() {
    return ShopManager_Russian::Instance();
}
}  // namespace

// Turns the one-based player into a zero-based index: player 1 is seat 0. A value of 0 gives -1,
// which is why SetVisual checks the range before indexing.
int GoodsItem_Russian::Seat() const {
    return static_cast<int>(Shop().CurrentPlayer) - 1;
}

void GoodsItem_Russian::BindingComponent() {
    if (haveBinding) return;
    engine::Transform& root = transform();
    item = FindChild<engine::Image>(root, "Base/Item");
    Base = FindChild<engine::Button>(root, "Base");
    BaseBg = FindChild<engine::Image>(root, "Base");
    btn_CoinBuy = FindChild<engine::Button>(root, "Base/Btn_CoinBuy");
    coinCost = FindChild<engine::Text>(root, "Base/Btn_CoinBuy/Cost");
    btn_AdsBuy = FindChild<engine::Button>(root, "Btn_AdsBuy");
    adsTxt = FindChild<engine::Text>(root, "Btn_AdsBuy/Cost");
    btn_Select = FindChild<engine::Button>(root, "Base/Btn_Select");
    selectTxt = FindChild<engine::Text>(root, "Base/Btn_Select/Cost");
    btn_Equipped = FindChild<engine::Button>(root, "Base/Btn_Equipped");
    equipedTxt = FindChild<engine::Text>(root, "Base/Btn_Equipped/Cost");
    // A grid cell copied from a drawn one carries that cell's clicks: only this cell's own may stay.
    const auto wire = [](engine::Button* button, std::function<void()> click) {
        if (button == nullptr) return;
        button->onClick.Clear();
        button->onClick.Add(std::move(click));
    };
    wire(Base, [this] { OnBaseClick(); });
    wire(btn_CoinBuy, [this] { OnCoinBuyClick(); });
    wire(btn_AdsBuy, [this] { OnAdsBuyClick(); });
    wire(btn_Select, [this] { OnSelectClick(); });
    wire(btn_Equipped, [this] { OnEquipedClick(); });
    haveBinding = true;
}

void GoodsItem_Russian::OnItemRender(const QVShopInfo* row, std::function<void(const QVShopInfo*)> callback,
                                     int index, engine::Vector3 coinPos) {
    shopData = row;
    SetIdx(index);
    // Binding has to come after the row is stored and before SetVisual, which reads shopData and
    // draws on the bound children.
    BindingComponent();
    SetVisual();
    equipCallback = std::move(callback);
    goldUIPos = coinPos;
}

// Changes only what this cell shows; the ownership kept by the shop is changed through BuyGoods,
// EquipGoods and TakeOffGoods.
void GoodsItem_Russian::SetState(ItemState value) {
    if (state == value) return;
    state = value;
    SetVisualState();
}

void GoodsItem_Russian::SetVisual() {
    if (shopData == nullptr) return;
    const int seat = Seat();
    if (seat >= 0 && seat < ShopManager_Russian::SeatCount && item != nullptr) {
        UIUtils::ReplaceImageAtlasInModules(item, "ShopItem",
                                            ShopManager_Russian::GetShopIconPath(shopData, seat), false);
    }
    auto& states = Shop().ShopItemStates;
    const auto it = states.find(std::to_string(shopData->Id()));
    if (it != states.end() && seat >= 0 && seat < ShopManager_Russian::SeatCount) {
        ItemState& entry = it->second[static_cast<std::size_t>(seat)];
        // The entry is a reference, so this also writes NotHave into the shop's own table and not
        // just into the cell.
        if (entry == ItemState::None) entry = ItemState::NotHave;
        SetState(entry);
    }
    // SetState returns early when the state is unchanged, but the row may differ. A cell going
    // from unowned coin goods to unowned advertisement goods keeps NotHave, and without this call
    // it would keep the coin button.
    SetVisualState();
    SetText(adsTxt, Localized("SHOP.Free"));
    SetText(selectTxt, Localized("SHOP.Select"));
    SetText(equipedTxt, Localized("SHOP.Haschosen"));
    SetText(coinCost, std::to_string(shopData->ItemPrice));
    static constexpr std::array<std::string_view, 4> kFrames{"ui_shop_diban2", "ui_shop_diban3",
                                                             "ui_shop_diban4", "ui_shop_diban5"};
    // Quality 1 to 4 picks frames 0 to 3, so quality 3 gives "ui_shop_diban4". Any other quality
    // keeps the frame already on the cell.
    if (BaseBg != nullptr && shopData->Quality >= 1 && shopData->Quality <= 4) {
        UIUtils::ReplaceImageAtlasInModules(BaseBg, "Shop",
                                            kFrames[static_cast<std::size_t>(shopData->Quality - 1)], false);
    }
}

// Shows at most one of the four buttons. Unowned goods get the coin button for cost type 1 and the
// advertisement button for cost type 2; with any other cost type they show none.
void GoodsItem_Russian::SetVisualState() {
    const int cost = shopData != nullptr ? shopData->CostType : 0;
    SetActive(btn_CoinBuy, state == ItemState::NotHave && cost == 1);
    SetActive(btn_AdsBuy, state == ItemState::NotHave && cost == 2);
    SetActive(btn_Select, state == ItemState::HaveButNotEquipped);
    SetActive(btn_Equipped, state == ItemState::Equipped);
}

void GoodsItem_Russian::SetBtnSizeAfterClick() {
    for (engine::Button* button : {btn_CoinBuy, btn_AdsBuy, btn_Select, btn_Equipped}) {
        if (button == nullptr) continue;
        engine::Transform* t = &button->transform();
        // Quick repeated clicks would otherwise leave several tweens pulling at one scale; each
        // click starts again from 1.1.
        engine::Tweens::Kill(t);
        t->SetLocalScale(engine::Vector3(1.1f, 1.1f, 1.1f));
        engine::Tweens::DoScale(t, 1.0f, 0.1f);
    }
}

void GoodsItem_Russian::ShowGoodsModel() {
    // Goods for which the shop reports the same skin are skipped, so tapping the cell again
    // doesn't rebuild the model or announce a change.
    if (shopData == nullptr || Shop().IsSameSkin(shopData->Id())) return;
    Shop().ShowShopModel(shopData);
    Shop().OnShopChange(shopData->Id());
}

void GoodsItem_Russian::OnBaseClick() {
    ShowGoodsModel();
}

void GoodsItem_Russian::OnCoinBuyClick() {
    if (shopData == nullptr) return;
    PlayerData* player = GameRuningTimeData_Russian::Instance().PlayerData.get();
    const int gold = player != nullptr ? player->Gold() : 0;
    // With 300 coins and a price of 800 the player is offered 500 coins for an advertisement
    // instead of the purchase. Having exactly the price is enough to go on. A missing player
    // counts as 0 coins.
    if (gold < shopData->ItemPrice) {
        AwardData_Russian award;
        award.Type = AwardType::Coin;
        award.Count = 500;
        // The coins fly to the counter position the shop passed in through OnItemRender.
        award.FlyTargetPos = engine::Vector2(goldUIPos.x, goldUIPos.y);
        Shell::Open(UIFormId::AdsToReceiveForm, award);
        return;
    }
    // The cell may be recycled or gone when the player confirms: the purchase names the goods and seat now.
    const int goodsId = shopData->Id();
    const int seat = Seat();
    engine::Handle<GoodsItem_Russian> self(this);
    // The confirm form calls the second function first, to pay and grant in one step, and runs the
    // first only if that returned true. If the cell now shows other goods, the purchase stands and
    // only the cell's follow-up, equipping included, is skipped.
    Shell::Open(UIFormId::ConfirmBuyForm,
                ConfirmBuyData_Russian(
                    AwardType::Coin, shopData->ItemPrice,
                    [self, goodsId] {
                        GoodsItem_Russian* cell = self.Get();
                        if (cell != nullptr && cell->shopData != nullptr && cell->shopData->Id() == goodsId)
                            cell->ProvideAward();
                    },
                    [goodsId, seat](int cost) { return Shop().PurchaseGoods(goodsId, seat, cost); }));
}

void GoodsItem_Russian::OnAdsBuyClick() {
    PlatformComponent* platform = GameEntry::Platform();
    if (platform == nullptr || shopData == nullptr) return;
    engine::Handle<GoodsItem_Russian> self(this);
    const int goodsId = shopData->Id();
    const int seat = Seat();
    platform->ShowADs(AdsType::AT_RewardVideo, "sp_001", [self, goodsId, seat](const QVModelBase* result) {
        const auto* ad = dynamic_cast<const QVAdData*>(result);
        // A result of another type, or none, is treated like a failed advertisement: a message and
        // no goods.
        if (ad == nullptr || ad->mStatus != CallBackStatus::CALL_SUCCESS) {
            Shell::Open(UIFormId::MsgDialog, Localized("SHOP.ADLOADING"));
            return;
        }
        GoodsItem_Russian* cell = self.Get();
        // The seat is compared as well because ProvideAward works on the current one. If seat 0
        // started the advertisement and the shop has since switched to seat 1, going through the
        // cell would give the goods to the wrong player.
        if (cell != nullptr && cell->shopData != nullptr && cell->shopData->Id() == goodsId &&
            cell->Seat() == seat) {
            cell->ProvideAward();
        } else if (Shop().GetState(goodsId, seat) == ItemState::NotHave) {
            // The cell moved on while the advertisement played: the watched reward is still granted.
            Shop().BuyGoods(goodsId, seat);
        }
    });
}

void GoodsItem_Russian::ProvideAward() {
    if (shopData == nullptr) return;
    QVDebug::Log("发放奖励: " + std::to_string(shopData->Id()), QVDebug::Amber);
    SetState(ItemState::HaveButNotEquipped);
    const int seat = Seat();
    const std::string id = std::to_string(shopData->Id());
    if (Shop().ShopItemStates.find(id) == Shop().ShopItemStates.end()) {
        QVDebug::LogError("GoodsItem: goods " + id + " has no item state; nothing granted");
        return;
    }
    // After a coin purchase the goods are normally owned by now, so BuyGoods is skipped; after an
    // advertisement this is where they are granted.
    const ItemState owned = Shop().GetState(shopData->Id(), seat);
    if (owned != ItemState::HaveButNotEquipped && owned != ItemState::Equipped &&
        !Shop().BuyGoods(shopData->Id(), seat)) {
        return;
    }
    SetBtnSizeAfterClick();
    if (AnalyticsBase* analytics = GameEntry::Analytics()) {
        AnalyticsExtension::DimensionNameNew(*analytics, "Main_Open_SHOPBUYREWARD_show", id);
        AnalyticsExtension::OneStepNew(*analytics, "Main_Open_Confirm_Buy");
    }
    // New goods are put on at once, as if the player had pressed select.
    OnSelectClick();
}

void GoodsItem_Russian::OnSelectClick() {
    if (shopData == nullptr) return;
    const std::string id = std::to_string(shopData->Id());
    // Goods the shop has no entry for only change their look on this cell; nothing is equipped and
    // the callback isn't run.
    if (Shop().ShopItemStates.find(id) == Shop().ShopItemStates.end()) {
        SetState(ItemState::Equipped);
        return;
    }
    // Goods already equipped pass straight through to the redraw. If EquipGoods refuses, the cell
    // keeps its present button and the callback isn't told.
    if (Shop().GetState(shopData->Id(), Seat()) != ItemState::Equipped &&
        !Shop().EquipGoods(shopData->Id(), Seat())) {
        return;
    }
    SetState(ItemState::Equipped);
    // Called after the shop has accepted the change, so the listener finds the goods already
    // equipped.
    if (equipCallback) equipCallback(shopData);
    SetBtnSizeAfterClick();
    ShowGoodsModel();
    if (AnalyticsBase* analytics = GameEntry::Analytics())
        AnalyticsExtension::DimensionNameNew(*analytics, "Main_Open_SHOPUSE_show", id);
}

// The reverse of selecting: the goods stay owned and the select button returns, so they can be put
// on again without paying.
void GoodsItem_Russian::OnEquipedClick() {
    if (shopData == nullptr) return;
    SetState(ItemState::HaveButNotEquipped);
    if (Shop().ShopItemStates.find(std::to_string(shopData->Id())) == Shop().ShopItemStates.end()) return;
    Shop().TakeOffGoods(shopData->Id(), Seat());
    SetBtnSizeAfterClick();
    ShowGoodsModel();
}

}  // namespace QV::Main
