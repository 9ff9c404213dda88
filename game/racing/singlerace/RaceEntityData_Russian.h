// Entity data of the single-lane race: a car and the track scene.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityData.h"

namespace QV::Main {

class QVShopInfo;
class RaceCarEntity_Russian;

class RaceCarEntityData_Russian : public EntityData {
public:
    static constexpr int kDefaultCar = 105002;
    explicit RaceCarEntityData_Russian(int typeId) : EntityData(typeId) {}

    // Laps completed, clamped to 0 to 5.
    int FinishTurns() const { return finishTurns < 0 ? 0 : finishTurns > 5 ? 5 : finishTurns; }
    // The shown car, or null.
    RaceCarEntity_Russian* RaceCarEntity() const;

    float CarSpeed = 0.0f;
    float Acceleration = 0.0f;
    int PlayerID = 0;
    int RaceTrack = 0;
    bool IsRobot = false;
    int finishTurns = 0;
    const QVShopInfo* ShopInfo = nullptr;
    std::array<int, 4> StartIndex{271, 172, 81, 0};
    engine::Handle<engine::GameObject> EntityObject;
};

class RaceSceneEntityData_Russian : public EntityData {
public:
    explicit RaceSceneEntityData_Russian(int typeId) : EntityData(typeId) {}
};

}  // namespace QV::Main
