// A party from the command line, and its autoplay result.
#include "game/core/match/SeatRoster.h"
#include "game/party/party/PartyLauncher.h"

#include <algorithm>
#include <cstdio>

#include "appfw/procedure/ProcedureComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "framework/ui/UIExtension.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/frame/forms/GameGuide_Russian.h"
#include "game/core/procedure/ProcedureMenu.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/hud/QVChessPartyGameForm_Russian.h"
#include "game/party/hud/QVPrizeCupGameForm_Russian.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"
#include "game/party/party/PartyStage_Russian.h"

namespace QV::Main {

PartyLauncher* PartyLauncher::Attach(ChassGameMode mode, int people, bool autoplay) {
    engine::GameObject* holder = engine::GameObject::Create("PartyLauncher");
    auto* launcher = holder->AddComponent<PartyLauncher>();
    launcher->mode_ = mode;
    launcher->people_ = std::clamp(people, 1, 4);
    launcher->autoplay_ = autoplay;
    GameRuningTimeData_Russian::Instance().OpensDirectly = true;
    return launcher;
}

std::optional<ChassGameMode> PartyLauncher::ParseMode(std::string_view text) {
    if (text == "race") return ChassGameMode::EndPoint;
    if (text == "cup") return ChassGameMode::PrizeCup;
    return std::nullopt;
}

// The reverse of ParseMode for its two modes; a value other than PrizeCup reads as "race".
const char* PartyLauncher::ModeName(ChassGameMode mode) {
    return mode == ChassGameMode::PrizeCup ? "cup" : "race";
}

// Records the result and asks the application to quit. Setting exitCode_ also closes the launcher:
// Update and FinishWithoutEnd return at once when it holds a value, so one launcher reports one
// result.
void PartyLauncher::Decide(std::string line, int code) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    resultLine_ = std::move(line);
    exitCode_ = code;
    // Without a running application the result is still kept for ResultLine and ExitCode.
    if (engine::Application* app = engine::Application::Current()) app->Quit();
}

// Does nothing once a result is decided, so a caller may call it after its frame limit without
// overwriting a real ending.
void PartyLauncher::FinishWithoutEnd(int frames) {
    if (exitCode_) return;
    Decide(std::string("result: party ") + ModeName(mode_) + " no end after " + std::to_string(frames) +
               " frames",
           kExitNoEnd);
}

// Runs in two phases. Until started_ is set it waits for the menu and then starts the party once;
// after that it works only under autoplay, reporting progress, pressing the waiting guides and
// watching for the winner.
void PartyLauncher::Update() {
    if (exitCode_) return;
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    if (!started_) {
        appfw::ProcedureComponent* procedures = GameEntryBase::Procedure();
        // The cast also yields null when there is no current procedure, so the launcher keeps
        // waiting in that case too and tries again next frame.
        if (procedures == nullptr || dynamic_cast<ProcedureMenu*>(procedures->CurrentProcedure()) == nullptr)
            return;
        started_ = true;
        if (autoplay_) {
            // The autoplay flags go in before the stage is ensured and the game is set up, so
            // whatever reads them during the start already sees them.
            SeatRoster::SetAutoplay(true);
            PartyStage_Russian::SetAutoplay(true);
        }
        PartyStage_Russian::Ensure();
        // Computer seats are requested only when people leave seats open: 3 people pass true, 4
        // pass false.
        mgr.InitChessGame(people_, people_ < 4);
        if (mode_ == ChassGameMode::PrizeCup) {
            mgr.StartPrizeCupGame();
        } else {
            mgr.StartEndPointGame();
        }
        return;
    }
    if (!autoplay_) return;
    // Each turn's state, so two runs of one seed can be compared turn by turn.
    if (const PartyStage_Russian* stage = PartyStage_Russian::Current();
        stage != nullptr && stage->TurnsStarted() > turns_) {
        // turns_ holds the last turn printed, so a turn that lasts many frames gives one line.
        turns_ = stage->TurnsStarted();
        std::printf("party turn %d: state %016llx\n", turns_, static_cast<unsigned long long>(mgr.StateHash()));
    }
    // The same latch for mini-games: a line is printed when the manager's count differs from the
    // one last seen during the mini-match phase.
    if (mgr.NowGameProcess == PartyProcess::MiniMatch && mgr.MinigameCount != miniGames_) {
        miniGames_ = mgr.MinigameCount;
        std::printf("party mini-game %d: game %d\n", miniGames_,
                    static_cast<int>(GameRuningTimeData_Russian::Instance().CurrentGame()));
    }
    // The first-use explanations and guides wait for a press: under autoplay the launcher presses OK.
    appfw::UIComponent* ui = GameEntryBase::UI();
    if (ui != nullptr) {
        for (int id : {PartyForms::RaceHud, PartyForms::PrizeCupHud}) {
            UGuiForm* form = UIExtension::GetUIForm(*ui, id);
            // A form that is not open comes back as null, the cast keeps it null, and the test is
            // skipped. Testing the shown state as well avoids closing a guide that is not up.
            if (auto* cup = dynamic_cast<QVPrizeCupGameForm_Russian*>(form); cup && cup->CardGuideShown()) {
                cup->CloseCardGuid();
            }
            if (auto* race = dynamic_cast<QVChessPartyGameForm_Russian*>(form); race && race->GuideShown()) {
                race->OnBtnOKClick();
            }
        }
        // A mini-game's first-play guide starts the game when it closes.
        if (auto* guide =
                dynamic_cast<GameGuide_Russian*>(UIExtension::GetUIForm(*ui, PartyForms::GameGuide)))
            guide->OnGuideCloseClick();
    }
    if (mgr.NowGameProcess != PartyProcess::GameWin) return;
    const PartyStage_Russian* stage = PartyStage_Russian::Current();
    // The win phase can begin before the final result form is requested. WinnerSeat stays -1 until
    // that request reaches the stage's OpenForm, so the result line waits for it.
    if (stage == nullptr || stage->WinnerSeat() < 0) return;
    turns_ = stage->TurnsStarted();
    Decide(std::string("result: party ") + ModeName(mode_) + " winner seat " +
               std::to_string(stage->WinnerSeat()) + " after " + std::to_string(turns_) + " turns",
           kExitEnded);
}

}  // namespace QV::Main
