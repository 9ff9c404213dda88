// Fruit duel glue.
#include "game/arcade/fruitduel/CutFruitGame_Russian.h"

#include <any>

#include "engine/render/Camera.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVEventArgs.h"
#include "framework/ui/UIExtension.h"
#include "game/arcade/fruitduel/CutFruitGameMgr_Russian.h"

namespace QV::Main {

// Connects the game's events to the match manager. The start event carries the player mode, sets
// up the match and opens the countdown and the game form; INITGAMESTATE later sets the flag that
// lets swings count. The camera is put at its default position both on Initialize and on Reset,
// and Shutdown stops a running match before the base class shuts down.
void CutFruitGame_Russian::Initialize() {
    ZQGameBase_Russian::Initialize();
    if (engine::Camera* camera = GameEntryBase::MainCamera()) camera->transform().SetPosition(kCamDftPos);
}

void CutFruitGame_Russian::OnEventHandle(const void* sender, appfw::GameEventArgs& gameEventArgs) {
    ZQGameBase_Russian::OnEventHandle(sender, gameEventArgs);
    const QVEventArgs* args = QVEventArgs::From(gameEventArgs);
    if (args == nullptr) return;
    using N = Constant::Notification;
    CutFruitGameMgr_Russian& mgr = CutFruitGameMgr_Russian::Instance();
    if (args->EventType == N::STARTGAME) {
        // The pointer form of any_cast gives null instead of throwing when the payload is not
        // exactly an int; such an event is ignored.
        const int* mode = std::any_cast<int>(&args->UserData);
        if (mode == nullptr) return;
        QVPlayerType playerMode = static_cast<QVPlayerType>(*mode);
        // Only ROBOT and PLAYER pass; any other mode is logged and played as two people, so a
        // wrong value still starts a match.
        if (playerMode != QVPlayerType::ROBOT && playerMode != QVPlayerType::PLAYER) {
            QVDebug::LogError("FruitDuel: player mode " + std::to_string(*mode) +
                              " is not offered; two people");
            playerMode = QVPlayerType::PLAYER;
        }
        // The match comes before its form because the form's InitLogic reads the manager's roster
        // to set the red button.
        mgr.StartGame(playerMode);
        if (appfw::UIComponent* ui = GameEntryBase::UI()) {
            UIExtension::OpenUIForm(*ui, UIFormId::CountDown, CountdownOption::WaitBannerFinish);
            UIExtension::OpenUIForm(*ui, UIFormId::CutFruit, static_cast<GameBase_Russian*>(this));
        }
    } else if (args->EventType == N::INITGAMESTATE) {
        // Until this is set, Cut and CheckGameOver return at once, although the blades and target
        // are already shown.
        mgr.SetHaveStartGame(true);
    }
}

void CutFruitGame_Russian::Reset() {
    ZQGameBase_Russian::Reset();
    if (engine::Camera* camera = GameEntryBase::MainCamera()) camera->transform().SetPosition(kCamDftPos);
    CutFruitGameMgr_Russian::Instance().ResetGame();
}

void CutFruitGame_Russian::Shutdown() {
    if (IsStartGame) CutFruitGameMgr_Russian::Instance().StopGame();
    ZQGameBase_Russian::Shutdown();
}

}  // namespace QV::Main
