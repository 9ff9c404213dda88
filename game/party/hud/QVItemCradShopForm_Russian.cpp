// Card shop: prices from the card table, affordability, the buy hand-over, cancel and the computer's visit.
#include "game/party/hud/QVItemCradShopForm_Russian.h"

#include "engine/core/Log.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/pieces/controls/AniHandle_Russian.h"
#include "game/party/hud/PartyHudChannel.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"

namespace QV::Main {

namespace {
constexpr int SoundShop = 143;
ChessPartyGameMgr_Russian& Mgr() {
    return ChessPartyGameMgr_Russian::Instance();
}
}  // namespace

// The slot number is also the card type: the same i picks the child Card0 to Card7, the table row
// and the value handed to OnCardSelect. Reordering the children in the layout would therefore sell
// a different card than the one drawn.
void QVItemCradShopForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    if (engine::Transform* panel = transform().Find("Center/ItemBg")) m_ItemBG = panel;
    m_PlayerImg = FindChild<engine::Image>(transform(), "Center/ItemBg/player/img_player");
    m_HatImg = FindChild<engine::Image>(transform(), "Center/ItemBg/player/img_player/hat");
    m_StarsTxt = FindChild<engine::Text>(transform(), "Center/ItemBg/player/Star/BaseText");
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    ChessPartyGameMgr_Russian& mgr = Mgr();
    for (int i = 0; i < 8; ++i) {
        ItemCard& card = m_Cards[static_cast<std::size_t>(i)];
        const std::string root = "Center/ItemBg/CardsHolder/Card" + std::to_string(i);
        if (engine::Transform* t = transform().Find(root)) card.Trans = t;
        card.Btn = AddButtonListener(root, [this, i] { OnCardSelect(i); });
        card.CardImg = FindChild<engine::Image>(transform(), root);
        card.ItemImg = FindChild<engine::Image>(transform(), root + "/itemimg");
        card.StarsTxt = FindChild<engine::Text>(transform(), root + "/Image/Text");
        card.NameTxt = FindChild<engine::Text>(transform(), root + "/NameTxt");
        const PartyCardRow* row = mgr.GetItemCardInfo(i);
        if (row != nullptr) {
            if (card.StarsTxt) card.StarsTxt->SetText(std::to_string(row->Prize));
            if (card.NameTxt) card.NameTxt->SetText(PartyHudViews::Localized(row->Name));
        }
    }
    m_CancleBtn = AddButtonListener("Center/ItemBg/BtnCancle", [this] { OnCancleTouch(); });
}

void QVItemCradShopForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    ChessPartyGameMgr_Russian& mgr = Mgr();
    if (canvasGroup) AniHandle_Russian::Fade(canvasGroup.Get(), 0.0f, 1.2f, FadeTime, 1.0f, 1.0f, {});
    if (m_ItemBG) m_ItemBG->SetLocalEulerAngles({0.0f, 0.0f, mgr.IsRotaUI() ? 180.0f : 0.0f});
    curSelect = ItemCardType::None;
    // The current seat is the fallback; an int in userData replaces it. OnCardSelect later checks
    // the price against this same seat_.
    seat_ = mgr.GetNowPlayerID();
    if (const int* seat = std::any_cast<int>(&userData)) {
        seat_ = *seat;
    } else {
        engine::Log::Error("card shop: opened without a seat; the current seat shops");
    }
    const ChessPlayerEntityData_Russian* d = mgr.GetPlayerData(seat_);
    // A seat without player data counts as having 0 stars, so a card with a positive price stays
    // locked.
    const int stars = d != nullptr ? d->CurStarNum : 0;
    if (m_StarsTxt) m_StarsTxt->SetText(std::to_string(stars));
    PartyHudViews::SetAvatar(m_PlayerImg.Get(), seat_);
    PartyHudViews::ChangeHat(m_HatImg.Get(), seat_);
    for (int i = 0; i < 8; ++i) {
        ItemCard& card = m_Cards[static_cast<std::size_t>(i)];
        const PartyCardRow* row = mgr.GetItemCardInfo(i);
        if (row != nullptr) {
            if (card.StarsTxt) card.StarsTxt->SetText(std::to_string(row->Prize));
            if (card.NameTxt) card.NameTxt->SetText(PartyHudViews::Localized(row->Name));
        }
        // A balance equal to the price is enough: with 5 stars a card at 5 is enabled and one at 6
        // is not. A type without a table row stays disabled.
        if (card.Btn) card.Btn->SetInteractable(row != nullptr && stars >= row->Prize);
    }
    // Cancelled before a new one is set, so reopening the form leaves at most one computer visit
    // pending.
    mgr.Timers().Cancel(aiTimer_);
    aiTimer_ = 0;
    if (mgr.IsAIOperate()) {
        // The list is built from the same star count as the buttons and is read when the delay
        // ends.
        aiCardids.clear();
        for (int i = 0; i < 8; ++i) {
            const PartyCardRow* row = mgr.GetItemCardInfo(i);
            if (row != nullptr && stars >= row->Prize) aiCardids.push_back(i);
        }
        // Not bound to the form: on the party's timers, so the restart ends it and the pause holds it.
        aiTimer_ = mgr.Timers().After(AIShopDelay, [this] {
            // Cleared first, because OnAIShopping may close the form and OnClose would otherwise
            // cancel an id that has already fired.
            aiTimer_ = 0;
            OnAIShopping();
        });
    }
    PlayFrameSound(SoundShop);
}

void QVItemCradShopForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    // The callback holds this form and runs on the manager's timers, so a closed form must
    // withdraw it.
    Mgr().Timers().Cancel(aiTimer_);
    aiTimer_ = 0;
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
}

void QVItemCradShopForm_Russian::OnCardSelect(int type) {
    ChessPartyGameMgr_Russian& mgr = Mgr();
    // Touches are ignored in a computer's turn; its own purchase goes straight to OnBuyCard and
    // does not pass this guard.
    if (mgr.IsAIOperate()) return;
    const PartyCardRow* row = mgr.GetItemCardInfo(type);
    const ChessPlayerEntityData_Russian* d = mgr.GetPlayerData(seat_);
    // An unaffordable card never sells, whatever reached the button.
    if (row == nullptr || d == nullptr || d->CurStarNum < row->Prize) return;
    mgr.ChessDimensionNumber("Adventure_props_buy", type);
    OnBuyCard(type);
}

// Both buyers end here, and the price is not checked again: OnCardSelect has compared it, and
// OnAIShopping picks from the affordable list. No stars are taken at this point.
void QVItemCradShopForm_Russian::OnBuyCard(int type) {
    curSelect = static_cast<ItemCardType>(type);
    PartyHudChannel::Notify(PartyMessages::UsingItem, type);
    Close(true);
}

void QVItemCradShopForm_Russian::OnCancleTouch() {
    if (Mgr().IsAIOperate()) return;
    OnCancleBtnClick();
}

// Has no computer check of its own, because OnAIShopping uses it to leave when nothing is
// affordable.
void QVItemCradShopForm_Russian::OnCancleBtnClick() {
    Close(true);
    Mgr().NextPlayerRound();
}

void QVItemCradShopForm_Russian::OnAIShopping() {
    // The phase may have changed during the delay; the visit is then dropped without buying or
    // ending a turn.
    if (Mgr().NowGameProcess != PartyProcess::ItemShopping) return;
    if (aiCardids.empty()) {
        OnCancleBtnClick();
        return;
    }
    // The pick is a position in the list, not a card type: with affordable cards 0, 2 and 5, a
    // pick of 1 buys card 2.
    const int pick = Mgr().Random().Range(0, static_cast<int>(aiCardids.size()) - 1);
    OnBuyCard(aiCardids[static_cast<std::size_t>(pick)]);
}

}  // namespace QV::Main
