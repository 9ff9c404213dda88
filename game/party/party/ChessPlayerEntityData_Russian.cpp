// The pawn data's refill and the star rule.
#include "game/party/party/ChessPlayerEntityData_Russian.h"

#include <cmath>

namespace QV::Main {

void ChessPlayerEntityData_Russian::Refill(int seat, engine::Vector3 startSpot) {
    Clear();
    Fill(EntityExtensionBase::GenerateSerialId(), kTypeId);
    PlayerID = seat;
    NowPosition = startSpot;
    SetPosition(startSpot);
    SetRotation(engine::Quaternion::Identity());
}

void ChessPlayerEntityData_Russian::Clear() {
    EntityData::Clear();
    SetTypeId(kTypeId);
    Entity = nullptr;
    PlayerID = 0;
    NowInMapIdx = -1;
    IsMoving = false;
    NowPosition = {};
    MoveTime = 0.5f;
    HaveShield = false;
    HaveTurtle = false;
    CurStarNum = 0;
}

int ChessPlayerEntityData_Russian::StarChange(int stars, float amount) {
    if (std::fabs(amount) < 1.0f) {
        // Scaled in double so 17 * -0.2f lands on -3.4, not a hair below it.
        const double share = static_cast<double>(stars) * static_cast<double>(amount);
        return static_cast<int>(std::ceil(share - 1e-6));
    }
    return static_cast<int>(amount);
}

}  // namespace QV::Main
