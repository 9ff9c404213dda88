// Entity data of ping-pong: the table (101001), a paddle (101002), the ball (101003), the ball's shadow
// (101004), a paddle's shadow (101005) and the bounce effect (101006).
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityData.h"
#include "framework/core/QVEnums.h"

namespace QV::Main {

// Holds what the manager and a shown entity need to know about each other. The manager owns these
// objects and fills in position and seat before the show; the entity then stores its game object
// in the handle, and Entity() turns that back into the component, or null while nothing is linked.
// The forward declarations suffice because the Entity() bodies live in the source file that knows
// the full classes.
class PPTableEntity_Russian;
class PPPaddleEntity_Russian;
class PPEntity_Russian;
class PPShadowEntity_Russian;

class PPTableEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 101001;
    PPTableEntityData_Russian() : EntityData(kTypeId) {}
    PPTableEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> TableEntity;
};

class PPPaddleEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 101002;
    PPPaddleEntityData_Russian() : EntityData(kTypeId) {}
    PPPaddleEntity_Russian* Entity() const;
    // Undoes the manager's seat + 1: seat 1 is stored as 2 and read back as 1.
    int Seat() const { return static_cast<int>(PlayerId) - 1; }

    engine::Handle<engine::GameObject> PaddleEntity;
    // The member has the same name as its type and hides it inside the class, so the type has to
    // be written with its namespace.
    QV::Main::PlayerId PlayerId = QV::Main::PlayerId::Player1;
};

class PPEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 101003;
    PPEntityData_Russian() : EntityData(kTypeId) {}
    PPEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> PPEntity;
};

class PPShadowEntityData_Russian : public EntityData {
public:
    static constexpr int kBallShadow = 101004;
    static constexpr int kPaddleShadow = 101005;
    // One class serves two entity types, so the caller passes the id.
    explicit PPShadowEntityData_Russian(int typeId) : EntityData(typeId) {}
    PPShadowEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> ShadowEntity;
    // The paddle's seat for a paddle's shadow, -1 for the ball's.
    int Seat = -1;
};

class PPEffectEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 101006;
    PPEffectEntityData_Russian() : EntityData(kTypeId) {}
};

}  // namespace QV::Main
