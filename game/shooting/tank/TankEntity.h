// A tank: the hull turns toward its seat's stick and drives where it points, the turret aims itself at the
// nearest tank, the cannon fires while the animator's "Fire" flag is up; hits cost hit points, smoke shows
// from four down, and at zero the tank leaves the battle. A computer tank re-plans its move every 1.5 to
// 2.2 s and backs off whatever it runs into.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/timer/Timer.h"
#include "framework/core/Entity.h"
#include "game/shooting/tank/FireCtrl_Russian.h"
#include "game/shooting/tank/TankEntityData.h"

namespace QV::Main {

class TankEntity : public Entity, public engine::ContactListener2D {
    ENGINE_COMPONENT(TankEntity)
public:
    TankEntity() = default;
    TankEntity(const TankEntity& other) : Entity(other) {}

    virtual void SetJoyPad();
    // The stick was let go: fire.
    void NewFire();
    // One hit by another seat's shell.
    void TakingDmg();
    void TankOver();
    void Smoking();
    void AutoAim(float dt);

    int Seat() const { return data != nullptr ? data->playerId : -1; }
    int NowHP() const { return data != nullptr ? data->nowHP : 0; }
    bool IsDead() const { return data == nullptr || data->isDead; }
    TankEntityData* Data() const { return data; }
    engine::Vector2 Position2() const;
    float HullHeading() const { return hullHeading; }
    float TurretHeading() const { return turretHeading; }
    float AimHeading() const { return shootDir; }
    // The seat aimed at, or -1.
    int Target() const { return target; }
    bool FireFlag() const;
    bool SmokeShown() const;
    FireCtrl_Russian* Cannon() const { return fireCtrl.Get(); }
    // Puts the tank at a point (tests).
    void Place(engine::Vector2 position);

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void FixedUpdate() override;

    // One physics step of driving, started and alive.
    virtual void Drive(float dt);
    // Turns the hull toward a direction and moves along it at the given share of the speed.
    void DriveAlong(engine::Vector2 direction, float share, float dt);
    void SetFire(bool on);
    void Stop();
    bool Started() const;

    TankEntityData* data = nullptr;
    engine::Handle<engine::Transform> tankBody;
    engine::Handle<engine::Transform> tankHead;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::SpriteRenderer> head;
    engine::Handle<engine::SpriteRenderer> body;
    engine::Handle<engine::SpriteRenderer> tankPao;
    engine::Handle<engine::SpriteRenderer> wheel;
    engine::Handle<engine::TrailRenderer> taiR;
    engine::Handle<engine::TrailRenderer> taiL;
    engine::Handle<engine::ParticleSystem> smoke;
    engine::Handle<FireCtrl_Russian> fireCtrl;
    engine::Handle<engine::Rigidbody2D> rigidbody;

    engine::Vector2 move;
    float hullHeading = 0.0f;
    float turretHeading = 0.0f;
    float shootDir = 0.0f;
    int target = -1;
    bool moved = false;

private:
    void Dress();
};

class TankAIEntity : public TankEntity {
    ENGINE_COMPONENT(TankAIEntity)
public:
    TankAIEntity() = default;
    TankAIEntity(const TankAIEntity& other) : TankEntity(other) {}

    void SetJoyPad() override {}
    // One re-plan of the repeating timer.
    void Replan();
    engine::Vector2 Move() const { return move; }
    void SetMove(engine::Vector2 value) { move = value; }
    float ReplanPeriod() const { return period; }

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void Drive(float dt) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    engine::Timer twn_randmove;
    float period = 0.0f;
    int contacts = 0;
};

}  // namespace QV::Main
