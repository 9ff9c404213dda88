// Party final-result form.
#include "game/party/party/QVChessPartyOverForm_Russian.h"

#include "appfw/entity/EntityComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/UIFormId.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/ui/UIExtension.h"
#include "game/core/award/AwardData_Russian.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"

namespace QV::Main {

namespace {
// Without a UI component the request is dropped silently, so callers need no check of their own.
// The argument reaches the opened form as its user data.
void Open(UIFormId id, std::any arg = {}) {
    if (appfw::UIComponent* ui = GameEntryBase::UI()) UIExtension::OpenUIForm(*ui, id, std::move(arg));
}
void CloseId(int id) {
    if (appfw::UIComponent* ui = GameEntryBase::UI()) UIExtension::CloseUIForm(*ui, id);
}
}  // namespace

void QVChessPartyOverForm_Russian::OnInit(const std::any& userData) {
    QVPartyGameEndForm_Russian::OnInit(userData);
}

// Only m_BtnAgain is declared by this class; the exit and shop handles come from the base form and
// are filled here too, which lets DelayShow and OnBtnShopClick use them later.
void QVChessPartyOverForm_Russian::BindBtn() {
    m_BtnExit = AddButtonListener("BtnBg/BtnExit", [this] { OnBtnExitClick(); });
    m_BtnAgain = AddButtonListener("BtnBg/BtnAgain", [this] { OnBtnAgainClick(); });
    m_BtnShop = AddButtonListener("BtnShop", [this] { OnBtnShopClick(); });
}

void QVChessPartyOverForm_Russian::OnOpen(const std::any& userData) {
    QVPartyGameEndForm_Russian::OnOpen(userData);
    // Reset on every open, because the previous showing left the button at scale 1 and DelayShow
    // would then have nothing to grow.
    if (m_BtnAgain) m_BtnAgain->transform().SetLocalScale(engine::Vector3::zero());
}

void QVChessPartyOverForm_Russian::ShowEnd() {
    QVPartyGameEndForm_Russian::ShowEnd();
}

// Grows the background, Exit and Again one after another at 0.3 s each, so OnPanelDelayShow runs
// after about 0.9 s. A missing object drops its step and brings the end 0.3 s nearer, but the
// sounds still play.
void QVChessPartyOverForm_Russian::DelayShow() {
    ShowEnd();
    // A second call would otherwise leave two sequences driving the same scales and running
    // OnPanelDelayShow twice.
    seq_BtnAnim.Kill();
    seq_BtnAnim = engine::Tweens::CreateSequence();
    if (BtnBg) seq_BtnAnim.Append(engine::Tweens::DoScale(&BtnBg->transform(), 1.0f, 0.3f));
    seq_BtnAnim.AppendCallback([] { PlayFrameSound(SoundType::Custom_Button); });
    if (m_BtnExit) seq_BtnAnim.Append(engine::Tweens::DoScale(&m_BtnExit->transform(), 1.0f, 0.3f));
    seq_BtnAnim.AppendCallback([] { PlayFrameSound(SoundType::Custom_Button); });
    if (m_BtnAgain) seq_BtnAnim.Append(engine::Tweens::DoScale(&m_BtnAgain->transform(), 1.0f, 0.3f));
    seq_BtnAnim.AppendCallback([this] { OnPanelDelayShow(); });
    seq_BtnAnim.SetUpdate(true);
}

void QVChessPartyOverForm_Russian::OnPanelDelayShow() {
    if (panleGroup) panleGroup->SetInteractable(true);
    // Once per profile: the saved flag, not anything of this party, decides.
    auto& state = GameRuningTimeData_Russian::Instance();
    if (state.PlayerData != nullptr && state.PlayerData->HasRate() == 0) {
        Open(UIFormId::RateForm);
        // Set as soon as the form is requested, whatever the player does there, so the next result
        // finds a non-zero flag and skips the request.
        state.PlayerData->SetHasRate(1);
    }
}

void QVChessPartyOverForm_Russian::OnBtnAgainClick() {
    SetPanelsUsable(false);
    PlayeAgainGame();
}

void QVChessPartyOverForm_Russian::PlayeAgainGame() {
    Close(true);
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    // The manager still holds the mode of the party just finished, and that alone picks the
    // restart; every mode other than PrizeCup goes through ReStartEP.
    if (mgr.CurMode == ChassGameMode::PrizeCup) {
        mgr.ReStartPC();
    } else {
        mgr.ReStartEP();
    }
    Open(UIFormId::BannerForm, std::string());
}

void QVChessPartyOverForm_Russian::OnBtnExitClick() {
    SetPanelsUsable(false);
    ExitGame();
}

void QVChessPartyOverForm_Russian::ExitGame() {
    Close(true);
    // Both board forms are closed without looking at the mode, since either of them may have been
    // the one in use.
    CloseId(static_cast<int>(UIFormId::ChessPartyGameForm));
    CloseId(static_cast<int>(UIFormId::PrizeCupChessForm));
    ChessPartyGameMgr_Russian::Instance().BackHome();
    Open(UIFormId::BannerForm, std::string());
    Open(UIFormId::HomeForm);
    if (appfw::EntityComponent* entities = GameEntryBase::Entity()) {
        entities->HideAllLoadedEntities();
        // Entities still loading are handled as well as the loaded ones; otherwise one could turn
        // up over the home screen once its load ends.
        entities->HideAllLoadingEntities();
    }
    if (PlatformComponentBase* platform = GameEntryBase::Platform()) {
        platform->CloseConfigAd(AdsType::AT_Banner_Bottom, "ba_007");
    }
}

// Pays nothing itself: an award of 500 coins is handed to the ad form, with the button's position
// as the point the coins fly to. Without the button the award keeps its default target.
void QVChessPartyOverForm_Russian::OnBtnShopClick() {
    AwardData_Russian award;
    award.Type = AwardType::Coin;
    award.Count = 500;
    if (m_BtnShop) {
        const engine::Vector3 p = m_BtnShop->transform().Position();
        award.FlyTargetPos = {p.x, p.y};
    }
    Open(UIFormId::AdsToReceiveForm, award);
}

void QVChessPartyOverForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    QVPartyGameEndForm_Russian::OnClose(isShutdown, userData);
    // The sequence's callbacks capture this form. Left running, its last step could still enable
    // the panel or open the rating form after the close.
    seq_BtnAnim.Kill();
}

}  // namespace QV::Main
