// Spinning-hammer cars' logics by name and its glue object in place of the "not built" entry.
#include "game/arcade/rotatehammer/RotateHammerRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "engine/prefab/PropertyReader.h"
#include "game/arcade/rotatehammer/QVRotateHammerGameForm_Russian.h"
#include "game/arcade/rotatehammer/RotateHammerGameMgr_Russian.h"
#include "game/arcade/rotatehammer/RotateHammerGame_Russian.h"
#include "game/arcade/rotatehammer/RotateHammerItemEntity_Russian.h"
#include "game/arcade/rotatehammer/RotateHammerPlayerEntity_Russian.h"
#include "game/core/frame/GameRegistry.h"

namespace QV::Main {

// Binds names to the spinning-hammer classes so that data and the game frame can create them
// without knowing their types. One call covers the form logic, the three entity logics, the prefab
// component and the game type's entry. The lambdas handed over here run later, when a component is
// read or a game is made, not during this call.
void RegisterRotateHammer() {
    engine::LogicRegistry::Register<QVRotateHammerGameForm_Russian>("QVRotateHammerGameForm_Russian");
    appfw::EntityLogicRegistry::Register<RotateHammerPlayerEntity_Russian>("QV.Main.RotateHammerPlayerEntity_Russian");
    appfw::EntityLogicRegistry::Register<RotateHammerItemEntity_Russian>("QV.Main.RotateHammerItemEntity_Russian");
    appfw::EntityLogicRegistry::Register<RotateHammerSceneEntity_Russian>("QV.Main.RotateHammerSceneEntity_Russian");
    engine::ComponentRegistry::Register<RotateHammerPart_Russian>(
        "RotateHammerPart_Russian", [](RotateHammerPart_Russian& c, const engine::PropertyReader& p) {
            // The field's present value is passed as the fallback, so a prefab without this
            // property keeps what the component was constructed with.
            c.isHammer = p.Bool("isHammer", c.isHammer);
        });
    // The first lambda makes a new game object per call and gives up ownership of it; the second
    // asks the manager singleton for its state hash at the moment it is called.
    GameRegistry::Register(
        QVGameType::ROTATEHAMMER, [] { return std::make_unique<RotateHammerGame_Russian>(); },
        [] { return RotateHammerGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
