// Tic-tac-toe's logics by name and its glue object in place of the "not built" entry.
#include "game/party/tictactoe/TictactoeRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/GameRegistry.h"
#include "game/party/tictactoe/QVTictactoeGameForm_Russian.h"
#include "game/party/tictactoe/TictacBoardEntity_Russian.h"
#include "game/party/tictactoe/TictacPieceEntity_Russian.h"
#include "game/party/tictactoe/TictactoeGameMgr_Russian.h"
#include "game/party/tictactoe/TictactoeGame_Russian.h"

namespace QV::Main {

// Makes tic-tac-toe known to the three registries that create things on request. The form and the
// two entity logics are filed under fixed names, so a prefab or entity asset that names one must
// match the string here exactly. The game entry holds two callbacks: one builds a new glue object
// per call, the other reads the state hash from the shared match manager.
void RegisterTictactoe() {
    engine::LogicRegistry::Register<QVTictactoeGameForm_Russian>("QVTictactoeGameForm_Russian");
    appfw::EntityLogicRegistry::Register<TictacBoardEntity_Russian>("QV.Main.TictacBoardEntity_Russian");
    appfw::EntityLogicRegistry::Register<TictacPieceEntity_Russian>("QV.Main.TictacPieceEntity_Russian");
    GameRegistry::Register(
        QVGameType::TICTACTOE, [] { return std::make_unique<TictactoeGame_Russian>(); },
        [] { return TictactoeGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
