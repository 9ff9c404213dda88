// The gunslinger duel's logics by name and its glue object in place of the "not built" entry.
#include "game/shooting/gunslinger/GunslingerDuelRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/GameRegistry.h"
#include "game/shooting/gunslinger/GunslingerDuelBulletEntity_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelGameMgr_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelGame_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelGunslingerEntity_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelSceneEntity_Russian.h"
#include "game/shooting/gunslinger/QVGunslingerDuelGameForm_Russian.h"

namespace QV::Main {

// Makes the duel reachable by name and by game type. The HUD form goes into the engine's logic
// registry under its bare class name, while the entity logics go into the entity registry under
// names that carry the QV.Main. prefix. The game registry gets two callbacks for the duel's game
// type, and neither does any work until it is called.
void RegisterGunslingerDuel() {
    engine::LogicRegistry::Register<QVGunslingerDuelGameForm_Russian>("QVGunslingerDuelGameForm_Russian");
    appfw::EntityLogicRegistry::Register<GunslingerDuelGunslingerEntity_Russian>(
        "QV.Main.GunslingerDuelGunslingerEntity_Russian");
    appfw::EntityLogicRegistry::Register<GunslingerDuelBulletEntity_Russian>(
        "QV.Main.GunslingerDuelBulletEntity_Russian");
    appfw::EntityLogicRegistry::Register<GunslingerDuelHitObstacleEffectEntity_Russian>(
        "QV.Main.GunslingerDuelHitObstacleEffectEntity_Russian");
    appfw::EntityLogicRegistry::Register<GunslingerDuelSceneEntity_Russian>(
        "QV.Main.GunslingerDuelSceneEntity_Russian");
    // The first callback builds a new glue object on each call; the second hashes the shared
    // manager, so the hash does not depend on any particular glue object.
    GameRegistry::Register(
        QVGameType::GUNSLINGERDUEL, [] { return std::make_unique<GunslingerDuelGame_Russian>(); },
        [] { return GunslingerDuelGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
