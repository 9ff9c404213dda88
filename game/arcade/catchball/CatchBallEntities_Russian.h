// Ball-dodge goals' entities: the arena with its goal walls (it runs the match's steps while shown), a
// paddle, a corner turret, a ball and the player-out effect. They show what the rules say.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/arcade/catchball/CatchBallEntityData_Russian.h"
#include "game/arcade/catchball/CatchBallRules.h"

namespace QV::Main {

class CatchBallSceneEntity_Russian : public Entity {
    ENGINE_COMPONENT(CatchBallSceneEntity_Russian)
public:
    CatchBallSceneEntity_Russian() = default;
    CatchBallSceneEntity_Russian(const CatchBallSceneEntity_Russian& other) : Entity(other) {}

    // Closes one seat's goal.
    void SetWallState(int index);
    bool WallShown(int index) const;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    CatchBallSceneEntityData_Russian* data = nullptr;
    std::array<engine::Handle<engine::GameObject>, 4> walls;
};

class CatchBallPlayerEntity_Russian : public Entity {
    ENGINE_COMPONENT(CatchBallPlayerEntity_Russian)
public:
    CatchBallPlayerEntity_Russian() = default;
    CatchBallPlayerEntity_Russian(const CatchBallPlayerEntity_Russian& other) : Entity(other) {}

    void Follow(const CatchBallRules::Paddle& paddle);
    // A ball struck it: the aperture blinks.
    void Blink();

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    CatchBallPlayerEntityData_Russian* data = nullptr;
    engine::Handle<engine::SpriteRenderer> playerBody;
    engine::Handle<engine::SpriteRenderer> playerAperture;
    engine::Color apertureColor;
    engine::Tween fadeAni;
};

class CatchBallTurretEntity_Russian : public Entity {
    ENGINE_COMPONENT(CatchBallTurretEntity_Russian)
public:
    CatchBallTurretEntity_Russian() = default;
    CatchBallTurretEntity_Russian(const CatchBallTurretEntity_Russian& other) : Entity(other) {}

    // The barrel along the turret's aim.
    void Follow(engine::Vector2 aim);

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    CatchBallTurretEntityData_Russian* data = nullptr;
    engine::Handle<engine::Transform> paoTou;
};

class CatchBallBallEntity_Russian : public Entity {
    ENGINE_COMPONENT(CatchBallBallEntity_Russian)
public:
    CatchBallBallEntity_Russian() = default;
    CatchBallBallEntity_Russian(const CatchBallBallEntity_Russian& other) : Entity(other) {}

    // Its place, and the colour of the paddle that touched it last (score mode).
    void Follow(const CatchBallRules::Ball& ball);

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    CatchBallBallEntityData_Russian* data = nullptr;
    engine::Handle<engine::SpriteRenderer> ballSpr;
    int shownTouch = -2;
};

// The burst where a paddle went out; it plays once and stays until the match's entities go.
class CatchBallEffectEntity_Russian : public Entity {
    ENGINE_COMPONENT(CatchBallEffectEntity_Russian)
public:
    CatchBallEffectEntity_Russian() = default;
    CatchBallEffectEntity_Russian(const CatchBallEffectEntity_Russian& other) : Entity(other) {}

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    engine::Tween grow;
};

}  // namespace QV::Main
