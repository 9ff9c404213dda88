// Billiards glue: the manager and forms on "StartGame", play on "InitGameBeginState".
#include "game/party/billiards/BilliardsGame_Russian.h"

#include <any>
#include <string>

#include "appfw/ui/UIComponent.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVEventArgs.h"
#include "framework/ui/UIExtension.h"
#include "game/party/billiards/BilliardsGameMgr_Russian.h"

namespace QV::Main {

void BilliardsGame_Russian::OnEventHandle(const void* sender, appfw::GameEventArgs& gameEventArgs) {
    ZQGameBase_Russian::OnEventHandle(sender, gameEventArgs);
    const QVEventArgs* args = QVEventArgs::From(gameEventArgs);
    if (args == nullptr) return;
    BilliardsGameMgr_Russian& mgr = BilliardsGameMgr_Russian::Instance();
    if (args->EventType == Constant::Notification::STARTGAME) {
        const int* mode = std::any_cast<int>(&args->UserData);
        if (mode == nullptr) return;  // the menu's push with the game type
        QVPlayerType playerMode = static_cast<QVPlayerType>(*mode);
        if (playerMode != QVPlayerType::ROBOT && playerMode != QVPlayerType::PLAYER) {
            // Any other mode plays as two people with player 1 first.
            QVDebug::Log("Billiards: player mode " + std::to_string(*mode) + " plays as two people");
        }
        mgr.StartGame(playerMode);
        if (appfw::UIComponent* ui = GameEntryBase::UI()) {
            UIExtension::OpenUIForm(*ui, UIFormId::CountDown, CountdownOption::WaitBannerFinish);
            UIExtension::OpenUIForm(*ui, UIFormId::Billiards, static_cast<GameBase_Russian*>(this));
        }
    } else if (args->EventType == Constant::Notification::INITGAMESTATE) {
        mgr.SetHaveStartGame(true);
    }
}

void BilliardsGame_Russian::Reset() {
    ZQGameBase_Russian::Reset();
    BilliardsGameMgr_Russian::Instance().ResetGame();
}

void BilliardsGame_Russian::Shutdown() {
    if (IsStartGame) BilliardsGameMgr_Russian::Instance().StopGame();
    ZQGameBase_Russian::Shutdown();
}

}  // namespace QV::Main
