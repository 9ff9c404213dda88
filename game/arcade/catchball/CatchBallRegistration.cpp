// Ball-dodge goals' logics by name and its glue object in place of the "not built" entry.
#include "game/arcade/catchball/CatchBallRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/arcade/catchball/CatchBallEntities_Russian.h"
#include "game/arcade/catchball/CatchBallGameMgr_Russian.h"
#include "game/arcade/catchball/CatchBallGame_Russian.h"
#include "game/arcade/catchball/QVCatchBallGameForm_Russian.h"
#include "game/core/frame/GameRegistry.h"

namespace QV::Main {

// Links names and the game type to classes, so that forms, entities and the game can be created
// from a key. The form goes to the prefab registry under its bare name, while entity logics use
// the full QV.Main name; a lookup has to spell them the same way. The game entry holds two
// callbacks: one makes a new glue object on each call, the other reads the state hash from the
// single manager instance.
void RegisterCatchBall() {
    engine::LogicRegistry::Register<QVCatchBallGameForm_Russian>("QVCatchBallGameForm_Russian");
    appfw::EntityLogicRegistry::Register<CatchBallPlayerEntity_Russian>("QV.Main.CatchBallPlayerEntity_Russian");
    appfw::EntityLogicRegistry::Register<CatchBallSceneEntity_Russian>("QV.Main.CatchBallSceneEntity_Russian");
    appfw::EntityLogicRegistry::Register<CatchBallTurretEntity_Russian>("QV.Main.CatchBallTurretEntity_Russian");
    appfw::EntityLogicRegistry::Register<CatchBallBallEntity_Russian>("QV.Main.CatchBallBallEntity_Russian");
    appfw::EntityLogicRegistry::Register<CatchBallEffectEntity_Russian>("QV.Main.CatchBallEffectEntity_Russian");
    GameRegistry::Register(
        QVGameType::CATCHBALL, [] { return std::make_unique<CatchBallGame_Russian>(); },
        [] { return CatchBallGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
