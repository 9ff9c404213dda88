// Bumper boats' logics by name and its glue object in place of the "not built" entry.
#include "game/arcade/bumpership/BumperShipRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/arcade/bumpership/BumperShipCenterFistEntity_Russian.h"
#include "game/arcade/bumpership/BumperShipGameMgr_Russian.h"
#include "game/arcade/bumpership/BumperShipGame_Russian.h"
#include "game/arcade/bumpership/BumperShipPlayerEntity_Russian.h"
#include "game/arcade/bumpership/BumperShipSceneEntity_Russian.h"
#include "game/arcade/bumpership/QVBumperShipGameForm_Russian.h"
#include "game/core/frame/GameRegistry.h"

namespace QV::Main {

// Enters bumper boats in the registries: the form, the three entity logics and the game type
// itself. The strings are lookup keys, so they must match the names used by whoever asks for them,
// and this has to run before the first such request.
void RegisterBumperShip() {
    engine::LogicRegistry::Register<QVBumperShipGameForm_Russian>("QVBumperShipGameForm_Russian");
    appfw::EntityLogicRegistry::Register<BumperShipPlayerEntity_Russian>(
        "QV.Main.BumperShipPlayerEntity_Russian");
    appfw::EntityLogicRegistry::Register<BumperShipSceneEntity_Russian>(
        "QV.Main.BumperShipSceneEntity_Russian");
    appfw::EntityLogicRegistry::Register<BumperShipCenterFistEntity_Russian>(
        "QV.Main.BumperShipCenterFistEntity_Russian");
    // The first function builds a new glue object on each call, while the second asks the one
    // shared manager, so the hash does not depend on any particular glue object.
    GameRegistry::Register(
        QVGameType::BUMPERSHIP, [] { return std::make_unique<BumperShipGame_Russian>(); },
        [] { return BumperShipGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
