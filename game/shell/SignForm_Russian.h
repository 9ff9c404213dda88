// The sign-in calendar (10055): the five days of the cycle, today's coins claimed plainly or tripled after a
// rewarded advertisement, at most once per calendar day.
#pragma once

#include <any>

#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/ScrollList.h"
#include "framework/ui/UGuiForm.h"
#include "game/core/data/QVSignInfo.h"
#include "game/core/services/Listeners.h"

namespace QV::Main {

// One day cell of the calendar.
class SignItem_Russian : public engine::Behaviour {
    ENGINE_COMPONENT(SignItem_Russian)
public:
    SignItem_Russian() = default;
    SignItem_Russian(const SignItem_Russian& other) : engine::Behaviour(other) {}

    void RenderSelf(int day);
    void BindingComponent();
    // Draws the day from the sign-in service: reward, pictures, claimed mark and the next-claim frame.
    void ChangeRender();
    void ClickSignBtn();

    engine::Image* mainBg = nullptr;
    engine::Image* itemImg = nullptr;
    engine::Image* signed_ = nullptr;
    engine::Image* kuang = nullptr;
    engine::Image* star = nullptr;
    engine::Image* halo = nullptr;
    engine::Text* dayNum = nullptr;
    engine::Text* rewardNum = nullptr;
    bool haveBinding = false;
    int mDay = 0;
    const QVSignInfo* signInfo = nullptr;
    int rewardNumber = 0;
    int rewardType = 0;

    void OnDestroy() override;

private:
    Listeners::Token token_ = 0;
};

class SignForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(SignForm_Russian)
public:
    SignForm_Russian() = default;
    SignForm_Russian(const SignForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    void OnBtnCollectClick();
    void OnBtn3XCollectClick();
    void OnBtnCloseClick();
    void CheckShowSignBtn();
    // Credits the coins, records the claim and flies the coins; the form closes when they land.
    void GetGold(int coins);
    bool Claiming() const { return claiming_; }

    engine::Button* btnCollect = nullptr;
    engine::Button* btn3XCollect = nullptr;
    engine::Button* btnClose = nullptr;
    ScrollList* m_ScorllList = nullptr;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void OnInitScrollList();
    void OnSelectItemRender(int index, engine::Transform* cell);
    void SendSignEvent();
    void SetInputOpen(bool open);
    void FinishClaim();
    engine::Sequence fade_;
    // A claim runs from its button press to the end of the coin flight (or a refused advertisement).
    bool claiming_ = false;
    bool flightDone_ = false;
    bool signDone_ = false;
    int opening_ = 0;
};

}  // namespace QV::Main
