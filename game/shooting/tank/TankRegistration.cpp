// The tank battle's logics by name and its glue object in place of the "not built" entry.
#include "game/shooting/tank/TankRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "engine/prefab/PropertyReader.h"
#include "game/core/frame/GameRegistry.h"
#include "game/shooting/tank/FireCtrl_Russian.h"
#include "game/shooting/tank/QVGameTankForm_Russian.h"
#include "game/shooting/tank/TankBattlefieldEntity.h"
#include "game/shooting/tank/TankEntity.h"
#include "game/shooting/tank/TankGame.h"
#include "game/shooting/tank/TankGameMgr_Russian.h"
#include "game/shooting/tank/TankPaoEntity.h"

namespace QV::Main {

// Makes the tank battle available by name: the HUD form, the entity logics and the two scene
// components go into the engine's registries, and the game itself is entered under its game type.
// The names are matched as text, so a renamed class needs its string kept or changed wherever it
// is used.
void RegisterTank() {
    engine::LogicRegistry::Register<QVGameTankForm_Russian>("QVGameTankForm_Russian");
    appfw::EntityLogicRegistry::Register<TankEntity>("QV.Main.TankEntity");
    appfw::EntityLogicRegistry::Register<TankAIEntity>("QV.Main.TankAIEntity");
    appfw::EntityLogicRegistry::Register<TankPaoEntity>("QV.Main.TankPaoEntity");
    appfw::EntityLogicRegistry::Register<TankBattlefieldEntity>("QV.Main.TankBattlefieldEntity");
    engine::ComponentRegistry::Register<FireCtrl_Russian>("FireCtrl_Russian",
                                                          [](FireCtrl_Russian&, const engine::PropertyReader&) {});
    engine::ComponentRegistry::Register<EdgeCtrl_Russian>(
        "EdgeCtrl_Russian", [](EdgeCtrl_Russian& c, const engine::PropertyReader& p) {
            c.isHorizontal = p.Bool("isHorizontal", c.isHorizontal);
        });
    // Registering builds no glue object; the first callback makes a new one on each call, while
    // the second asks the single manager for its state hash.
    GameRegistry::Register(
        QVGameType::TANK, [] { return std::make_unique<TankGame>(); },
        [] { return TankGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
