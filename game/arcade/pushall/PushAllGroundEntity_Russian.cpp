// The push-out disk, its rocks and the fall effect.
#include "game/arcade/pushall/PushAllGroundEntity_Russian.h"

#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "game/arcade/pushall/PushAllGameMgr_Russian.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

// Plays the disk's side of a push-out match: rocks that break on contact, the per-step ruling of
// falls and a short fall effect. The disk finds its rocks by name once and makes them whole at
// each show. It also starts the routine that, after each fixed step, has the manager rule the
// falls and then closes the step for the inputs. The effect hides itself after a set time and
// returns its data to the pool as it hides. Child parts are looked up once and checked before use,
// so a prefab without one still runs.
void RockCtrl_Russian::OnInit() {
    col = gameObject().GetComponent<engine::Collider2D>();
    m_SkeletonAnimation = FindChild<engine::SkeletonAnimation>(transform(), "S_BreakIce");
    shadow = FindChild<engine::SpriteRenderer>(transform(), "S_BreakIce/Shadow");
    ice = FindChild<engine::SpriteRenderer>(transform(), "S_BreakIce");
    if (engine::Transform* t = FindChildTransform(transform(), "S_BreakIce/Shards", false)) shards = &t->gameObject();
}

void RockCtrl_Russian::OnShow() {
    // A fade still running from the last break would keep lowering the alpha after the colours are
    // reset below, so it is stopped first.
    fade.Kill();
    broken = false;
    if (col) col->SetEnabled(true);
    if (m_SkeletonAnimation) m_SkeletonAnimation->State().SetAnimation(0, loopStr, false);
    if (shadow) shadow->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    if (ice) ice->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    if (shards) shards->SetActive(false);
}

void RockCtrl_Russian::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
    Break();
}

void RockCtrl_Russian::Break() {
    // Two bodies can touch the rock in one step; the second call ends here and does not restart
    // the animation or the fade.
    if (broken) return;
    broken = true;
    // From here on bodies pass through, although the ice is still visible while it fades.
    if (col) col->SetEnabled(false);
    if (m_SkeletonAnimation) m_SkeletonAnimation->State().SetAnimation(0, breakStr, false);
    if (shards) shards->SetActive(true);
    fade.Kill();
    // The shadow and the ice fade out together; the shards stay a moment longer under them.
    fade = PushAllGameMgr_Russian::Instance().Scope().Keep(engine::Tweens::To(
        [this] { return shadow ? shadow->GetColor().a : 0.0f; },
        [this](float a) {
            if (shadow) shadow->SetColor({1.0f, 1.0f, 1.0f, a});
            if (ice) ice->SetColor({1.0f, 1.0f, 1.0f, a});
        },
        0.0f, kFadeSeconds));
}

void PushAllGroundEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    for (int i = 0; i < PushAllRules::kRocks; ++i) {
        auto* rock = FindChild<RockCtrl_Russian>(transform(), "Rocks/Rock" + std::to_string(i));
        // The index is also the number in the child's name, so slot 3 holds Rock3. A missing child
        // leaves an empty slot, which later loops skip.
        rockCtrls[static_cast<size_t>(i)] = rock;
        if (rock != nullptr) rock->OnInit();
    }
}

void PushAllGroundEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<PushAllGroundEntityData_Russian*>(GetEntityData());
    if (data != nullptr) {
        // Makes the disk reachable through the manager's Ground, which returns null until this is
        // set.
        data->Entity = this;
        transform().SetPosition(data->Position());
    }
    for (const auto& rock : rockCtrls)
        if (rock) rock->OnShow();
    PushAllGameMgr_Russian::Instance().Scope().Start(*this, Referee());
}

void PushAllGroundEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // Cleared only if the record still points here, so a disk that hides late cannot wipe the link
    // of one shown after it.
    if (data != nullptr && data->Entity == this) data->Entity = nullptr;
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

engine::Routine PushAllGroundEntity_Russian::Referee() {
    while (true) {
        // Waits before the first ruling, so nothing is judged until a step has been completed
        // after the show.
        co_await engine::NextFixedStep();
        PushAllGameMgr_Russian& mgr = PushAllGameMgr_Russian::Instance();
        // The manager is fetched anew on each pass, and falls are ruled before the inputs close
        // the step.
        mgr.EndStep();
        mgr.Inputs().EndStep();
    }
}

RockCtrl_Russian* PushAllGroundEntity_Russian::Rock(int i) const {
    // An index outside the range, such as -1, gives null, as does a slot whose rock was not found.
    return i >= 0 && i < PushAllRules::kRocks ? rockCtrls[static_cast<size_t>(i)].Get() : nullptr;
}

int PushAllGroundEntity_Russian::RocksStanding() const {
    int n = 0;
    // Slots without a rock are not counted: 18 rocks found and 5 broken give 13. HashState
    // includes this number.
    for (const auto& rock : rockCtrls)
        if (rock && !rock->Broken()) ++n;
    return n;
}

void PushAllEffEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    m_ParticleSystem = gameObject().GetComponent<engine::ParticleSystem>();
}

void PushAllEffEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<PushAllEffEntityData_Russian*>(GetEntityData());
    if (data != nullptr) transform().SetPosition(data->Position());
    if (m_ParticleSystem) m_ParticleSystem->Play();
    // A real-time second, tied to this effect: hidden earlier, the call dies with it.
    PushAllGameMgr_Russian::Instance().Scope().After(
        PushAllRules::kFallEffectSeconds,
        [this] {
            if (m_ParticleSystem) m_ParticleSystem->Stop();
            appfw::EntityComponent* entities = GameEntryBase::Entity();
            // Hiding leads to OnHide, which recycles the data, so it is not recycled here too.
            if (entities != nullptr && GetEntity() != nullptr) entities->HideEntity(GetEntity());
        },
        MatchTime::Real, &gameObject());
}

void PushAllEffEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (m_ParticleSystem) m_ParticleSystem->Stop();
    if (data != nullptr) {
        // The member is cleared before the recycle, so a repeated hide finds null and cannot
        // return the same data twice.
        PushAllEffEntityData_Russian* d = data;
        data = nullptr;
        d->Recycle();
    }
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
