// The extreme dodge character.
#include "game/racing/extremedodge/EXTREMEDODGEFatBoyEntity_Russian.h"

#include <algorithm>
#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/SoundType.h"
#include "game/core/frame/FrameSound.h"
#include "game/racing/extremedodge/EXTREMEDODGEGroundEntity_Russian.h"
#include "game/racing/extremedodge/ExtremeDodgeGameMgr_Russian.h"

namespace QV::Main {

namespace {

// Controls one dodge character from showing to death. OnShow ties it to its record and to either a
// joystick or the manager's list of computer players. Step then moves it by the stick it is given,
// which for a computer seat AIStick derives from targetPos. A truck's touch leads to Dead, which
// ends control at once but hides the entity later, so isAlive guards the time between.
constexpr float kHideAfterDeath = 1.0f;
// The characters stay on the arena's floor.
constexpr float kFloorHalf = 4.4f;
constexpr float kPushStanding = 0.8f;
constexpr float kPushMoving = 0.3f;

}  // namespace

void EXTREMEDODGEFatBoyEntity_Russian::OnShow(const std::any& userData) {
    FatBoyEntity_Russian::OnShow(userData);
    data = dynamic_cast<EXTREMEDODGEFatBoyEntityData_Russian*>(GetEntityData());
    // State is reset here on each show, so nothing from an earlier life carries over.
    isAlive = true;
    lastStick = {};
    targetPosQue.clear();
    targetPos = {};
    m_Joypad = {};
    if (data == nullptr) return;
    data->EntityObject = &gameObject();
    ExtremeDodgeGameMgr_Russian& mgr = ExtremeDodgeGameMgr_Russian::Instance();
    const int seat = data->playerID;
    isAi = mgr.Roster().DrivenByComputer(seat);
    ChangeSelfTeamColor(seat);
    ChangeHat(seat);
    if (isAi) {
        difficultNum = ExtremeDodgeRules::ComputerChance(seat);
        mgr.AddPlayer2List(this);
    } else if (seat >= 0 && seat < 4) {
        m_Joypad = mgr.joyPads[static_cast<size_t>(seat)];
    }
}

// May follow Dead, which has already called RemovePlayer for a computer seat, so that call has to
// accept a player no longer listed.
void EXTREMEDODGEFatBoyEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (isAi) {
        targetPos = {};
        ExtremeDodgeGameMgr_Russian::Instance().RemovePlayer(this);
    }
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    FatBoyEntity_Russian::OnHide(isShutdown, userData);
}

void EXTREMEDODGEFatBoyEntity_Russian::Move(engine::Vector2 v) {
    if (!isAlive) return;
    MovePlayerLerp(v, data != nullptr ? data->moveSpeed : ExtremeDodgeRules::kMoveSpeed);
    engine::Vector3 p = transform().Position();
    const engine::Vector3 clamped{std::clamp(p.x, -kFloorHalf, kFloorHalf), std::clamp(p.y, -kFloorHalf, kFloorHalf), p.z};
    // The position is written back only when the floor's edge was crossed: x 4.6 becomes 4.4.
    if (clamped.x != p.x || clamped.y != p.y) transform().SetPosition(clamped);
}

engine::Vector2 EXTREMEDODGEFatBoyEntity_Russian::AIStick() const {
    const engine::Vector3 p = transform().Position();
    const engine::Vector2 to = targetPos - engine::Vector2{p.x, p.y};
    // A target of exactly (0, 0) stands for no target, as OnShow, OnHide and Dead set it.
    if (targetPos == engine::Vector2{} || to.Magnitude() <= ExtremeDodgeRules::kArrived) return {};
    return to.Magnitude() > 0.00001f ? to.Normalized() : engine::Vector2{};
}

void EXTREMEDODGEFatBoyEntity_Russian::Step(engine::Vector2 stick) {
    if (!isAlive || data == nullptr) return;
    // Stored before the start check, since Standing reads it to choose the push.
    lastStick = stick;
    if (!ExtremeDodgeGameMgr_Russian::Instance().HaveStartGame()) {
        AnimStop();
        return;
    }
    Move(stick);
}

void EXTREMEDODGEFatBoyEntity_Russian::AIChangeTargetPos() {
    targetPos = ExtremeDodgeRules::ChooseTarget(difficultNum, targetPosQue, ExtremeDodgeGameMgr_Russian::Instance().Rng());
}

bool EXTREMEDODGEFatBoyEntity_Russian::Standing() const {
    return lastStick == engine::Vector2{};
}

void EXTREMEDODGEFatBoyEntity_Russian::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!isAlive) return;
    ExtremeDodgeGameMgr_Russian& mgr = ExtremeDodgeGameMgr_Russian::Instance();
    engine::Transform* parent = other.transform().Parent();
    // The truck's component is looked for on the parent of the collider that was touched. This
    // comes before the player check, so a hit never also pushes.
    if (parent != nullptr && parent->gameObject().GetComponent<EXTREMEDODGENiTouCarEntity_Russian>() != nullptr) {
        Dead();
        return;
    }
    if (other.gameObject().Tag() == "Player" && mgr.HaveStartGame())
        CollidWithPlayer(other.transform(), Standing() ? kPushStanding : kPushMoving);
}

void EXTREMEDODGEFatBoyEntity_Russian::Dead() {
    ExtremeDodgeGameMgr_Russian& mgr = ExtremeDodgeGameMgr_Russian::Instance();
    // Lets a death through once per life, and only while the match runs; a truck's touch before
    // the start does nothing.
    if (!isAlive || data == nullptr || !mgr.HaveStartGame()) return;
    QVDebug::Log("ExtremeDodge: seat " + std::to_string(data->playerID) + " was hit");
    PlayFrameSound(SoundType::Game_Scream);
    isAlive = false;
    if (engine::Animation* body = BodyAnimation()) body->Stop();
    AnimDead();
    mgr.ShakeCamera();
    // Hiding waits for the death clip less 0.01 s, so a 1.2 s clip gives 1.19 s; without a clip it
    // waits 1 s.
    const float clip = BodyAnimation() != nullptr ? BodyAnimation()->GetClipLength("death") : 0.0f;
    // The delayed call keeps only the id, as the record may be gone by the time it runs.
    const int entityId = data->Id();
    mgr.Scope().After(
        clip > 0.0f ? std::max(clip - 0.01f, 0.0f) : kHideAfterDeath,
        [entityId] {
            if (appfw::EntityComponent* entities = GameEntryBase::Entity())
                EntityExtensionBase::ForceHideEntity(*entities, entityId);
        },
        MatchTime::Real, &gameObject());
    const int seat = data->playerID;
    if (JoyStickFLW_Russian* pad = m_Joypad.Get()) pad->ActiveJoy(false);
    if (isAi) {
        targetPos = {};
        mgr.RemovePlayer(this);
    }
    // Reported last, once the character is marked dead and off the computer list.
    mgr.PlayerDead(seat);
}

}  // namespace QV::Main
