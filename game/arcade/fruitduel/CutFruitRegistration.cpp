// The fruit duel's logics by name and its glue object in place of the "not built" entry.
#include "game/arcade/fruitduel/CutFruitRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/arcade/fruitduel/CutFruitBladeEntity_Russian.h"
#include "game/arcade/fruitduel/CutFruitEffectEntities_Russian.h"
#include "game/arcade/fruitduel/CutFruitFruitEntity_Russian.h"
#include "game/arcade/fruitduel/CutFruitGameMgr_Russian.h"
#include "game/arcade/fruitduel/CutFruitGame_Russian.h"
#include "game/arcade/fruitduel/QVCutFruitGameForm_Russian.h"
#include "game/core/frame/GameRegistry.h"

namespace QV::Main {

// Makes the duel's classes findable by name and enters the game under its type. It has to run
// before anything looks up these names or starts the game.
void RegisterCutFruit() {
    // The form is registered under its bare class name, while the entity logics below carry the
    // "QV.Main." prefix. The strings are lookup keys, so renaming a class must not change them
    // unless whatever asks for them changes too.
    engine::LogicRegistry::Register<QVCutFruitGameForm_Russian>("QVCutFruitGameForm_Russian");
    appfw::EntityLogicRegistry::Register<CutFruitBladeEntity_Russian>("QV.Main.CutFruitBladeEntity_Russian");
    appfw::EntityLogicRegistry::Register<CutFruitFruitEntity_Russian>("QV.Main.CutFruitFruitEntity_Russian");
    appfw::EntityLogicRegistry::Register<CutFruitWoarterEffEntity_Russian>(
        "QV.Main.CutFruitWoarterEffEntity_Russian");
    appfw::EntityLogicRegistry::Register<CutFruitShakeEffEntity_Russian>(
        "QV.Main.CutFruitShakeEffEntity_Russian");
    appfw::EntityLogicRegistry::Register<CutFruitBombBoomEffectEntity_Russian>(
        "QV.Main.CutFruitBombBoomEffectEntity_Russian");
    // Both callbacks capture nothing: the first builds a new glue object on each call, the second
    // reads the hash from the single manager instance at the time it is called.
    GameRegistry::Register(
        QVGameType::FRUITDUEL, [] { return std::make_unique<CutFruitGame_Russian>(); },
        [] { return CutFruitGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
