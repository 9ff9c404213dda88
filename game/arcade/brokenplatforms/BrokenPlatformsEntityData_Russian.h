// Entity data of breaking platforms: the platform (260002), the character (260007), the background (260006)
// and the pooled fall effect (260003).
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityData.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsRules.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"

namespace QV::Main {

// Holds the per-entity records that the game manager fills and passes to the entity system when it
// spawns the matching objects. Platform and character records also carry a handle to their scene
// object, through which Entity() leads back to the component. The entity classes are only declared
// here, which is enough for the pointers returned.
class BrokenPlatformsPlatformEntity_Russian;
class BrokenPlatformsPlayerEntity_Russian;

class BrokenPlatformsPlatformEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 260002;
    BrokenPlatformsPlatformEntityData_Russian() : EntityData(kTypeId) {}
    BrokenPlatformsPlatformEntity_Russian* Entity() const;
    int HP() const { return tile.HP(); }

    engine::Handle<engine::GameObject> EntityObject;
    GridIndex Index;
    // The hit points live only in this tile; HP() reads them from it, so replacing the tile renews
    // the platform.
    BrokenPlatformsRules::Tile tile;
};

class BrokenPlatformsPlayerEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 260007;
    BrokenPlatformsPlayerEntityData_Russian() : EntityData(kTypeId) {}
    // Null when the handle no longer resolves or the object lacks the component, so callers have
    // to check.
    BrokenPlatformsPlayerEntity_Russian* Entity() const;

    engine::Handle<engine::GameObject> EntityObject;
    int PlayerID = 0;
    float moveSpeed = BrokenPlatformsRules::kMoveSpeed;
    bool IsDead = false;
    engine::Handle<JoyStickFLW_Russian> Joypad;
    bool CanPlayerCtrl = true;
    int PlatformCount = 0;
    // The platforms under this character, each as often as it overlaps it (its own, for its own choice).
    BrokenPlatformsRules::Touched touched;
    engine::Vector2 AITargetPos = BrokenPlatformsRules::kNoTarget;
    // Not owned. The manager keeps platform records across matches and refills them in place.
    const BrokenPlatformsPlatformEntityData_Russian* AITargetPlatform = nullptr;
    engine::Vector2 AIMoveDir;
};

class BrokenPlatformsBgEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 260006;
    BrokenPlatformsBgEntityData_Russian() : EntityData(kTypeId) {}
};

class BrokenPlatformsFallEffectEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 260003;
    // The record comes from the reference pool: give it back with Recycle, do not delete it.
    static BrokenPlatformsFallEffectEntityData_Russian* Create(engine::Vector3 position);
};

}  // namespace QV::Main
