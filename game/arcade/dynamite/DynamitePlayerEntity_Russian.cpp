// The hot-potato character: show, steering, knock-back, passes and elimination.
#include "game/arcade/dynamite/DynamitePlayerEntity_Russian.h"

#include "appfw/entity/EntityComponent.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "game/arcade/dynamite/DynamiteBombEntity_Russian.h"
#include "game/arcade/dynamite/DynamiteGameMgr_Russian.h"

namespace QV::Main {

// Plays one seat's character on top of a record shared with the manager, which reads and changes
// the seat's state there. OnShow attaches the record and OnHide lets it go, and in between each
// fixed step either advances a knock-back or steers by stick or computer. A contact locks control
// and starts the knock-back; if this character holds the bomb, it also asks the manager for a
// pass, and the manager answers through BombOff and SetHaveBomb. Dead stops the body and schedules
// the hiding.
void DynamitePlayerEntity_Russian::OnInit(const std::any& userData) {
    FatBoyEntity_Russian::OnInit(userData);
    rb2d = gameObject().GetComponent<engine::Rigidbody2D>();
    collide = gameObject().GetComponent<engine::Collider2D>();
    bombPos = transform().Find("BombPos");
}

void DynamitePlayerEntity_Russian::OnShow(const std::any& userData) {
    FatBoyEntity_Russian::OnShow(userData);
    data = dynamic_cast<DynamitePlayerEntityData_Russian*>(GetEntityData());
    // A character shown again must not continue the knock-back of its last showing.
    knock = {};
    // Without a matching record the character stays inert: State reports Dead and FixedUpdate
    // returns at once.
    if (data == nullptr) return;
    // From here on the manager's Player finds this character through the record.
    data->EntityObject = &gameObject();
    transform().SetPosition(data->Position());
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, data->Direction));
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    ChangeSelfTeamColor(data->PlayerId);
    ChangeHat(data->PlayerId);
    data->CanPlayerCtrl = true;
    DynamiteGameMgr_Russian& mgr = DynamiteGameMgr_Russian::Instance();
    mgr.AddPlayer(data);
    AnimStop();
    if (rb2d) {
        // Undoes what Dead leaves behind, a kinematic body and a disabled collider, in case this
        // object is shown again.
        rb2d->SetBodyType(engine::RigidbodyType2D::Dynamic);
        rb2d->SetVelocity({0.0f, 0.0f});
    }
    if (collide) collide->SetEnabled(true);
    isAI = mgr.Roster().DrivenByComputer(data->PlayerId);
}

void DynamitePlayerEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // Cleared while the pointer is still valid, so Player gives null for this seat although its
    // record and state remain.
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    knock = {};
    FatBoyEntity_Russian::OnHide(isShutdown, userData);
}

engine::Vector2 DynamitePlayerEntity_Russian::Position2() const {
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

void DynamitePlayerEntity_Russian::Place(engine::Vector2 at) {
    transform().SetPosition({at.x, at.y, 0.0f});
}

void DynamitePlayerEntity_Russian::BindJoyStick(JoyStickFLW_Russian* joystick) {
    if (data == nullptr) return;
    data->JoyStick = joystick;
    // The joystick is stored for any seat but switched on only for a person's.
    if (joystick != nullptr && !isAI) joystick->ActiveJoy(true);
}

void DynamitePlayerEntity_Russian::SetHaveBomb() {
    if (data == nullptr) return;
    data->State = DynamitePlayerState::HaveBomb;
    // A computer holder draws a fresh target each time it receives the bomb, not on each step.
    if (isAI) RandomAITarget();
    HandHold();
    AnimHold(true);
}

void DynamitePlayerEntity_Russian::BombOff() {
    if (data == nullptr) return;
    data->State = DynamitePlayerState::Normal;
    HandRun();
    AnimHold(false);
}

void DynamitePlayerEntity_Russian::RandomAITarget() {
    if (data == nullptr) return;
    const int target = DynamiteGameMgr_Russian::Instance().DrawTarget(data->PlayerId);
    // With no other living seat the draw gives -1 and the old target stays, so the field never
    // becomes negative here.
    if (target >= 0) data->RandomTargetPlayer = target;
}

// Reads data unchecked and relies on FixedUpdate having tested it.
engine::Vector2 DynamitePlayerEntity_Russian::Steering() {
    DynamiteGameMgr_Russian& mgr = DynamiteGameMgr_Russian::Instance();
    if (isAI) {
        if (data->State == DynamitePlayerState::HaveBomb) return mgr.GetRandomPlayer(*this, data->RandomTargetPlayer);
        return mgr.GetBombPlayer(*this);
    }
    // A person's stick, as the form wrote it for the seat.
    return mgr.Inputs().Of(data->PlayerId).stick;
}

void DynamitePlayerEntity_Russian::FixedUpdate() {
    if (data == nullptr || data->State == DynamitePlayerState::Dead) return;
    // Knock-back moves the character by position, so velocity picked up in collisions is dropped
    // each step to keep it from drifting.
    if (rb2d) rb2d->SetVelocity({0.0f, 0.0f});
    DynamiteGameMgr_Russian& mgr = DynamiteGameMgr_Russian::Instance();
    if (knock.Running()) {
        // Before the first hand-out a knock-back ends at once.
        if (!mgr.CanInteractive() || !mgr.HaveStartGame()) {
            knock = {};
        } else {
            const float moved = knock.Step(engine::Time::FixedDeltaTime());
            const engine::Vector2 at = Position2() + targetMovePos * moved;
            transform().SetPosition({at.x, at.y, 0.0f});
        }
        // Control returns on the step that ends the knock-back, but steering resumes only on the
        // next one because of the return below.
        if (!knock.Running()) data->CanPlayerCtrl = true;
        return;
    }
    if (!data->CanPlayerCtrl) return;
    if (!mgr.HaveStartGame()) {
        AnimStop();
        return;
    }
    MovePlayerLerp(Steering(), data->MoveSpeed);
}

void DynamitePlayerEntity_Russian::KnockMove(engine::Vector2 direction, float speed) {
    targetMovePos = direction;
    // A new contact replaces a running knock-back, restarting its full time with the new
    // direction.
    knock = DynamiteRules::KnockBack(speed);
}

void DynamitePlayerEntity_Russian::OnCollisionEnter2D(const engine::Collision2D& collision) {
    DynamiteGameMgr_Russian& mgr = DynamiteGameMgr_Russian::Instance();
    if (data == nullptr || !mgr.HaveStartGame() || data->State == DynamitePlayerState::Dead) return;
    if (collision.gameObject == nullptr || collision.gameObject->Tag() != Constant::Tag::Player) return;
    DynamitePlayerEntity_Russian* other = collision.gameObject->GetComponent<DynamitePlayerEntity_Russian>();
    if (other == nullptr || other->State() == DynamitePlayerState::Dead) return;
    data->CanPlayerCtrl = false;
    // The direction runs from the other character to this one, so this one is pushed away.
    KnockMove(DynamiteRules::Toward(other->Position2(), Position2()), data->MoveSpeed);
    DynamiteBombEntity_Russian* bomb = mgr.Bomb();
    // Only the holder's own contact passes; the touched one's is a knock-back alone.
    if (data->State == DynamitePlayerState::HaveBomb && bomb != nullptr && bomb->Fuse().IsPassOnCDFill())
        mgr.SetBombChange(*this, *other);
}

void DynamitePlayerEntity_Russian::Dead() {
    // A disabled collider marks a character already out, so a second call neither replays the
    // animation nor schedules another hide.
    if (data == nullptr || (collide && !collide->Enabled())) return;
    data->State = DynamitePlayerState::Dead;
    AnimDead();
    knock = {};
    // Hidden a second later, whatever the time scale; the call dies with the character.
    DynamiteGameMgr_Russian::Instance().Scope().After(
        DynamiteRules::kHideDelay,
        [this] {
            // A second has passed, so both the component and the entity are looked up again and
            // tested.
            if (appfw::EntityComponent* e = GameEntryBase::Entity())
                if (GetEntity() != nullptr) e->HideEntity(GetEntity());
        },
        MatchTime::Real, &gameObject());
    if (rb2d) {
        // Velocity is zeroed before the switch because a kinematic body keeps moving at whatever
        // velocity it has.
        rb2d->SetVelocity({0.0f, 0.0f});
        rb2d->SetBodyType(engine::RigidbodyType2D::Kinematic);
    }
    if (collide) collide->SetEnabled(false);
    if (JoyStickFLW_Russian* joystick = data->JoyStick.Get(); joystick != nullptr && !isAI)
        joystick->ActiveJoy(false);
}

}  // namespace QV::Main
