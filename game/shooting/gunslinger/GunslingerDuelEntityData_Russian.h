// Entity data of the gunslinger duel: the gunslinger (150001), its pooled bullet (150004), the pooled
// impact effect (150007) and the arena of the chosen map.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityData.h"

namespace QV::Main {

class GunslingerDuelGunslingerEntity_Russian;

class GunslingerDuelGunslingerEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 150001;
    GunslingerDuelGunslingerEntityData_Russian() : EntityData(kTypeId) {}
    // The shown gunslinger, or null.
    GunslingerDuelGunslingerEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
    int PlayerID = -1;
    int teamID = -1;
    float movingSpeed = 3.6f;
    float rotaSpeed = 150.0f;
};

class GunslingerDuelBulletEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 150004;
    static GunslingerDuelBulletEntityData_Russian* Create(engine::Vector3 position, float heading, int seat,
                                                          int team);
    void Clear() override;

    float Speed = 10.0f;
    int playerid = -1;
    int teamid = -1;
    // Degrees about z: the shooter's heading.
    float heading = 0.0f;
};

class GunslingerDuelHitObstacleEffectEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 150007;
    static GunslingerDuelHitObstacleEffectEntityData_Russian* Create(engine::Vector3 position);
};

class GunslingerDuelSceneEntityData_Russian : public EntityData {
public:
    explicit GunslingerDuelSceneEntityData_Russian(int typeId) : EntityData(typeId) {}
};

}  // namespace QV::Main
