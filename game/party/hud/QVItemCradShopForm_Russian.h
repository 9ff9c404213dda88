// The prize-cup card shop (90006): the visiting seat's avatar, hat and stars and the eight cards with their
// price; a card can be bought with at least its price in stars. Buying hands the card to the prize-cup HUD
// (which takes the price when the card is applied); cancelling ends the turn. A computer seat buys by
// itself after 1.5 s, on the party's timers (game time: held by the pause, ended by the manager's restart).
#pragma once

#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/UGuiForm.h"
#include "game/party/hud/PartyHudViews.h"
#include "game/party/party/PartyTimers.h"

namespace QV::Main {

class QVItemCradShopForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(QVItemCradShopForm_Russian)
public:
    static constexpr float AIShopDelay = 1.5f;
    static constexpr float FadeTime = 0.2f;

    QVItemCradShopForm_Russian() = default;
    QVItemCradShopForm_Russian(const QVItemCradShopForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    void OnCardSelect(int type);
    void OnBuyCard(int type);
    // The cancel button's touch: ignored while a computer seat shops.
    void OnCancleTouch();
    void OnCancleBtnClick();
    void OnAIShopping();

    const std::array<ItemCard, 8>& Cards() const { return m_Cards; }
    const std::vector<int>& AICardIds() const { return aiCardids; }
    ItemCardType CurSelect() const { return curSelect; }
    engine::Transform* Panel() const { return m_ItemBG.Get(); }
    engine::Text* StarsText() const { return m_StarsTxt.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    engine::Handle<engine::Image> m_PlayerImg;
    engine::Handle<engine::Image> m_HatImg;
    engine::Handle<engine::Transform> m_ItemBG;
    engine::Handle<engine::Text> m_StarsTxt;
    std::array<ItemCard, 8> m_Cards{};
    engine::Handle<engine::Button> m_CancleBtn;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    ItemCardType curSelect = ItemCardType::None;
    std::vector<int> aiCardids;
    int seat_ = 0;
    PartyTimers::Id aiTimer_ = 0;
};

}  // namespace QV::Main
