// The boxing ring.
#include "game/shooting/boxing/BoxingBattleGroundEntity_Russian.h"

#include "game/shooting/boxing/BoxingGameMgr_Russian.h"

namespace QV::Main {

// Drives the manager's EndStep from the physics clock, so falls are settled between steps.
void BoxingBattleGroundEntity_Russian::FixedUpdate() {
    BoxingGameMgr_Russian::Instance().EndStep();
}

}  // namespace QV::Main
