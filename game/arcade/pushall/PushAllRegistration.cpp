// Ice-disk push-out's logics by name and its glue object in place of the "not built" entry.
#include "game/arcade/pushall/PushAllRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "engine/prefab/PropertyReader.h"
#include "game/arcade/pushall/PushAllGameMgr_Russian.h"
#include "game/arcade/pushall/PushAllGame_Russian.h"
#include "game/arcade/pushall/PushAllGroundEntity_Russian.h"
#include "game/arcade/pushall/PushAllPlayerEntity_Russian.h"
#include "game/arcade/pushall/QVPushAllGameForm_Russian.h"
#include "game/core/frame/GameRegistry.h"

namespace QV::Main {

// Ties the mode's classes to the names and the game type under which they are looked up, so it has
// to run before any of those lookups. The strings are keys: renaming a class leaves them valid,
// changing a string does not.
void RegisterPushAll() {
    engine::LogicRegistry::Register<QVPushAllGameForm_Russian>("QVPushAllGameForm_Russian");
    appfw::EntityLogicRegistry::Register<PushAllPlayerEntity_Russian>("QV.Main.PushAllPlayerEntity_Russian");
    appfw::EntityLogicRegistry::Register<PushAllGroundEntity_Russian>("QV.Main.PushAllGroundEntity_Russian");
    appfw::EntityLogicRegistry::Register<PushAllEffEntity_Russian>("QV.Main.PushAllEffEntity_Russian");
    // The callback is empty, so no property reaches the rock through it.
    engine::ComponentRegistry::Register<RockCtrl_Russian>(
        "RockCtrl_Russian", [](RockCtrl_Russian& /*rock*/, const engine::PropertyReader& /*props*/) {});
    // The first function builds a new game object per call, the second hashes the shared manager's
    // state.
    GameRegistry::Register(
        QVGameType::PUSHALL, [] { return std::make_unique<PushAllGame_Russian>(); },
        [] { return PushAllGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
