// Football's logics by name and its glue object in place of the "not built" entry.
#include "game/racing/freefootball/FreeFootballRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/GameRegistry.h"
#include "game/racing/freefootball/FreeFootballBallEntity_Russian.h"
#include "game/racing/freefootball/FreeFootballGameMgr_Russian.h"
#include "game/racing/freefootball/FreeFootballGame_Russian.h"
#include "game/racing/freefootball/FreeFootballPlayerEntity_Russian.h"
#include "game/racing/freefootball/FreeFootballSceneEntities_Russian.h"
#include "game/racing/freefootball/QVFreeFootballGameForm_Russian.h"

namespace QV::Main {

// Makes football known to the engine, entity and game registries, so that its form, entities and
// game can be created from a name or a game type. It has to run before any of them is looked up.
void RegisterFreeFootball() {
    engine::LogicRegistry::Register<QVFreeFootballGameForm_Russian>("QVFreeFootballGameForm_Russian");
    // Entity logics are keyed with the "QV.Main." prefix, while the form above uses its bare class
    // name; a changed string breaks lookups by the old one.
    appfw::EntityLogicRegistry::Register<FreeFootballBallEntity_Russian>("QV.Main.FreeFootballBallEntity_Russian");
    appfw::EntityLogicRegistry::Register<FreeFootballPlayerEntity_Russian>(
        "QV.Main.FreeFootballPlayerEntity_Russian");
    appfw::EntityLogicRegistry::Register<FreeFootballAIEntity_Russian>("QV.Main.FreeFootballAIEntity_Russian");
    appfw::EntityLogicRegistry::Register<FreeFootballSceneEntity_Russian>("QV.Main.FreeFootballSceneEntity_Russian");
    appfw::EntityLogicRegistry::Register<FreeFootballInDoorEffectEntity_Russian>(
        "QV.Main.FreeFootballInDoorEffectEntity_Russian");
    // The first function builds a new glue object per call and hands over ownership; the second
    // hashes the one shared manager.
    GameRegistry::Register(
        QVGameType::FREEFOOTBALL, [] { return std::make_unique<FreeFootballGame_Russian>(); },
        [] { return FreeFootballGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
