// Coin gift form.
#include "game/shell/GetGoldForm_Russian.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/QVDebug.h"
#include "game/core/award/AwardFlyAniManager_Russian.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/pieces/controls/AniHandle_Russian.h"
#include "game/shell/ShellOpen.h"

namespace QV::Main {

// Offers won coins for collection, either as they are or tripled after a rewarded advertisement.
// OnOpen reads the amount from GivenData and enables both buttons; both paths end in Pay, where
// paid_ lets one payment through per opening. Pay starts the coin flight, and the flight's end
// closes the wheel and this form. The advertisement and the flight answer later, so each remembers
// the value of opening_ it started with and does nothing if that has changed.
void GetGoldForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    btnCollect = AddButtonListener("Center/BtnNode/BtnCollect", [this] { OnBtnCollectClick(); });
    adCollect = AddButtonListener("Center/BtnNode/AdCollect", [this] { OnAdCollectClick(); });
    goldNum = FindChild<engine::Text>(transform(), "Center/GoldNum");
    if (engine::Transform* gold = FindChildTransform(transform(), "Center/Gold")) startPos = gold->Position();
}

void GetGoldForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    ++opening_;
    paid_ = false;
    if (delayTwn) delayTwn.Kill();
    if (const auto* given = std::any_cast<GivenData>(&userData)) {
        givenData = *given;
    } else {
        QVDebug::LogError("GetGoldForm: opened without the coins won");
        givenData = GivenData{};
    }
    if (goldNum != nullptr) goldNum->SetText(std::to_string(givenData.goldNum));
    rewardNum = givenData.goldNum;
    enterForm = givenData.enterForm;
    SetButtons(true);
    BtnAni();
    if (fade_) fade_.Kill();
    if (engine::CanvasGroup* group = m_CanvasGroup.Get())
        fade_ = AniHandle_Russian::Fade(group, 0.0f, 1.2f, 0.2f, 1.0f, 1.0f, {});
    AwardFlyAniManager_Russian::HoldCoinCounter(this, true);
}

void GetGoldForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    if (fade_) fade_.Kill();
    if (delayTwn) delayTwn.Kill();
    // Counted up on closing as well as on opening, so an answer that arrives while the form is
    // closed is already out of date, not just one that arrives after the next opening.
    ++opening_;
    // Releases the hold OnOpen placed on the coin counter under this form's pointer; the two calls
    // must stay paired.
    AwardFlyAniManager_Russian::HoldCoinCounter(this, false);
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
}

void GetGoldForm_Russian::SetButtons(bool interactable) {
    if (btnCollect != nullptr) btnCollect->SetInteractable(interactable);
    if (adCollect != nullptr) adCollect->SetInteractable(interactable);
}

void GetGoldForm_Russian::BtnAni() {
    engine::Transform* node = transform().Find("Center/BtnNode");
    if (node == nullptr) return;
    for (std::size_t i = 0; i < node->ChildCount(); ++i) {
        engine::Transform* child = node->GetChild(i);
        engine::Tweens::Kill(child);
        child->SetLocalScale(engine::Vector3{});
        engine::Tweens::DoScale(child, 1.0f, engine::Random::Cosmetic().Range(0.5f, 0.8f)).SetUpdate(true);
    }
}

bool GetGoldForm_Russian::Pay(int coins) {
    if (paid_) return false;
    // Set before the flight starts, so a second click or a late advertisement answer is turned
    // away at the check above.
    paid_ = true;
    if (delayTwn) delayTwn.Kill();
    SetButtons(false);
    // Read again at payment time, since the icon may have moved since OnInit; the earlier position
    // remains if the node isn't found.
    if (engine::Transform* gold = transform().Find("Center/Gold")) startPos = gold->Position();
    const int opening = opening_;
    AwardFlyAniManager_Russian::CoinFly(
        {startPos.x, startPos.y}, coins,
        [this, opening] {
            if (opening == opening_) CloseSelf();
        },
        false);
    return true;
}

void GetGoldForm_Russian::OnBtnCollectClick() {
    Pay(rewardNum);
}

void GetGoldForm_Russian::OnAdCollectClick() {
    if (paid_) return;
    Shell::SendGameEvent("Main_Open_COINBUY_Rotarytable_show");
    SetButtons(false);
    if (delayTwn) delayTwn.Kill();
    // Gives the buttons back after 3 s if no answer has come, so a silent advertisement can't lock
    // the player out of the plain collect.
    delayTwn = engine::Tweens::DelayedCall(
                   kReEnableSeconds, [this] { ActiveBtns(); }, true)
                   .SetLink(&gameObject());
    const int opening = opening_;
    engine::Handle<GetGoldForm_Russian> self(this);
    Shell::ShowRewardVideo([self, opening](CallBackStatus status) {
        GetGoldForm_Russian* form = self.Get();
        // The player may have collected plainly after the buttons came back, or closed or reopened
        // the form; in each case the answer is dropped. A win of 50 otherwise pays 150 here.
        if (form == nullptr || opening != form->opening_ || form->paid_) return;
        if (status == CallBackStatus::CALL_SUCCESS) {
            Shell::SendGameEvent("Main_Open_COINREWARD_Rotarytable_show");
            form->Pay(3 * form->rewardNum);
            return;
        }
        if (form->delayTwn) form->delayTwn.Kill();
        Shell::ShowAdNotReady();
        form->SetButtons(true);
    });
}

void GetGoldForm_Russian::ActiveBtns() {
    // While the video is still showing, the buttons stay off and the advertisement's own answer
    // decides what happens next.
    if (!gameObject().ActiveInHierarchy() || paid_ || Shell::RewardVideoOnScreen()) return;
    SetButtons(true);
}

void GetGoldForm_Russian::CloseSelf() {
    SetButtons(true);
    Shell::CloseById(UIFormId::WheelSurfForm);
    Close(true);
}

}  // namespace QV::Main
