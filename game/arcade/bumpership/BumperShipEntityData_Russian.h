// Entity data of bumper boats: a boat (390001), the pool (390002) and the centre piece (390003).
#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "framework/core/EntityData.h"
#include "game/arcade/bumpership/BumperShipRules.h"

namespace QV::Main {

class BumperShipPlayerEntity_Russian;
class BumperShipSceneEntity_Russian;
class BumperShipCenterFistEntity_Russian;

class BumperShipPlayerEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 390001;
    BumperShipPlayerEntityData_Russian() : EntityData(kTypeId) {}

    BumperShipPlayerEntity_Russian* Entity = nullptr;
    int PlayerID = -1;
    int HP = BumperShipRules::m_PlayerMaxHP;
    float AccForce = BumperShipRules::AccForce;
    float HitWallForce = BumperShipRules::HitWallForce;
    float HitPlayerForce = BumperShipRules::HitPlayerForce;
    // Degrees about z of the start facing.
    float StartRota = 0.0f;
    engine::Vector3 CurPos;
    std::function<void(int seat, engine::Vector3 position)> OnPlayerMove;
};

class BumperShipSceneEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 390002;
    BumperShipSceneEntityData_Russian() : EntityData(kTypeId) {}

    BumperShipSceneEntity_Russian* Entity = nullptr;
};

class BumperShipCenterFistEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 390003;
    BumperShipCenterFistEntityData_Russian() : EntityData(kTypeId) {}

    BumperShipCenterFistEntity_Russian* Entity = nullptr;
    // Turns per second of the centre piece.
    float RotaSpeed = BumperShipRules::RotaSpeed;
};

}  // namespace QV::Main
