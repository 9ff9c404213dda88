// Entity data of hot-potato dynamite: the seat character (340002), the bomb (340003) and the arena (340001).
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/EntityData.h"
#include "game/arcade/dynamite/DynamiteRules.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"

namespace QV::Main {

class DynamitePlayerEntity_Russian;
class DynamiteBombEntity_Russian;

class DynamitePlayerEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 340002;
    DynamitePlayerEntityData_Russian() : EntityData(kTypeId) {}
    // The shown character, or null.
    DynamitePlayerEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
    int PlayerId = 0;
    float MoveSpeed = DynamiteRules::kPlayerSpeed;
    DynamitePlayerState State = DynamitePlayerState::Normal;
    // Facing about z in degrees.
    float Direction = 0.0f;
    bool CanPlayerCtrl = true;
    int RandomTargetPlayer = 0;
    // The seat's joystick, bound by the form for a person's seat.
    engine::Handle<JoyStickFLW_Russian> JoyStick;
};

class DynamiteBombEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 340003;
    DynamiteBombEntityData_Russian() : EntityData(kTypeId) {}

    float BoomDelay = DynamiteRules::kBoomDelay;
    // The point the bomb follows at its creation (the first holder's "BombPos").
    engine::Handle<engine::Transform> ConstractParent;
};

class DynamiteSceneEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 340001;
    DynamiteSceneEntityData_Russian() : EntityData(kTypeId) {}
    engine::Handle<engine::GameObject> Entity;
};

}  // namespace QV::Main
