// The bumper pool's centre piece.
#include "game/arcade/bumpership/BumperShipCenterFistEntity_Russian.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "framework/core/SoundType.h"
#include "game/arcade/bumpership/BumperShipGameMgr_Russian.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

// Turns the centre piece a little each physics step while a routine, started on show, restarts the
// punch clips of one group of fists after each wait. OnInit looks up the child handles that later
// methods use, and OnShow resets them before it starts the routine. The routine runs in the
// manager's scope and takes the manager's random stream and started flag. OnHide stops it, then
// breaks the link through which the manager finds this entity.
void BumperShipCenterFistEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    m_Center = FindChildTransform(transform(), "Center");
    for (int i = 0; i < BumperShipRules::kFists; ++i) {
        const std::string path = "Center/Fist" + std::to_string(i);
        const size_t s = static_cast<size_t>(i);
        m_Col_Fists[s] = FindChild<engine::Collider2D>(transform(), path);
        m_Spr_Fists[s] = FindChild<engine::SpriteRenderer>(transform(), path);
        m_Anim_Fists[s] = FindChild<engine::Animation>(transform(), path);
    }
    // Fist 0 stands for the whole set: OnShow gives its size to every fist, so fists of different
    // sizes would come out equal.
    if (m_Spr_Fists[0]) dftFistSize = m_Spr_Fists[0]->Size();
}

// Gives null for an index outside 0 to kFists - 1; the test comes before the cast, which would
// turn -1 into a huge index.
engine::Collider2D* BumperShipCenterFistEntity_Russian::FistCollider(int idx) const {
    return idx >= 0 && idx < BumperShipRules::kFists ? m_Col_Fists[static_cast<size_t>(idx)].Get() : nullptr;
}

void BumperShipCenterFistEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<BumperShipCenterFistEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->Entity = this;
    for (int i = 0; i < BumperShipRules::kFists; ++i) {
        const size_t s = static_cast<size_t>(i);
        if (m_Col_Fists[s]) m_Col_Fists[s]->SetEnabled(false);
        if (m_Spr_Fists[s]) m_Spr_Fists[s]->SetSize(dftFistSize);
        if (m_Anim_Fists[s]) m_Anim_Fists[s]->SetEnabled(true);
    }
    // FistsOut picks its group by this counter, so zeroing it before the routine starts makes each
    // show begin the sequence anew.
    fistOutTimes = 0;
    tmpFistids = {};
    punching = false;
    BumperShipGameMgr_Russian::Instance().Scope().Start(*this, FistsOut());
    SelfRota();
}

void BumperShipCenterFistEntity_Russian::SelfRota() {
    angle = 0.0f;
    if (m_Center) m_Center->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void BumperShipCenterFistEntity_Russian::FixedUpdate() {
    // Clockwise as the camera sees it, one physics step at a time so the fists' knives turn with the step.
    const float turn = data != nullptr ? data->RotaSpeed : BumperShipRules::RotaSpeed;
    // At half a turn per second and a 0.02 s step this takes off 0.5 * 360 * 0.02 = 3.6 degrees.
    // fmod keeps the sign, so the angle stays above -360 and never grows over a long match.
    angle = std::fmod(angle - turn * 360.0f * engine::Time::FixedDeltaTime(), 360.0f);
    if (m_Center) m_Center->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

engine::Routine BumperShipCenterFistEntity_Russian::FistsOut() {
    BumperShipGameMgr_Russian& mgr = BumperShipGameMgr_Russian::Instance();
    // The fists punch through the countdown and the match; the cycle that sees the match over is the last.
    bool started = false;
    for (;;) {
        co_await engine::WaitSeconds(BumperShipRules::kFistWait);
        // Each cycle draws one value from the manager's stream, which is part of HashState, so an
        // added or dropped draw changes the hash.
        ShowFistOut(BumperShipRules::FistGroup(fistOutTimes, mgr.Random().Value()));
        // Remembers that the match has begun. Without it the flag, still false during the
        // countdown, would end the loop on the first cycle.
        started = started || mgr.HaveStartGame();
        if (started && !mgr.HaveStartGame()) break;
    }
    punching = false;
}

void BumperShipCenterFistEntity_Russian::ShowFistOut(std::span<const int> ids) {
    // Only a view is kept for LastFists, so the ids must outlive this call.
    tmpFistids = ids;
    for (const int id : ids) ShowFistOut(id);
    PlayFrameSound(SoundType::Game_Boxing_Hit);
    ++fistOutTimes;
    punching = true;
}

void BumperShipCenterFistEntity_Russian::ShowFistOut(int idx) {
    if (idx < 0 || idx >= BumperShipRules::kFists) return;
    if (engine::Animation* anim = m_Anim_Fists[static_cast<size_t>(idx)].Get()) anim->Restart();
}

void BumperShipCenterFistEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    StopAllRoutines();
    for (const auto& anim : m_Anim_Fists) {
        if (anim) {
            anim->Stop();
            anim->SetEnabled(false);
        }
    }
    for (const auto& col : m_Col_Fists)
        if (col) col->SetEnabled(false);
    // The record belongs to the manager and can outlive this show; clearing the pointer makes
    // CenterFist() return null instead of a hidden entity.
    if (data != nullptr) data->Entity = nullptr;
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
