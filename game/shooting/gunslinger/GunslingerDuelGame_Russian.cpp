// Gunslinger duel glue.
#include "game/shooting/gunslinger/GunslingerDuelGame_Russian.h"

#include <any>

#include "appfw/ui/UIComponent.h"
#include "engine/render/Camera.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVEventArgs.h"
#include "framework/ui/UIExtension.h"
#include "game/shooting/gunslinger/GunslingerDuelGameMgr_Russian.h"

namespace QV::Main {

// Ties the framework's events to the duel's manager. STARTGAME builds the match and opens the
// countdown and HUD; INITGAMESTATE then raises the started flag. Between the two the match exists,
// but gunslingers neither move nor shoot, because they check that flag.
void GunslingerDuelGame_Russian::Initialize() {
    ZQGameBase_Russian::Initialize();
    if (engine::Camera* camera = GameEntryBase::MainCamera()) camera->transform().SetPosition(camDftPos);
}

void GunslingerDuelGame_Russian::OnEventHandle(const void* sender, appfw::GameEventArgs& gameEventArgs) {
    ZQGameBase_Russian::OnEventHandle(sender, gameEventArgs);
    const QVEventArgs* args = QVEventArgs::From(gameEventArgs);
    if (args == nullptr) return;
    GunslingerDuelGameMgr_Russian& mgr = GunslingerDuelGameMgr_Russian::Instance();
    if (args->EventType == Constant::Notification::STARTGAME) {
        // The pointer form of any_cast gives null for a payload of another type, so such an event
        // is dropped instead of throwing.
        const int* mode = std::any_cast<int>(&args->UserData);
        if (mode == nullptr) return;
        mgr.StartGame(static_cast<QVPlayerType>(*mode));
        if (appfw::UIComponent* ui = GameEntryBase::UI()) {
            UIExtension::OpenUIForm(*ui, UIFormId::CountDown, CountdownOption::WaitBannerFinish);
            UIExtension::OpenUIForm(*ui, UIFormId::GunslingerDuel, static_cast<GameBase_Russian*>(this));
        }
    } else if (args->EventType == Constant::Notification::INITGAMESTATE) {
        mgr.SetHaveStartGame(true);
    }
}

void GunslingerDuelGame_Russian::Reset() {
    ZQGameBase_Russian::Reset();
    GunslingerDuelGameMgr_Russian::Instance().ResetGame();
}

void GunslingerDuelGame_Russian::Shutdown() {
    // The manager is stopped only if a match was started, and before the base class shuts down.
    if (IsStartGame) GunslingerDuelGameMgr_Russian::Instance().StopGame();
    ZQGameBase_Russian::Shutdown();
}

}  // namespace QV::Main
