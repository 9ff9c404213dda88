// Ice ball's entities: the table (it runs the match's steps while shown), the puck with its trail, the two
// mallets in their seats' colours and the short hit effect. They show what the rules say.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/Entity.h"
#include "game/racing/iceball/IceBallEntityData_Russian.h"
#include "game/racing/iceball/IceBallRules.h"

namespace QV::Main {

class IceBallStageEntity_Russian : public Entity {
    ENGINE_COMPONENT(IceBallStageEntity_Russian)
public:
    IceBallStageEntity_Russian() = default;
    IceBallStageEntity_Russian(const IceBallStageEntity_Russian& other) : Entity(other) {}

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    IceBallStageEntityData_Russian* data = nullptr;
};

class BallEntity_Russian : public Entity {
    ENGINE_COMPONENT(BallEntity_Russian)
public:
    BallEntity_Russian() = default;
    BallEntity_Russian(const BallEntity_Russian& other) : Entity(other) {}

    // Its place, and the trail while it runs faster than half its cap.
    void Follow(const IceBallRules::Puck& puck);
    bool TrailShown() const;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    BallEntityData_Russian* data = nullptr;
    engine::Handle<engine::TrailRenderer> trail;
};

class PlayerHandleEntity_Russian : public Entity {
    ENGINE_COMPONENT(PlayerHandleEntity_Russian)
public:
    PlayerHandleEntity_Russian() = default;
    PlayerHandleEntity_Russian(const PlayerHandleEntity_Russian& other) : Entity(other) {}

    void Follow(const IceBallRules::Mallet& mallet);

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    PlayerHandleEntityData_Russian* data = nullptr;
    engine::Handle<engine::SpriteRenderer> spr;
};

// A spark burst where the puck struck; it hides itself after 0.3 s.
class IceBallEffectEntity_Russian : public Entity {
    ENGINE_COMPONENT(IceBallEffectEntity_Russian)
public:
    static constexpr float kShowSeconds = 0.3f;
    IceBallEffectEntity_Russian() = default;
    IceBallEffectEntity_Russian(const IceBallEffectEntity_Russian& other) : Entity(other) {}

    virtual void Despawn();

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    engine::Handle<engine::ParticleSystem> mParticleSystem;
    float baseSize = 0.0f;
    bool shown = false;
};

}  // namespace QV::Main
