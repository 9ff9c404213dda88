// A seat's pawn data: where it stands, whether it moves, its cards on and its stars.
#pragma once

#include "engine/math/Vector3.h"

namespace QV::Main {

class PartyPawn;

struct ChessPlayerEntityData_Russian {
    PartyPawn* Entity = nullptr;
    int PlayerID = 0;
    // Square index; -1 at the start spot.
    int NowInMapIdx = -1;
    bool IsMoving = false;
    // Resting position that cameras and cards aim at.
    engine::Vector3 NowPosition;
    float MoveTime = 0.5f;
    bool HaveShield = false;
    bool HaveTurtle = false;
    int CurStarNum = 0;

    // The whole-star change an amount makes: |amount| < 1 is a share of the stars, rounded up (so -0.2
    // takes a fifth rounded toward zero).
    static int StarChange(int stars, float amount);
};

}  // namespace QV::Main
