// A gunslinger: spins on the spot, fires and runs while its button is held, falls when hit, fades, comes
// back shielded; a computer seat aims with a sight ray and a wall probe.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/shooting/gunslinger/GunslingerDuelEntityData_Russian.h"

namespace QV::Main {

class GunslingerDuelBulletEntity_Russian;

class GunslingerDuelGunslingerEntity_Russian : public Entity {
    ENGINE_COMPONENT(GunslingerDuelGunslingerEntity_Russian)
public:
    static constexpr float RESPOWN_CD = 2.0f;
    static constexpr float SHIELD_TIME = 2.0f;
    static constexpr float temp_L = 0.6f;
    static constexpr float temp_R = 0.4f;
    static constexpr float kSightStart = 0.5f;
    static constexpr float kSightLength = 10.0f;

    GunslingerDuelGunslingerEntity_Russian() = default;
    GunslingerDuelGunslingerEntity_Russian(const GunslingerDuelGunslingerEntity_Russian& other)
        : Entity(other) {}

    void Shoot();
    void StopRun();
    // A bullet reached this gunslinger; true when it hit (and the bullet ends).
    bool OnBullet(GunslingerDuelBulletEntity_Russian& bullet);
    void Dead(engine::Vector2 direction);
    void Respown();

    int Seat() const { return data != nullptr ? data->PlayerID : -1; }
    int Team() const { return data != nullptr ? data->teamID : -1; }
    bool IsAlive() const { return isAlive; }
    bool CanHited() const { return canHited; }
    bool IsRotate() const { return isRotate; }
    float NowSpeed() const { return nowSpeed; }
    float Heading() const { return heading; }
    float SpinDirection() const { return rotateV3.z; }
    bool CanAiShoot() const { return canAiShoot; }
    bool IsAi() const { return isAi; }
    bool ShieldShown() const;
    engine::Vector2 Position2() const;
    engine::Vector2 Facing() const;
    engine::Vector3 MuzzlePosition() const;
    // Puts the gunslinger at a pose (tests and the respawn).
    void Place(engine::Vector2 position, float degrees);
    bool AiRunning() const { return aiRoutine.IsRunning(); }
    // One aim of the computer: the wall probe ahead, then a shot and a run, or no shot and a spin.
    void AIShoot();
    bool IsFaceWall() const { return isFaceWall; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;

private:
    engine::Routine AIMotionLoop();
    void AIStopRun();
    void DeShield();
    void SetTag(bool hittable);
    bool Started() const;

    GunslingerDuelGunslingerEntityData_Russian* data = nullptr;
    engine::Handle<engine::SpriteRenderer> gun;
    engine::Handle<engine::SpriteRenderer> body;
    engine::Handle<engine::GameObject> body_d;
    engine::Handle<engine::SpriteRenderer> body_d_spr;
    engine::Handle<engine::SpriteRenderer> shield;
    engine::Handle<engine::SpriteRenderer> teamColor;
    engine::Handle<engine::Transform> gunPos;
    engine::Handle<engine::SpriteRenderer> hat;
    engine::Handle<engine::Collider2D> selfCollider;

    bool isAlive = true;
    bool canHited = true;
    bool isRotate = true;
    float nowSpeed = 0.0f;
    float heading = 0.0f;
    engine::Vector3 rotateV3{0.0f, 0.0f, 1.0f};
    bool isAi = false;
    bool canAiShoot = false;
    bool isFaceWall = false;
    float loopDelay = 0.0f;
    float loopDelay2 = 0.0f;
    engine::Tween respownFade;
    engine::RoutineHandle aiRoutine;
};

}  // namespace QV::Main
