// Entity data of the tank battle: a tank (its seat's type), its pooled shell (107002) and the arena of the
// chosen map.
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "framework/core/EntityData.h"
#include "game/core/data/QVShopInfo.h"
#include "game/shooting/tank/TankRules.h"

namespace QV::Main {

class TankEntity;

class TankEntityData : public EntityData {
public:
    explicit TankEntityData(int typeId) : EntityData(typeId) {}

    int playerId = -1;
    float moveSpeed = TankRules::kMoveSpeed;
    float rotSpeed = TankRules::kRotSpeed;
    float headRotSpeed = TankRules::kHeadRotSpeed;
    bool isDead = false;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Start heading of hull and turret, degrees about z.
    float headRot = 0.0f;
    // Whether a person's stick drives it (the seat's input); computer tanks plan their own moves.
    bool steered = false;
    std::function<void(int seat, engine::Vector3 world)> onUpdateHUDPos;
    int maxHP = TankRules::kMaxHP;
    int nowHP = TankRules::kMaxHP;
    const QVShopInfo* shopInfo = nullptr;
    // The shown tank, or null.
    TankEntity* entity = nullptr;
};

class TankPaoEntityData : public EntityData {
public:
    static constexpr int kTypeId = TankRules::kShellType;
    TankPaoEntityData() : EntityData(kTypeId) {}
    static TankPaoEntityData* Create(engine::Vector3 position, float heading, int seat, engine::Color color);
    void Clear() override;

    float shootspeed = TankRules::kShellSpeed;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int playerId = -1;
    // Degrees about z.
    float heading = 0.0f;
};

class TankBattlefieldEntityData : public EntityData {
public:
    explicit TankBattlefieldEntityData(int typeId) : EntityData(typeId) {}
};

}  // namespace QV::Main
