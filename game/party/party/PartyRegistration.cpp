// The party's form logics and the pause button's party query.
#include "game/party/party/PartyRegistration.h"

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "framework/core/PartyProcess.h"
#include "game/core/GameBoot.h"
#include "game/core/forms/PauseForm_Russian.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"
#include "game/party/party/ChessPlayerEntity_Russian.h"
#include "game/party/party/QVChessPartyOverForm_Russian.h"
#include "game/party/party/QVPartyGamePauseForm_Russian.h"
#include "game/party/party/QVPartyGameSelectForm_Russian.h"

namespace QV::Main {

void RegisterParty() {
    engine::LogicRegistry::Register<QVPartyGameSelectForm_Russian>(QVPartyGameSelectForm_Russian::kLogicName);
    engine::LogicRegistry::Register<QVChessPartyOverForm_Russian>(QVChessPartyOverForm_Russian::kLogicName);
    engine::LogicRegistry::Register<QVPartyGamePauseForm_Russian>(QVPartyGamePauseForm_Russian::kLogicName);
    appfw::EntityLogicRegistry::Register<ChessPlayerEntity_Russian>("QV.Main.ChessPlayerEntity_Russian");
    // The manager starts from its created state with its party-state query and hand-back installed.
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    mgr.SetHost(nullptr);
    mgr.ResetState();
    PauseScript_Russian::SetPartyQuery([] { return PartyStateQuery::InParty(); });
    // The form opener reads the phase (the party result form in place of the end form).
    GameBoot::InstallFrameworkQueries();
}

}  // namespace QV::Main
