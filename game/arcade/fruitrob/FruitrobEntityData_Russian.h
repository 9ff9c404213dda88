// Entity data of the fruit grab: a player per seat (370001), the arena (370002) and a flying item (370003).
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityData.h"
#include "game/arcade/fruitrob/FruitrobRules.h"

namespace QV::Main {

class FruitrobPlayerEntity_Russian;
class FruitrobGroundEntity_Russian;
class FruitrobFruitEntity_Russian;

class FruitrobPlayerEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 370001;
    FruitrobPlayerEntityData_Russian() : EntityData(kTypeId) {}
    FruitrobPlayerEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
    int PlayerID = 0;
    float MoveSpeed = FruitrobRules::kPersonSpeed;
};

class FruitrobGroundEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 370002;
    FruitrobGroundEntityData_Russian() : EntityData(kTypeId) {}
    FruitrobGroundEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
};

class FruitrobFruitEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 370003;
    FruitrobFruitEntityData_Russian() : EntityData(kTypeId) {}
    FruitrobFruitEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
    // The rules' item this entity shows; 0 while the record is free.
    int ItemId = 0;
    FruitType m_Type = FruitType::Apple;
};

}  // namespace QV::Main
