// The boxing ring's logics by name and its glue object in place of the "not built" entry.
#include "game/shooting/boxing/BoxingRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/GameRegistry.h"
#include "game/shooting/boxing/BoxingBattleGroundEntity_Russian.h"
#include "game/shooting/boxing/BoxingGameMgr_Russian.h"
#include "game/shooting/boxing/BoxingGame_Russian.h"
#include "game/shooting/boxing/BoxingPlayerEntity_Russian.h"
#include "game/shooting/boxing/QVBoxingGameForm_Russian.h"

namespace QV::Main {

// Ties the names of the HUD form and the two entities to their classes and gives the game registry
// two functions, one that makes the glue object and one that hashes the match state; it has to run
// before the first lookup.
void RegisterBoxing() {
    engine::LogicRegistry::Register<QVBoxingGameForm_Russian>("QVBoxingGameForm_Russian");
    appfw::EntityLogicRegistry::Register<BoxingPlayerEntity_Russian>("QV.Main.BoxingPlayerEntity_Russian");
    appfw::EntityLogicRegistry::Register<BoxingBattleGroundEntity_Russian>(
        "QV.Main.BoxingBattleGroundEntity_Russian");
    // Both functions run only when called, so registering creates no glue object and does not
    // touch the manager.
    GameRegistry::Register(
        QVGameType::BOXING, [] { return std::make_unique<BoxingGame_Russian>(); },
        [] { return BoxingGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
