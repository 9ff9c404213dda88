// Entity data of football: the ball (310001), the goal effect (310002), a player (310003, people and
// computer players alike) and the pitch (310004).
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityData.h"

namespace QV::Main {

class FreeFootballBallEntity_Russian;
class FreeFootballPlayerEntity_Russian;
class FreeFootballSceneEntity_Russian;

class FreeFootballBallEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 310001;
    FreeFootballBallEntityData_Russian() : EntityData(kTypeId) {}
    FreeFootballBallEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
    float Scale = 1.0f;
    // A player holds the ball: it is hidden and frozen, the player shows its carried ball.
    bool BeHeldIn = false;
};

class FreeFootballInDoorEffectEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 310002;
    FreeFootballInDoorEffectEntityData_Russian() : EntityData(kTypeId) {}

    engine::Handle<engine::GameObject> EntityObject;
};

class FreeFootballPlayerEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 310003;
    FreeFootballPlayerEntityData_Russian() : EntityData(kTypeId) {}
    FreeFootballPlayerEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
    int PlayerID = -1;
    bool IsRobot = false;
    engine::Color TeamColor = engine::Color::white();
    // Kick-off facing in degrees.
    float Direction = 0.0f;
    bool IsBlueTeam = false;
    bool HaveHeldBall = false;
    // While above 0 the player can neither take nor steal the ball.
    float HeldBallCD = 0.0f;
};

class FreeFootballSceneEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 310004;
    FreeFootballSceneEntityData_Russian() : EntityData(kTypeId) {}
    FreeFootballSceneEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
};

}  // namespace QV::Main
