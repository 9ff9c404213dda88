// The chicken round-up's logics by name and its glue object in place of the "not built" entry.
#include "game/arcade/chickens/ChickensRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/arcade/chickens/ChickensEntities_Russian.h"
#include "game/arcade/chickens/ChickensGameMgr_Russian.h"
#include "game/arcade/chickens/ChickensGame_Russian.h"
#include "game/arcade/chickens/QVChickensGameForm_Russian.h"
#include "game/core/frame/GameRegistry.h"

namespace QV::Main {

// Makes the chicken round-up available by name and by game type; it has to run before the form,
// its entities or the game are asked for.
void RegisterChickens() {
    engine::LogicRegistry::Register<QVChickensGameForm_Russian>("QVChickensGameForm_Russian");
    // Entity logics are registered under the "QV.Main." prefix, the form above without it.
    appfw::EntityLogicRegistry::Register<ChickensPlayerEntity_Russian>("QV.Main.ChickensPlayerEntity_Russian");
    appfw::EntityLogicRegistry::Register<ChickensChickenEntity_Russian>("QV.Main.ChickensChickenEntity_Russian");
    appfw::EntityLogicRegistry::Register<ChickensFarmEntity_Russian>("QV.Main.ChickensFarmEntity_Russian");
    // The first function makes a new glue object at each call; the second reads the shared manager
    // only when a hash is wanted.
    GameRegistry::Register(
        QVGameType::CHICKENS, [] { return std::make_unique<ChickensGame_Russian>(); },
        [] { return ChickensGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
