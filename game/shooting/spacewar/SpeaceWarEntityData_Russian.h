// Entity data of the space shooter: the ships, the pooled enemies, bullets, shields and enemy bullets, the
// scene, and the hit-point record a ship shares with its bullets and the HUD.
#pragma once

#include <array>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/math/Vector3.h"
#include "framework/core/EntityData.h"
#include "game/core/data/QVShopInfo.h"
#include "game/shooting/spacewar/SpaceWarRules.h"

namespace QV::Main {

class SpeaceWarPlayerShipEntity_Russian;
class SpeaceWarEnemyShipEntity_Russian;
class SpeaceWarEnemyShootShipEntity_Russian;
class SpeaceWarEnemyBulletEntity_Russian;

// A ship's hit points as last reported: Hit 1 after a heal, -1 after damage; ID the seat.
struct PlayerHPData {
    float HP = SpaceWarRules::kPlayerMaxHP;
    int Hit = 1;
    int ID = -1;
};

// Where an enemy died and who killed it (the value of "SHOWHPITEM_SW").
struct HPitemFlyData {
    engine::Vector3 StartPos;
    int killer = -1;
};

class SpeaceWarMoveObjEntityData_Russian : public EntityData {
public:
    SpeaceWarMoveObjEntityData_Russian() = default;
    explicit SpeaceWarMoveObjEntityData_Russian(int typeId) : EntityData(typeId) {}
    float MoveSpeed = 0.0f;
    float HP = 0.0f;
    float Dmg = 0.0f;
};

class SpeaceWarShipEntityData_Russian : public SpeaceWarMoveObjEntityData_Russian {
public:
    SpeaceWarShipEntityData_Russian() = default;
    explicit SpeaceWarShipEntityData_Russian(int typeId) : SpeaceWarMoveObjEntityData_Russian(typeId) {}
    // The last position of a moving step (zero on a fresh record).
    engine::Vector3 CurPos;
};

class SpeaceWarEnemyShipEntityData_Russian : public SpeaceWarShipEntityData_Russian {
public:
    static SpeaceWarEnemyShipEntityData_Russian* Create(int typeId);
    void Clear() override;
    EnemyType kind = EnemyType::Normal;
    SpeaceWarEnemyShipEntity_Russian* entity = nullptr;
};

class SpeaceWarPlayerShipEntityData_Russian : public EntityData {
public:
    SpeaceWarPlayerShipEntityData_Russian() : EntityData(SpaceWarRules::kShipType) {}
    SpeaceWarPlayerShipEntity_Russian* Entity = nullptr;
    int PlayerID = -1;
    engine::Vector3 CurPos;
    // The facing, degrees about z.
    float CurRota = 0.0f;
    float MoveSpeed = SpaceWarRules::kShipSpeed;
    float HP = SpaceWarRules::kPlayerMaxHP;
    std::array<int, 4> WPLevels{0, 0, 0, 0};
    std::function<void(engine::Vector3)> OnMoving;
    const QVShopInfo* shopInfo = nullptr;
};

class SpeaceWarBulletEntityData_Russian : public SpeaceWarMoveObjEntityData_Russian {
public:
    static SpeaceWarBulletEntityData_Russian* Create(int typeId);
    void Clear() override;
    // The flight direction; zero keeps the given heading.
    engine::Vector3 Dir;
    float heading = 0.0f;
    float ActTime = 0.0f;
    WeponType kind = WeponType::Blaster;
    // The seat that fired it.
    int shooter = -1;
};

class SpeaceWarATBulletEntityData_Russian : public SpeaceWarBulletEntityData_Russian {
public:
    static SpeaceWarATBulletEntityData_Russian* Create(int typeId);
    void Clear() override;
    float PushForce = 0.0f;
    int RotZ = 0;
    SpeaceWarPlayerShipEntityData_Russian* PlayerData = nullptr;
};

class SpeaceWarEnemyBulletEntityData_Russian : public SpeaceWarBulletEntityData_Russian {
public:
    static SpeaceWarEnemyBulletEntityData_Russian* Create(int typeId);
    void Clear() override;
    SpeaceWarEnemyBulletEntity_Russian* Entity = nullptr;
    // The shooter told when the bullet goes (a handle: the shooter may be gone first).
    engine::Handle<engine::Behaviour> shooterShip;
    SpeaceWarEnemyShootShipEntity_Russian* Shooter() const;
};

class SpeaceWarSceneEntityData_Russian : public EntityData {
public:
    SpeaceWarSceneEntityData_Russian() : EntityData(SpaceWarRules::kSceneType) {}
};

}  // namespace QV::Main
