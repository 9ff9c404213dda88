// The skateboard race's logics by name and its glue object in place of the "not built" entry.
#include "game/racing/skateboard/SkateboardContestsRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/GameRegistry.h"
#include "game/racing/skateboard/QVSkateboardContestsGameForm_Russian.h"
#include "game/racing/skateboard/SkateboardContestsGameMgr_Russian.h"
#include "game/racing/skateboard/SkateboardContestsGame_Russian.h"
#include "game/racing/skateboard/SkateboardContestsSkateBoyEntity_Russian.h"

namespace QV::Main {

// Makes the skateboard race reachable by name and by game type: its HUD form, its two entity
// logics, and a factory and state hash under QVGameType::SKATEBOARDCONTESTS.
void RegisterSkateboardContests() {
    engine::LogicRegistry::Register<QVSkateboardContestsGameForm_Russian>(
        "QVSkateboardContestsGameForm_Russian");
    // Entity logics are keyed with the "QV.Main." prefix, while the form above uses the bare class
    // name. The keys are plain strings, so renaming a class does not change them.
    appfw::EntityLogicRegistry::Register<SkateboardContestsSkateBoyEntity_Russian>(
        "QV.Main.SkateboardContestsSkateBoyEntity_Russian");
    appfw::EntityLogicRegistry::Register<SkateboardContestsSkateboardStageEntity_Russian>(
        "QV.Main.SkateboardContestsSkateboardStageEntity_Russian");
    // The factory returns a new glue object each time, while the hash reads the single manager
    // instance that all of them share.
    GameRegistry::Register(
        QVGameType::SKATEBOARDCONTESTS, [] { return std::make_unique<SkateboardContestsGame_Russian>(); },
        [] { return SkateboardContestsGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
