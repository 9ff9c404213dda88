// Skateboard race glue.
#include "game/racing/skateboard/SkateboardContestsGame_Russian.h"

#include <any>

#include "appfw/ui/UIComponent.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVEventArgs.h"
#include "framework/ui/UIExtension.h"
#include "game/racing/skateboard/SkateboardContestsGameMgr_Russian.h"

namespace QV::Main {

// Translates framework events into calls on the shared manager. STARTGAME builds the race and
// opens the countdown and the HUD, but skaters do not move until INITGAMESTATE sets the manager's
// start flag. Reset and Shutdown pass through to the manager as well.
void SkateboardContestsGame_Russian::Initialize() {
    ZQGameBase_Russian::Initialize();
}

void SkateboardContestsGame_Russian::OnEventHandle(const void* sender, appfw::GameEventArgs& gameEventArgs) {
    ZQGameBase_Russian::OnEventHandle(sender, gameEventArgs);
    const QVEventArgs* args = QVEventArgs::From(gameEventArgs);
    if (args == nullptr) return;
    SkateboardContestsGameMgr_Russian& mgr = SkateboardContestsGameMgr_Russian::Instance();
    if (args->EventType == Constant::Notification::STARTGAME) {
        // The pointer form of any_cast gives null unless the payload is exactly an int, so an
        // event with another payload starts nothing.
        const int* mode = std::any_cast<int>(&args->UserData);
        if (mode == nullptr) return;
        // The manager starts before the forms open, so its records already exist when the HUD
        // comes up.
        mgr.StartGame(static_cast<QVPlayerType>(*mode));
        if (appfw::UIComponent* ui = GameEntryBase::UI()) {
            UIExtension::OpenUIForm(*ui, UIFormId::CountDown, CountdownOption::WaitBannerFinish);
            UIExtension::OpenUIForm(*ui, UIFormId::SkateboardContests, static_cast<GameBase_Russian*>(this));
        }
    } else if (args->EventType == Constant::Notification::INITGAMESTATE) {
        mgr.SetHaveStartGame(true);
    }
}

void SkateboardContestsGame_Russian::Reset() {
    ZQGameBase_Russian::Reset();
    SkateboardContestsGameMgr_Russian::Instance().ResetGame();
}

void SkateboardContestsGame_Russian::Shutdown() {
    // A game that never started has no match to stop; otherwise the manager lets go of its
    // entities before the base class shuts down.
    if (IsStartGame) SkateboardContestsGameMgr_Russian::Instance().StopGame();
    ZQGameBase_Russian::Shutdown();
}

}  // namespace QV::Main
