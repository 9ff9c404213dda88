// Billiards' logics by name and its glue object in place of the "not built" entry.
#include "game/party/billiards/BilliardsRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/GameRegistry.h"
#include "game/party/billiards/BilliardsBilliardBallEntity_Russian.h"
#include "game/party/billiards/BilliardsBilliardTableEntity_Russian.h"
#include "game/party/billiards/BilliardsGameMgr_Russian.h"
#include "game/party/billiards/BilliardsGame_Russian.h"
#include "game/party/billiards/QVBilliardsGameForm_Russian.h"

namespace QV::Main {

// Enters the billiards form, its table and ball logics and its glue object in three registries,
// which makes the first three available by string and the game by QVGameType::BILLIARDS. The
// entity names carry the "QV.Main." prefix and the form name does not.
void RegisterBilliards() {
    engine::LogicRegistry::Register<QVBilliardsGameForm_Russian>("QVBilliardsGameForm_Russian");
    appfw::EntityLogicRegistry::Register<BilliardsBilliardTableEntity_Russian>(
        "QV.Main.BilliardsBilliardTableEntity_Russian");
    appfw::EntityLogicRegistry::Register<BilliardsBilliardBallEntity_Russian>(
        "QV.Main.BilliardsBilliardBallEntity_Russian");
    // The first callable builds a new glue object on each call; the second hashes the manager
    // singleton's state and needs no glue object.
    GameRegistry::Register(
        QVGameType::BILLIARDS, [] { return std::make_unique<BilliardsGame_Russian>(); },
        [] { return BilliardsGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
