// Entity data of the non-stop runner: a runner per seat (270001), the pooled boards (270002) and splashes
// (270003), the start island (270004) and the water (270005).
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityData.h"
#include "game/racing/nonstop/NonStopRules.h"

namespace QV::Main {

// Forward declarations are enough here because the records only hand out pointers; the lookups are
// defined where the full entity classes are known.
class NonStopPlayerEntity_Russian;
class NonStopBoardEntity_Russian;

using NonStopPlayerState = NonStopRules::State;

// The manager owns one record per runner and it exists whether or not the runner is shown.
// Entity() finds the shown runner through the handle and gives null when there is none.
class NonStopPlayerEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 270001;
    NonStopPlayerEntityData_Russian() : EntityData(kTypeId) {}
    NonStopPlayerEntity_Russian* Entity() const;

    NonStopPlayerState State() const { return state; }
    // A change runs the shown runner's state machine; the same state does nothing.
    void SetState(NonStopPlayerState value);

    engine::Handle<engine::GameObject> EntityObject;
    // Seat index, equal to the record's place in the manager's list; -1 until it is filled in.
    int PlayerID = -1;
    float nowSpeed = NonStopRules::kBaseSpeed;
    float baseSpeed = NonStopRules::kBaseSpeed;
    float maxSpeed = NonStopRules::kMaxSpeed;
    bool isJumping = false;
    bool IsRobot = false;

private:
    // Private so that a change has to pass through SetState, which also drives the shown runner.
    NonStopPlayerState state = NonStopPlayerState::Idle;
};

// Taken from the reference pool through Create, which refills the fields below, and given back by
// Recycle instead of being deleted.
class NonStopBoardEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 270002;
    static NonStopBoardEntityData_Russian* Create(int typeId, float x, float y, int length, int speedUpIndex,
                                                 float hideY);
    static void RemoveAll();
    NonStopBoardEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
    int boardLength = NonStopRules::kFirstLength;
    int speedUpIndex = -1;
    // Compared with the camera's x despite its name: the board is dropped once the camera has
    // passed this value.
    float HideY = 0.0f;
};

class NonStopIslandEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 270004;
    NonStopIslandEntityData_Russian() : EntityData(kTypeId) {}
    engine::Handle<engine::GameObject> EntityObject;
};

// The manager reaches the water through this handle to move it along x.
class NonStopWaterEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 270005;
    NonStopWaterEntityData_Russian() : EntityData(kTypeId) {}
    engine::Handle<engine::GameObject> EntityObject;
};

class NonStopSparyEffectEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 270003;
    static NonStopSparyEffectEntityData_Russian* Create(int typeId, float x, float y, float z);
    static void RemoveAll();
};

}  // namespace QV::Main
