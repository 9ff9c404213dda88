// The space shooter's logics by name and its glue object in place of the "not built" entry.
#include "game/shooting/spacewar/SpeaceWarRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/GameRegistry.h"
#include "game/shooting/spacewar/QVSpeaceWarGameForm_Russian.h"
#include "game/shooting/spacewar/SpeaceWarBulletEntity_Russian.h"
#include "game/shooting/spacewar/SpeaceWarEnemyShipEntity_Russian.h"
#include "game/shooting/spacewar/SpeaceWarGame_Russian.h"
#include "game/shooting/spacewar/SpeaceWarGameMgr_Russian.h"
#include "game/shooting/spacewar/SpeaceWarPlayerShipEntity_Russian.h"
#include "game/shooting/spacewar/SpeaceWarSceneEntity_Russian.h"

namespace QV::Main {

// Makes the space shooter reachable by name and by game type. The form goes into the engine's
// logic registry under its bare class name, and the entity logics go into the entity registry
// under names that start with "QV.Main.". These strings are lookup keys, so changing one means
// changing whatever asks for it. The game entry takes two functions: one builds a new
// SpeaceWarGame_Russian for each call, the other returns the state hash of the shared manager.
// Both run only when called, so registering creates neither the game object nor the manager.
void RegisterSpeaceWar() {
    engine::LogicRegistry::Register<QVSpeaceWarGameForm_Russian>("QVSpeaceWarGameForm_Russian");
    appfw::EntityLogicRegistry::Register<SpeaceWarPlayerShipEntity_Russian>("QV.Main.SpeaceWarPlayerShipEntity_Russian");
    appfw::EntityLogicRegistry::Register<SpeaceWarEnemyShipEntity_Russian>("QV.Main.SpeaceWarEnemyShipEntity_Russian");
    appfw::EntityLogicRegistry::Register<SpeaceWarEnemyShootShipEntity_Russian>(
        "QV.Main.SpeaceWarEnemyShootShipEntity_Russian");
    appfw::EntityLogicRegistry::Register<SpeaceWarBulletEntity_Russian>("QV.Main.SpeaceWarBulletEntity_Russian");
    appfw::EntityLogicRegistry::Register<SpeaceWarATBulletEntity_Russian>("QV.Main.SpeaceWarATBulletEntity_Russian");
    appfw::EntityLogicRegistry::Register<SpeaceWarEnemyBulletEntity_Russian>(
        "QV.Main.SpeaceWarEnemyBulletEntity_Russian");
    appfw::EntityLogicRegistry::Register<SpeaceWarSceneEntity_Russian>("QV.Main.SpeaceWarSceneEntity_Russian");
    GameRegistry::Register(
        QVGameType::SPEACEWAR, [] { return std::make_unique<SpeaceWarGame_Russian>(); },
        [] { return SpeaceWarGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
