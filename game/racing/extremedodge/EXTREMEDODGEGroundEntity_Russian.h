// Extreme dodge's arena, which owns the twenty lane points and runs the truck waves from the match's start,
// and the dump truck, which rolls to the arena's edge, waits, flashes its lane's warning and crosses.
#pragma once

#include <array>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "framework/core/Entity.h"
#include "game/racing/extremedodge/ExtremeDodgeEntityData_Russian.h"
#include "game/racing/extremedodge/ExtremeDodgeRules.h"

namespace QV::Main {

class EXTREMEDODGEGroundEntity_Russian : public Entity {
    ENGINE_COMPONENT(EXTREMEDODGEGroundEntity_Russian)
public:
    EXTREMEDODGEGroundEntity_Russian() = default;
    EXTREMEDODGEGroundEntity_Russian(const EXTREMEDODGEGroundEntity_Russian& other) : Entity(other) {}

    // The lane's warning: the lane point's clip.
    void ShowTips(engine::Transform* lanePoint);
    engine::Transform* LanePoint(int side, int lane) const;
    const ExtremeDodgeRules::Waves& Waves() const { return waves; }
    // Seconds of match time until the next wave.
    float WaitLeft() const { return waitLeft; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void SpawnWave();

    EXTREMEDODGEGroundEntityData_Russian* data = nullptr;
    // Index 4 * lane + side.
    std::array<engine::Handle<engine::Transform>, 20> spownPoses{};
    ExtremeDodgeRules::Waves waves;
    bool withComputers = false;
    float waitLeft = ExtremeDodgeRules::kFirstGap;
    float aiPauseLeft = -1.0f;
    std::vector<engine::Vector2> safe;
};

class EXTREMEDODGENiTouCarEntity_Russian : public Entity {
    ENGINE_COMPONENT(EXTREMEDODGENiTouCarEntity_Russian)
public:
    EXTREMEDODGENiTouCarEntity_Russian() = default;
    EXTREMEDODGENiTouCarEntity_Russian(const EXTREMEDODGENiTouCarEntity_Russian& other) : Entity(other) {}

    void Drive();
    float Age() const { return age; }
    bool Horizontal() const { return data != nullptr && data->isH; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    EXTREMEDODGENiTouCarEntityData_Russian* data = nullptr;
    std::vector<engine::Handle<engine::SpriteRenderer>> cars;
    engine::Handle<engine::Transform> hit;
    ExtremeDodgeRules::TruckPath path;
    float age = 0.0f;
    bool warned = false;
    bool sounded = false;
    bool done = false;
};

}  // namespace QV::Main
