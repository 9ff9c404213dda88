// Entity data of the boxing ring: the ring (290001) and a boxer (290002).
#pragma once

#include <string>

#include "framework/core/EntityData.h"
#include "game/shooting/boxing/BoxingRules.h"

namespace QV::Main {

class BoxingPlayerEntity_Russian;

class BoxingBattleGroundEntityData_Russian : public EntityData {
public:
    BoxingBattleGroundEntityData_Russian() : EntityData(BoxingRules::kRingType) {}
};

class BoxingPlayerEntityData_Russian : public EntityData {
public:
    BoxingPlayerEntityData_Russian() : EntityData(BoxingRules::kBoxerType) {}

    int playerId = -1;
    // The hat sprite of atlas "Common_Hats", or empty.
    std::string hatimgPath;
    float moveSpeed = BoxingRules::kMoveSpeed;
    float punchedForce = BoxingRules::kPunchedForce;
    bool isDead = false;
    // Whether the seat's stick drives it; otherwise the computer boxes.
    bool steered = false;
    // Degrees about z at the start.
    float heading = 0.0f;
    // The shown boxer, or null.
    BoxingPlayerEntity_Russian* entity = nullptr;
};

}  // namespace QV::Main
