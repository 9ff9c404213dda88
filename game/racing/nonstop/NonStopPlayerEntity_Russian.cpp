// The non-stop runner's entities.
#include "game/racing/nonstop/NonStopPlayerEntity_Russian.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/core/SoundType.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/GameRankRules.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/racing/nonstop/NonStopGameMgr_Russian.h"

namespace QV::Main {

namespace {

// Drives the runner, board, island, water and splash entities, each linked to its data record from
// OnShow to OnHide. A runner's OnUpdate steps the jump, moves it along x, then lets NonStopRules
// adjust speed and state. Trigger contacts set the state to Rushing or Dead, and StateMachine
// turns a state into animation, sound or a reported fall. Boards lay themselves out from their
// record's length and hand that record to the manager when hidden. The manager singleton ties them
// together through its inputs, random stream, IsInGaming flag, splashes and the reports of falls
// and hidden boards.
constexpr float kBoardTurn = -90.0f;
// Floors for the water plane's size: a MaxX of 10 gives 30, so 36 is used, while a MaxX of 13
// gives 39 and is kept.
constexpr float kWaterMinWidth = 36.0f;
constexpr float kWaterMinHeight = 20.0f;


}  // namespace

void NonStopPlayerEntity_Russian::OnInit(const std::any& userData) {
    FatBoyEntity_Russian::OnInit(userData);
    eff_N = FindChild<engine::ParticleSystem>(transform(), "N_Buff");
    eff_F = FindChild<engine::ParticleSystem>(transform(), "F_Buff");
    tra_F = FindChild<engine::TrailRenderer>(transform(), "F_Buff/Trail");
    if (tra_F) tra_F->SetEmitting(false);
}

// Resets what belongs to one run on each show; the children found in OnInit are kept.
void NonStopPlayerEntity_Russian::OnShow(const std::any& userData) {
    FatBoyEntity_Russian::OnShow(userData);
    data = dynamic_cast<NonStopPlayerEntityData_Russian*>(GetEntityData());
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // The starting place must already be on the transform here. From now on tempPos is the master
    // copy, and OnUpdate overwrites the transform from it, so moving the transform elsewhere does
    // not last.
    const engine::Vector3 p = transform().Position();
    tempPos = {p.x, p.y};
    jumpTime = -1.0f;
    // -1 matches neither speed look, so the first ShowSpeedEffects call switches the effects
    // whatever the speed.
    effects = -1;
    hidePending = false;
    if (eff_N) eff_N->Stop(true, true);
    if (eff_F) eff_F->Stop(true, true);
    if (tra_F) {
        tra_F->SetEmitting(false);
        tra_F->Clear();
    }
    if (data == nullptr) return;
    data->EntityObject = &gameObject();
    data->isJumping = false;
    ChangeSelfTeamColor(data->PlayerID);
    ChangeHat(data->PlayerID);
}

void NonStopPlayerEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (tra_F) tra_F->Clear();
    // The handlers live on the button, so they would go on sending this seat's presses after the
    // runner is gone unless removed here.
    if (AniButton_Russian* button = ctrlBtn.Get()) {
        button->OnPointDown = nullptr;
        button->OnPointUp = nullptr;
    }
    ctrlBtn = {};
    if (data != nullptr) {
        data->nowSpeed = 0.0f;
        data->EntityObject = {};
    }
    data = nullptr;
    FatBoyEntity_Russian::OnHide(isShutdown, userData);
}

// Call after OnShow: the seat is read from the record once, and without a record the handlers
// would carry seat -1. They capture only that number, no pointer to the runner, and pass through
// the manager's inputs instead of calling Jump directly.
void NonStopPlayerEntity_Russian::BindCtrlBtn(AniButton_Russian* button) {
    if (button == nullptr) return;
    ctrlBtn = button;
    const int seat = data != nullptr ? data->PlayerID : -1;
    button->OnPointDown = [seat] { NonStopGameMgr_Russian::Instance().Inputs().Press(seat); };
    button->OnPointUp = [seat] { NonStopGameMgr_Russian::Instance().Inputs().Release(seat); };
}

void NonStopPlayerEntity_Russian::Jump() {
    // A press in the air is refused, so it cannot restart jumpTime and stretch the jump.
    if (data == nullptr || data->isJumping || data->State() == NonStopPlayerState::Dead) return;
    data->isJumping = true;
    jumpTime = 0.0f;
    if (engine::Animation* body = BodyAnimation()) body->Play("jump");
    HandJump();
    PlayFrameSound(SoundType::Game_NonStop_Jump);
}

// Advances the jump clock and shows height as scale, since the runner never leaves its y. A
// negative jumpTime means no jump. Landing comes 0.52 s after take-off, which at speed 8 is about
// 4.2 units, against a gap strip 0.6 deep.
void NonStopPlayerEntity_Russian::StepJump(float dt) {
    if (jumpTime < 0.0f || data == nullptr) return;
    jumpTime += dt;
    float scale = 1.0f;
    const bool inAir = NonStopRules::JumpScale(jumpTime, scale);
    transform().SetLocalScale({scale, scale, 1.0f});
    if (inAir) return;
    jumpTime = -1.0f;
    data->isJumping = false;
    if (engine::Animation* body = BodyAnimation()) body->Play("run");
    HandRun();
}

void NonStopPlayerEntity_Russian::SpeedUp() {
    if (data == nullptr || data->State() == NonStopPlayerState::Dead) return;
    // The sound marks only the change into Rushing; touching another tag during a rush is silent.
    if (data->State() != NonStopPlayerState::Rushing) PlayFrameSound(SoundType::Game_NonStop_SpeedUp);
    data->SetState(NonStopPlayerState::Rushing);
}

void NonStopPlayerEntity_Russian::StateMachine() {
    if (data == nullptr) return;
    switch (data->State()) {
        case NonStopPlayerState::Idle:
            AnimStop();
            break;
        case NonStopPlayerState::Running:
            // In the air the jump animation is left alone; StepJump starts the run again on
            // landing.
            if (engine::Animation* body = BodyAnimation(); body != nullptr && !data->isJumping) body->Play("run");
            if (!data->isJumping) HandRun();
            break;
        case NonStopPlayerState::Rushing:
            if (engine::Animation* body = BodyAnimation(); body != nullptr && !data->isJumping) body->Play("run");
            break;
        case NonStopPlayerState::Dead: {
            PlayFrameSound(SoundType::Game_NonStop_Fall);
            // Hiding waits for the next OnUpdate because OnHide clears data, which PlayerFell
            // below still needs.
            hidePending = true;
            NonStopGameMgr_Russian& mgr = NonStopGameMgr_Russian::Instance();
            mgr.CreateSprayEntity(tempPos);
            if (AniButton_Russian* button = ctrlBtn.Get())
                QVZintraExtension::TrySetActive(&button->gameObject(), false);
            mgr.PlayerFell(data->PlayerID);
            break;
        }
        default:
            break;
    }
}

// Acts only when the look changes, so calling it every frame does not restart the particles.
void NonStopPlayerEntity_Russian::ShowSpeedEffects(bool fast) {
    const int now = fast ? 1 : 0;
    if (now == effects) return;
    effects = now;
    if (fast) {
        if (eff_F) eff_F->Play();
        if (eff_N) eff_N->Stop();
    } else {
        if (eff_N) eff_N->Play();
        if (eff_F) eff_F->Stop();
    }
    if (tra_F) tra_F->SetEmitting(fast);
}

void NonStopPlayerEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    FatBoyEntity_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    if (data == nullptr) return;
    // Finishes a fall begun in StateMachine. The flag is cleared first, and nothing after the hide
    // may touch data.
    if (hidePending) {
        hidePending = false;
        EntityExtensionBase::ForceHide(data);
        return;
    }
    // Runs before the state check, so a jump under way still lands if the runner has gone Idle.
    StepJump(elapseSeconds);
    const NonStopPlayerState state = data->State();
    if (state == NonStopPlayerState::Idle || state == NonStopPlayerState::Dead || elapseSeconds == 0.0f) return;
    // Moves with the speed of the previous frame; the speed Advance works out below counts from
    // the next one.
    tempPos.x += elapseSeconds * data->nowSpeed;
    transform().SetPosition({tempPos.x, tempPos.y, 0.0f});
    // With a baseSpeed of 8 the fast look needs more than 11, so it starts partway into a rush and
    // lasts into the slowdown after it.
    ShowSpeedEffects(data->nowSpeed > data->baseSpeed + NonStopRules::kFastShown);
    // Advance works on a copy of the state, so the change reaches the record through SetState.
    NonStopPlayerState next = state;
    NonStopRules::Advance(next, data->nowSpeed, elapseSeconds);
    data->SetState(next);
}

// Sorts contacts by tag: "Wall" kills a runner on the ground, "Ball" speeds one up, even in
// mid-jump.
void NonStopPlayerEntity_Russian::Touch(engine::Collider2D& other) {
    if (data == nullptr) return;
    const std::string& tag = other.gameObject().Tag();
    const NonStopPlayerState state = data->State();
    if (tag == "Wall") {
        // Requiring Running or Rushing also keeps a runner already Dead from falling twice while
        // it still overlaps the strip.
        if (!data->isJumping && (state == NonStopPlayerState::Running || state == NonStopPlayerState::Rushing))
            data->SetState(NonStopPlayerState::Dead);
    } else if (tag == "Ball") {
        if (state == NonStopPlayerState::Dead || state == NonStopPlayerState::Idle) return;
        // Only the sprite goes. The trigger stays and is not checked for visibility, so a later
        // runner crossing the same tag speeds up too.
        if (auto* tagSprite = other.gameObject().GetComponent<engine::SpriteRenderer>()) tagSprite->SetEnabled(false);
        SpeedUp();
    }
}

void NonStopPlayerEntity_Russian::OnTriggerEnter2D(engine::Collider2D& other) { Touch(other); }
// Needed for short jumps: entering the strip in the air is ignored by Touch, so landing while
// still inside must be caught here. Tags are left out, or each step of overlap would call SpeedUp
// again.
void NonStopPlayerEntity_Russian::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.gameObject().Tag() == "Wall") Touch(other);
}

void NonStopBoardEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    for (int i = 0; i < 4; ++i)
        speedTags[static_cast<size_t>(i)] = FindChild<engine::SpriteRenderer>(transform(), "SpeedTag" + std::to_string(i));
    for (int k = 0; k < 12; ++k)
        board[static_cast<size_t>(k)] = FindChild<engine::SpriteRenderer>(transform(), "BoardPrefab" + std::to_string(k));
    leftLine = FindChild<engine::SpriteRenderer>(transform(), "Left");
    rightLine = FindChild<engine::SpriteRenderer>(transform(), "Right");
    boxCollider = gameObject().GetComponent<engine::BoxCollider2D>();
}

void NonStopBoardEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<NonStopBoardEntityData_Russian*>(GetEntityData());
    if (data == nullptr) return;
    data->EntityObject = &gameObject();
    const bool tags = NonStopRules::ShowsTags(data->boardLength);
    for (auto& tag : speedTags) {
        if (engine::SpriteRenderer* s = tag.Get()) {
            QVZintraExtension::TrySetActive(&s->gameObject(), tags);
            // Undoes the hiding by a touch during an earlier showing; activating the object alone
            // would not enable its renderer.
            s->SetEnabled(true);
        }
    }
    SetBoardLength();
    // Turning by -90 degrees points local +y along world +x, which is why SetBoardLength measures
    // everything along y.
    transform().SetRotation(engine::Quaternion::Euler({0.0f, 0.0f, kBoardTurn}));
}

// Fits planks, rails, gap strip and tags to the record's length, at most the 12 planks there are.
// For length 8, planks 0 to 7 show and the rails are 7 long, centred at 3.5.
void NonStopBoardEntity_Russian::SetBoardLength() {
    if (data == nullptr) return;
    const int length = data->boardLength;
    for (int k = 0; k < 12; ++k)
        QVZintraExtension::TrySetActive(board[static_cast<size_t>(k)] ? &board[static_cast<size_t>(k)]->gameObject() : nullptr, k < length);
    const float rail = static_cast<float>(length - 1);
    for (engine::SpriteRenderer* line : {leftLine.Get(), rightLine.Get()}) {
        if (line == nullptr) continue;
        line->SetSize({0.3f, rail});
        engine::Vector3 p = line->transform().LocalPosition();
        p.y = rail * 0.5f;
        line->transform().SetLocalPosition(p);
    }
    if (engine::BoxCollider2D* strip = boxCollider.Get()) {
        // For length 8 the centre is 8.4. The planks end at 7.5 and the next board begins at 9.3,
        // so the strip, from 8.1 to 8.7, leaves 0.6 of margin on either side.
        strip->SetOffset({0.0f, NonStopRules::StripCentre(length)});
        strip->SetSize({NonStopRules::kStripWidth, NonStopRules::kStripDepth});
    }
    // Gives 2 or 3, as the upper bound is excluded. With speedUpIndex -1 the tags lie at 1 or 2,
    // with 3 at 5 or 6. The draw happens even when the tags are hidden; skipping it would shift
    // every later draw from this shared stream.
    const int a = NonStopGameMgr_Russian::Instance().Rng().Range(2, 4);
    for (auto& tag : speedTags) {
        engine::SpriteRenderer* s = tag.Get();
        if (s == nullptr) continue;
        engine::Vector3 p = s->transform().LocalPosition();
        s->transform().SetLocalPosition({p.x, NonStopRules::TagDepth(a, data->speedUpIndex), 0.0f});
    }
}

void NonStopBoardEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) {
        // The member is cleared before BoardGone gives the record back to its pool, so this entity
        // cannot hold on to a record that may serve another board.
        NonStopBoardEntityData_Russian* d = data;
        data = nullptr;
        d->EntityObject = {};
        NonStopGameMgr_Russian::Instance().BoardGone(d);
    }
    Entity::OnHide(isShutdown, userData);
}

void NonStopIslandEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    auto* d = dynamic_cast<NonStopIslandEntityData_Russian*>(GetEntityData());
    if (d != nullptr) d->EntityObject = &gameObject();
    // Placed from the visible left edge: a MinX of -10 puts the island at -15.
    transform().SetLocalPosition({GameRuningTimeData_Russian::Instance().MinX - 5.0f, 0.0f, 0.0f});
    transform().SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, kBoardTurn}));
    transform().SetLocalScale({2.25f, 2.25f, 1.0f});
    if (auto* island = FindChild<engine::SpriteRenderer>(transform(), "Island")) island->SetSize({10.0f, 2.0f});
}

void NonStopIslandEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (auto* d = dynamic_cast<NonStopIslandEntityData_Russian*>(GetEntityData())) d->EntityObject = {};
    Entity::OnHide(isShutdown, userData);
}

void NonStopWaterEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    waterPlane = FindChild<engine::SpriteRenderer>(transform(), "Plane");
}

void NonStopWaterEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    if (auto* d = dynamic_cast<NonStopWaterEntityData_Russian*>(GetEntityData())) d->EntityObject = &gameObject();
    const auto& state = GameRuningTimeData_Russian::Instance();
    // Three times the start-up bounds, and never less than the follow camera's view (about 29 by 16).
    if (engine::SpriteRenderer* plane = waterPlane.Get())
        plane->SetSize({std::max(std::fabs(state.MaxX) * 3.0f, kWaterMinWidth), std::max(std::fabs(state.MaxY) * 3.0f, kWaterMinHeight)});
    offset = 0.0f;
}

void NonStopWaterEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (auto* d = dynamic_cast<NonStopWaterEntityData_Russian*>(GetEntityData())) d->EntityObject = {};
    Entity::OnHide(isShutdown, userData);
}

void NonStopWaterEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    // The water stands still outside play, and offset keeps its value.
    if (!NonStopGameMgr_Russian::Instance().IsInGaming) return;
    // At scrollSpeed 6 this adds 0.6 a second, which is 1.2 units of drift.
    offset += elapseSeconds * scrollSpeed / 10.0f;
    // The ripples drift by shifting the tiled plane within one tile.
    if (engine::SpriteRenderer* plane = waterPlane.Get()) {
        const float tile = 2.0f;
        // Wraps from just above -2 back to 0, one whole tile, so the jump does not show. Only the
        // child plane moves, leaving the entity's own position free to be set separately.
        plane->transform().SetLocalPosition({-std::fmod(offset * tile, tile), 0.0f, 0.0f});
    }
}

void NonStopSparyEffectEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<NonStopSparyEffectEntityData_Russian*>(GetEntityData());
    if (auto* particles = gameObject().GetComponent<engine::ParticleSystem>()) particles->Play();
}

void NonStopSparyEffectEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) {
        // Cleared before Recycle, so the record goes back once and is not used afterwards.
        NonStopSparyEffectEntityData_Russian* d = data;
        data = nullptr;
        d->Recycle();
    }
    Entity::OnHide(isShutdown, userData);
}

void SpeedUpTagCtrl_Russian::Start() { spr = gameObject().GetComponent<engine::SpriteRenderer>(); }

void SpeedUpTagCtrl_Russian::OnTriggerEnter2D(engine::Collider2D& other) {
    // Other colliders crossing the tag leave it visible.
    if (other.gameObject().Tag() != "Player") return;
    if (engine::SpriteRenderer* s = spr.Get()) s->SetEnabled(false);
}

}  // namespace QV::Main
