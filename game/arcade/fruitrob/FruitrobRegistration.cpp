// The fruit grab's logics by name and its glue object in place of the "not built" entry.
#include "game/arcade/fruitrob/FruitrobRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/arcade/fruitrob/FruitrobEntities_Russian.h"
#include "game/arcade/fruitrob/FruitrobGameMgr_Russian.h"
#include "game/arcade/fruitrob/FruitrobGame_Russian.h"
#include "game/arcade/fruitrob/QVFruitrobGameForm_Russian.h"
#include "game/core/frame/GameRegistry.h"

namespace QV::Main {

// Makes the fruit grab reachable by name and by game type. The form goes in under its bare class
// name and the entities under names with the "QV.Main." prefix, so a lookup must use the exact
// string. For the game type it gives two functions: one builds a new glue object on each call, the
// other reads the state hash from the one shared manager.
void RegisterFruitrob() {
    engine::LogicRegistry::Register<QVFruitrobGameForm_Russian>("QVFruitrobGameForm_Russian");
    appfw::EntityLogicRegistry::Register<FruitrobPlayerEntity_Russian>("QV.Main.FruitrobPlayerEntity_Russian");
    appfw::EntityLogicRegistry::Register<FruitrobGroundEntity_Russian>("QV.Main.FruitrobGroundEntity_Russian");
    appfw::EntityLogicRegistry::Register<FruitrobFruitEntity_Russian>("QV.Main.FruitrobFruitEntity_Russian");
    GameRegistry::Register(
        QVGameType::ROBMONEY, [] { return std::make_unique<FruitrobGame_Russian>(); },
        [] { return FruitrobGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
