// A seat's pawn data: where it stands, whether it moves, its cards on and its stars. The manager owns one
// per seat; the shown pawn entity reads it and sets itself as its entity.
#pragma once

#include "engine/math/Vector3.h"
#include "framework/core/EntityData.h"

namespace QV::Main {

class ChessPlayerEntity_Russian;

class ChessPlayerEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 900002;
    // Ids stay 0 until the pawn is shown for a party (Refill).
    ChessPlayerEntityData_Russian() : EntityData(0, kTypeId) {}

    // A fresh pawn of the seat at its start spot, with the next serial id.
    void Refill(int seat, engine::Vector3 startSpot);
    void Clear() override;

    // The shown pawn, set by the pawn when shown; null headless and while hidden.
    ChessPlayerEntity_Russian* Entity = nullptr;
    int PlayerID = 0;
    // Square index; -1 at the start spot.
    int NowInMapIdx = -1;
    bool IsMoving = false;
    // Resting position that cameras and cards aim at (board-local).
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
