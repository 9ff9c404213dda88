// Entity data of extreme dodge: a character per seat (240003), the arena (240001) and the pooled dump
// trucks (240002).
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/EntityData.h"
#include "game/racing/extremedodge/ExtremeDodgeRules.h"

namespace QV::Main {

class EXTREMEDODGEFatBoyEntity_Russian;
class EXTREMEDODGEGroundEntity_Russian;

class EXTREMEDODGEFatBoyEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 240003;
    EXTREMEDODGEFatBoyEntityData_Russian() : EntityData(kTypeId) {}
    EXTREMEDODGEFatBoyEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
    float moveSpeed = ExtremeDodgeRules::kMoveSpeed;
    int playerID = 0;
};

class EXTREMEDODGEGroundEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 240001;
    EXTREMEDODGEGroundEntityData_Russian() : EntityData(kTypeId) {}
    EXTREMEDODGEGroundEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
};

class EXTREMEDODGENiTouCarEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 240002;
    // At the lane point's world position; horizontal when it crosses left to right or back.
    static EXTREMEDODGENiTouCarEntityData_Russian* Create(int typeId, engine::Transform* road, float speed,
                                                         bool horizontal);
    static void RemoveAll();

    bool isH = false;
    float carspeed = ExtremeDodgeRules::kTruckSpeed;
    engine::Handle<engine::Transform> road;
};

}  // namespace QV::Main
