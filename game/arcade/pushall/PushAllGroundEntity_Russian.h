// The ice disk of push-out with its eighteen rocks that break at the first knock, the rock's control, and
// the pooled fall effect.
#pragma once

#include <array>
#include <string_view>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/arcade/pushall/PushAllEntityData_Russian.h"

namespace QV::Main {

// One rock on the disk: stops exactly one hit, then breaks and is gone.
class RockCtrl_Russian : public engine::Behaviour, public engine::ContactListener2D {
    ENGINE_COMPONENT(RockCtrl_Russian)
public:
    RockCtrl_Russian() = default;
    RockCtrl_Russian(const RockCtrl_Russian& other) : engine::Behaviour(other) {}

    void OnInit();
    // Whole again: collider on, "Loop", opaque shadow and ice.
    void OnShow();
    void Break();
    bool Broken() const { return broken; }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    static constexpr std::string_view loopStr = "Loop";
    static constexpr std::string_view breakStr = "Break";
    static constexpr float kFadeSeconds = 0.2f;

private:
    engine::Handle<engine::Collider2D> col;
    engine::Handle<engine::SkeletonAnimation> m_SkeletonAnimation;
    engine::Handle<engine::SpriteRenderer> shadow;
    engine::Handle<engine::SpriteRenderer> ice;
    engine::Handle<engine::GameObject> shards;
    engine::Tween fade;
    bool broken = false;
};

class PushAllGroundEntity_Russian : public Entity {
    ENGINE_COMPONENT(PushAllGroundEntity_Russian)
public:
    PushAllGroundEntity_Russian() = default;
    PushAllGroundEntity_Russian(const PushAllGroundEntity_Russian& other) : Entity(other) {}

    RockCtrl_Russian* Rock(int i) const;
    int RocksStanding() const;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    // After every fixed step's behaviours, physics and contacts: that step's falls are ruled together and
    // the seats' button edges are spent.
    engine::Routine Referee();

    PushAllGroundEntityData_Russian* data = nullptr;
    std::array<engine::Handle<RockCtrl_Russian>, PushAllRules::kRocks> rockCtrls;
};

class PushAllEffEntity_Russian : public Entity {
    ENGINE_COMPONENT(PushAllEffEntity_Russian)
public:
    PushAllEffEntity_Russian() = default;
    PushAllEffEntity_Russian(const PushAllEffEntity_Russian& other) : Entity(other) {}

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    PushAllEffEntityData_Russian* data = nullptr;
    engine::Handle<engine::ParticleSystem> m_ParticleSystem;
};

}  // namespace QV::Main
