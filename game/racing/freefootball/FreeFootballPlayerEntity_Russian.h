// A footballer: steered by force along its seat's stick, it takes the free ball, carries it in front of
// itself and kicks it when the stick is let go; running into a carried ball steals it, two bodies bump
// apart. The computer player (FreeFootballAIEntity_Russian) writes its seat's stick from five states.
#pragma once

#include <array>

#include "engine/animation/Animation.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/match/SeatInputs.h"
#include "game/core/pieces/FatBoyEntity_Russian.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"
#include "game/racing/freefootball/FreeFootballEntityData_Russian.h"
#include "game/racing/freefootball/FreeFootballRules.h"

namespace QV::Main {

class FreeFootballPlayerEntity_Russian : public FatBoyEntity_Russian, public engine::ContactListener2D {
    ENGINE_COMPONENT(FreeFootballPlayerEntity_Russian)
public:
    FreeFootballPlayerEntity_Russian() = default;
    FreeFootballPlayerEntity_Russian(const FreeFootballPlayerEntity_Russian& other) : FatBoyEntity_Russian(other) {}

    // The form binds a person's joystick: letting it go releases the seat's button.
    void BindJoyStick(JoyStickFLW_Russian* joystick);
    // Takes the ball with a push of force on its own body; nothing while anybody holds it.
    void HeldBall(engine::Vector2 force);
    // Loses the carried ball to a steal.
    void LostBall();
    // The kick along the facing, while play is allowed.
    void ShootBall();
    // Lets go of the carried ball where it is, then kicks it.
    void ReleaseBall();
    void SetFakeBallActive(bool active);
    virtual void ResetTransform(engine::Vector2 position, float degrees);
    // The computer's turn to write its seat's input (people: nothing).
    virtual void Think(float /*dt*/, SeatInputs& /*inputs*/) {}
    // One physics step from the seat's input.
    void Step(const SeatInput& input, float dt);
    // Pushes along v and turns toward it.
    void MoveObjLerp(engine::Vector2 v, float dt);

    int Seat() const { return data != nullptr ? data->PlayerID : -1; }
    bool IsBlueTeam() const { return data != nullptr && data->IsBlueTeam; }
    bool HoldsBall() const { return data != nullptr && data->HaveHeldBall; }
    float HeldBallCD() const { return data != nullptr ? data->HeldBallCD : 1.0f; }
    bool IsRobot() const { return data != nullptr && data->IsRobot; }
    float Facing() const { return facing; }
    engine::Vector2 Up() const { return FreeFootballRules::UpOf(facing); }
    engine::Vector2 Position2() const;
    engine::Vector2 FakeBallPosition() const;
    engine::Rigidbody2D* Body() const { return rb2d.Get(); }
    engine::SpriteRenderer* HaloRenderer() const { return halo.Get(); }
    bool FakeBallShown() const;
    JoyStickFLW_Russian* JoyStick() const { return joyStick.Get(); }
    // The carried ball's roll, running at half the carrier's speed.
    const engine::AnimationClipState* BallRoll() const;
    // Puts the player somewhere (tests).
    void Place(engine::Vector2 at);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void AniPlay();

    FreeFootballPlayerEntityData_Russian* data = nullptr;

private:
    engine::Handle<engine::SpriteRenderer> halo;
    engine::Handle<JoyStickFLW_Russian> joyStick;
    engine::Handle<engine::Transform> fakeBall;
    engine::Handle<engine::Collider2D> fakeBallCollider;
    engine::Handle<engine::Animation> ballAni;
    engine::Handle<engine::Rigidbody2D> rb2d;
    float facing = 0.0f;
    // The smoothed facing has no value until the first steer, which turns at once.
    bool smoothed = false;
};

class FreeFootballAIEntity_Russian : public FreeFootballPlayerEntity_Russian {
    ENGINE_COMPONENT(FreeFootballAIEntity_Russian)
public:
    FreeFootballAIEntity_Russian() = default;
    FreeFootballAIEntity_Russian(const FreeFootballAIEntity_Russian& other) : FreeFootballPlayerEntity_Russian(other) {}

    void ResetTransform(engine::Vector2 position, float degrees) override;
    void Think(float dt, SeatInputs& inputs) override;

    FootballAIState State() const { return currentFsm; }
    float WaitTime() const { return waitTime; }
    engine::Vector2 TargetDoor() const { return targetDoor; }

protected:
    void OnShow(const std::any& userData) override;

private:
    void ChangeState(FootballAIState next);

    FootballAIState currentFsm = FootballAIState::Idle;
    engine::Vector2 targetDoor;
    float waitTime = FreeFootballRules::kAIWait;
    float idleCD = 5.0f;
    float idleTime = 0.0f;
    engine::Vector2 randomPos;
    engine::Vector2 randomDir;
    float randomCD = 1.0f;
    engine::Vector2 steer;
};

}  // namespace QV::Main
