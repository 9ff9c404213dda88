// Entity data of the duck stampede: the player (250002), the pooled duck (250001) and splash (250003), and
// the scene (250004).
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityData.h"
#include "game/arcade/duckstowater/DucksToWaterRules.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"

namespace QV::Main {

// Defines the records that tie the manager's match state to the entities on screen. Duck and
// splash records are drawn from the reference pool by Create and recycled through the manager;
// player and scene records are built directly and owned by the manager until the match is cleared.
class DucksToWaterPlayerEntity_Russian;

class DucksToWaterPlayerEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 250002;
    DucksToWaterPlayerEntityData_Russian() : EntityData(kTypeId) {}
    // Looked up through EntityObject on each call; null once that object is gone or if it lacks
    // the component.
    DucksToWaterPlayerEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
    int PlayerID = 0;
    float moveSpeed = DucksToWaterRules::kMoveSpeed;
    float aiSpeed = DucksToWaterRules::kAISpeed;
    bool IsDead = false;
    engine::Handle<JoyStickFLW_Russian> Joypad;
    bool CanPlayerCtrl = true;
    bool IsRobot = false;
    // The computer's sidestep while touching something: 0, -0.5 or 0.5.
    float AIRandomMoveNum = 0.0f;
};

class DucksToWaterDuckEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 250001;
    static DucksToWaterDuckEntityData_Russian* Create(engine::Vector3 position, bool big);
    void Clear() override;

    bool IsBig = false;
    // Set by the duck entity on first passing kSplashX, and the guard against a second splash.
    bool InToWater = false;
};

class DucksToWaterSprayEffectEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 250003;
    static DucksToWaterSprayEffectEntityData_Russian* Create(engine::Vector3 position);
};

class DucksToWaterSceneEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 250004;
    DucksToWaterSceneEntityData_Russian() : EntityData(kTypeId) {}
    // Filled in by the scene entity when it is shown.
    engine::Handle<engine::GameObject> Entity;
};

}  // namespace QV::Main
