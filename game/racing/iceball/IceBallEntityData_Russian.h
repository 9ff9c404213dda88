// Entity data of ice ball: the puck (106001), a mallet (106002), the table (106003) and the hit effect
// (106004).
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityData.h"
#include "framework/core/QVEnums.h"

namespace QV::Main {

// Holds the records with which the manager places ice ball's entities and later finds their live
// views. The puck, mallet and table fill the handle in their record on show and empty it on hide,
// and Entity() turns that handle into the component. Forward declarations are enough here, since
// the accessors are only declared.
class BallEntity_Russian;
class PlayerHandleEntity_Russian;
class IceBallStageEntity_Russian;

class BallEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 106001;
    BallEntityData_Russian() : EntityData(kTypeId) {}
    BallEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> m_ballEntity;
    float baseSpeed = 2.0f;
    // BallEntity_Russian shows its trail above half of this, 20 for the default. The manager's
    // ShowStage writes the rules' cap over it.
    float maxSpeed = 40.0f;
};

class PlayerHandleEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 106002;
    PlayerHandleEntityData_Russian() : EntityData(kTypeId) {}
    PlayerHandleEntity_Russian* Entity() const;
    // Undoes the manager's cast from seat + 1: an id of value 1 gives seat 0, and 2 gives seat 1.
    int Seat() const { return static_cast<int>(m_playerId) - 1; }

    engine::Handle<engine::GameObject> m_playerHandleEntity;
    PlayerId m_playerId = PlayerId::Player1;
};

class IceBallStageEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 106003;
    IceBallStageEntityData_Russian() : EntityData(kTypeId) {}
    IceBallStageEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> m_stageEntity;
};

class IceBallEffectEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 106004;
    IceBallEffectEntityData_Russian() : EntityData(kTypeId) {}

    // The effect reads only z, as the factor on its particles' start size.
    engine::Vector3 scl{1.0f, 1.0f, 1.0f};
};

}  // namespace QV::Main
