// What the game benchmarks share: the built games at their mode with the most seats, a quiet harness, and a
// computer-played party started from its set-up screen. Include it in one source file of a program (it
// defines functions inline over the frame's test fixture).
#pragma once

#include <string>
#include <vector>

#include "appfw/ui/UIComponent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Application.h"
#include "framework/core/UIFormId.h"
#include "framework/ui/UIExtension.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/hud/QVPrizeCupGameForm_Russian.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"
#include "game/party/party/PartyStage_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/game/core/frame/testgame/TapDuelGame_Russian.h"
#include "tests/game/party/party/PartyFrameSupport.h"

namespace benchgames {

struct GameCase {
    QV::Main::QVGameType type;
    QV::Main::QVPlayerType mode;
    int seats;
};

// The mode with the most seats: four people where the row has more players, two against two where it has
// that, else two people.
inline std::vector<GameCase> BuiltGames() {
    QV::Main::testing::GameFrameFixture f;
    std::vector<GameCase> cases;
    auto& state = QV::Main::GameRuningTimeData_Russian::Instance();
    for (const QV::Main::GameRegistryEntry& e : QV::Main::GameRegistry::Entries()) {
        if (!QV::Main::GameRegistry::IsBuilt(e.type) || e.type == QV::Main::testgame::kTapDuelType) continue;
        auto row = state.GameInfoDic.find(static_cast<int>(e.type));
        const QV::Main::QVGameInfo* info = row != state.GameInfoDic.end() ? row->second : nullptr;
        if (info != nullptr && info->MorePlayer) {
            cases.push_back({e.type, QV::Main::QVPlayerType::PLAYERFOUR, 4});
        } else if (info != nullptr && info->HaveTwoVS) {
            cases.push_back({e.type, QV::Main::QVPlayerType::TWOPLAYERVS, 4});
        } else {
            cases.push_back({e.type, QV::Main::QVPlayerType::PLAYER, 2});
        }
    }
    return cases;
}

// What the test harness keeps for tests to read is not kept here: the frames count the game's allocations.
inline void QuietHarness(QV::Main::testing::GameFrameFixture& f) {
    f.SetRecordNotices(false);
    if (engine::Application* app = engine::Application::Current()) {
        if (engine::RecordingAudioBackend* audio = app->GetSystem<engine::AudioSystem>().Recording()) {
            audio->SetKeepLog(false);
        }
    }
}

// A party with one seat counted as a person, every seat played by the computer, every guide seen: opens the
// set-up, presses the map button (the race's or the prize cup's) and one player; false when it did not start.
inline bool StartParty(QV::Main::testing::GameFrameFixture& f, const char* mapButton) {
    using namespace QV::Main;
    constexpr int kSetup = static_cast<int>(UIFormId::QVPartyGameSelectForm);
    partytest::LoadGuidesAndMaps();
    partytest::MarkEveryGuideSeen();
    SeatRoster::SetAutoplay(true);
    PartyStage_Russian::SetAutoplay(true);
    PlayerData& player = *GameRuningTimeData_Russian::Instance().PlayerData;
    player.SetHasRate(1);
    player.SetChessPartyGuide(1);
    player.SetChessPrizeCupGuide(1);
    auto tap = [&](const char* path) {
        f.Step(40);
        const bool ok = f.TapChild(kSetup, path);
        f.Step(2);
        return ok;
    };
    QV::UIExtension::OpenUIForm(f.UI(), kSetup);
    return f.StepUntil([&] { return f.IsOpen(kSetup); }, 10) && tap(mapButton) &&
           tap("BgImage/SelectPlayer/Center/Select/BtnPlayer1");
}

// Whether a party's board is up and playing: no mini-game, result form or camera show (a prize cup's card
// guide is closed on the way).
inline bool OnPartyBoard(QV::Main::testing::GameFrameFixture& f) {
    using namespace QV::Main;
    constexpr int kResult = static_cast<int>(UIFormId::PartyGameEndForm);
    if (auto* cup = f.FormLogic<QVPrizeCupGameForm_Russian>(PartyForms::PrizeCupHud);
        cup != nullptr && cup->CardGuideShown()) {
        cup->CloseCardGuid();
    }
    const PartyProcess phase = ChessPartyGameMgr_Russian::Instance().NowGameProcess;
    return f.CurrentProcedure<ProcedureMain>() == nullptr && !f.IsOpen(kResult) &&
           phase != PartyProcess::MiniMatch && phase != PartyProcess::None &&
           phase != PartyProcess::GameWin && PartyStage_Russian::Current() != nullptr &&
           PartyStage_Russian::Current()->BoardShown() && !PartyStage_Russian::Current()->CamShowing();
}

// Ends a party started above: the switches and the process-wide managers back to their start.
inline void EndParty() {
    using namespace QV::Main;
    PartyStage_Russian::SetAutoplay(false);
    SeatRoster::SetAutoplay(false);
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    mgr.SetHost(nullptr);
    mgr.ResetState();
    MapMgr_Russian::Instance().ResetState();
}

}  // namespace benchgames
