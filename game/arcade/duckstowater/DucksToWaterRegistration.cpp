// The duck stampede's logics by name and its glue object in place of the "not built" entry.
#include "game/arcade/duckstowater/DucksToWaterRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/arcade/duckstowater/DucksToWaterActorEntities_Russian.h"
#include "game/arcade/duckstowater/DucksToWaterGameMgr_Russian.h"
#include "game/arcade/duckstowater/DucksToWaterGame_Russian.h"
#include "game/arcade/duckstowater/DucksToWaterPlayerEntity_Russian.h"
#include "game/arcade/duckstowater/QVDucksToWaterGameForm_Russian.h"
#include "game/core/frame/GameRegistry.h"

namespace QV::Main {

// Ties the game's form, its four entity logics and its game type to the code that creates them.
// The form goes into the engine's registry under its bare name, the entities into the framework's
// registry under names prefixed with QV.Main. The names are plain strings, so renaming a class
// does not change its key.
void RegisterDucksToWater() {
    engine::LogicRegistry::Register<QVDucksToWaterGameForm_Russian>("QVDucksToWaterGameForm_Russian");
    appfw::EntityLogicRegistry::Register<DucksToWaterPlayerEntity_Russian>(
        "QV.Main.DucksToWaterPlayerEntity_Russian");
    appfw::EntityLogicRegistry::Register<DucksToWaterDuckEntity_Russian>("QV.Main.DucksToWaterDuckEntity_Russian");
    appfw::EntityLogicRegistry::Register<DucksToWaterSprayEffectEntity_Russian>(
        "QV.Main.DucksToWaterSprayEffectEntity_Russian");
    appfw::EntityLogicRegistry::Register<DucksToWaterSceneEntity_Russian>(
        "QV.Main.DucksToWaterSceneEntity_Russian");
    // The first callback builds a new glue object on each call, while the second reads the state
    // hash of the single shared manager.
    GameRegistry::Register(
        QVGameType::DUCKSTOWATER, [] { return std::make_unique<DucksToWaterGame_Russian>(); },
        [] { return DucksToWaterGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
