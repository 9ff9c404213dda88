// Direct start of one game from the command line, and the autoplay result.
#include "game/core/match/SeatRoster.h"
#include "game/core/frame/GameLauncher.h"

#include <cstdio>

#include "appfw/procedure/ProcedureComponent.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/UIExtension.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/frame/forms/QVPartyGameEndForm_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/procedure/ProcedureMenu.h"
#include "game/core/services/GameRuningTimeData_Russian.h"

namespace QV::Main {

// Drives one run from the menu to a reported result as a state machine that Update advances by at
// most one phase per call: wait for the menu, choose the game, wait for the main procedure, wait
// half a second, push the start, then watch for the end form. The menu and game procedures are
// steered by pushed notifications, with the choice left in the shared runtime data. Each outcome
// goes through Decide, which prints the line, keeps the exit code and asks the application to
// quit. Without autoplay the launcher only starts the game and then stays in Playing.
GameLauncher* GameLauncher::Attach(QVGameType type, int mode, bool autoplay) {
    engine::GameObject* holder = engine::GameObject::Create("GameLauncher");
    auto* launcher = holder->AddComponent<GameLauncher>();
    launcher->type_ = type;
    launcher->mode_ = mode;
    launcher->autoplay_ = autoplay;
    GameRuningTimeData_Russian::Instance().OpensDirectly = true;
    return launcher;
}

void GameLauncher::Decide(std::string line, int code) {
    // Done is set first, so a later Update returns at once and no second result can come from it.
    phase_ = Phase::Done;
    std::printf("%s\n", line.c_str());
    // Flushed before the quit is requested, so the line is out even if the process ends without
    // flushing stdout itself.
    std::fflush(stdout);
    resultLine_ = std::move(line);
    exitCode_ = code;
    if (engine::Application* app = engine::Application::Current()) app->Quit();
}

void GameLauncher::FinishWithoutEnd(int frames) {
    // The exit code doubles as the "decided" mark: a run that already reported an end or a bad
    // request keeps that result.
    if (exitCode_) return;
    Decide("result: game " + std::to_string(static_cast<int>(type_)) + " mode " + std::to_string(mode_) +
               " no end after " + std::to_string(frames) + " frames",
           kExitNoEnd);
}

void GameLauncher::Update() {
    appfw::ProcedureComponent* procedures = GameEntryBase::Procedure();
    if (phase_ == Phase::Done || procedures == nullptr) return;
    appfw::ProcedureBase* current = procedures->CurrentProcedure();
    switch (phase_) {
        case Phase::WaitMenu: {
            // The cast of a null procedure is null too, so having no current procedure yet simply
            // means waiting another frame.
            if (dynamic_cast<ProcedureMenu*>(current) == nullptr) return;
            const std::string game = "result: game " + std::to_string(static_cast<int>(type_));
            auto& state = GameRuningTimeData_Russian::Instance();
            auto row = state.GameInfoDic.find(static_cast<int>(type_));
            // An unknown game is ruled out before an unbuilt one, and the row is proven non-null
            // here because the mode check below reads through it.
            if (GameRegistry::Find(type_) == nullptr || row == state.GameInfoDic.end() || row->second == nullptr) {
                Decide(game + " no such game", kExitBadRequest);
                return;
            }
            if (!GameRegistry::IsBuilt(type_)) {
                Decide(game + " not built", kExitNotBuilt);
                return;
            }
            if (!row->second->OffersMode(mode_)) {
                std::string offered;
                for (int mode : row->second->OfferedModes()) offered += " " + std::to_string(mode);
                Decide(game + " mode " + std::to_string(mode_) + " not offered; it offers modes" + offered,
                       kExitBadRequest);
                return;
            }
            // The game row, player type and autoplay flag are set before the push, so whatever
            // handles the start finds this run's choice and not an earlier one.
            state.SetCurrentGameInfo(row->second);
            state.CurrentPlayerType = static_cast<QVPlayerType>(mode_);
            SeatRoster::SetAutoplay(autoplay_);
            QVNotification::Push(this, Constant::Notification::EID_PRO_MENU,
                                 Constant::Notification::STARTGAME, type_);
            phase_ = Phase::WaitMain;
            return;
        }
        case Phase::WaitMain:
            if (dynamic_cast<ProcedureMain*>(current) == nullptr) return;
            // As the player-mode screen does: the start 0.5 s after entering, without the guide.
            startAt_ = engine::Time::UnscaledTime() + 0.5f;
            phase_ = Phase::WaitStart;
            return;
        case Phase::WaitStart:
            // The small tolerance absorbs float rounding: with startAt_ at 12.5, a frame at
            // 12.49995 already starts instead of waiting one more.
            if (engine::Time::UnscaledTime() + 1e-4f < startAt_) return;
            // The payload must be an int here. The glue's OnEventHandle starts a match only when
            // it can read an int from the event and ignores this event with a game type, which is
            // what the menu push above carries.
            QVNotification::Push(this, Constant::Notification::EID_PRO_GAME,
                                 Constant::Notification::STARTGAME, mode_);
            phase_ = Phase::Playing;
            return;
        case Phase::Playing: {
            if (!autoplay_) return;
            appfw::UIComponent* ui = GameEntryBase::UI();
            if (ui == nullptr) return;
            // The result may stand in either of two forms. Until one is open and is a
            // QVPartyGameEndForm_Russian, the launcher keeps polling each frame.
            UGuiForm* end = UIExtension::GetUIForm(*ui, static_cast<int>(UIFormId::GameEndForm));
            if (end == nullptr)
                end = UIExtension::GetUIForm(*ui, static_cast<int>(UIFormId::PartyGameEndForm));
            auto* result = dynamic_cast<QVPartyGameEndForm_Russian*>(end);
            if (result == nullptr) return;
            // A team's win names every seat of the team.
            std::string winners = " winner seat " + std::to_string(result->WinID());
            // One seat or an empty list keeps the WinID text; seats 0 and 2 together give " winner
            // seats 0 2".
            if (result->WinnerSeats().size() > 1) {
                winners = " winner seats";
                for (int seat : result->WinnerSeats()) winners += " " + std::to_string(seat);
            }
            Decide("result: game " + std::to_string(static_cast<int>(type_)) + " mode " +
                       std::to_string(mode_) + winners + " after " +
                       std::to_string(engine::Time::FrameCount()) + " frames",
                   kExitEnded);
            return;
        }
        case Phase::Done:
            return;
    }
}

}  // namespace QV::Main
