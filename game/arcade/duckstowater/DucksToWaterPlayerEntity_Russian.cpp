// The duck-stampede player: show, steering, contacts, knock-back and the fall.
#include "game/arcade/duckstowater/DucksToWaterPlayerEntity_Russian.h"

#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/Constant.h"
#include "framework/core/SoundType.h"
#include "game/arcade/duckstowater/DucksToWaterGameMgr_Russian.h"
#include "game/core/frame/FrameSound.h"

namespace QV::Main {

namespace {

using R = DucksToWaterRules;

}  // namespace

// Drives one player from physics steps and contact callbacks. The callbacks do not move the
// player: they set the touch count, the blocked flag, the knock timer and the control flag, which
// FixedUpdate turns into movement before it tests the water's edge. Crossing the edge runs Dead,
// which marks the data dead and reports the seat to the manager. The data pointer is borrowed
// between OnShow and OnHide, and steps and contacts do nothing while it is null. OnShow undoes
// what Dead changed, so the same object can be shown again.
void DucksToWaterPlayerEntity_Russian::OnInit(const std::any& userData) {
    FatBoyEntity_Russian::OnInit(userData);
    collider2d = gameObject().GetComponent<engine::Collider2D>();
    body = gameObject().GetComponent<engine::Rigidbody2D>();
}

void DucksToWaterPlayerEntity_Russian::OnShow(const std::any& userData) {
    FatBoyEntity_Russian::OnShow(userData);
    data = dynamic_cast<DucksToWaterPlayerEntityData_Russian*>(GetEntityData());
    // Killed before the scale is reset, since a shrink still running would pull the scale back to
    // zero.
    deadAni.Kill();
    touchCount = 0;
    blocked = false;
    knockTimer = 0.0f;
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* circle = dynamic_cast<engine::CircleCollider2D*>(collider2d.Get())) circle->SetRadius(R::kRadius);
    // Dead leaves the collider off and the body kinematic; without these resets ducks could not
    // push a player that is shown again.
    if (collider2d) collider2d->SetEnabled(true);
    if (body) {
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetVelocity({0.0f, 0.0f});
    }
    if (data == nullptr) return;
    data->EntityObject = &gameObject();
    data->CanPlayerCtrl = true;
    data->IsDead = false;
    data->AIRandomMoveNum = 0.0f;
    if (data->IsRobot) data->moveSpeed = data->aiSpeed;
    transform().SetPosition(data->Position());
    // Facing left, towards the oncoming ducks.
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    ChangeSelfTeamColor(data->PlayerID);
    ChangeHat(data->PlayerID);
}

void DucksToWaterPlayerEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    deadAni.Kill();
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    FatBoyEntity_Russian::OnHide(isShutdown, userData);
}

engine::Vector2 DucksToWaterPlayerEntity_Russian::Position2() const {
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

void DucksToWaterPlayerEntity_Russian::Place(engine::Vector2 at) {
    transform().SetPosition({at.x, at.y, 0.0f});
}

void DucksToWaterPlayerEntity_Russian::FixedUpdate() {
    if (data == nullptr || data->IsDead) return;
    DucksToWaterGameMgr_Russian& mgr = DucksToWaterGameMgr_Russian::Instance();
    const float dt = engine::Time::FixedDeltaTime();
    // A duck pushes at its own pace; the solver's kick out of a deep overlap never throws a player further.
    if (body) {
        const engine::Vector2 v = body->Velocity();
        // Only the length is cut, not the direction: with the limit of 5, a velocity of (6, 8)
        // becomes (3, 4).
        if (v.Magnitude() > R::kDuckSpeed) body->SetVelocity(v.Normalized() * R::kDuckSpeed);
    }
    if (knockTimer > 0.0f) {
        // A match that ends during a knock zeroes the timer, so control returns just below and the
        // next step stops the animation.
        if (mgr.IsGameOver()) {
            knockTimer = 0.0f;
        } else {
            knockTimer -= dt;
            MovePlayer(knockDirection, R::kKnockSpeed);
        }
        if (knockTimer <= 0.0f) data->CanPlayerCtrl = true;
    } else if (data->IsRobot) {
        // Walks left until x reaches -5. In contact it sidesteps only when a wall or duck blocks
        // it, so touching nothing but another player makes it stand.
        if (mgr.IsGameOver() || !data->CanPlayerCtrl || transform().Position().x <= R::kAIStopX) {
            AnimStop();
        } else if (touchCount == 0) {
            MovePlayerLerp({-1.0f, 0.0f}, data->moveSpeed);
        } else if (blocked && data->AIRandomMoveNum != 0.0f) {
            MovePlayerLerp({0.0f, data->AIRandomMoveNum}, data->moveSpeed);
        } else {
            AnimStop();
        }
        // Used up by each step: OnCollisionStay2D has to set it again, or an old block would still
        // count against a later contact.
        blocked = false;
    } else {
        const engine::Vector2 stick = mgr.Inputs().Of(data->PlayerID).stick;
        // A person stands still until the form has handed over the joystick, whatever the stick
        // input says.
        if (mgr.IsGameOver() || !data->CanPlayerCtrl || !data->Joypad) {
            AnimStop();
        } else {
            MovePlayerLerp(stick, data->moveSpeed);
        }
    }
    // Tested after the move, so a walk, a knock or a duck's push past 7.5 is caught whichever
    // branch ran.
    if (transform().Position().x > R::kFallX) Dead();
}

void DucksToWaterPlayerEntity_Russian::Dead() {
    // Keeps a fall to one splash, one sound and one report to the manager.
    if (data == nullptr || data->IsDead) return;
    DucksToWaterGameMgr_Russian& mgr = DucksToWaterGameMgr_Russian::Instance();
    PlayFrameSound(SoundType::Game_TRAFFICJAM_LuoShui);
    mgr.CreateSprayEntity(Position2());
    deadAni.Kill();
    // InBack swells the player slightly before shrinking it to nothing.
    deadAni = mgr.Scope().Keep(engine::Tweens::DoScale(&transform(), 0.0f, R::kDeadShrink).SetEase(engine::Ease::InBack));
    data->IsDead = true;
    data->CanPlayerCtrl = false;
    knockTimer = 0.0f;
    // A fallen player stops and leaves the bank: no collider of zero size left pushing anyone.
    if (collider2d) collider2d->SetEnabled(false);
    if (body) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    }
    AnimStop();
    mgr.CheckGameOver(data->PlayerID);
}

void DucksToWaterPlayerEntity_Russian::KnockMove(engine::Vector2 direction) {
    // Only records the push, which FixedUpdate carries out for 0.15 seconds. A second hit in that
    // time replaces the direction and restarts the full time.
    knockDirection = direction;
    knockTimer = R::kKnockTime;
}

void DucksToWaterPlayerEntity_Russian::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (data == nullptr || data->IsDead) return;
    ++touchCount;
    // Zero means no side chosen, as SidestepFor returns only -0.5 or 0.5. The choice holds until
    // the last contact ends: a player touched at y = 0.6 keeps -0.5 even below the middle, instead
    // of turning back and forth.
    if (data->AIRandomMoveNum == 0.0f) data->AIRandomMoveNum = R::SidestepFor(transform().Position().y);
    if (collision.gameObject == nullptr || collision.gameObject->Tag() != Constant::Tag::Player) return;
    data->CanPlayerCtrl = false;
    PlayFrameSound(SoundType::Game_Clap_Avoid);
    const engine::Vector3 other = collision.gameObject->transform().Position();
    // Points away from the other player: at (4.8, 0.6) against (4.8, -0.6) the difference (0, 1.2)
    // becomes (0, 1).
    KnockMove((Position2() - engine::Vector2{other.x, other.y}).Normalized());
}

void DucksToWaterPlayerEntity_Russian::OnCollisionStay2D(const engine::Collision2D& collision) {
    if (data == nullptr || data->IsDead || !data->IsRobot || collision.gameObject == nullptr) return;
    // Walls and ducks alike: a computer player sidesteps what it touches (in its next step) rather than
    // stand against it.
    const std::string& tag = collision.gameObject->Tag();
    if (tag == Constant::Tag::Wall || tag == DucksToWaterRules::kDuckTag) blocked = true;
}

void DucksToWaterPlayerEntity_Russian::OnCollisionExit2D(const engine::Collision2D&) {
    if (data == nullptr) return;
    // OnCollisionEnter2D does not count contacts of a dead player and OnShow resets the count, so
    // an exit can lack a counted enter; the floor keeps zero meaning no contact.
    touchCount = touchCount > 0 ? touchCount - 1 : 0;
    if (touchCount == 0) data->AIRandomMoveNum = 0.0f;
}

}  // namespace QV::Main
