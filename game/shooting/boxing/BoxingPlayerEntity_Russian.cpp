// The boxer and the computer boxer's cycle.
#include "game/shooting/boxing/BoxingPlayerEntity_Russian.h"

#include <cmath>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIUtils.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/shooting/boxing/BoxingGameMgr_Russian.h"

namespace QV::Main {

namespace {

// Runs one boxer from the fixed physics step. OnShow binds the seat's data and enters the boxer in
// the manager's list. FixedUpdate then counts down the clip, knock-back or fall in progress before
// the stick or the computer may call Punch and MoveCar. A punch that lands goes through the
// manager's StruckBy to the other boxer's Hit, and leaving the trigger tagged "Disk" leads to
// Dead, which takes the boxer off the list and reports its seat. A null data means the boxer is
// not in use, and the steps and hits then do nothing.
constexpr std::string_view kAtlas = "Common_InGame";

}  // namespace

void BoxingPlayerEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    anim = FindChild<engine::Animation>(transform(), "anim");
    boy = FindChildTransform(transform(), "anim/boy");
    head = FindChild<engine::SpriteRenderer>(transform(), "anim/boy/head");
    hat = FindChild<engine::SpriteRenderer>(transform(), "anim/boy/head/hat");
    body = FindChild<engine::SpriteRenderer>(transform(), "anim/boy/body");
    handR = FindChild<engine::SpriteRenderer>(transform(), "anim/boy/Hand_R");
    handL = FindChild<engine::SpriteRenderer>(transform(), "anim/boy/Hand_L");
    rigidbody = gameObject().GetComponent<engine::Rigidbody2D>();
}

engine::Vector2 BoxingPlayerEntity_Russian::Position2() const {
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

void BoxingPlayerEntity_Russian::Place(engine::Vector2 position, float degrees) {
    heading = degrees;
    if (rigidbody) {
        // Body and transform are set together so that they agree at once, and a boxer without a
        // body is still placed. Zeroing the velocity keeps an earlier step or knock-back from
        // carrying on at the new spot.
        rigidbody->SetPosition(position);
        rigidbody->SetRotation(degrees);
        rigidbody->SetVelocity({0.0f, 0.0f});
    }
    transform().SetPosition({position.x, position.y, 0.0f});
    transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

void BoxingPlayerEntity_Russian::Dress() {
    // The seat indexes tables of four sprites, so this may run only after OnShow has checked that
    // it is 0 to 3.
    const auto seat = static_cast<size_t>(data->playerId);
    UIUtils::ReplaceSpriteAtlasInModules(head.Get(), kAtlas, BoxingRules::headsPaths[seat], false);
    UIUtils::ReplaceSpriteAtlasInModules(body.Get(), kAtlas, BoxingRules::bodysPaths[seat], false);
    UIUtils::ReplaceSpriteAtlasInModules(handR.Get(), kAtlas, BoxingRules::handsPaths[seat], false);
    UIUtils::ReplaceSpriteAtlasInModules(handL.Get(), kAtlas, BoxingRules::handsPaths[seat], false);
    if (hat) {
        // The hat object is switched off for an empty path; otherwise a boxer shown again would
        // keep the hat of its last show.
        QVZintraExtension::TrySetActive(&hat->gameObject(), !data->hatimgPath.empty());
        if (!data->hatimgPath.empty())
            UIUtils::ReplaceSpriteAtlasInModules(hat.Get(), "Common_Hats", data->hatimgPath, false);
    }
}

void BoxingPlayerEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<BoxingPlayerEntityData_Russian*>(GetEntityData());
    // The same object can be shown again, so timers, flags and the computer's brain start from
    // zero here.
    isHiting = false;
    busy = knockLeft = fallLeft = 0.0f;
    punchPending = false;
    knockVelocity = fallVelocity = {0.0f, 0.0f};
    brain = {};
    // A seat outside 0 to 3 would read past the rules' tables. With data dropped the boxer stays
    // idle and never enters the manager's list.
    if (data == nullptr || data->playerId < 0 || data->playerId > 3) {
        data = nullptr;
        return;
    }
    data->entity = this;
    data->isDead = false;
    // Dead switches the simulation off, so it has to come back on before the boxer can move or
    // leave the ring again.
    if (rigidbody) rigidbody->SetSimulated(true);
    if (boy) {
        boy->SetLocalScale({1.0f, 1.0f, 1.0f});
        boy->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    const engine::Vector3 at = data->Position();
    Place({at.x, at.y}, data->heading);
    Dress();
    BoxingGameMgr_Russian& mgr = BoxingGameMgr_Russian::Instance();
    isAi = !data->steered;
    if (isAi) brain.timing = BoxingRules::TimingOf(data->playerId);
    Play("normal");
    // Joins the list last, once position, heading and brain are set, so that others target a boxer
    // already in its corner.
    mgr.AddBoxerTrans(this);
}

void BoxingPlayerEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // A boxer hidden without having fallen is still on the list, and would stay there as a target
    // if it were not removed here.
    BoxingGameMgr_Russian::Instance().RemoveBoxerTrans(this);
    SetVelocity({0.0f, 0.0f});
    // The data's pointer back to this boxer is cleared while data is still known, so it does not
    // point at a hidden entity.
    if (data != nullptr) data->entity = nullptr;
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void BoxingPlayerEntity_Russian::Play(const char* clip) {
    if (anim) anim->Play(clip);
}

void BoxingPlayerEntity_Russian::SetVelocity(engine::Vector2 v) {
    if (rigidbody) rigidbody->SetVelocity(v);
}

void BoxingPlayerEntity_Russian::MoveCar(engine::Vector2 d, float dt) {
    // The body keeps its last velocity, so a refused step has to write zero rather than just
    // return. A stick shorter than 0.00001 counts as let go.
    if (data == nullptr || data->isDead || isHiting || busy > 0.0f || d.SqrMagnitude() < 1e-10f) {
        SetVelocity({0.0f, 0.0f});
        return;
    }
    heading = BoxingRules::TurnToward(heading, d, dt);
    if (rigidbody) rigidbody->SetRotation(heading);
    // The boxer walks along its new heading, not along the stick, so a sharp change of direction
    // becomes an arc. The stick's length scales the speed but not the turn: 0.5 gives half of
    // moveSpeed, and anything above 1 counts as 1.
    SetVelocity(BoxingRules::Up(heading) * (std::min(d.Magnitude(), 1.0f) * data->moveSpeed));
}

void BoxingPlayerEntity_Russian::Punch() {
    if (data == nullptr || data->isDead || isHiting || busy > 0.0f) return;
    // busy is shared by the punch and the hit clip; punchPending marks that the time running
    // belongs to a punch whose fist has yet to land.
    busy = BoxingRules::kPunchTime;
    punchPending = true;
    SetVelocity({0.0f, 0.0f});
    Play("punch");
    PlayFrameSound(SoundType::Game_Boxing_Hit);
}

void BoxingPlayerEntity_Russian::LandPunch() {
    // Cleared before the search, hit or miss, because busy stays under the halfway mark for the
    // remaining steps and the punch would land again in each of them.
    punchPending = false;
    BoxingGameMgr_Russian& mgr = BoxingGameMgr_Russian::Instance();
    BoxingPlayerEntity_Russian* struck = mgr.StruckBy(*this);
    if (struck != nullptr) {
        const engine::Vector2 up = BoxingRules::Up(heading);
        // The second argument is where the fist is, used for the effect: from (0, 0) at heading 0
        // it is (0, 0.9).
        struck->Hit(up, Position2() + up * BoxingRules::kFistReach);
    }
}

void BoxingPlayerEntity_Russian::Hit(engine::Vector2 fistUp, engine::Vector2 at) {
    // A boxer being knocked back can't be struck again. That lasts 0.2 s while the hit clip lasts
    // 0.3 s, so in the last 0.1 s it can be struck although it can't act yet.
    if (data == nullptr || data->isDead || isHiting || !BoxingGameMgr_Russian::Instance().HaveStartGame())
        return;
    isHiting = true;
    knockLeft = BoxingRules::kKnockTime;
    const engine::Vector2 to = BoxingRules::KnockTarget(Position2(), fistUp);
    // The distance is spread evenly over the knock time: 1.8 over 0.2 s is 9 units per second
    // along the fist's facing.
    knockVelocity = (to - Position2()) * (1.0f / BoxingRules::kKnockTime);
    // A punch caught mid-throw is lost.
    punchPending = false;
    busy = BoxingRules::kHitTime;
    BoxingGameMgr_Russian::Instance().ShowEffect({at.x, at.y, 0.0f});
    // The computer's rest or wait starts over after a hit, but its state is kept, so a chase
    // simply goes on.
    if (isAi) brain.timer = 0.0f;
    Play("hited");
    PlayFrameSound(SoundType::Game_Boxing_Oof);
}

void BoxingPlayerEntity_Russian::Dead(engine::Vector2 offset) {
    if (data == nullptr || data->isDead) return;
    // Set before the simulation is switched off and the manager is told, so another trigger exit
    // or hit can't put the boxer out twice.
    data->isDead = true;
    // The fall ends the knock-back.
    isHiting = false;
    knockLeft = 0.0f;
    punchPending = false;
    Play("dead");
    PlayFrameSound(SoundType::Game_Scream);
    fallLeft = BoxingRules::kFallTime;
    fallVelocity = offset * (1.0f / BoxingRules::kFallTime);
    // From here FixedUpdate moves the transform itself; the body takes no further part in the
    // fall. With the offset from FallTarget that is 3 units in 0.6 s, or 5 per second.
    if (rigidbody) rigidbody->SetSimulated(false);
    BoxingGameMgr_Russian& mgr = BoxingGameMgr_Russian::Instance();
    // Off the target list first, then reported out, so nobody chases or strikes a falling boxer.
    mgr.RemoveBoxerTrans(this);
    mgr.ChackWinner(data->playerId);
}

void BoxingPlayerEntity_Russian::OnTriggerExit2D(engine::Collider2D& other) {
    if (data == nullptr || data->isDead || !other.gameObject().CompareTag("Disk")) return;
    // Leaving the ring counts only while the match runs, so moving boxers about before the start
    // puts nobody out.
    if (!BoxingGameMgr_Russian::Instance().HaveStartGame()) return;
    const engine::Vector3 c = other.transform().Position();
    Dead(BoxingRules::FallTarget(Position2(), {c.x, c.y}) - Position2());
}

void BoxingPlayerEntity_Russian::FixedUpdate() {
    if (data == nullptr) return;
    const float dt = engine::Time::FixedDeltaTime();
    // The fall is handled before the check for a running match, so the last loser still finishes
    // falling and hides after the match is over.
    if (data->isDead) {
        // Time used up means the hide has already been asked for, which keeps it to one request.
        if (fallLeft <= 0.0f) return;
        const engine::Vector3 p = transform().Position();
        transform().SetPosition({p.x + fallVelocity.x * dt, p.y + fallVelocity.y * dt, 0.0f});
        fallLeft -= dt;
        if (fallLeft <= 0.0f) {
            appfw::EntityComponent* entities = GameEntryBase::Entity();
            if (entities != nullptr && GetEntity() != nullptr) entities->HideEntity(GetEntity());
        }
        return;
    }
    BoxingGameMgr_Russian& mgr = BoxingGameMgr_Russian::Instance();
    // Outside the match the boxer stands still and its punch, hit and knock-back times stand too.
    if (!mgr.HaveStartGame()) {
        SetVelocity({0.0f, 0.0f});
        return;
    }
    if (busy > 0.0f) {
        busy -= dt;
        // The fist lands at the first step with 0.15 s or less left. With steps of 0.02 s, busy
        // goes from 0.3 to 0.16 in seven steps and the punch lands in the eighth, at 0.14.
        if (punchPending && busy <= BoxingRules::kPunchTime * 0.5f) LandPunch();
        if (busy <= 0.0f) Play("normal");
    }
    // Knock-back comes before any steering and returns, so neither the stick nor the computer can
    // cancel it, and the computer's timer stands meanwhile.
    if (isHiting) {
        SetVelocity(knockVelocity);
        knockLeft -= dt;
        if (knockLeft <= 0.0f) {
            isHiting = false;
            SetVelocity({0.0f, 0.0f});
        }
        return;
    }
    if (isAi) {
        OnAiUpdate(dt);
        return;
    }
    const SeatInput& input = mgr.Inputs().Of(data->playerId);
    // The punch goes first: it sets busy, and MoveCar then holds the boxer still in the same step
    // instead of walking it on.
    if (input.released) Punch();
    MoveCar(input.stick, dt);
}

void BoxingPlayerEntity_Russian::OnAiUpdate(float dt) {
    BoxingGameMgr_Russian& mgr = BoxingGameMgr_Russian::Instance();
    const BoxingPlayerEntity_Russian* target = mgr.NearestBoxer(*this);
    std::optional<engine::Vector2> at;
    // With no other boxer left the target stays empty, Think asks for nothing and the boxer stops.
    if (target != nullptr) at = target->Position2();
    const BoxingRules::Act act = BoxingRules::Think(brain, Position2(), BoxingRules::Up(heading), at, dt);
    if (act.punch) Punch();
    if (act.move) {
        MoveCar(*act.move, dt);
    } else {
        // Think gives a direction only while chasing, so resting and waiting boxers have to be
        // stopped here.
        SetVelocity({0.0f, 0.0f});
    }
}

}  // namespace QV::Main
