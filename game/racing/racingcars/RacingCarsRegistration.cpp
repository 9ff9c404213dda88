// Racing cars' logics by name and its glue object in place of the "not built" entry.
#include "game/racing/racingcars/RacingCarsRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/GameRegistry.h"
#include "game/racing/racingcars/QVRacingCarsGameForm_Russian.h"
#include "game/racing/racingcars/RacingCarsGameMgr_Russian.h"
#include "game/racing/racingcars/RacingCarsGame_Russian.h"
#include "game/racing/racingcars/RacingCarsPlayerEntity_Russian.h"
#include "game/racing/racingcars/RacingCarsSceneEntity_Russian.h"

namespace QV::Main {

// Enters the form and the two entity logics in their registries under fixed names, and gives the
// game registry one function that makes the glue object and one that hashes the manager's state.
// Both functions run only when called, so registering builds no game. The names are plain strings:
// renaming a class does not change them, and lookups must use the same text.
void RegisterRacingCars() {
    engine::LogicRegistry::Register<QVRacingCarsGameForm_Russian>("QVRacingCarsGameForm_Russian");
    appfw::EntityLogicRegistry::Register<RacingCarsPlayerEntity_Russian>("QV.Main.RacingCarsPlayerEntity_Russian");
    appfw::EntityLogicRegistry::Register<RacingCarsSceneEntity_Russian>("QV.Main.RacingCarsSceneEntity_Russian");
    GameRegistry::Register(
        QVGameType::RACINGCARS, [] { return std::make_unique<RacingCarsGame_Russian>(); },
        [] { return RacingCarsGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
