// Ice ball's logics by name and its glue object in place of the "not built" entry.
#include "game/racing/iceball/IceBallRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/GameRegistry.h"
#include "game/racing/iceball/IceBallEntities_Russian.h"
#include "game/racing/iceball/IceBallGameMgr_Russian.h"
#include "game/racing/iceball/IceBallGame_Russian.h"
#include "game/racing/iceball/QVGameIceBallForm_Russian.h"

namespace QV::Main {

// Binds ice ball's classes to the names they are looked up by: the form goes to the engine's logic
// registry and the four entity logics to the entity registry, under a "QV.Main." prefix. The game
// registry gets two functions that run only when called, one making a new glue object on each
// call, the other hashing the one shared manager. A renamed class needs its string here changed
// with the data that uses it.
void RegisterIceBall() {
    engine::LogicRegistry::Register<QVGameIceBallForm_Russian>("QVGameIceBallForm_Russian");
    appfw::EntityLogicRegistry::Register<BallEntity_Russian>("QV.Main.BallEntity_Russian");
    appfw::EntityLogicRegistry::Register<PlayerHandleEntity_Russian>("QV.Main.PlayerHandleEntity_Russian");
    appfw::EntityLogicRegistry::Register<IceBallStageEntity_Russian>("QV.Main.IceBallStageEntity_Russian");
    appfw::EntityLogicRegistry::Register<IceBallEffectEntity_Russian>("QV.Main.IceBallEffectEntity_Russian");
    GameRegistry::Register(
        QVGameType::ICEBALL, [] { return std::make_unique<IceBallGame_Russian>(); },
        [] { return IceBallGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
