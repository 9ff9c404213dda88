// Ping-pong's logics by name and its glue object in place of the "not built" entry.
#include "game/racing/pingpong/PingPongRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/GameRegistry.h"
#include "game/racing/pingpong/PingPongEntities_Russian.h"
#include "game/racing/pingpong/PingPongForm_Russian.h"
#include "game/racing/pingpong/PingPongGame_Russian.h"
#include "game/racing/pingpong/PingPongMgr_Russian.h"

namespace QV::Main {

// Fills three registries so ping-pong can later be made on demand: the form under its bare class
// name, the five entity logics under names that carry the QV.Main prefix, and the game under its
// type with two callbacks. The first callback makes a fresh glue object on each call, while the
// second asks the single manager instance for its hash. Both run only when called, so registering
// builds no game.
void RegisterPingPong() {
    engine::LogicRegistry::Register<PingPongForm_Russian>("PingPongForm_Russian");
    appfw::EntityLogicRegistry::Register<PPTableEntity_Russian>("QV.Main.PPTableEntity_Russian");
    appfw::EntityLogicRegistry::Register<PPPaddleEntity_Russian>("QV.Main.PPPaddleEntity_Russian");
    appfw::EntityLogicRegistry::Register<PPEntity_Russian>("QV.Main.PPEntity_Russian");
    appfw::EntityLogicRegistry::Register<PPShadowEntity_Russian>("QV.Main.PPShadowEntity_Russian");
    appfw::EntityLogicRegistry::Register<PPEffectEntity_Russian>("QV.Main.PPEffectEntity_Russian");
    GameRegistry::Register(
        QVGameType::PINGPONG, [] { return std::make_unique<PingPongGame_Russian>(); },
        [] { return PingPongMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
