// The non-stop runner's logics by name and its glue object in place of the "not built" entry.
#include "game/racing/nonstop/NonStopRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/GameRegistry.h"
#include "game/racing/nonstop/NonStopGame_Russian.h"
#include "game/racing/nonstop/NonStopPlayerEntity_Russian.h"
#include "game/racing/nonstop/QVNonStopGameForm_Russian.h"

namespace QV::Main {

// Enters the game's form, entity logics, speed-tag component and glue object into their registries
// under fixed names. It must run before anything looks those names up.
void RegisterNonStop() {
    // The reader callback is empty because the component takes no settings; it finds its sprite in
    // Start.
    engine::ComponentRegistry::Register<SpeedUpTagCtrl_Russian>(
        "SpeedUpTagCtrl_Russian", [](SpeedUpTagCtrl_Russian&, const engine::PropertyReader&) {});
    engine::LogicRegistry::Register<QVNonStopGameForm_Russian>("QVNonStopGameForm_Russian");
    // Entity logics carry the "QV.Main." prefix, unlike the form and component names. Lookups go
    // by text, so renaming a class must not change these strings.
    appfw::EntityLogicRegistry::Register<NonStopPlayerEntity_Russian>("QV.Main.NonStopPlayerEntity_Russian");
    appfw::EntityLogicRegistry::Register<NonStopBoardEntity_Russian>("QV.Main.NonStopBoardEntity_Russian");
    appfw::EntityLogicRegistry::Register<NonStopIslandEntity_Russian>("QV.Main.NonStopIslandEntity_Russian");
    appfw::EntityLogicRegistry::Register<NonStopWaterEntity_Russian>("QV.Main.NonStopWaterEntity_Russian");
    appfw::EntityLogicRegistry::Register<NonStopSparyEffectEntity_Russian>("QV.Main.NonStopSparyEffectEntity_Russian");
    // Each call of the first callback builds a new glue object, while the second hashes the one
    // shared manager.
    GameRegistry::Register(
        QVGameType::NONSTOP, [] { return std::make_unique<NonStopGame_Russian>(); },
        [] { return NonStopGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
