// The traffic jam's logics by name and its glue object in place of the "not built" entry.
#include "game/racing/trafficjam/TrafficJamRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/GameRegistry.h"
#include "game/racing/trafficjam/QVTrafficJamGameForm_Russian.h"
#include "game/racing/trafficjam/TrafficJamActorEntities_Russian.h"
#include "game/racing/trafficjam/TrafficJamCarEntity_Russian.h"
#include "game/racing/trafficjam/TrafficJamGameMgr_Russian.h"
#include "game/racing/trafficjam/TrafficJamGame_Russian.h"

namespace QV::Main {

// Makes the game reachable by name and by type: the form goes into the engine's logic registry,
// the car, obstacle, road and spray logics into the entity registry, and the game type gets two
// functions. One builds a new glue object per call, the other hashes the shared manager.
void RegisterTrafficJam() {
    engine::LogicRegistry::Register<QVTrafficJamGameForm_Russian>("QVTrafficJamGameForm_Russian");
    // Entity names carry the "QV.Main." prefix, the form name above does not. The strings are
    // lookup keys, so renaming a class must not change them by accident.
    appfw::EntityLogicRegistry::Register<TrafficJamCarEntity_Russian>("QV.Main.TrafficJamCarEntity_Russian");
    appfw::EntityLogicRegistry::Register<TrafficJamObstacleEntity_Russian>(
        "QV.Main.TrafficJamObstacleEntity_Russian");
    appfw::EntityLogicRegistry::Register<TrafficJamRoadEntity_Russian>(
        "QV.Main.TrafficJamRoadEntity_Russian");
    appfw::EntityLogicRegistry::Register<TrafficJamSprayEffectEntity_Russian>(
        "QV.Main.TrafficJamSprayEffectEntity_Russian");
    // The manager's instance is fetched when the hash is asked for, not at registration.
    GameRegistry::Register(
        QVGameType::TRAFFICJAM, [] { return std::make_unique<TrafficJamGame_Russian>(); },
        [] { return TrafficJamGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
