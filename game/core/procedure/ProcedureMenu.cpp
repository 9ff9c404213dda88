// Menu procedure: music, camera, the home form on entry, and the hand-over of a chosen game type.
#include "game/core/procedure/ProcedureMenu.h"

#include <string>

#include "appfw/ui/UIComponent.h"
#include "engine/tween/Tweens.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "framework/ui/UIExtension.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/GameAssets.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/procedure/OpenFormOnce.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"

namespace QV::Main {

// Runs the shell between games: entry restores music, camera and forms, a start message or a
// direct call marks a game, and the next update passes its type to ProcedureMain through the fsm.
// StartGame only records the choice, since the state change needs the fsm that OnUpdate receives.
// canOpenHomeForm carries a decision from one visit to the next: OnLeave may clear it, and the
// following OnEnter then skips the home form and sets it again. Handler builds the same member
// handler for subscribing and for unsubscribing.
appfw::EventHandler ProcedureMenu::Handler() {
    return appfw::EventHandler::Member<&ProcedureMenu::OnGameStateChange>(this);
}

void ProcedureMenu::OnInit(ProcedureOwner& fsm) {
    ProcedureBase::OnInit(fsm);
}

void ProcedureMenu::OnDestroy(ProcedureOwner& fsm) {
    ProcedureBase::OnDestroy(fsm);
}

void ProcedureMenu::OnEnter(ProcedureOwner& fsm) {
    ProcedureBase::OnEnter(fsm);
    // The coin-award overlay stays open for the whole run; it is asked for once.
    OpenFormOnce(UIFormId::AwardFlyingForm, {});
    QVNotification::AddNotification(Constant::Notification::EID_PRO_MENU, Handler());
    PlayFrameSound(SoundType::Custom_Background);
    // A mark left from the last start would send the first update straight back to ProcedureMain.
    m_GameStart = false;
    if (!PartyStateQuery::InParty()) {
        if (engine::Camera* camera = GameEntryBase::MainCamera()) {
            camera->transform().SetPosition(Constant::DftCamPos);
        }
    }
    auto& state = GameRuningTimeData_Russian::Instance();
    appfw::UIComponent* ui = GameEntryBase::UI();
    if (state.IsInTournament && ui != nullptr) UIExtension::OpenUIForm(*ui, UIFormId::TournamentForm);
    // While in a game this entry ends without the home form, but the flag is set for the next one.
    if (state.IsInGame()) {
        canOpenHomeForm = true;
        return;
    }
    // Back from a party mini-game the party's board and HUD come back instead of the home form.
    if (canOpenHomeForm && !PartyStateQuery::InParty()) {
        // The any holds exactly a ProcedureMenu*, so a reader must cast to that type.
        OpenFormOnce(UIFormId::HomeForm, std::any(static_cast<ProcedureMenu*>(this)));
    } else {
        canOpenHomeForm = true;
    }
}

void ProcedureMenu::StartGame(QVGameType gameType) {
    // Checked before any member changes, so a refused type leaves an earlier choice and mark as
    // they were.
    if (!GameRegistry::IsBuilt(gameType)) {
        QVDebug::LogError("StartGame: game type " + EnumText(gameType) + " is not built");
        if (appfw::UIComponent* ui = GameEntryBase::UI()) {
            UIExtension::OpenUIForm(*ui, UIFormId::MsgDialog, GameRegistry::NotBuiltMessage());
        }
        return;
    }
    m_GameType = gameType;
    m_GameStart = true;
}

void ProcedureMenu::OnGameStateChange(const void* /*sender*/, appfw::GameEventArgs& e) {
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr || args->EventType != Constant::Notification::STARTGAME) return;
    // any_cast matches the exact type, so the enum and a plain int need separate tries; another
    // payload is ignored.
    if (const auto* type = std::any_cast<QVGameType>(&args->UserData)) {
        StartGame(*type);
    } else if (const auto* value = std::any_cast<int>(&args->UserData)) {
        StartGame(static_cast<QVGameType>(*value));
    }
}

void ProcedureMenu::OnUpdate(ProcedureOwner& fsm, float elapse, float realElapse) {
    ProcedureBase::OnUpdate(fsm, elapse, realElapse);
    GameAssets::Tick();
    if (!m_GameStart) return;
    // Stored before the change, so the value is there when the next state starts.
    fsm.SetData<int>(GameTypeVariable, static_cast<int>(m_GameType));
    ChangeState<ProcedureMain>(fsm);
}

void ProcedureMenu::OnLeave(ProcedureOwner& fsm, bool isShutdown) {
    ProcedureBase::OnLeave(fsm, isShutdown);
    // At shutdown the framework's modules may already be gone: nothing to close, unsubscribe or release.
    if (isShutdown) {
        GameAssets::Forget();
        return;
    }
    QVNotification::RemoveNotification(Constant::Notification::EID_PRO_MENU, Handler());
    appfw::UIComponent* ui = GameEntryBase::UI();
    // An open home form closes at once, one still loading closes 0.1 s later, and with neither the
    // next entry skips the form.
    if (GameRuningTimeData_Russian::Instance().HaveOpenHomeForm) {
        if (ui != nullptr) UIExtension::CloseUIForm(*ui, static_cast<int>(UIFormId::HomeForm));
    } else if (ui != nullptr && UIExtension::IsLoadingUIForm(*ui, static_cast<int>(UIFormId::HomeForm))) {
        engine::Tweens::DelayedCall(
            0.1f,
            [] {
                // Looked up again when the delay ends, as the component may be gone by then.
                if (appfw::UIComponent* later = GameEntryBase::UI()) {
                    UIExtension::CloseUIForm(*later, static_cast<int>(UIFormId::HomeForm));
                }
            },
            true);
    } else {
        canOpenHomeForm = false;
    }
    StopFrameMusic();
}

}  // namespace QV::Main
