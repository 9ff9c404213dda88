// Ludo glue: camera, "StartGame" with the mode, the countdown's end, Again and leaving.
#include "game/party/ludo/LudoGame_Russian.h"

#include <any>
#include <string>

#include "engine/render/Camera.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "framework/ui/UIExtension.h"
#include "game/party/ludo/LudoGameMgr_Russian.h"

namespace QV::Main {

void LudoGame_Russian::Initialize() {
    ZQGameBase_Russian::Initialize();
    if (engine::Camera* camera = GameEntryBase::MainCamera())
        camera->transform().SetPosition({0.0f, -0.7f, -9.0f});
}

void LudoGame_Russian::OnEventHandle(const void* sender, appfw::GameEventArgs& gameEventArgs) {
    ZQGameBase_Russian::OnEventHandle(sender, gameEventArgs);
    const QVEventArgs* args = QVEventArgs::From(gameEventArgs);
    if (args == nullptr) return;
    using N = Constant::Notification;
    LudoGameMgr_Russian& mgr = LudoGameMgr_Russian::Instance();
    if (args->EventType == N::STARTGAME) {
        const int* mode = std::any_cast<int>(&args->UserData);
        if (mode == nullptr) return;  // the menu's push with the game type
        if (!LudoRules::ModeOffered(*mode)) {
            // No teams would play: an empty board that never ends. Back to the game list instead.
            QVDebug::Error("Ludo: player mode " + std::to_string(*mode) + " is not offered");
            QVNotification::Push(this, N::EID_PRO_MAIN, N::CLOS_PRO);
            if (appfw::UIComponent* ui = GameEntryBase::UI())
                UIExtension::OpenUIForm(*ui, UIFormId::GameSelectForm);
            return;
        }
        mgr.StartGame(static_cast<QVPlayerType>(*mode));
        if (appfw::UIComponent* ui = GameEntryBase::UI()) {
            UIExtension::OpenUIForm(*ui, UIFormId::CountDown, CountdownOption::WaitBannerFinish);
            UIExtension::OpenUIForm(*ui, UIFormId::Ludo, static_cast<GameBase_Russian*>(this));
        }
    } else if (args->EventType == N::INITGAMESTATE) {
        mgr.SetHaveStartGame(true);
        // The first turn opens with the match: Blue's dice light up (and a computer seat rolls).
        mgr.StartRoll();
    }
}

void LudoGame_Russian::Reset() {
    ZQGameBase_Russian::Reset();
    LudoGameMgr_Russian::Instance().ResetGame();
}

void LudoGame_Russian::Shutdown() {
    if (IsStartGame) LudoGameMgr_Russian::Instance().StopGame();
    ZQGameBase_Russian::Shutdown();
}

}  // namespace QV::Main
