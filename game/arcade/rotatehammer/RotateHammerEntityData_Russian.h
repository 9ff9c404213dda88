// Entity data of spinning-hammer cars: a car (410001), a pickup (410002) and the arena (410003).
#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "framework/core/EntityData.h"
#include "game/arcade/rotatehammer/RotateHammerRules.h"

namespace QV::Main {

// Describes a car, a pickup or the arena to the entity that shows it, and keeps the live values
// others read. A car's record is shared three ways: the manager reads its position and hit points,
// the form draws from them and listens through OnPlayerMove, and Entity leads back to the car
// itself.
class RotateHammerPlayerEntity_Russian;
class RotateHammerItemEntity_Russian;

class RotateHammerPlayerEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 410001;
    RotateHammerPlayerEntityData_Russian() : EntityData(kTypeId) {}

    RotateHammerPlayerEntity_Russian* Entity = nullptr;
    int PlayerId = -1;
    int HP = RotateHammerRules::m_PlayerMaxHP;
    // The last reported spot, kept apart from the start position given to SetPosition. Pickup
    // placement, the hit-point bars and the state hash read this one, so it has to follow the car.
    engine::Vector3 CurPos;
    // Degrees about z of the car body's start facing.
    float CarStartRota = 0.0f;
    float MoveSpeed = RotateHammerRules::MoveSpeed;
    float MoveMaxSpeed = RotateHammerRules::MoveMaxSpeed;
    // Empty until the form binds it, so it must be tested before a call.
    std::function<void(int seat, engine::Vector3 position)> OnPlayerMove;
    float HammerMaxSpeed = RotateHammerRules::HammerMaxSpeed;
    float HammerItemSpeed = RotateHammerRules::HammerItemSpeed;
    float HammerNormalSpeed = RotateHammerRules::HammerNormalSpeed;
    engine::Color HammerColor{1.0f, 1.0f, 1.0f, 1.0f};
};

class RotateHammerItemEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 410002;
    RotateHammerItemEntityData_Russian() : EntityData(kTypeId) {}
    // Pickup records are pooled; without this reset the next pickup would begin with the previous
    // one's entity pointer and type.
    void Clear() override {
        EntityData::Clear();
        Entity = nullptr;
        ItemType = RotateHammerRules::ItemType::SpeedUp;
    }

    RotateHammerItemEntity_Russian* Entity = nullptr;
    RotateHammerRules::ItemType ItemType = RotateHammerRules::ItemType::SpeedUp;
};

class RotateHammerSceneEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 410003;
    RotateHammerSceneEntityData_Russian() : EntityData(kTypeId) {}
};

}  // namespace QV::Main
