// Hot-potato dynamite's logics by name and its glue object in place of the "not built" entry.
#include "game/arcade/dynamite/DynamiteRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/arcade/dynamite/DynamiteBombEntity_Russian.h"
#include "game/arcade/dynamite/DynamiteGameMgr_Russian.h"
#include "game/arcade/dynamite/DynamiteGame_Russian.h"
#include "game/arcade/dynamite/DynamitePlayerEntity_Russian.h"
#include "game/arcade/dynamite/DynamiteSceneEntity_Russian.h"
#include "game/arcade/dynamite/QVDynamiteGameForm_Russian.h"
#include "game/core/frame/GameRegistry.h"

namespace QV::Main {

// Makes the game reachable by name and by type: the form goes into the engine's registry, three
// entity logics into the entity registry, and the game type gets a factory and a state hash. It
// has to run before any of these is looked up.
void RegisterDynamite() {
    engine::LogicRegistry::Register<QVDynamiteGameForm_Russian>("QVDynamiteGameForm_Russian");
    // Entity logics are keyed with the namespace prefix, the form above without it; a lookup must
    // use the same spelling.
    appfw::EntityLogicRegistry::Register<DynamitePlayerEntity_Russian>("QV.Main.DynamitePlayerEntity_Russian");
    appfw::EntityLogicRegistry::Register<DynamiteBombEntity_Russian>("QV.Main.DynamiteBombEntity_Russian");
    appfw::EntityLogicRegistry::Register<DynamiteSceneEntity_Russian>("QV.Main.DynamiteSceneEntity_Russian");
    // Both lambdas run only when called, so registering creates neither the glue object nor the
    // manager.
    GameRegistry::Register(
        QVGameType::DYNAMITE, [] { return std::make_unique<DynamiteGame_Russian>(); },
        [] { return DynamiteGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
