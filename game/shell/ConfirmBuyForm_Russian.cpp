// Coin purchase confirmation.
#include "game/shell/ConfirmBuyForm_Russian.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/QVDebug.h"
#include "framework/platform/AnalyticsBase.h"
#include "game/core/award/AwardFlyAniManager_Russian.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/pieces/controls/AniHandle_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/PlayerData.h"

namespace QV::Main {

// Shows a coin cost and takes the payment when the player confirms. OnOpen copies the caller's
// ConfirmBuyData_Russian and clears paid; the confirm button then pays through the caller's
// Purchase or, when that is empty, straight from the player's gold. Only a successful payment
// reaches BuySuccess, which runs the caller's callback and starts the closing fade. Back takes the
// same fade without paying. Opening and closing share fade_, so the running one is killed before
// the next starts.
void ConfirmBuyForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    m_BtnConfirm = AddButtonListener("Center/Bottom/ConfirmBtn", [this] { OnBtnBuyClick(); });
    m_BtnBack = AddButtonListener("Top/BackBtn", [this] { OnBtnBackClick(); });
    engine::Transform& root = transform();
    m_Currency = FindChild<engine::Image>(root, "Center/Bottom/Award");
    m_Cost = FindChild<engine::Text>(root, "Center/Bottom/Count");
}

void ConfirmBuyForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    paid = false;
    if (const auto* given = std::any_cast<ConfirmBuyData_Russian>(&userData)) {
        data = *given;
    } else {
        QVDebug::LogError("ConfirmBuyForm: opened without a ConfirmBuyData_Russian; nothing can be bought");
        // The Item cost type makes OnBtnBuyClick return at its first check, so this placeholder
        // can be looked at and closed but not bought.
        data = ConfirmBuyData_Russian(AwardType::Item, 0, {});
    }
    SetRewardInfo();
    // Hidden at scale zero until the opening fade ends and its callback pops the icon in.
    if (m_Currency != nullptr) m_Currency->transform().SetLocalScale(engine::Vector3::zero());
    if (fade_) fade_.Kill();
    if (engine::CanvasGroup* group = m_CanvasGroup.Get()) {
        fade_ = AniHandle_Russian::Fade(group, 0.0f, 1.2f, 0.2f, 1.0f, 1.0f, [this] {
            if (m_Currency == nullptr) return;
            m_Currency->SetNativeSize();
            iconPop_ = engine::Tweens::DoScale(&m_Currency->transform(), 0.65f, 0.3f)
                           .SetEase(engine::Ease::OutBack)
                           .SetUpdate(true);
        });
    }
    if (AnalyticsBase* analytics = GameEntry::Analytics())
        analytics->SendEvent("Main_Open_SHOPBUY_show", "game_event", "Main_Open_SHOPBUY_show");
}

void ConfirmBuyForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    if (fade_) fade_.Kill();
    // The icon's tween is separate from the fade that started it, so killing fade_ alone would
    // leave it running on a closed form.
    if (iconPop_) iconPop_.Kill();
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
}

void ConfirmBuyForm_Russian::SetRewardInfo() {
    if (m_Cost != nullptr) m_Cost->SetText(std::to_string(data.Cost));
}

void ConfirmBuyForm_Russian::OnBtnBuyClick() {
    if (data.CostType != AwardType::Coin || paid) return;
    if (data.Purchase) {
        // A refused payment leaves the form open and paid false, so the player can try again.
        if (!data.Purchase(data.Cost)) return;
    } else {
        PlayerData* player = GameRuningTimeData_Russian::Instance().PlayerData.get();
        if (player == nullptr || !player->MinusGold(data.Cost)) return;
    }
    paid = true;
    PlayFrameSound(SoundType::Purchase);
    BuySuccess();
}

void ConfirmBuyForm_Russian::BuySuccess() {
    if (data.ConfirmCallback) data.ConfirmCallback();
    FadeOutAndClose(1.2f);
    AwardFlyAniManager_Russian::ShowCoin();
}

void ConfirmBuyForm_Russian::OnBtnBackClick() {
    FadeOutAndClose(1.4f);
}

void ConfirmBuyForm_Russian::FadeOutAndClose(float endScale) {
    engine::CanvasGroup* group = m_CanvasGroup.Get();
    if (group == nullptr) {
        Close(true);
        return;
    }
    if (fade_) fade_.Kill();
    // Starts from the current alpha and scale, so closing midway through the opening doesn't jump:
    // at alpha 0.5 and scale 1.1, Back fades from there to 0 and 1.4.
    fade_ = AniHandle_Russian::Fade(group, group->Alpha(), group->transform().LocalScale().x, 0.2f, 0.0f,
                                    endScale, [this] { Close(true); });
}

}  // namespace QV::Main
