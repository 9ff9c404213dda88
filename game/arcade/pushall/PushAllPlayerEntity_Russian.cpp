// The ice-disk push-out character: show, spin, dash, knocks, the fall and the computer's button.
#include "game/arcade/pushall/PushAllPlayerEntity_Russian.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/Constant.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIUtils.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/arcade/pushall/PushAllGameMgr_Russian.h"
#include "game/core/frame/FrameSound.h"

namespace QV::Main {

namespace {

using R = PushAllRules;

}  // namespace

// Drives one character from the moment it is shown until it falls. Each fixed step tests the edge,
// lets a computer seat work its button, reads the seat's input and then either turns the facing or
// pushes the body along the direction stored at the press. Computer and person share that input
// path, so StartRun and StopRun need no separate case. The seat's data object holds the rotation
// and the dead flag; without it, or once the flag is set, the step and the contact handlers do
// nothing. Dead switches off the collider, shrinks the body and reports the seat.
void PushAllPlayerEntity_Russian::OnInit(const std::any& userData) {
    FatBoyEntity_Russian::OnInit(userData);
    rb2d = gameObject().GetComponent<engine::Rigidbody2D>();
    col = gameObject().GetComponent<engine::Collider2D>();
    arrow = FindChild<engine::SpriteRenderer>(transform(), "Arrow", false);
}

void PushAllPlayerEntity_Russian::OnShow(const std::any& userData) {
    FatBoyEntity_Russian::OnShow(userData);
    data = dynamic_cast<PushAllPlayerEntityData_Russian*>(GetEntityData());
    // The fall shrinks the body to scale 0, and its tween may still be running when the body is
    // shown again; it is killed here before the scale goes back to 1.
    twn_fall.Kill();
    isRotate = true;
    nowSpeed = 0.0f;
    // Every match starts spinning counter-clockwise, whatever the pooled body did before.
    rotateSense = 1.0f;
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    AnimStop();
    if (data == nullptr) return;
    PushAllGameMgr_Russian& mgr = PushAllGameMgr_Russian::Instance();
    data->Entity = this;
    data->isDead = false;
    const engine::Vector3 at = data->Position();
    transform().SetPosition(at);
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, data->rotation));
    if (rb2d) {
        rb2d->SetSimulated(true);
        rb2d->SetPosition({at.x, at.y});
        rb2d->SetRotation(data->rotation);
        rb2d->SetVelocity({0.0f, 0.0f});
    }
    if (col) col->SetEnabled(true);
    nowRunDri = Facing();
    isAi = mgr.Roster().DrivenByComputer(data->playerid);
    bot.Start();
    ChangeSelfTeamColor(data->playerid);
    ChangeHat(data->playerid);
    // The facing arrow in the seat's colour.
    static constexpr std::array<const char*, 4> kArrows{"pushall_arrow_b", "pushall_arrow_r", "pushall_arrow_g",
                                                        "pushall_arrow_y"};
    if (arrow && data->playerid >= 0 && data->playerid < 4)
        UIUtils::ReplaceSpriteAtlasInModules(arrow.Get(), "GamePushAll", kArrows[static_cast<size_t>(data->playerid)],
                                             false);
}

void PushAllPlayerEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    twn_fall.Kill();
    // Unlinks only if the data still point here; by now another body may have taken the same data.
    if (data != nullptr && data->Entity == this) data->Entity = nullptr;
    data = nullptr;
    FatBoyEntity_Russian::OnHide(isShutdown, userData);
}

engine::Vector2 PushAllPlayerEntity_Russian::Position2() const {
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

void PushAllPlayerEntity_Russian::Place(engine::Vector2 at) {
    transform().SetPosition({at.x, at.y, 0.0f});
    if (rb2d) rb2d->SetPosition(at);
}

// Stores the facing before the spin stops, so the whole dash keeps one direction. A press before
// the match runs or after the fall changes nothing, not even the sense.
void PushAllPlayerEntity_Russian::StartRun() {
    if (data == nullptr || data->isDead || !PushAllGameMgr_Russian::Instance().HaveStartGame()) return;
    nowRunDri = Facing();
    isRotate = false;
    rotateSense = -rotateSense;
    nowSpeed = data->maxSpeed;
    AnimRun();
}

// Ends the push but leaves the body's velocity alone, so the character can slide on while it
// spins.
void PushAllPlayerEntity_Russian::StopRun() {
    isRotate = true;
    nowSpeed = 0.0f;
    AnimStop();
}

void PushAllPlayerEntity_Russian::SelfRotate(float seconds) {
    if (data == nullptr) return;
    data->rotation += data->rotaSpeed * rotateSense * seconds;
    // One correction is enough while a step turns less than a full circle: 358 degrees plus 4.2
    // (210 per second for 0.02 s) gives 362.2 and wraps to 2.2.
    if (data->rotation >= 360.0f) data->rotation -= 360.0f;
    if (data->rotation < 0.0f) data->rotation += 360.0f;
    if (rb2d) rb2d->SetRotation(data->rotation);
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, data->rotation));
}

void PushAllPlayerEntity_Russian::ComputerStep(float dt) {
    PushAllGameMgr_Russian& mgr = PushAllGameMgr_Russian::Instance();
    const int seat = data->playerid;
    // The wait is asked after the release: the spin's sense is already the one the dash turned.
    const R::Bot::Act act = bot.Step(dt, mgr.Rng(), [&] {
        return R::NextWait(Position2(), Facing(), rotateSense, mgr.IsPlayerDead(), mgr.Rng());
    });
    if (act == R::Bot::Act::Press) mgr.Inputs().Press(seat);
    if (act == R::Bot::Act::Release) mgr.Inputs().Release(seat);
}

void PushAllPlayerEntity_Russian::FixedUpdate() {
    if (data == nullptr || data->isDead) return;
    PushAllGameMgr_Russian& mgr = PushAllGameMgr_Russian::Instance();
    if (!mgr.HaveStartGame()) return;
    // Past the edge without the trigger's exit (a body put there before the ice ever saw it): it falls too.
    if (R::OffTheIce(Position2())) {
        Dead();
        return;
    }
    const float dt = engine::Time::FixedDeltaTime();
    // Comes before the input is read, so a computer's press can count in this same step.
    if (isAi) ComputerStep(dt);
    const SeatInput& in = mgr.Inputs().Of(data->playerid);
    if (in.pressed) StartRun();
    // Press and release within one step run both calls: the sense turns, the speed is back at 0
    // and no force is added. A button that is held again keeps the dash.
    if (in.released && !in.held) StopRun();
    if (isRotate) SelfRotate(dt);
    if (nowSpeed != 0.0f && rb2d) rb2d->AddForce(nowRunDri * nowSpeed, engine::ForceMode2D::Force);
}

void PushAllPlayerEntity_Russian::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // contacts[0] is read below, so a collision without contacts has to leave here.
    if (data == nullptr || data->isDead || collision.contactCount <= 0) return;
    // Away from what it hit (the contact's normal points into this body).
    if (rb2d) rb2d->AddForce(collision.contacts[0].normal * R::kHitImpulse, engine::ForceMode2D::Impulse);
    PlayFrameSound(SoundType::Game_PlunderOil_Create1);
}

void PushAllPlayerEntity_Russian::OnTriggerExit2D(engine::Collider2D& other) {
    if (data == nullptr || data->isDead || !PushAllGameMgr_Russian::Instance().HaveStartGame()) return;
    if (other.gameObject().CompareTag(Constant::Tag::Co_opLaser)) Dead();
}

void PushAllPlayerEntity_Russian::Dead() {
    if (data == nullptr || data->isDead) return;
    PushAllGameMgr_Russian& mgr = PushAllGameMgr_Russian::Instance();
    // Set before the collider goes off: should that raise a trigger exit, Dead returns at its
    // first test and the seat is reported once.
    data->isDead = true;
    isRotate = false;
    nowSpeed = 0.0f;
    // A fallen body pushes nobody.
    if (col) col->SetEnabled(false);
    if (rb2d) rb2d->SetVelocity({0.0f, 0.0f});
    PlayFrameSound(SoundType::Game_NonStop_Fall);
    AnimStop();
    twn_fall.Kill();
    // On real time: the last fall of a match still shrinks away while the end form holds the game's clock.
    twn_fall = mgr.Scope().Keep(engine::Tweens::DoScale(&transform(), 0.0f, R::kFallShrink)
                                    .SetEase(engine::Ease::Linear)
                                    .SetUpdate(true)
                                    .OnComplete([this] { PushAllGameMgr_Russian::Instance().ShowEff(Position2()); }));
    mgr.ChackWinner(data->playerid);
}

}  // namespace QV::Main
