// Rocket escape's rocket, pipe and scene.
#include "game/arcade/rocketescape/RocketEscapeEntities_Russian.h"

#include <array>
#include <string_view>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIUtils.h"
#include "game/arcade/rocketescape/RocketEscapeGameMgr_Russian.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

namespace {

using R = RocketEscapeRules;

// Runs the three kinds of object in a rocket match: rockets that fall and are kicked back by a
// press, pipes that travel to the left, and the scene that drives the match. The scene's Referee
// routine turns the presses of each fixed step into jumps, while LoopShowPipe keeps asking the
// manager for pipes. Computer rockets tap the same shared input when a box ahead of them overlaps
// something, so both kinds of player reach Jump through Referee. A collision with a wall ends a
// rocket's run and reports its seat. Routines run in the manager's scope, and the manager is
// reached through Mgr().
RocketEscapeGameMgr_Russian& Mgr() {
    return RocketEscapeGameMgr_Russian::Instance();
}

}  // namespace

// ---- rocket

void RocketEscapePlayerEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    if (engine::Transform* ship = FindChildTransform(transform(), "spr_ship")) sprHolder = ship;
    spr_boy = FindChild<engine::SpriteRenderer>(transform(), "spr_ship/boy");
    spr_ship = FindChild<engine::SpriteRenderer>(transform(), "spr_ship");
    rb2d = gameObject().GetComponent<engine::Rigidbody2D>();
    anim = gameObject().GetComponent<engine::Animator>();
}

void RocketEscapePlayerEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<RocketEscapePlayerEntityData_Russian*>(GetEntityData());
    if (data == nullptr) return;
    data->Entity = this;
    data->isDead = false;
    const int seat = data->playerid;
    const engine::Vector3 at = data->Position();
    transform().SetPosition(at);
    if (sprHolder) {
        sprHolder->gameObject().SetActive(true);
        // Upside down for the seats that fall upward.
        sprHolder->SetLocalScale({1.0f, R::FallsUp(seat) ? -1.0f : 1.0f, 1.0f});
    }
    jumpDri = R::JumpDirection(seat);
    if (rb2d) {
        rb2d->SetSimulated(true);
        rb2d->SetPosition({at.x, at.y});
        rb2d->SetVelocity({0.0f, 0.0f});
        rb2d->SetGravityScale(R::FallsUp(seat) ? -data->gScal : data->gScal);
    }
    ChangeSelfTeamColor();
    RocketEscapeGameMgr_Russian& mgr = Mgr();
    isAi = mgr.Roster().DrivenByComputer(seat);
    if (isAi) aiLoop = mgr.Scope().Start(*this, AIJumpLoop());
}

void RocketEscapePlayerEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    Unbind();
    if (data != nullptr && data->Entity == this) data->Entity = nullptr;
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

// Stops the computer's look-ahead and drops its handle. Dead and OnHide both come here, so a
// rocket that died and is then hidden passes through twice.
void RocketEscapePlayerEntity_Russian::Unbind() {
    aiLoop.Stop();
    aiLoop = {};
}

void RocketEscapePlayerEntity_Russian::ChangeSelfTeamColor() {
    if (data == nullptr) return;
    if (spr_boy) UIUtils::ReplaceSpriteAtlasInModules(spr_boy.Get(), "GameRocketEscape", data->sprPath, false);
    // The hull in the seat's colour as well, so each rocket reads at a glance.
    static constexpr std::array<std::string_view, 4> kHulls{"rocket_ship_b", "rocket_ship_r", "rocket_ship_g",
                                                            "rocket_ship_y"};
    if (spr_ship && data->playerid >= 0 && data->playerid < 4)
        UIUtils::ReplaceSpriteAtlasInModules(spr_ship.Get(), "GameRocketEscape",
                                             kHulls[static_cast<size_t>(data->playerid)], false);
}

engine::Vector2 RocketEscapePlayerEntity_Russian::Position2() const {
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

void RocketEscapePlayerEntity_Russian::Place(engine::Vector2 at) {
    transform().SetPosition({at.x, at.y, 0.0f});
    if (rb2d) rb2d->SetPosition(at);
}

bool RocketEscapePlayerEntity_Russian::ShipShown() const {
    return sprHolder && sprHolder->gameObject().ActiveSelf();
}

// Called by Referee for a seat's press. The sound and the animation trigger come before the body
// test, so they do not depend on the rocket having a body.
void RocketEscapePlayerEntity_Russian::Jump() {
    if (data == nullptr || data->isDead || !Mgr().HaveStartGame()) return;
    if (anim) anim->SetTrigger("jump");
    PlayFrameSound(SoundType::Game_PlunderOil_Create1);
    if (!rb2d) return;
    // From rest: the same kick whatever the rocket was doing.
    rb2d->Sleep();
    rb2d->WakeUp();
    // The speed is cleared so that the impulse alone sets the new one: a rocket falling at 6 and
    // one rising at 2 both leave with jumpForce divided by the mass.
    rb2d->SetVelocity({0.0f, 0.0f});
    rb2d->AddForce(jumpDri * data->jumpForce, engine::ForceMode2D::Impulse);
}

void RocketEscapePlayerEntity_Russian::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (data == nullptr || data->isDead || collision.collider == nullptr) return;
    if (collision.collider->gameObject().CompareTag(Constant::Tag::Wall)) Dead();
}

// Ends this rocket once; hits while no match is running are ignored. The effect is placed first,
// at the spot of the hit, and the seat is reported last, when the rocket is already marked dead,
// out of the physics and hidden.
void RocketEscapePlayerEntity_Russian::Dead() {
    if (data == nullptr || data->isDead) return;
    RocketEscapeGameMgr_Russian& mgr = Mgr();
    if (!mgr.HaveStartGame()) return;
    mgr.ShowEffect(Position2());
    PlayFrameSound(SoundType::Game_Scream);
    Unbind();
    data->isDead = true;
    if (rb2d) rb2d->SetSimulated(false);
    if (sprHolder) sprHolder->gameObject().SetActive(false);
    mgr.ChackWinner(data->playerid);
}

// Looks for an obstacle ahead and, if the box meets one, taps the seat's button. It does not jump
// itself: Referee finds the press and calls Jump.
void RocketEscapePlayerEntity_Russian::AIJump() {
    if (data == nullptr || data->isDead || !Mgr().HaveStartGame()) return;
    static const int kMask = [] {
        const int layer = engine::Layers::NameToLayer(Constant::Layer::Tank);
        // Turns the layer's index into its bit, so index 8 gives 256. A negative index gives 0,
        // and the test below then never taps.
        return layer >= 0 ? 1 << layer : 0;
    }();
    // Ahead means to the right, since the pipes move towards smaller x.
    const engine::Vector2 centre = Position2() + engine::Vector2{R::kAIAhead, 0.0f};
    if (kMask == 0 || engine::Physics2D::OverlapBox(centre, R::kAIBox, 0.0f, kMask) == nullptr) return;
    // A tap, as a person's press and release: the next press is an edge again.
    Mgr().Inputs().Press(data->playerid);
    Mgr().Inputs().Release(data->playerid);
}

// Waits first and looks afterwards, so AIJump has to test again whether the rocket still lives. A
// failed test in the loop ends it for good; only the next OnShow starts another.
engine::Routine RocketEscapePlayerEntity_Russian::AIJumpLoop() {
    while (data != nullptr && !data->isDead && Mgr().HaveStartGame()) {
        co_await engine::WaitSeconds(R::kAIWait);
        AIJump();
    }
}

// ---- pipe

void RocketEscapePipeEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    if (engine::Transform* holder = FindChildTransform(transform(), "pipes")) pipeHolder = holder;
    pipe_top = FindChild<engine::BoxCollider2D>(transform(), "pipes/pipe_top");
    pipe_bottom = FindChild<engine::BoxCollider2D>(transform(), "pipes/pipe_bottom");
    body = gameObject().GetComponent<engine::Rigidbody2D>();
}

void RocketEscapePipeEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<RocketEscapePipeEntityData_Russian*>(GetEntityData());
    if (data == nullptr || !pipeHolder || !pipe_top || !pipe_bottom) return;
    const engine::Vector3 at = data->Position();
    transform().SetPosition(at);
    if (body) body->SetPosition({at.x, at.y});
    const R::Layout l = R::LayoutOf(data->type, Mgr().Rng());
    pipeHolder->SetLocalPosition({0.0f, l.shift, 0.0f});
    // The two pieces sit at equal distances from the holder, which carries the shift: with shift
    // 1, height 5 and a holder at scale 1 they stand at 6 and -4 from the pipe's own origin.
    pipe_top->transform().SetLocalPosition({0.0f, l.height, 0.0f});
    pipe_bottom->transform().SetLocalPosition({0.0f, -l.height, 0.0f});
    pipe_top->gameObject().SetActive(l.top);
    pipe_bottom->gameObject().SetActive(l.bottom);
    // The pieces were moved through their transforms, so the physics world is told at once;
    // otherwise a look-ahead query could still meet the colliders at their old places.
    engine::Physics2D::SyncTransforms();
}

void RocketEscapePipeEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) {
        // The field is cleared before Recycle gives the data back, so no later call on this pipe
        // can reach data that may be in use again.
        RocketEscapePipeEntityData_Russian* d = data;
        data = nullptr;
        d->Recycle();
    }
    Entity::OnHide(isShutdown, userData);
}

float RocketEscapePipeEntity_Russian::X() const {
    return transform().Position().x;
}

bool RocketEscapePipeEntity_Russian::TopShown() const {
    return pipe_top && pipe_top->gameObject().ActiveSelf();
}

bool RocketEscapePipeEntity_Russian::BottomShown() const {
    return pipe_bottom && pipe_bottom->gameObject().ActiveSelf();
}

float RocketEscapePipeEntity_Russian::TopY() const {
    return pipe_top ? pipe_top->transform().Position().y : 0.0f;
}

float RocketEscapePipeEntity_Russian::BottomY() const {
    return pipe_bottom ? pipe_bottom->transform().Position().y : 0.0f;
}

void RocketEscapePipeEntity_Russian::Destroy() {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities != nullptr && GetEntity() != nullptr) entities->HideEntity(GetEntity());
}

void RocketEscapePipeEntity_Russian::FixedUpdate() {
    if (data == nullptr || !Mgr().HaveStartGame()) return;
    const engine::Vector3 at = transform().Position();
    if (R::PipeGone(at.x)) {
        Destroy();
        return;
    }
    // A speed of 3 and a step of 0.02 s move the pipe 0.06 to the left; the height stays as it
    // was.
    const engine::Vector2 next{at.x - data->pipeMoveSpeed * engine::Time::FixedDeltaTime(), at.y};
    if (body) {
        // With a body the move is left to the physics step, which can then report contacts with
        // rockets; setting the transform would jump the pipe there.
        body->MovePosition(next);
    } else {
        transform().SetPosition({next.x, next.y, at.z});
    }
}

// ---- scene

void RocketEscapeSceneEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    anim = gameObject().GetComponent<engine::Animation>();
    if (anim) {
        if (engine::AnimationClipState* state = anim->GetState("bgAnim")) {
            state->SetSpeed(0.44f);
            if (state->Clip() != nullptr) state->Clip()->SetFrameRate(30.0f);
        }
    }
}

// Built anew for the add and for the remove, both times from this object and the number 0. Both
// calls go through this helper so the two handlers match.
appfw::EventHandler RocketEscapeSceneEntity_Russian::Handler() {
    return appfw::EventHandler(this, 0, [this](const void* s, appfw::GameEventArgs& e) { MessageListener(s, e); });
}

void RocketEscapeSceneEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<RocketEscapeSceneEntityData_Russian*>(GetEntityData());
    transform().SetPosition({0.0f, 0.0f, 0.0f});
    if (anim) anim->Stop();
    RocketEscapeGameMgr_Russian& mgr = Mgr();
    mgr.SetScene(this);
    if (!subscribed) {
        QVNotification::AddNotification(Constant::Notification::EID_PRO_GAME, Handler());
        subscribed = true;
    }
    mgr.Scope().Start(*this, Referee());
}

void RocketEscapeSceneEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (subscribed) {
        QVNotification::RemoveNotification(Constant::Notification::EID_PRO_GAME, Handler());
        subscribed = false;
    }
    if (anim) anim->Stop();
    RocketEscapeGameMgr_Russian& mgr = Mgr();
    // Another scene may have registered itself since; its entry is left alone.
    if (mgr.Scene() == this) mgr.SetScene(nullptr);
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

bool RocketEscapeSceneEntity_Russian::Scrolling() const {
    return anim && anim->IsPlaying();
}

// The start message sets the background moving and starts the pipes. The end message stops the
// background only; the pipe loop ends by its own test.
void RocketEscapeSceneEntity_Russian::MessageListener(const void* /*sender*/, appfw::GameEventArgs& e) {
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    if (args->EventType == Constant::Notification::INITGAMESTATE) {
        if (anim) anim->Play("bgAnim");
        Mgr().Scope().Start(*this, LoopShowPipe());
    } else if (args->EventType == RocketEscapeGameMgr_Russian::OVERGAME) {
        if (anim) anim->Stop();
    }
}

engine::Routine RocketEscapeSceneEntity_Russian::LoopShowPipe() {
    while (Mgr().HaveStartGame()) {
        co_await engine::WaitSeconds(wait);
        // A match that ended during the wait gets no new pipe.
        Mgr().SpawnNextPipe();
    }
}

engine::Routine RocketEscapeSceneEntity_Russian::Referee() {
    while (true) {
        co_await engine::NextFixedStep();
        RocketEscapeGameMgr_Russian& mgr = Mgr();
        // The presses of this step: people's buttons and the computers' look-ahead.
        for (int seat = 0; seat < SeatRoster::kMaxSeats; ++seat) {
            if (!mgr.Inputs().Of(seat).pressed) continue;
            if (RocketEscapePlayerEntity_Russian* rocket = mgr.Player(seat)) rocket->Jump();
        }
        // Jumps are done before the step is closed, and the inputs are closed last, so each press
        // is read before its step ends in the input table.
        mgr.EndStep();
        mgr.Inputs().EndStep();
    }
}

}  // namespace QV::Main
