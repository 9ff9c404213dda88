// The coin purchase confirmation (10048): shows a cost and, on confirm, pays it and runs the caller's
// callback; back closes without paying.
#pragma once

#include <any>
#include <functional>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/core/QVEnums.h"
#include "framework/ui/UGuiForm.h"

namespace QV::Main {

class ConfirmBuyData_Russian {
public:
    ConfirmBuyData_Russian() = default;
    ConfirmBuyData_Russian(AwardType costType, int cost, std::function<void()> confirmCallback,
                           std::function<bool(int)> purchase = {})
        : CostType(costType),
          Cost(cost),
          ConfirmCallback(std::move(confirmCallback)),
          Purchase(std::move(purchase)) {}

    AwardType CostType = AwardType::Coin;
    int Cost = 0;
    // Runs after the payment succeeded.
    std::function<void()> ConfirmCallback;
    // When set, pays the cost together with the caller's grant (both or neither) instead of the form taking
    // the coins alone; false when nothing was paid.
    std::function<bool(int)> Purchase;
};

class ConfirmBuyForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(ConfirmBuyForm_Russian)
public:
    ConfirmBuyForm_Russian() = default;
    ConfirmBuyForm_Russian(const ConfirmBuyForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    void SetRewardInfo();
    void OnBtnBuyClick();
    void OnBtnBackClick();
    void BuySuccess();

    engine::Button* m_BtnConfirm = nullptr;
    engine::Button* m_BtnBack = nullptr;
    engine::Image* m_Currency = nullptr;
    engine::Text* m_Cost = nullptr;
    ConfirmBuyData_Russian data;
    // Set once the payment went through, so a second confirm during the closing fade pays nothing.
    bool paid = false;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void FadeOutAndClose(float endScale);
    engine::Sequence fade_;
    engine::Tween iconPop_;
};

}  // namespace QV::Main
