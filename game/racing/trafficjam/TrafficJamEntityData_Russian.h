// Entity data of the traffic jam: a seat's car (130001, or a car goods' type from 130101 wearing its skin), a
// crossing vehicle (130004), the road (130005) and the water spray (130006).
#pragma once

#include "engine/math/Vector3.h"
#include "framework/core/EntityData.h"
#include "game/racing/trafficjam/TrafficJamRules.h"

namespace QV::Main {

class QVSkinInfo;
class TrafficJamCarEntity_Russian;
class TrafficJamObstacleEntity_Russian;
class TrafficJamRoadEntity_Russian;
class TrafficJamSprayEffectEntity_Russian;

class TrafficJamCarEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 130001;
    explicit TrafficJamCarEntityData_Russian(int typeId = kTypeId) : EntityData(typeId) {}

    TrafficJamCarEntity_Russian* Entity = nullptr;
    // The shop skin the car wears, or null for the seat's own car.
    const QVSkinInfo* skinInfo = nullptr;
    // The resting place; the car glides in from 5 to its right.
    engine::Vector3 InitPos;
    engine::Vector3 TempPos;
    // Degrees about z of the car's tilt.
    float TempAngle = 0.0f;
    int playerid = -1;
    int HP = TrafficJamRules::kMaxHP;
    bool CanHurt = true;
    bool IsCountdowning = false;
};

class TrafficJamObstacleEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 130004;
    TrafficJamObstacleEntityData_Russian() : EntityData(kTypeId) {}
    void Clear() override {
        EntityData::Clear();
        Entity = nullptr;
        ObstacleState = 0;
        EndX = 0.0f;
    }

    TrafficJamObstacleEntity_Russian* Entity = nullptr;
    // 0 small, 1 middle, 2 big.
    int ObstacleState = 0;
    // Where its crossing ends.
    float EndX = 0.0f;
};

class TrafficJamRoadEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 130005;
    TrafficJamRoadEntityData_Russian() : EntityData(kTypeId) {}

    TrafficJamRoadEntity_Russian* Entity = nullptr;
    // The road markings' and the water's scrolling speeds.
    float MoveSpeed = -3.0f;
    float WarterSpeed = -0.2f;
};

class TrafficJamSprayEffectEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 130006;
    TrafficJamSprayEffectEntityData_Russian() : EntityData(kTypeId) {}
    void Clear() override {
        EntityData::Clear();
        Entity = nullptr;
    }

    TrafficJamSprayEffectEntity_Russian* Entity = nullptr;
};

}  // namespace QV::Main
