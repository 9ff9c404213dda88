// Entity data of the billiards table and its balls.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityData.h"

namespace QV::Main {

class BilliardsBilliardTableEntity_Russian;
class BilliardsBilliardBallEntity_Russian;

enum class BilliardBallType { White = 0, Red = 1 };

class BilliardsBilliardTableEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 280001;
    BilliardsBilliardTableEntityData_Russian() : EntityData(kTypeId) {}
    // The shown table, or null.
    BilliardsBilliardTableEntity_Russian* Entity() const;
    engine::Handle<engine::GameObject> EntityObject;
};

class BilliardsBilliardBallEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 280002;
    explicit BilliardsBilliardBallEntityData_Russian(BilliardBallType type)
        : EntityData(kTypeId), ballType(type) {}
    // The shown ball, or null.
    BilliardsBilliardBallEntity_Russian* Entity() const;
    engine::Handle<engine::GameObject> EntityObject;
    BilliardBallType ballType = BilliardBallType::Red;
};

}  // namespace QV::Main
