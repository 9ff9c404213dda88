// Entity data of the skateboard race: a skater per seat (300001) and the course (300002).
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityData.h"

namespace QV::Main {

// Holds what the manager and a shown entity share: the manager creates and owns a record, and the
// entity writes its own game object into it while shown.
class SkateboardContestsSkateBoyEntity_Russian;
class SkateboardContestsSkateboardStageEntity_Russian;

class SkateboardContestsSkateBoyEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 300001;
    SkateboardContestsSkateBoyEntityData_Russian() : EntityData(kTypeId) {}
    // The shown skater, or null.
    SkateboardContestsSkateBoyEntity_Russian* Entity() const;

    // Set in the entity's OnShow and emptied in its OnHide, so Entity() returns null outside that
    // span.
    engine::Handle<engine::GameObject> EntityObject;
    int playerid = 0;
    // Copied whole at each push, but only x is turned into movement.
    engine::Vector2 skateForce{3.0f, 0.0f};
};

class SkateboardContestsSkateboardStageEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 300002;
    SkateboardContestsSkateboardStageEntityData_Russian() : EntityData(kTypeId) {}
    SkateboardContestsSkateboardStageEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
};

}  // namespace QV::Main
