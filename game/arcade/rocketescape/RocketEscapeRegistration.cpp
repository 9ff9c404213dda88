// Rocket escape's logics by name and its glue object in place of the "not built" entry.
#include "game/arcade/rocketescape/RocketEscapeRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/arcade/rocketescape/QVRocketEscapeGameForm_Russian.h"
#include "game/arcade/rocketescape/RocketEscapeEntities_Russian.h"
#include "game/arcade/rocketescape/RocketEscapeGameMgr_Russian.h"
#include "game/arcade/rocketescape/RocketEscapeGame_Russian.h"
#include "game/core/frame/GameRegistry.h"

namespace QV::Main {

// Makes the game reachable by name and by game type: the form and the three entity logics are
// entered under strings, the glue object under its QVGameType. It has to run before anything looks
// these up.
void RegisterRocketEscape() {
    engine::LogicRegistry::Register<QVRocketEscapeGameForm_Russian>("QVRocketEscapeGameForm_Russian");
    // The entity names carry the "QV.Main." prefix and the form's does not; a lookup has to use
    // the exact string.
    appfw::EntityLogicRegistry::Register<RocketEscapePlayerEntity_Russian>("QV.Main.RocketEscapePlayerEntity_Russian");
    appfw::EntityLogicRegistry::Register<RocketEscapePipeEntity_Russian>("QV.Main.RocketEscapePipeEntity_Russian");
    appfw::EntityLogicRegistry::Register<RocketEscapeSceneEntity_Russian>("QV.Main.RocketEscapeSceneEntity_Russian");
    // The first function builds a new glue object on each call, while the second reads the hash
    // from the one manager instance.
    GameRegistry::Register(
        QVGameType::ROCKETESCAPE, [] { return std::make_unique<RocketEscapeGame_Russian>(); },
        [] { return RocketEscapeGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
