// Entity data of racing cars: a car (420011, 420012 in a skin) and a track (420021 to 420024).
#pragma once

#include "framework/core/EntityData.h"
#include "game/racing/racingcars/RacingCarsRules.h"

namespace QV::Main {

// Describes a car or a track to the entity system and keeps a link to the live entity, so the
// manager can work from these records before that entity exists.
class RacingCarsPlayerEntity_Russian;
class RacingCarsSceneEntity_Russian;
class QVSkinInfo;

class RacingCarsPlayerEntityData_Russian : public EntityData {
public:
    explicit RacingCarsPlayerEntityData_Russian(int typeId = RacingCarsRules::kCarType) : EntityData(typeId) {}

    // Null until an entity is attached; users of it test for that first.
    RacingCarsPlayerEntity_Russian* Entity = nullptr;
    const QVSkinInfo* SkinInfo = nullptr;
    int PlayerId = -1;
    // A placeholder: ShowPlayer sets the value for the chosen track.
    int MapCPs = 2;
    int Laps = 0;
    float AccForce = RacingCarsRules::kAccForce;
    float MaxForce = RacingCarsRules::kMaxForce;
};

class RacingCarsSceneEntityData_Russian : public EntityData {
public:
    explicit RacingCarsSceneEntityData_Russian(int typeId) : EntityData(typeId) {}

    RacingCarsSceneEntity_Russian* Entity = nullptr;
};

}  // namespace QV::Main
