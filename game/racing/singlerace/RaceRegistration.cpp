// The single-lane race's logics by name and its glue object in place of the "not built" entry.
#include "game/racing/singlerace/RaceRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/GameRegistry.h"
#include "game/racing/singlerace/QVGameRaceForm_Russian.h"
#include "game/racing/singlerace/RaceCarEntity_Russian.h"
#include "game/racing/singlerace/RaceGameMgr_Russian.h"
#include "game/racing/singlerace/RaceGame_Russian.h"
#include "game/racing/singlerace/RaceSceneView.h"

namespace QV::Main {

// Ties names to the C++ types behind the single-lane race: a form, two entity logics, a prefab
// component and, under QVGameType::SINGLERACE, a pair of callbacks.
void RegisterSingleRace() {
    engine::LogicRegistry::Register<QVGameRaceForm_Russian>("QVGameRaceForm_Russian");
    appfw::EntityLogicRegistry::Register<RaceCarEntity_Russian>("QV.Main.RaceCarEntity_Russian");
    appfw::EntityLogicRegistry::Register<RaceSceneEntity_Russian>("QV.Main.RaceSceneEntity_Russian");
    RegisterRaceSceneView();
    // The first callback builds a new RaceGame_Russian on each call and hands over its ownership.
    // The second hashes the one shared manager, so it needs no glue object.
    GameRegistry::Register(
        QVGameType::SINGLERACE, [] { return std::make_unique<RaceGame_Russian>(); },
        [] { return RaceGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
