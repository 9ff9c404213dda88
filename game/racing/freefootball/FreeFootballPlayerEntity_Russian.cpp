// Footballers: show, steering by force, taking, carrying, kicking, steals and bumps, and the computer
// player's five states.
#include "game/racing/freefootball/FreeFootballPlayerEntity_Russian.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Constant.h"
#include "framework/core/SoundType.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/racing/freefootball/FreeFootballBallEntity_Russian.h"
#include "game/racing/freefootball/FreeFootballGameMgr_Russian.h"

namespace QV::Main {

namespace {

using R = FreeFootballRules;

// Moves footballers by physics force, tracks who carries the ball, and lets the computer steer
// through the same kind of seat input as a person. Think writes a seat's stick; Step turns a
// seat's input into pushes, turns, kicks and the run animation. A carried ball is the HaveHeldBall
// flag plus a drawn child object, while the free ball is reached through the manager, so taking,
// losing and releasing have to keep these in step. Collisions pass the ball to a stealer or push
// bodies apart. Without entity data, which OnShow sets and OnHide drops, Step and Think do
// nothing.
float SqrLength(engine::Vector2 v) { return v.x * v.x + v.y * v.y; }

}  // namespace

void FreeFootballPlayerEntity_Russian::OnInit(const std::any& userData) {
    FatBoyEntity_Russian::OnInit(userData);
    rb2d = gameObject().GetComponent<engine::Rigidbody2D>();
    halo = FindChild<engine::SpriteRenderer>(transform(), "Halo");
    // The child named Ball is looked up as a transform, a collider and an animation: where the
    // carried ball is, what a stealer touches, and how it rolls.
    fakeBall = transform().Find("Ball");
    fakeBallCollider = FindChild<engine::Collider2D>(transform(), "Ball");
    ballAni = FindChild<engine::Animation>(transform(), "Ball");
}

void FreeFootballPlayerEntity_Russian::OnShow(const std::any& userData) {
    FatBoyEntity_Russian::OnShow(userData);
    data = dynamic_cast<FreeFootballPlayerEntityData_Russian*>(GetEntityData());
    joyStick = {};
    smoothed = false;
    // Entity data of another type leaves the player inert: it is not added to the manager, and
    // Seat() answers -1.
    if (data == nullptr) return;
    data->EntityObject = &gameObject();
    data->HaveHeldBall = false;
    data->HeldBallCD = 0.0f;
    facing = data->Direction;
    const engine::Vector3 at = data->Position();
    transform().SetPosition(at);
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, facing));
    // The body gets the same pose as the transform, and its old velocity is cleared so that a
    // reused entity does not drift.
    if (rb2d) {
        rb2d->SetBodyType(engine::RigidbodyType2D::Dynamic);
        rb2d->SetPosition({at.x, at.y});
        rb2d->SetRotation(facing);
        rb2d->SetVelocity({0.0f, 0.0f});
    }
    ChangeSelfTeamColor(data->PlayerID);
    ChangeHat(data->PlayerID);
    if (halo) halo->SetColor(data->TeamColor);
    // Joins the manager only once the data is filled in, so Seat() and IsBlueTeam() already answer
    // for this player.
    FreeFootballGameMgr_Russian::Instance().AddPlayer(*this);
    SetFakeBallActive(false);
}

void FreeFootballPlayerEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (JoyStickFLW_Russian* j = joyStick.Get()) j->OnStickUp = nullptr;
    joyStick = {};
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    FatBoyEntity_Russian::OnHide(isShutdown, userData);
}

void FreeFootballPlayerEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    FatBoyEntity_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!HoldsBall() || !rb2d) return;
    // Drawn only: the roll's pace follows the carrier's speed.
    if (engine::Animation* roll = ballAni.Get())
        if (engine::AnimationClipState* state = roll->GetState(roll->DefaultClipName()))
            state->SetSpeed(std::sqrt(SqrLength(rb2d->Velocity())) * R::kBallRollPace);
}

const engine::AnimationClipState* FreeFootballPlayerEntity_Russian::BallRoll() const {
    const engine::Animation* roll = ballAni.Get();
    return roll != nullptr ? roll->GetState(roll->DefaultClipName()) : nullptr;
}

engine::Vector2 FreeFootballPlayerEntity_Russian::Position2() const {
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

// Falls back to the player's own position when there is no Ball child, so a released ball still
// gets a place on the pitch.
engine::Vector2 FreeFootballPlayerEntity_Russian::FakeBallPosition() const {
    if (const engine::Transform* t = fakeBall.Get()) {
        const engine::Vector3 p = t->Position();
        return {p.x, p.y};
    }
    return Position2();
}

bool FreeFootballPlayerEntity_Russian::FakeBallShown() const {
    const engine::Transform* t = fakeBall.Get();
    return t != nullptr && t->gameObject().ActiveSelf();
}

void FreeFootballPlayerEntity_Russian::Place(engine::Vector2 at) {
    transform().SetPosition({at.x, at.y, 0.0f});
    if (rb2d) {
        rb2d->SetPosition(at);
        rb2d->SetVelocity({0.0f, 0.0f});
    }
}

// Has to follow OnShow, which empties the joystick handle and supplies the seat; without data no
// callbacks are set.
void FreeFootballPlayerEntity_Russian::BindJoyStick(JoyStickFLW_Russian* joystick) {
    joyStick = joystick;
    if (joystick == nullptr || data == nullptr) return;
    const int seat = data->PlayerID;
    // The callbacks capture the seat number, not this entity, and look the manager up when they
    // fire.
    joystick->OnStickUp = [seat] { FreeFootballGameMgr_Russian::Instance().Inputs().Release(seat); };
    joystick->OnStickDown = [seat] { FreeFootballGameMgr_Russian::Instance().Inputs().Press(seat); };
    // A finger already down before play began counts as pressed, so its release still kicks.
    const engine::Vector2 held = joystick->Value();
    if (held.x != 0.0f || held.y != 0.0f) FreeFootballGameMgr_Russian::Instance().Inputs().Press(seat);
}

void FreeFootballPlayerEntity_Russian::SetFakeBallActive(bool active) {
    if (engine::Transform* t = fakeBall.Get()) t->gameObject().SetActive(active);
}

// The push is part of taking the ball, so a refused take leaves the body alone as well.
void FreeFootballPlayerEntity_Russian::HeldBall(engine::Vector2 force) {
    if (data == nullptr) return;
    const FreeFootballBallEntity_Russian* ball = FreeFootballGameMgr_Russian::Instance().Ball();
    if (ball != nullptr && ball->BeHeldIn()) return;
    data->HaveHeldBall = true;
    SetFakeBallActive(true);
    if (rb2d) rb2d->AddForce(force);
}

void FreeFootballPlayerEntity_Russian::LostBall() {
    if (data == nullptr) return;
    // The half-second cooldown stops the loser from stealing the ball straight back:
    // OnCollisionEnter2D refuses a stealer whose cooldown is above zero.
    data->HeldBallCD = R::kLostCD;
    if (FreeFootballBallEntity_Russian* ball = FreeFootballGameMgr_Russian::Instance().Ball()) ball->SetBeHeldIn(false);
    data->HaveHeldBall = false;
    SetFakeBallActive(false);
}

// While play is not allowed this returns before setting the cooldown, so a refused kick costs the
// player nothing.
void FreeFootballPlayerEntity_Russian::ShootBall() {
    FreeFootballGameMgr_Russian& mgr = FreeFootballGameMgr_Russian::Instance();
    if (data == nullptr || !mgr.CanInteractive()) return;
    data->HeldBallCD = R::kKickCD;
    if (FreeFootballBallEntity_Russian* ball = mgr.Ball()) ball->BeShoot(Up());
}

void FreeFootballPlayerEntity_Russian::ReleaseBall() {
    // The spot is read first, because the free ball has to reappear where the carried one was
    // drawn.
    const engine::Vector2 at = FakeBallPosition();
    SetFakeBallActive(false);
    // Also covers missing data, since HoldsBall() is false then. A stick released without the ball
    // ends here, with no kick.
    if (!HoldsBall()) return;
    data->HaveHeldBall = false;
    // The free ball is shown at the spot before ShootBall kicks it. If play is not allowed, it
    // just stays there.
    FreeFootballGameMgr_Russian::Instance().ShowBall(at);
    ShootBall();
}

// The facing field is set along with the pose, so the next gradual turn starts from the new angle
// and not from the one before the reset.
void FreeFootballPlayerEntity_Russian::ResetTransform(engine::Vector2 position, float degrees) {
    facing = degrees;
    transform().SetPosition({position.x, position.y, 0.0f});
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
    if (rb2d) {
        rb2d->SetPosition(position);
        rb2d->SetRotation(degrees);
        rb2d->SetVelocity({0.0f, 0.0f});
    }
}

// Expects a non-zero v, which Step ensures, because the facing is taken from its direction. The
// push scales with the stick: (0.5, 0) gives a force of 15 along x.
void FreeFootballPlayerEntity_Russian::MoveObjLerp(engine::Vector2 v, float dt) {
    if (rb2d) rb2d->AddForce(v * R::kMoveForce);
    const float target = R::FacingOf(v);
    const float before = facing;
    if (!smoothed) {
        facing = target;
        smoothed = true;
    } else if (R::AngleGap(facing, target) > 1e-4f) {
        facing = R::TurnToward(facing, target, dt);
    }
    // Turned only when the facing moved: a pose write makes the physics rebuild the colliders' shapes.
    if (facing == before) return;
    // With a body the rotation goes through physics; the transform is turned directly only when
    // there is none.
    if (rb2d)
        rb2d->SetRotation(facing);
    else
        transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, facing));
}

void FreeFootballPlayerEntity_Russian::AniPlay() {
    AnimRun();
}

void FreeFootballPlayerEntity_Russian::Step(const SeatInput& input, float dt) {
    if (data == nullptr) return;
    // Runs ahead of the play check, so cooldowns keep falling while play is stopped; the clamp
    // ends them at exactly zero.
    if (data->HeldBallCD > 0.0f) data->HeldBallCD = std::max(0.0f, data->HeldBallCD - dt);
    FreeFootballGameMgr_Russian& mgr = FreeFootballGameMgr_Russian::Instance();
    // Letting go of the stick kicks the carried ball (or brings it back without a kick while play waits).
    if (input.released) ReleaseBall();
    if (!mgr.CanInteractive()) return;
    // The limit is on the squared length, so sticks shorter than 0.00001 are ignored and the
    // player keeps its facing.
    if (SqrLength(input.stick) >= 1e-10f) MoveObjLerp(input.stick, dt);
    const engine::Vector2 v = rb2d ? rb2d->Velocity() : engine::Vector2{0.0f, 0.0f};
    // Judged by the body's speed and not by the stick, so a player still sliding after the stick
    // is let go keeps running.
    if (std::sqrt(SqrLength(v)) > 0.2f)
        AniPlay();
    else
        AnimStop();
    // Computer players in the Loot state head for CurrentBallPos, so it has to follow the ball
    // while it is carried.
    if (data->HaveHeldBall && mgr.AnyComputer()) mgr.CurrentBallPos = FakeBallPosition();
}

// Handled from the side of the player whose own collider was hit: in a steal, this is the carrier
// and other is the stealer.
void FreeFootballPlayerEntity_Russian::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (data == nullptr || collision.gameObject == nullptr) return;
    if (collision.gameObject->Tag() != Constant::Tag::Player) return;
    FreeFootballPlayerEntity_Russian* other = collision.gameObject->GetComponent<FreeFootballPlayerEntity_Russian>();
    if (other == nullptr || other == this) return;
    const engine::Vector2 toOther = R::UnitToward(Position2(), other->Position2());
    // The null test keeps a contact without a collider from matching a player that has no Ball
    // child.
    if (collision.otherCollider != nullptr && collision.otherCollider == fakeBallCollider.Get()) {
        // Running into the carried ball steals it, unless the stealer is cooling down.
        if (!data->HaveHeldBall || other->HeldBallCD() > 0.0f) return;
        // LostBall goes first because HeldBall refuses while the ball is marked as held. The
        // stealer is then pushed away from the loser: with the stealer straight to the right, the
        // force is (100, 0).
        LostBall();
        other->HeldBall(toOther * R::kStealForce);
        return;
    }
    PlayFrameSound(SoundType::Game_PlunderOil_Create2);
    // The negative constant turns the push away from the other player: one straight to the right
    // gives (-150, 0). Only this body is pushed here.
    if (rb2d) rb2d->AddForce(toOther * R::kBumpForce);
}

void FreeFootballAIEntity_Russian::OnShow(const std::any& userData) {
    FreeFootballPlayerEntity_Russian::OnShow(userData);
    FreeFootballGameMgr_Russian& mgr = FreeFootballGameMgr_Russian::Instance();
    // Needs the base OnShow to have run, since the team comes from the data it sets.
    targetDoor = IsBlueTeam() ? R::kTopDoor : R::kBottomDoor;
    currentFsm = FootballAIState::Idle;
    waitTime = R::kAIWait;
    idleCD = R::IdleCD(mgr.Rng());
    idleTime = 0.0f;
    randomPos = Position2();
    // No direction and a one-second countdown: a computer player that idles at first stands still
    // until its first wander direction is drawn.
    randomDir = {0.0f, 0.0f};
    randomCD = 1.0f;
    steer = {0.0f, 0.0f};
}

void FreeFootballAIEntity_Russian::ResetTransform(engine::Vector2 position, float degrees) {
    FreeFootballPlayerEntity_Russian::ResetTransform(position, degrees);
    // Each reset makes the computer hold still for half a second of play before it steers again.
    waitTime = R::kAIWait;
}

void FreeFootballAIEntity_Russian::ChangeState(FootballAIState next) {
    // Staying in a state does not enter it again, so one Shoot decision gives one release.
    if (next == currentFsm) return;
    currentFsm = next;
    // Only the shot has an enter action: let go of the ball and kick it.
    if (next == FootballAIState::Shoot) ReleaseBall();
}

void FreeFootballAIEntity_Russian::Think(float dt, SeatInputs& inputs) {
    if (data == nullptr) return;
    const int seat = data->PlayerID;
    // Cleared up front, so the early returns below leave the seat standing still and not running
    // on an old stick.
    inputs.SetStick(seat, {0.0f, 0.0f});
    FreeFootballGameMgr_Russian& mgr = FreeFootballGameMgr_Russian::Instance();
    if (!mgr.CanInteractive() || engine::Time::TimeScale() == 0.0f) return;
    if (waitTime > 0.0f) {
        waitTime -= dt;
        return;
    }
    const engine::Vector2 at = Position2();
    switch (currentFsm) {
        case FootballAIState::Idle:
            // Uses the direction drawn earlier; one drawn below takes effect on the next call. The
            // player keeps to it until the countdown ends, even past the target point.
            steer = randomDir;
            if (randomCD <= 0.0f) {
                randomCD = mgr.Rng().Range(0.5f, 1.5f);
                const GameRuningTimeData_Russian& state = GameRuningTimeData_Russian::Instance();
                // Sorts the field limits, because WanderTarget needs the lower bound first.
                const engine::Vector2 lo{std::min(state.MinX, state.MaxX), std::min(state.MinY, state.MaxY)};
                const engine::Vector2 hi{std::max(state.MinX, state.MaxX), std::max(state.MinY, state.MaxY)};
                randomPos = R::WanderTarget(at, lo, hi, mgr.Rng());
                randomDir = R::UnitToward(at, randomPos);
            } else {
                randomCD -= dt;
            }
            break;
        case FootballAIState::Assist:
        case FootballAIState::Attack: steer = R::UnitToward(at, targetDoor); break;
        case FootballAIState::Loot: steer = R::UnitToward(at, mgr.CurrentBallPos); break;
        case FootballAIState::Shoot: steer = {0.0f, 0.0f}; break;
    }
    // The stick comes from the state chosen on an earlier call; the choice made below steers from
    // the next call on.
    inputs.SetStick(seat, steer);
    // Now and then a short idle spell.
    if (idleCD > 0.0f) {
        idleCD -= dt;
    } else if (idleTime >= 0.0f) {
        idleTime -= dt;
        ChangeState(FootballAIState::Idle);
        return;
    } else {
        // Once idleTime is below zero, both timers are drawn anew and normal deciding resumes: 3
        // to 5 seconds of play, then the next spell. A missing teammate counts as no person.
        idleCD = R::IdleCD(mgr.Rng());
        const FreeFootballPlayerEntity_Russian* mate = mgr.Teammate(seat);
        const bool matePerson = mate != nullptr && !mgr.Roster().DrivenByComputer(mate->Seat());
        idleTime = R::IdleTime(matePerson, mgr.Rng());
    }
    const FreeFootballPlayerEntity_Russian* mate = mgr.Teammate(seat);
    R::AIView view;
    view.holding = HoldsBall();
    view.position = at;
    view.facing = Up();
    view.targetDoor = targetDoor;
    view.teammateHolds = mate != nullptr && mate->HoldsBall();
    view.goalPending = mgr.HaveInDoor();
    // Shoot does not last: its release clears the held flag, so the next decision falls to Assist,
    // Idle or Loot.
    ChangeState(R::Decide(view));
}

}  // namespace QV::Main
