// The air-fighter race's logics by name and its glue object in place of the "not built" entry.
#include "game/shooting/zephrafighters/ZephraFightersRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/GameRegistry.h"
#include "game/shooting/zephrafighters/QVZephraFightersGameForm_Russian.h"
#include "game/shooting/zephrafighters/ZephraFightersEntities_Russian.h"
#include "game/shooting/zephrafighters/ZephraFightersGameMgr_Russian.h"
#include "game/shooting/zephrafighters/ZephraFightersGame_Russian.h"

namespace QV::Main {

// Binds the race's names to its code in three registries: the HUD form's logic, the logics of the
// entities a match shows, and the game's own entry. The strings are lookup keys, so a renamed
// class still needs its key to agree with whatever asks for it; the form's key is the bare class
// name, while the entities' keys carry the "QV.Main." prefix. It has to run before anything looks
// up one of these names or this game type.
void RegisterZephraFighters() {
    engine::LogicRegistry::Register<QVZephraFightersGameForm_Russian>("QVZephraFightersGameForm_Russian");
    appfw::EntityLogicRegistry::Register<ZephraFightersSeaEntity_Russian>("QV.Main.ZephraFightersSeaEntity_Russian");
    appfw::EntityLogicRegistry::Register<ZephraFightersPlayerPlaneEntity_Russian>(
        "QV.Main.ZephraFightersPlayerPlaneEntity_Russian");
    appfw::EntityLogicRegistry::Register<ZephraFightersAIPlaneEntity_Russian>(
        "QV.Main.ZephraFightersAIPlaneEntity_Russian");
    appfw::EntityLogicRegistry::Register<ZephraFightersEnemyPlaneEntity_Russian>(
        "QV.Main.ZephraFightersEnemyPlaneEntity_Russian");
    appfw::EntityLogicRegistry::Register<ZephraFightersPlayerBulletEntity_Russian>(
        "QV.Main.ZephraFightersPlayerBulletEntity_Russian");
    appfw::EntityLogicRegistry::Register<ZephraFightersEnemyBulletEntity_Russian>(
        "QV.Main.ZephraFightersEnemyBulletEntity_Russian");
    appfw::EntityLogicRegistry::Register<ZephraFightersPropsEntity_Russian>("QV.Main.ZephraFightersPropsEntity_Russian");
    appfw::EntityLogicRegistry::Register<ZephraFightersCloudEntity_Russian>("QV.Main.ZephraFightersCloudEntity_Russian");
    appfw::EntityLogicRegistry::Register<ZephraFightersIslandEntity_Russian>(
        "QV.Main.ZephraFightersIslandEntity_Russian");
    appfw::EntityLogicRegistry::Register<ZephraFightersCrashEffectEntity_Russian>(
        "QV.Main.ZephraFightersCrashEffectEntity_Russian");
    // Neither lambda runs during registration. The first builds a fresh glue object for its caller
    // to own, and the second reaches the shared manager only when a state hash is asked for, so
    // registering does not create the manager early.
    GameRegistry::Register(
        QVGameType::ZEPHRAFIGHTERS, [] { return std::make_unique<ZephraFightersGame_Russian>(); },
        [] { return ZephraFightersGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
