// The breaking-platforms character: show, steering, platform counts, knock-back and the fall.
#include "game/arcade/brokenplatforms/BrokenPlatformsPlayerEntity_Russian.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/Constant.h"
#include "framework/core/SoundType.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsGameMgr_Russian.h"
#include "game/core/frame/FrameSound.h"

namespace QV::Main {

namespace {

using R = BrokenPlatformsRules;

}  // namespace

// Moves a character and decides when it falls. Platform triggers add and remove cells in
// data->touched, whose size is kept as PlatformCount, and a count of zero leads to Dead.
// FixedUpdate waits for the match to start, switches the collider on, checks the footing, serves a
// running knock-back, and only then steers by the computer's target or the seat's stick. A
// collision with another character takes control away, and the end of the knock-back gives it
// back. The data is bound from OnShow to OnHide.
void BrokenPlatformsPlayerEntity_Russian::OnInit(const std::any& userData) {
    FatBoyEntity_Russian::OnInit(userData);
    collider2d = gameObject().GetComponent<engine::Collider2D>();
    body = gameObject().GetComponent<engine::Rigidbody2D>();
}

void BrokenPlatformsPlayerEntity_Russian::OnShow(const std::any& userData) {
    FatBoyEntity_Russian::OnShow(userData);
    data = dynamic_cast<BrokenPlatformsPlayerEntityData_Russian*>(GetEntityData());
    // Dead leaves the character shrunk, perhaps with the tween still running, so the tween is
    // killed before the scale returns to 1.
    deadAni.Kill();
    knockTimer = 0.0f;
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Off until the match starts; its first step then finds the platforms under it.
    if (collider2d) collider2d->SetEnabled(false);
    if (body) {
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetVelocity({0.0f, 0.0f});
    }
    if (data == nullptr) return;
    BrokenPlatformsGameMgr_Russian& mgr = BrokenPlatformsGameMgr_Russian::Instance();
    data->EntityObject = &gameObject();
    data->CanPlayerCtrl = true;
    data->IsDead = false;
    data->PlatformCount = 0;
    data->touched.Clear();
    data->AITargetPos = R::kNoTarget;
    data->AITargetPlatform = nullptr;
    data->AIMoveDir = {0.0f, 0.0f};
    isAi = mgr.Roster().DrivenByComputer(data->PlayerID);
    transform().SetPosition(data->Position());
    // PlayerID indexes the four-entry facing table, so it has to be 0 to 3.
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, R::kFacing[static_cast<size_t>(data->PlayerID)]));
    ChangeSelfTeamColor(data->PlayerID);
    ChangeHat(data->PlayerID);
}

void BrokenPlatformsPlayerEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    deadAni.Kill();
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    FatBoyEntity_Russian::OnHide(isShutdown, userData);
}

engine::Vector2 BrokenPlatformsPlayerEntity_Russian::Position2() const {
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

void BrokenPlatformsPlayerEntity_Russian::Place(engine::Vector2 at) {
    transform().SetPosition({at.x, at.y, 0.0f});
}

// Touched could hold a cell several times, but here it is added once, so a single PlatformLeft is
// enough to lose it however many enters were reported.
void BrokenPlatformsPlayerEntity_Russian::PlatformEntered(GridIndex index) {
    if (data == nullptr || data->IsDead) return;
    const auto held = data->touched.Indices();
    if (std::find(held.begin(), held.end(), index) == held.end()) data->touched.Add(index);
    data->PlatformCount = static_cast<int>(data->touched.Indices().size());
}

// The cell is removed before the game-over and dead checks, so the list stays true in those states
// too. A cell not held ends the call at once, as when ForgetHiddenPlatforms has already dropped it
// and the trigger exit comes later.
void BrokenPlatformsPlayerEntity_Russian::PlatformLeft(GridIndex index) {
    if (data == nullptr || !data->touched.Remove(index)) return;
    data->PlatformCount = static_cast<int>(data->touched.Indices().size());
    if (BrokenPlatformsGameMgr_Russian::Instance().IsGameOver() || data->IsDead) return;
    if (data->PlatformCount <= 0) Dead();
}

void BrokenPlatformsPlayerEntity_Russian::ForgetHiddenPlatforms() {
    // A hidden platform is left whether or not its trigger's end reached us.
    BrokenPlatformsGameMgr_Russian& mgr = BrokenPlatformsGameMgr_Russian::Instance();
    // Runs from the back because Remove shifts the later entries down; going forward would skip
    // the one after each removal.
    for (size_t i = data->touched.Indices().size(); i-- > 0;) {
        const GridIndex at = data->touched.Indices()[i];
        const BrokenPlatformsPlatformEntityData_Russian* p = mgr.Platform(at);
        // HP 0 alone is not enough: the platform still carries its characters during the last 0.2
        // s shake, until its entity is hidden.
        if (p == nullptr || (p->HP() <= 0 && p->Entity() == nullptr)) data->touched.Remove(at);
    }
    data->PlatformCount = static_cast<int>(data->touched.Indices().size());
}

// Stores the pick in the data and returns the heading to its centre; data must be set. The caller
// keeps that heading until the next pick, so it is not corrected on the way. A distance under
// 0.00001 gives zero rather than normalizing a vector with almost no length.
engine::Vector2 BrokenPlatformsPlayerEntity_Russian::GetTargetPlatformDirection() {
    BrokenPlatformsGameMgr_Russian& mgr = BrokenPlatformsGameMgr_Russian::Instance();
    const std::optional<GridIndex> pick = mgr.PickTarget(*data);
    if (!pick) {
        data->AITargetPos = R::kNoTarget;
        data->AITargetPlatform = nullptr;
        return {0.0f, 0.0f};
    }
    data->AITargetPos = R::Centre(*pick);
    data->AITargetPlatform = mgr.Platform(*pick);
    const engine::Vector2 d = data->AITargetPos - Position2();
    return d.Magnitude() < 0.00001f ? engine::Vector2{0.0f, 0.0f} : d.Normalized();
}

void BrokenPlatformsPlayerEntity_Russian::FixedUpdate() {
    if (data == nullptr) return;
    BrokenPlatformsGameMgr_Russian& mgr = BrokenPlatformsGameMgr_Russian::Instance();
    // Clears what contacts left in the dynamic body, so that old velocity does not add to this
    // step's movement.
    if (body) body->SetVelocity({0.0f, 0.0f});
    if (!mgr.HaveStartGame()) {
        AnimStop();
        return;
    }
    if (data->IsDead) return;
    // On the first step after the start the collider is only switched on. The count is still 0
    // then, because overlaps are reported after physics has run, so testing it in the same step
    // would drop every character.
    if (collider2d && !collider2d->Enabled()) {
        collider2d->SetEnabled(true);
    } else if (ForgetHiddenPlatforms(); data->PlatformCount <= 0 && !mgr.IsGameOver()) {
        // A physics step has run with the collider on and found nothing under it (it started off the grid
        // or was put there): it falls as if its last platform had gone.
        Dead();
        return;
    }
    if (knockTimer > 0.0f) {
        // The end of the match cuts the knock-back short, and the zeroed timer still reaches the
        // block below, which restores control.
        if (mgr.IsGameOver()) {
            knockTimer = 0.0f;
        } else {
            knockTimer -= engine::Time::FixedDeltaTime();
            MovePlayer(knockDirection, R::kKnockSpeed);
        }
        if (knockTimer <= 0.0f) {
            data->CanPlayerCtrl = true;
            // The push has moved the character off its old heading, so the computer picks again
            // from where it now stands.
            if (isAi) data->AIMoveDir = GetTargetPlatformDirection();
        }
        return;
    }
    if (isAi) {
        // The marker (10, 10) lies outside the grid, whose outermost centres are at x 5.95 and y
        // 2.8, so it can't equal a real target. With no target the pick is tried again every step.
        const bool none = data->AITargetPos == R::kNoTarget;
        const bool arrived = engine::Vector2::Distance(Position2(), data->AITargetPos) < 0.1f;
        const bool gone = data->AITargetPlatform != nullptr && data->AITargetPlatform->HP() <= 0;
        if (none || arrived || gone) data->AIMoveDir = GetTargetPlatformDirection();
        if (!mgr.IsGameOver() && data->CanPlayerCtrl && data->AITargetPos != R::kNoTarget)
            MovePlayer(data->AIMoveDir, data->moveSpeed);
        else
            AnimStop();
        return;
    }
    // Joypad is filled by the form on UPDATEUI; until then a person's character stands still.
    if (!mgr.IsGameOver() && data->CanPlayerCtrl && data->Joypad)
        MovePlayerLerp(mgr.Inputs().Of(data->PlayerID).stick, data->moveSpeed);
    else
        AnimStop();
}

// A new hit during a knock-back replaces the direction and starts the full 0.15 s again.
void BrokenPlatformsPlayerEntity_Russian::KnockMove(engine::Vector2 direction) {
    knockDirection = direction;
    knockTimer = R::kKnockTime;
}

void BrokenPlatformsPlayerEntity_Russian::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (data == nullptr || data->IsDead || collision.gameObject == nullptr) return;
    if (collision.gameObject->Tag() != Constant::Tag::Player) return;
    data->CanPlayerCtrl = false;
    PlayFrameSound(SoundType::Game_Clap_Avoid);
    const engine::Vector3 other = collision.gameObject->transform().Position();
    const engine::Vector2 away = Position2() - engine::Vector2{other.x, other.y};
    // With both characters on the same spot there is no direction away, so the push is zero, yet
    // control is still lost for the knock time.
    KnockMove(away.Magnitude() < 0.00001f ? engine::Vector2{0.0f, 0.0f} : away.Normalized());
}

void BrokenPlatformsPlayerEntity_Russian::Dead() {
    if (data == nullptr || data->IsDead) return;
    BrokenPlatformsGameMgr_Russian& mgr = BrokenPlatformsGameMgr_Russian::Instance();
    if (collider2d) collider2d->SetEnabled(false);
    data->CanPlayerCtrl = false;
    knockTimer = 0.0f;
    PlayFrameSound(SoundType::Game_Platform_Fall);
    mgr.CreateFallEffectEntity(Position2());
    // Set before CheckGameOver, so the character already counts as fallen when the manager is
    // told.
    data->IsDead = true;
    AnimStop();
    mgr.CheckGameOver(data->PlayerID);
    deadAni.Kill();
    // The entity is not hidden here, only shrunk to nothing over 0.6 s; its data stays bound until
    // OnHide.
    deadAni = mgr.Scope().Keep(engine::Tweens::DoScale(&transform(), 0.0f, R::kDeadShrink).SetEase(engine::Ease::InBack));
}

}  // namespace QV::Main
