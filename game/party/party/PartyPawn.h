// A seat's pawn rules: walking square by square on the party's timers, jumping, being knocked back or
// hooked, and its stars, shield and turtle. Needs no scene; the shown pawn entity (its data's Entity), when
// there is one, is told each move to show it.
#pragma once

#include <functional>

#include "game/party/party/ChessPlayerEntityData_Russian.h"
#include "game/party/party/PartyTimers.h"

namespace QV::Main {

class ChessPartyGameMgr_Russian;

class PartyPawn {
public:
    PartyPawn(ChessPartyGameMgr_Russian& mgr, ChessPlayerEntityData_Russian& data) : mgr_(mgr), Data(data) {}

    void MovePos(int steps);
    void MovePosFwd();
    void MoveOver();
    void FlyTo(engine::Vector3 position, int index);
    void Win();
    void AddStar(float amount, const char* message);
    void BoomBack(int n);
    void TrapBack(float amount, int n);
    void StealByOther();
    void ActShield(bool on);
    void ActTurtle(bool on);
    void HookedByOther(int index, std::function<void()> callback);
    void ActHalo(bool on);
    // Where a knock-back of n squares from the pawn's square ends (-1: its start spot).
    int BackTarget(int n) const;

    // The pawn's rule position (board-local); the entity moves toward it.
    engine::Vector3 Position;
    bool HaloOn = false;
    int lastMapPointidx = -1;

private:
    ChessPartyGameMgr_Russian& mgr_;
    PartyTimers::Id m_MoveDelay = 0;
    PartyTimers::Id m_MoveOverSeq = 0;

public:
    ChessPlayerEntityData_Russian& Data;
};

}  // namespace QV::Main
