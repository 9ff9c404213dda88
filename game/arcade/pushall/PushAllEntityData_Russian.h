// Entity data of ice-disk push-out: the character (320001), the ice disk (320002) and the pooled fall
// effect (320003).
#pragma once

#include "engine/core/Handle.h"
#include "framework/core/EntityData.h"
#include "game/arcade/pushall/PushAllRules.h"
#include "game/core/pieces/controls/AniControls_Russian.h"

namespace QV::Main {

// Carries spawn settings from the manager to the scene entities of the push-out match, and for
// characters and the disk a pointer back to the live entity. The manager owns those two kinds of
// record, so an entity only borrows its record. The effect's data comes from the reference pool
// instead and goes back there with Recycle.
class PushAllPlayerEntity_Russian;
class PushAllGroundEntity_Russian;

class PushAllPlayerEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 320001;
    PushAllPlayerEntityData_Russian() : EntityData(kTypeId) {}

    // Null while no entity is shown, so readers such as Player and HashState check it first.
    PushAllPlayerEntity_Russian* Entity = nullptr;
    // The seat's button; none for a computer seat.
    engine::Handle<AniButton_Russian> btn;
    int playerid = 0;
    float maxSpeed = PushAllRules::kMaxSpeed;
    float rotaSpeed = PushAllRules::kRotaSpeed;
    bool isDead = false;
    float rotation = 0.0f;
};

class PushAllGroundEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 320002;
    PushAllGroundEntityData_Russian() : EntityData(kTypeId) {}

    PushAllGroundEntity_Russian* Entity = nullptr;
};

class PushAllEffEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 320003;
    PushAllEffEntityData_Russian() : EntityData(kTypeId) {}
    static PushAllEffEntityData_Russian* Create(engine::Vector3 position);
    static void RemoveAll();
};

}  // namespace QV::Main
