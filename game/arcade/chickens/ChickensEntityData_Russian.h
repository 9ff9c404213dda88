// Entity data of the chicken round-up: a player per seat (350001), a chicken (350002) and the farm (350003).
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityData.h"
#include "game/arcade/chickens/ChickensRules.h"

namespace QV::Main {

// Records that the manager fills and owns, one for each thing shown. The matching entity writes
// its object into the record when shown and empties it when hidden, which lets Entity() lead from
// a record to its live view. The type number in each constructor tells the kinds apart.
class ChickensPlayerEntity_Russian;
class ChickensChickenEntity_Russian;
class ChickensFarmEntity_Russian;

class ChickensPlayerEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 350001;
    ChickensPlayerEntityData_Russian() : EntityData(kTypeId) {}
    ChickensPlayerEntity_Russian* Entity() const;

    // Empty while the player is not on show.
    engine::Handle<engine::GameObject> EntityObject;
    int PlayerID = 0;
    float StartEuler = 0.0f;
    float MoveSpeed = ChickensRules::kPersonSpeed;
};

class ChickensChickenEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 350002;
    ChickensChickenEntityData_Russian() : EntityData(kTypeId) {}
    ChickensChickenEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
    // The chicken of the rules this entity shows.
    int Index = 0;
};

class ChickensFarmEntityData_Russian : public EntityData {
public:
    // Has to differ from the numbers of the other two records.
    static constexpr int kTypeId = 350003;
    ChickensFarmEntityData_Russian() : EntityData(kTypeId) {}
    ChickensFarmEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
};

}  // namespace QV::Main
