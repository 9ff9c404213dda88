// The cross-road runner's logics by name and its glue object in place of the "not built" entry.
#include "game/racing/crossroad/CrossRoadRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/GameRegistry.h"
#include "game/racing/crossroad/CrossRoadFastCarEntity_Russian.h"
#include "game/racing/crossroad/CrossRoadFatBoyEntity_Russian.h"
#include "game/racing/crossroad/CrossRoadGame_Russian.h"
#include "game/racing/crossroad/QVCrossRoadGameForm_Russian.h"

namespace QV::Main {

// Makes the cross-road runner known to three registries, so that its form, entities and game can
// be created from a name or game type. The strings are lookup keys: renaming a class does not
// change them, and entity keys carry the "QV.Main." prefix while the form's does not.
void RegisterCrossRoad() {
    engine::LogicRegistry::Register<QVCrossRoadGameForm_Russian>("QVCrossRoadGameForm_Russian");
    appfw::EntityLogicRegistry::Register<CrossRoadFatBoyEntity_Russian>("QV.Main.CrossRoadFatBoyEntity_Russian");
    appfw::EntityLogicRegistry::Register<CrossRoadRoadEntity_Russian>("QV.Main.CrossRoadRoadEntity_Russian");
    appfw::EntityLogicRegistry::Register<CrossRoadFastCarEntity_Russian>("QV.Main.CrossRoadFastCarEntity_Russian");
    // The first function builds a new glue object per call; the second reads the hash from the
    // shared manager.
    GameRegistry::Register(
        QVGameType::HIGHWAY, [] { return std::make_unique<CrossRoadGame_Russian>(); },
        [] { return CrossRoadGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
