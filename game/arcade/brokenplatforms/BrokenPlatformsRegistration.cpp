// Breaking platforms' logics by name and its glue object in place of the "not built" entry.
#include "game/arcade/brokenplatforms/BrokenPlatformsRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsGameMgr_Russian.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsGame_Russian.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsPlatformEntity_Russian.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsPlayerEntity_Russian.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsSceneEntities_Russian.h"
#include "game/arcade/brokenplatforms/QVBrokenPlatformsGameForm_Russian.h"
#include "game/core/frame/GameRegistry.h"

namespace QV::Main {

// Enters the form, the entity logics and the glue object into their three registries, so that they
// can be created by name or by game type; it has to run before the first such lookup.
void RegisterBrokenPlatforms() {
    engine::LogicRegistry::Register<QVBrokenPlatformsGameForm_Russian>("QVBrokenPlatformsGameForm_Russian");
    // The entity logics are keyed with the "QV.Main." prefix while the form above is keyed without
    // it, so a lookup has to use the matching spelling.
    appfw::EntityLogicRegistry::Register<BrokenPlatformsPlatformEntity_Russian>(
        "QV.Main.BrokenPlatformsPlatformEntity_Russian");
    appfw::EntityLogicRegistry::Register<BrokenPlatformsPlayerEntity_Russian>(
        "QV.Main.BrokenPlatformsPlayerEntity_Russian");
    appfw::EntityLogicRegistry::Register<BrokenPlatformsBgEntity_Russian>("QV.Main.BrokenPlatformsBgEntity_Russian");
    appfw::EntityLogicRegistry::Register<BrokenPlatformsFallEffectEntity_Russian>(
        "QV.Main.BrokenPlatformsFallEffectEntity_Russian");
    // Both lambdas run only when called: the first makes a new glue object each time, the second
    // reads the state hash from the one shared manager.
    GameRegistry::Register(
        QVGameType::BROKENPLATFORMS, [] { return std::make_unique<BrokenPlatformsGame_Russian>(); },
        [] { return BrokenPlatformsGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
