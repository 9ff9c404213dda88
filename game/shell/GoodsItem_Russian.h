// One cell of the shop's goods grid: the goods' icon for the seat being dressed, its quality frame and price,
// and the one button its state for that seat allows (buy, unlock by advertisement, equip, equipped).
#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/core/QVEnums.h"
#include "framework/ui/ScrollList.h"

namespace QV::Main {

class QVShopInfo;

class GoodsItem_Russian : public UICell {
    ENGINE_COMPONENT(GoodsItem_Russian)
public:
    GoodsItem_Russian() = default;
    GoodsItem_Russian(const GoodsItem_Russian& other) : UICell(other) {}

    void OnItemRender(const QVShopInfo* row, std::function<void(const QVShopInfo*)> callback, int index,
                      engine::Vector3 coinPos);

    ItemState State() const { return state; }
    void SetState(ItemState value);

    void OnBaseClick();
    void OnCoinBuyClick();
    void OnAdsBuyClick();
    void OnSelectClick();
    void OnEquipedClick();
    // Shows the goods as owned and equipped once the grant is in the shop service; grants it first when
    // the seat does not own it yet (the advertisement path).
    void ProvideAward();

    engine::Image* item = nullptr;
    engine::Button* Base = nullptr;
    engine::Image* BaseBg = nullptr;
    engine::Button* btn_CoinBuy = nullptr;
    engine::Text* coinCost = nullptr;
    engine::Button* btn_AdsBuy = nullptr;
    engine::Text* adsTxt = nullptr;
    engine::Button* btn_Select = nullptr;
    engine::Text* selectTxt = nullptr;
    engine::Button* btn_Equipped = nullptr;
    engine::Text* equipedTxt = nullptr;
    ItemState state = ItemState::None;
    engine::Vector3 goldUIPos{};
    std::function<void(const QVShopInfo*)> equipCallback;
    bool haveBinding = false;
    const QVShopInfo* shopData = nullptr;

private:
    void BindingComponent();
    void SetVisual();
    void SetVisualState();
    void SetBtnSizeAfterClick();
    void ShowGoodsModel();
    int Seat() const;
};

}  // namespace QV::Main
