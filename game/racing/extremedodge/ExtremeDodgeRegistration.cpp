// Extreme dodge's logics by name and its glue object in place of the "not built" entry.
#include "game/racing/extremedodge/ExtremeDodgeRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/GameRegistry.h"
#include "game/racing/extremedodge/EXTREMEDODGEFatBoyEntity_Russian.h"
#include "game/racing/extremedodge/EXTREMEDODGEGame_Russian.h"
#include "game/racing/extremedodge/EXTREMEDODGEGroundEntity_Russian.h"
#include "game/racing/extremedodge/QVEXTREMEDODGEGameForm_Russian.h"

namespace QV::Main {

// Makes the game reachable by name and by game type. The form and the three entity logics are
// registered under strings that lookups must match exactly; the entity names carry the "QV.Main."
// prefix and the form's does not.
void RegisterExtremeDodge() {
    engine::LogicRegistry::Register<QVEXTREMEDODGEGameForm_Russian>("QVEXTREMEDODGEGameForm_Russian");
    appfw::EntityLogicRegistry::Register<EXTREMEDODGEFatBoyEntity_Russian>("QV.Main.EXTREMEDODGEFatBoyEntity_Russian");
    appfw::EntityLogicRegistry::Register<EXTREMEDODGEGroundEntity_Russian>("QV.Main.EXTREMEDODGEGroundEntity_Russian");
    appfw::EntityLogicRegistry::Register<EXTREMEDODGENiTouCarEntity_Russian>("QV.Main.EXTREMEDODGENiTouCarEntity_Russian");
    // Both lambdas run only when called: the first builds a new game object each time, the second
    // hashes the manager's state at that moment.
    GameRegistry::Register(
        QVGameType::EXTREMEDODGE, [] { return std::make_unique<EXTREMEDODGEGame_Russian>(); },
        [] { return ExtremeDodgeGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
