// The pawn's walk, jump, knock-back, hook pull and star rule, on the party's game-time timers.
#include "game/party/party/PartyPawn.h"

#include <algorithm>
#include <cmath>

#include "game/party/party/ChessPartyGameMgr_Russian.h"
#include "game/party/party/ChessPlayerEntity_Russian.h"

namespace QV::Main {

namespace {
constexpr int SoundWalk = 79;
constexpr int SoundJump = 94;
constexpr int SoundPressure = 84;
constexpr int SoundHit = 104;
constexpr float IdleAfterWalk = 0.5f;
constexpr float JumpTime = 1.0f;
constexpr float BackPlaceTime = 1.3f;
constexpr float BackEndTime = 2.3f;
constexpr float ShineDelay = 0.15f;
constexpr float HookPullPerUnit = 0.15f;
}  // namespace

// Takes the first step at once and leaves the rest to a repeating timer. For 4 steps, one square
// is taken here and 3 more follow at intervals of MoveTime, after which MoveOver closes the walk.
void PartyPawn::MovePos(int steps) {
    Data.IsMoving = true;
    if (Data.Entity) Data.Entity->ShowWalkStart();
    // A walk still running is dropped first; otherwise two timers would step the same pawn.
    mgr_.Timers().Cancel(m_MoveDelay);
    m_MoveDelay = 0;
    // A walk of no squares still goes through MoveOver, so the manager hears that the move has
    // ended and the turn can go on.
    if (steps <= 0) {
        MoveOver();
        return;
    }
    MovePosFwd();
    // The first step may already have won. Leaving here avoids starting a step timer after Win has
    // cleared them.
    if (mgr_.NowGameProcess == PartyProcess::GameWin) return;
    if (steps == 1) {
        MoveOver();
        return;
    }
    m_MoveDelay = mgr_.Timers().Every(
        Data.MoveTime, steps - 1, [this] { MovePosFwd(); }, [this] { MoveOver(); });
}

void PartyPawn::MovePosFwd() {
    // The test uses the square the pawn stands on before the step, so a win found here ends the
    // walk without moving the pawn.
    if (mgr_.ChackGameOver(Data.NowInMapIdx)) {
        Win();
        return;
    }
    // From the start spot the index is -1, which makes the first square 0.
    lastMapPointidx = Data.NowInMapIdx;
    int next = lastMapPointidx + 1;
    if (mgr_.CurMode == ChassGameMode::PrizeCup) {
        if (lastMapPointidx == mgr_.LoopPointIdx) next = 0;
        // The stars of this step are added before the price is checked, so they can be the ones
        // that open the way at the gate or win on the prize square.
        AddStar(1.0f, PartyMessages::AddStepStar);
        if (const PartyMapPoint_Russian* left = mgr_.GetMapPoint(lastMapPointidx)) {
            const bool rich = Data.CurStarNum >= mgr_.BuyPrizeStarsNum;
            if (left->Type == MapPointType::Gate && rich) {
                next = mgr_.PCPointIdx();
            } else if (left->Type == MapPointType::PCWin) {
                if (rich) {
                    Win();
                    return;
                }
                // Without enough stars the pawn leaves the prize square for OutPointIdx instead of
                // winning.
                next = mgr_.OutPointIdx;
            }
        }
    }
    // The boards end with a goal or the prize square, so a step off the board is never taken.
    if (next < 0 || next >= mgr_.MapPointsCount) return;
    mgr_.Push(PartyMessages::PlayerOneStep);
    // The rule position and index jump to the new square immediately, while the entity takes
    // MoveTime to get there. Code that needs the drawn place must ask the entity.
    Position = mgr_.GetMapWorldPos(next, Data.PlayerID);
    Data.NowInMapIdx = next;
    if (Data.Entity) Data.Entity->ShowStep(Position, Data.MoveTime);
    // The index is captured by value because the pawn may have moved on when the delayed shine
    // runs.
    mgr_.Timers().After(ShineDelay, [this, next] {
        mgr_.PlayPointShine(next);
        if (mgr_.WinRoadsOn) mgr_.ActRoad(next, false);
    });
    mgr_.Host().PlaySound(SoundWalk);
}

void PartyPawn::MoveOver() {
    if (mgr_.NowGameProcess == PartyProcess::GameWin) return;
    // Both nested timers below store their id in m_MoveOverSeq, so one Cancel stops whichever of
    // the two is pending.
    mgr_.Timers().Cancel(m_MoveOverSeq);
    // The last step's move, the idle pose, a short rest, then the walk is over.
    m_MoveOverSeq = mgr_.Timers().After(Data.MoveTime, [this] {
        if (Data.Entity) Data.Entity->ShowIdle();
        m_MoveOverSeq = mgr_.Timers().After(IdleAfterWalk, [this] {
            m_MoveOverSeq = 0;
            Data.IsMoving = false;
            Data.NowPosition = Position;
            // Called last, with the timer id cleared, IsMoving off and NowPosition brought up to
            // date, so the manager can start another move from inside it.
            mgr_.OnPlayerMoveOver(*this);
        });
    });
}

// Unlike a step, a jump changes Position and the index on landing, 1 second later. It then passes
// through MoveOver, which adds MoveTime and the 0.5 s rest before the manager is told.
void PartyPawn::FlyTo(engine::Vector3 position, int index) {
    Data.IsMoving = true;
    mgr_.Host().PlaySound(SoundJump);
    if (Data.Entity) Data.Entity->ShowJump(position, JumpTime);
    mgr_.Timers().After(JumpTime, [this, position, index] {
        Position = position;
        Data.IsMoving = false;
        Data.NowInMapIdx = index;
        mgr_.PlayPointShine(index);
        if (Data.Entity) Data.Entity->ShowIdle();
        MoveOver();
    });
}

// Stops the pending walk timers before announcing the win, so no later step or end of walk runs
// for this pawn.
void PartyPawn::Win() {
    mgr_.Timers().Cancel(m_MoveOverSeq);
    mgr_.Timers().Cancel(m_MoveDelay);
    m_MoveOverSeq = m_MoveDelay = 0;
    if (Data.Entity) Data.Entity->ShowIdle();
    Data.IsMoving = false;
    Data.NowPosition = Position;
    mgr_.ShowWinPlayer(Data.PlayerID);
    if (mgr_.CurMode == ChassGameMode::PrizeCup) mgr_.Host().PrizeBox(true);
    mgr_.Push(PartyMessages::PlayerWin, Data.PlayerID);
}

void PartyPawn::AddStar(float amount, const char* message) {
    const int change = ChessPlayerEntityData_Russian::StarChange(Data.CurStarNum, amount);
    Data.CurStarNum = std::max(0, Data.CurStarNum + change);
    // Roads are lit from the pawn's square; a pawn at its start spot (-1) counts as standing on
    // square 0.
    if (Data.CurStarNum >= mgr_.BuyPrizeStarsNum) mgr_.SetActRoads(std::max(Data.NowInMapIdx, 0));
    ActHalo(Data.CurStarNum >= mgr_.BuyPrizeStarsNum);
    mgr_.PushStars(message, StarsChangeData{Data.PlayerID, change});
}

int PartyPawn::BackTarget(int n) const {
    // A pawn still at its start spot has nothing behind it.
    if (Data.NowInMapIdx < 0) return -1;
    if (mgr_.CurMode == ChassGameMode::PrizeCup) {
        int idx = Data.NowInMapIdx;
        if (idx > mgr_.LoopPointIdx) {
            // Above LoopPointIdx the pawn is on the prize branch, whose first square leads back to
            // the gate. With loop end 20, gate 15 and branch start 21, three squares back from 22
            // are 21, 15, 14.
            for (int i = 0; i < n; ++i) idx = (idx == mgr_.PCPointIdx()) ? mgr_.GateIdx : idx - 1;
            return idx;
        }
        idx -= n;
        // Wraps backward over the loop's start. With LoopPointIdx 20, five squares back from 2
        // gives -3, and 20 - 3 + 1 = 18.
        return idx < 0 ? mgr_.LoopPointIdx + idx + 1 : idx;
    }
    // The race track has no square before 0: the pawn goes back to its start spot.
    return std::max(Data.NowInMapIdx - n, -1);
}

// The target is worked out now, from the square the pawn was hit on. The pawn is put there after
// 1.3 s, and the turn is handed on after 2.3 s.
void PartyPawn::BoomBack(int n) {
    const int target = BackTarget(n);
    if (mgr_.CurMode == ChassGameMode::EndPoint) Data.IsMoving = true;
    mgr_.Host().PlaySound(SoundPressure);
    mgr_.Host().PlaySound(SoundHit);
    mgr_.Host().CamShake();
    if (Data.Entity) Data.Entity->ShowKnocked();
    mgr_.Timers().After(BackPlaceTime, [this, target] {
        Position = target < 0 ? mgr_.StartSpot(Data.PlayerID) : mgr_.GetMapWorldPos(target, Data.PlayerID);
        Data.NowInMapIdx = target;
        Data.NowPosition = Position;
        mgr_.PlayPointShine(target);
        if (Data.Entity) Data.Entity->ShowPlaced(Position);
    });
    mgr_.Timers().After(BackEndTime, [this] {
        Data.IsMoving = false;
        // The turn passes on only while the board phase is still running, so a party that has
        // ended or left the board gets no new round from this timer.
        if (mgr_.NowGameProcess == PartyProcess::Chessing) mgr_.NextPlayerRound();
    });
}

void PartyPawn::StealByOther() {
    if (Data.Entity) Data.Entity->ShowSteal();
}

void PartyPawn::ActShield(bool on) {
    Data.HaveShield = on;
    if (Data.Entity) Data.Entity->ShowShield(on);
}

void PartyPawn::ActTurtle(bool on) {
    Data.HaveTurtle = on;
    if (Data.Entity) Data.Entity->ShowTurtle(on);
}

void PartyPawn::ActHalo(bool on) {
    HaloOn = on;
    if (Data.Entity) Data.Entity->ShowHalo(on);
}

void PartyPawn::TrapBack(float amount, int n) {
    // The stars change first, while the pawn still counts as standing on the trap square; BoomBack
    // moves it later.
    AddStar(amount, PartyMessages::AddStepStar);
    BoomBack(n);
}

void PartyPawn::HookedByOther(int index, std::function<void()> callback) {
    // A user still at its start spot pulls the target back to the target's own start spot.
    const engine::Vector3 target =
        index < 0 ? mgr_.StartSpot(Data.PlayerID) : mgr_.GetMapWorldPos(index, Data.PlayerID);
    // The index and NowPosition change at once, but Position follows when the pull ends. At 0.15 s
    // a unit, a pull over 6 units takes 0.9 s, and then the callback runs.
    Data.NowInMapIdx = index < 0 ? -1 : index;
    Data.NowPosition = target;
    const engine::Vector3 d = target - Position;
    const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (Data.Entity) Data.Entity->ShowHooked(target, dist * HookPullPerUnit);
    mgr_.Timers().After(dist * HookPullPerUnit, [this, target, callback = std::move(callback)] {
        Position = target;
        if (callback) callback();
    });
}

}  // namespace QV::Main
