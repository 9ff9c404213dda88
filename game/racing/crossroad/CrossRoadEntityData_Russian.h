// Entity data of the cross-road runner: a runner per seat (210003), the pooled roads (210002) and the
// pooled vehicles (210001).
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityData.h"
#include "game/racing/crossroad/CrossRoadRules.h"

namespace QV::Main {

// Carries what the cross-road's entities need to know when they are shown, and hands the runner's
// live object back to other code. The runner's data is constructed directly for a seat, while
// roads and vehicles get theirs from a static Create and give it back through Recycle when hidden.
// Each type has its own id.
class CrossRoadFatBoyEntity_Russian;

class CrossRoadFatBoyEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 210003;
    CrossRoadFatBoyEntityData_Russian(int typeId, engine::Vector3 position, int seat)
        : EntityData(typeId), playerID(seat) {
        SetPosition(position);
    }
    // The shown runner, or null.
    CrossRoadFatBoyEntity_Russian* Entity() const;

    // Filled by the runner when it is shown and emptied when it is hidden, so it refers to an
    // object only in between.
    engine::Handle<engine::GameObject> EntityObject;
    // Signed distance of one hop along x; the runner adds it to the place where the hop began.
    float oneStep = CrossRoadRules::kOneStep;
    int playerID = 0;
    float oneStepTime = CrossRoadRules::kHopSeconds;
};

class CrossRoadRoadEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 210002;
    static CrossRoadRoadEntityData_Russian* Create(int typeId, engine::Vector3 position, int kind);
    static void RemoveAll();

    // Lanes: 1 (a railway), 2 or 3.
    int road = 1;
};

class CrossRoadFastCarEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 210001;
    static CrossRoadFastCarEntityData_Russian* Create(int typeId, engine::Vector3 position, bool train,
                                                      float speed);
    static void RemoveAll();

    // Turned into a crossing time by the vehicle's Drive, so a change made after that call does
    // not alter a crossing under way.
    float carspeed = CrossRoadRules::kCarSpeed;
    bool isTrain = false;
};

}  // namespace QV::Main
