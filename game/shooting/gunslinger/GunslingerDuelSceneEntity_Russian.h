// The arena of the chosen map (it runs the manager's step) and the impact effect that burns for a second.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/Entity.h"
#include "game/shooting/gunslinger/GunslingerDuelEntityData_Russian.h"

namespace QV::Main {

class GunslingerDuelSceneEntity_Russian : public Entity {
    ENGINE_COMPONENT(GunslingerDuelSceneEntity_Russian)
public:
    GunslingerDuelSceneEntity_Russian() = default;
    GunslingerDuelSceneEntity_Russian(const GunslingerDuelSceneEntity_Russian& other) : Entity(other) {}

protected:
    // Each fixed step begins with the manager's read of the seats' inputs.
    void FixedUpdate() override;
};

class GunslingerDuelHitObstacleEffectEntity_Russian : public Entity {
    ENGINE_COMPONENT(GunslingerDuelHitObstacleEffectEntity_Russian)
public:
    static constexpr float kBurnSeconds = 1.0f;

    GunslingerDuelHitObstacleEffectEntity_Russian() = default;
    GunslingerDuelHitObstacleEffectEntity_Russian(const GunslingerDuelHitObstacleEffectEntity_Russian& other)
        : Entity(other) {}

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    GunslingerDuelHitObstacleEffectEntityData_Russian* data = nullptr;
    engine::Handle<engine::ParticleSystem> particles;
};

}  // namespace QV::Main
