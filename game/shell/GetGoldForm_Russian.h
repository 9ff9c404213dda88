// The coin gift form (10056): a prize-wheel coin win, collected plainly or tripled after a rewarded
// advertisement; paid exactly once per opening, then it closes itself and the wheel.
#pragma once

#include <any>

#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/UGuiForm.h"
#include "game/core/award/GivenData.h"

namespace QV::Main {

class GetGoldForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(GetGoldForm_Russian)
public:
    GetGoldForm_Russian() = default;
    GetGoldForm_Russian(const GetGoldForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    static constexpr float kReEnableSeconds = 3.0f;

    void OnBtnCollectClick();
    void OnAdCollectClick();
    // Both buttons interactable again, unless the gift is paid or a rewarded video is still on screen.
    void ActiveBtns();
    // End of the coin flight: buttons back for the next opening, the wheel and this form close.
    void CloseSelf();
    bool Paid() const { return paid_; }

    engine::Text* goldNum = nullptr;
    engine::Button* btnCollect = nullptr;
    engine::Button* adCollect = nullptr;
    engine::Vector3 startPos{};
    int rewardNum = 0;
    GivenData givenData;
    EnterForm enterForm = EnterForm::WheelForm;
    engine::Tween delayTwn;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void SetButtons(bool interactable);
    void BtnAni();
    // Credits the coins (at once) and flies them; false when this opening already paid.
    bool Pay(int coins);
    engine::Sequence fade_;
    bool paid_ = false;
    // Which opening an advertisement answer belongs to: an answer for an earlier one is ignored.
    int opening_ = 0;
};

}  // namespace QV::Main
