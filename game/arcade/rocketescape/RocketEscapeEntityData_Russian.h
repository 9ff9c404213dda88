// Entity data of rocket escape: the rocket (330001, new per show), the pooled pipe (330002) and the scene
// (330003).
#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "framework/core/EntityData.h"
#include "game/arcade/rocketescape/RocketEscapeRules.h"
#include "game/core/pieces/controls/AniControls_Russian.h"

namespace QV::Main {

// Carries what the manager decides about a rocket, a pipe or the scene over to the entity that
// shows it. Rocket records also lead back, since their Entity pointer is how the manager reaches
// the live rocket, while pipe records come from a reference pool and are wiped by Clear() between
// uses.
class RocketEscapePlayerEntity_Russian;

class RocketEscapePlayerEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 330001;
    RocketEscapePlayerEntityData_Russian() : EntityData(kTypeId) {}

    // Null means that no rocket stands behind this record: Player() then returns null and
    // ShowPlayer() builds a new record instead of handing this one back.
    RocketEscapePlayerEntity_Russian* Entity = nullptr;
    // The seat's button; none for a computer seat.
    engine::Handle<AniButton_Russian> btn;
    int playerid = 0;
    std::string_view sprPath;
    float jumpForce = RocketEscapeRules::kJumpForce;
    bool isDead = false;
    float gScal = RocketEscapeRules::kGravityScale;
};

class RocketEscapePipeEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 330002;
    RocketEscapePipeEntityData_Russian() : EntityData(kTypeId) {}
    static RocketEscapePipeEntityData_Russian* Create(RocketEscapeRules::PipeType type, engine::Vector3 position);
    static void RemoveAll();
    // A pooled record is used again, so both fields return to their defaults here. A field added
    // to this class needs its reset here too.
    void Clear() override {
        EntityData::Clear();
        type = RocketEscapeRules::Top;
        pipeMoveSpeed = RocketEscapeRules::kPipeSpeed;
    }

    RocketEscapeRules::PipeType type = RocketEscapeRules::Top;
    float pipeMoveSpeed = RocketEscapeRules::kPipeSpeed;
};

class RocketEscapeSceneEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 330003;
    RocketEscapeSceneEntityData_Russian() : EntityData(kTypeId) {}
};

}  // namespace QV::Main
