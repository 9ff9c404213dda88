// The coin offers (10044): packs of coins earned by watching rewarded adverts, some needing several adverts
// per payment, with the watch counts kept in the saved profile.
#pragma once

#include <any>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/UGuiForm.h"
#include "game/core/award/AwardData_Russian.h"
#include "game/core/data/QVBuyInfo.h"

namespace QV::Main {

// One pack cell.
class ShopItem_Russian : public engine::Behaviour {
    ENGINE_COMPONENT(ShopItem_Russian)
public:
    ShopItem_Russian() = default;
    ShopItem_Russian(const ShopItem_Russian& other) : engine::Behaviour(other) {}

    // Fills the cell from its row once; later calls do nothing.
    void InitComponent(const QVBuyInfo* row);
    void OnBuyClick();
    // The watch count of the row so far.
    int Watched() const;

    engine::Image* ItemImg = nullptr;
    engine::Image* ItemIcon = nullptr;
    engine::Image* adImg = nullptr;
    engine::Image* disCount = nullptr;
    engine::Text* ItemCount = nullptr;
    engine::Text* ItemORGCount = nullptr;
    engine::Text* ItemPrice = nullptr;
    engine::Button* BuyButton = nullptr;
    const QVBuyInfo* buyInfo = nullptr;
    bool hasInit = false;

private:
    void Bind();
    void Grant();
    void SetWatched(int count);
    void ShowProgress();
};

class AdsToReceiveForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(AdsToReceiveForm_Russian)
public:
    AdsToReceiveForm_Russian() = default;
    AdsToReceiveForm_Russian(const AdsToReceiveForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    // Where the watch count of a pack outside 101 to 105 is kept: "AdPackWatches_{id}" in the key-value
    // store, so every advert pack counts its watches.
    static std::string ExtraCounterKey(int packId);

    void OnBackClick();

    std::vector<const QVBuyInfo*> buyInfoList;
    std::vector<ShopItem_Russian*> AllItemList;
    AwardData_Russian awardData;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    engine::Sequence fade_;
};

}  // namespace QV::Main
