// Entity data of ball-dodge goals: a paddle per seat (360001), a corner turret (360003), a ball (360004), the
// player-out effect (360005) and the arena (the map's entity type: 360006 plays for points, others for lives).
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityData.h"

namespace QV::Main {

class CatchBallPlayerEntity_Russian;
class CatchBallTurretEntity_Russian;
class CatchBallBallEntity_Russian;
class CatchBallEffectEntity_Russian;
class CatchBallSceneEntity_Russian;

class CatchBallPlayerEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 360001;
    CatchBallPlayerEntityData_Russian() : EntityData(kTypeId) {}
    CatchBallPlayerEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
    int PlayerID = 0;
    bool IsAI = false;
    // A seat outside the match that only guards its goal: drawn grey.
    bool StandIn = false;
};

class CatchBallTurretEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 360003;
    CatchBallTurretEntityData_Russian() : EntityData(kTypeId) {}
    CatchBallTurretEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
    int PaoID = 0;
};

class CatchBallBallEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 360004;
    CatchBallBallEntityData_Russian() : EntityData(kTypeId) {}
    CatchBallBallEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
    // The rules' ball; 0 while the record is free.
    int BallId = 0;
};

class CatchBallEffectEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 360005;
    CatchBallEffectEntityData_Russian() : EntityData(kTypeId) {}
};

class CatchBallSceneEntityData_Russian : public EntityData {
public:
    static constexpr int kScoreArena = 360006;
    static constexpr int kLivesArena = 360002;
    explicit CatchBallSceneEntityData_Russian(int typeId) : EntityData(typeId) {}
    CatchBallSceneEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
};

}  // namespace QV::Main
