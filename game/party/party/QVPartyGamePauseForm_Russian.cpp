// Party pause form: Home ends the mini-game and the party and returns to the home screen.
#include "game/party/party/QVPartyGamePauseForm_Russian.h"

#include "appfw/ui/UIComponent.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "framework/core/UIFormId.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/ui/UIExtension.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"

namespace QV::Main {

void QVPartyGamePauseForm_Russian::OnBtnHomeClick() {
    Close(true);
    // Only the running game's started flag: its game-over hook runs (music, running flag, players); a
    // manager of another game is left alone.
    if (ZQGameMgrBase_Russian* running = ZQGameMgrBase_Russian::Running();
        running && running->HaveStartGame()) {
        running->SetHaveStartGame(false);
    }
    QVNotification::Push(this, Constant::Notification::EID_PRO_MAIN, Constant::Notification::CLOS_PRO);
    if (PlatformComponentBase* platform = GameEntryBase::Platform()) {
        platform->ShowAd(AdsType::AT_Interstitial, "cp_003", {});
    }
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    mgr.BackHome();
    if (appfw::UIComponent* ui = GameEntryBase::UI()) {
        UIExtension::CloseUIForm(*ui, static_cast<int>(UIFormId::ChessPartyGameForm));
        UIExtension::CloseUIForm(*ui, static_cast<int>(UIFormId::PrizeCupChessForm));
        UIExtension::OpenUIForm(*ui, UIFormId::BannerForm, std::string());
        UIExtension::OpenUIForm(*ui, UIFormId::HomeForm);
    }
    mgr.QuitGameStatistics("Adventure_run");
    mgr.ChessStatistic(Constant::Statistics::AdventureMiniGameQuit(GameRuningTimeData_Russian::Instance().CurrentGame()));
}

}  // namespace QV::Main
