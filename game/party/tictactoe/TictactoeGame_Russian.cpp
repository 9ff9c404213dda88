// Tic-tac-toe glue: channel 10002, the board and form on start, restart through the form's reset action.
#include "game/party/tictactoe/TictactoeGame_Russian.h"

#include <any>

#include "engine/render/Camera.h"
#include "framework/core/ColorUtils.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "framework/ui/UIExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/tictactoe/TictactoeGameMgr_Russian.h"

namespace QV::Main {

// Connects the game channel to the match manager: a start push sets up the match and opens its
// forms, and pause and continue pushes are passed on. Initialize registers the handler and
// Shutdown removes it, so pushes reach this object between the two. A restart goes through
// resetHandle when one is set and straight to the manager otherwise.
void TictactoeGame_Russian::Initialize() {
    GameBase_Russian::Initialize();
    QVNotification::AddNotification(Constant::Notification::EID_PRO_GAME, GameChannelHandler());
}

void TictactoeGame_Russian::OnEventHandle(const void* /*sender*/, appfw::GameEventArgs& gameEventArgs) {
    const QVEventArgs* args = QVEventArgs::From(gameEventArgs);
    if (args == nullptr) return;
    using N = Constant::Notification;
    TictactoeGameMgr_Russian& mgr = TictactoeGameMgr_Russian::Instance();
    if (args->EventType == N::STARTGAME) {
        // The pointer form of any_cast gives null instead of throwing when the payload is not
        // exactly an int.
        const int* mode = std::any_cast<int>(&args->UserData);
        if (mode == nullptr) return;  // the menu's push with the game type
        if (*mode != static_cast<int>(QVPlayerType::ROBOT) &&
            *mode != static_cast<int>(QVPlayerType::PLAYER)) {
            QVDebug::LogError("Tictactoe: player mode " + std::to_string(*mode) +
                              " is not offered; two people");
        }
        // Whatever isn't ROBOT becomes PLAYER, so an unknown mode is logged above and still starts
        // a match for two people.
        const QVPlayerType playerMode =
            *mode == static_cast<int>(QVPlayerType::ROBOT) ? QVPlayerType::ROBOT : QVPlayerType::PLAYER;
        if (engine::Camera* camera = GameEntryBase::MainCamera())
            camera->SetBackgroundColor(ColorUtils::TryParseHtmlString(kBackgroundColor));
        // This order matters: ShowBoard asks VsComputer(), which reads the seats StartGame builds,
        // and the cells take their skins from the names it stores.
        mgr.StartGame(playerMode);
        mgr.ShowBoard();
        if (appfw::UIComponent* ui = GameEntryBase::UI()) {
            UIExtension::OpenUIForm(*ui, UIFormId::CountDown, CountdownOption::WaitBannerFinish);
            UIExtension::OpenUIForm(*ui, UIFormId::Tictactoe, this);
        }
    } else if (args->EventType == N::PAUSEGAME) {
        mgr.PauseMatch();
    } else if (args->EventType == N::CONTINUEGAME) {
        mgr.ContinueMatch();
    }
}

void TictactoeGame_Russian::Reset() {
    if (resetHandle) {
        resetHandle();
    } else {
        TictactoeGameMgr_Russian::Instance().ResetGame();
    }
    // Opened after either kind of reset, here without the WaitBannerFinish option that the first
    // start passes.
    if (appfw::UIComponent* ui = GameEntryBase::UI()) UIExtension::OpenUIForm(*ui, UIFormId::CountDown);
}

void TictactoeGame_Russian::Shutdown() {
    // Also during the countdown: the match's pending steps and its music end with it.
    TictactoeGameMgr_Russian::Instance().GameOver();
    // Sent while this object's own handler is still registered; the removal follows.
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::CLOS_PRO);
    QVNotification::RemoveNotification(Constant::Notification::EID_PRO_GAME, GameChannelHandler());
    GameBase_Russian::Shutdown();
}

}  // namespace QV::Main
