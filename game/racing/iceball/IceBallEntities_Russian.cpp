// Ice ball's table, puck, mallets and hit effect.
#include "game/racing/iceball/IceBallEntities_Russian.h"

#include <array>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/Random.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIUtils.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/EntityExtension.h"
#include "game/racing/iceball/IceBallGameMgr_Russian.h"

namespace QV::Main {

namespace {
// Shows ice ball's table, puck, mallets and sparks, all driven by the manager and its rules. The
// first three store their game object in their data on show and clear it on hide, which lets the
// manager reach the live component through the data's Entity(). The table calls the manager's
// Step, and the manager then passes the rules' positions to Follow on the puck and mallets. The
// sparks store no link; they raise the manager's effecting flag on show and lower it in Despawn or
// OnHide.
constexpr std::string_view kAtlas = "GameIceBall";
}  // namespace

// The component is looked up on each call and not cached, so the result is null before the puck's
// OnShow and after its OnHide. The mallet and table versions below work the same way.
BallEntity_Russian* BallEntityData_Russian::Entity() const {
    engine::GameObject* o = m_ballEntity.Get();
    return o != nullptr ? o->GetComponent<BallEntity_Russian>() : nullptr;
}
PlayerHandleEntity_Russian* PlayerHandleEntityData_Russian::Entity() const {
    engine::GameObject* o = m_playerHandleEntity.Get();
    return o != nullptr ? o->GetComponent<PlayerHandleEntity_Russian>() : nullptr;
}
IceBallStageEntity_Russian* IceBallStageEntityData_Russian::Entity() const {
    engine::GameObject* o = m_stageEntity.Get();
    return o != nullptr ? o->GetComponent<IceBallStageEntity_Russian>() : nullptr;
}

void IceBallStageEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<IceBallStageEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->m_stageEntity = &gameObject();
}

void IceBallStageEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // The link goes first, while the record can still be reached. With data null, OnUpdate stops
    // stepping the match.
    if (data != nullptr) data->m_stageEntity = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void IceBallStageEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    // Input, rules and views all advance from this one call, so the match stands still while the
    // table has no data.
    if (data != nullptr) IceBallGameMgr_Russian::Instance().Step(elapseSeconds);
}

void BallEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    trail = gameObject().GetComponent<engine::TrailRenderer>();
}

void BallEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<BallEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->m_ballEntity = &gameObject();
    if (engine::TrailRenderer* t = trail.Get()) {
        // Points left from an earlier show would otherwise draw a streak to the new place.
        // Emission stays off until Follow sees enough speed.
        t->Clear();
        t->SetEmitting(false);
    }
}

void BallEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) data->m_ballEntity = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void BallEntity_Russian::Follow(const IceBallRules::Puck& puck) {
    transform().SetPosition({puck.pos.x, puck.pos.y, 0.0f});
    // Without data the rules' own constant stands in for the cap.
    const float cap = data != nullptr ? data->maxSpeed : IceBallRules::kMaxSpeed;
    if (engine::TrailRenderer* t = trail.Get()) {
        // With a cap of 40 the trail shows above 20, and a puck at exactly 20 has none.
        const bool on = puck.Speed() > cap * 0.5f;
        // The renderer is touched only when the state changes, not on every frame.
        if (on != t->Emitting()) t->SetEmitting(on);
    }
}

bool BallEntity_Russian::TrailShown() const {
    const engine::TrailRenderer* t = trail.Get();
    return t != nullptr && t->Emitting();
}

void PlayerHandleEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    spr = FindChild<engine::SpriteRenderer>(transform(), "spr");
}

void PlayerHandleEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<PlayerHandleEntityData_Russian*>(GetEntityData());
    // Without data neither the link nor the sprite is changed.
    if (data == nullptr) return;
    data->m_playerHandleEntity = &gameObject();
    // Blue for the first seat, red for the second.
    UIUtils::ReplaceSpriteAtlasInModules(spr.Get(), kAtlas,
                                         data->m_playerId == PlayerId::Player1 ? "ui_bg_bingqiu_4" : "ui_bg_bingqiu_3",
                                         false);
}

void PlayerHandleEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) data->m_playerHandleEntity = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void PlayerHandleEntity_Russian::Follow(const IceBallRules::Mallet& mallet) {
    transform().SetPosition({mallet.pos.x, mallet.pos.y, 0.0f});
}

void IceBallEffectEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    mParticleSystem = FindChild<engine::ParticleSystem>(transform(), "lizi");
    // Read once, before a show has altered it. OnShow scales from this base, so repeated shows at
    // a scale of 2 stay at twice the size instead of growing to 4 and 8 times.
    if (engine::ParticleSystem* p = mParticleSystem.Get()) baseSize = p->StartSize();
}

void IceBallEffectEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    // Despawn returns at once unless this is set, so it has to be true before the timer fires.
    shown = true;
    const auto* data = dynamic_cast<IceBallEffectEntityData_Russian*>(GetEntityData());
    if (data != nullptr) transform().SetPosition(data->Position());
    if (engine::ParticleSystem* p = mParticleSystem.Get()) {
        // The data's scale sizes the sparks.
        if (data != nullptr) p->SetStartSize(baseSize * data->scl.z);
        p->Play();
    }
    IceBallGameMgr_Russian& mgr = IceBallGameMgr_Russian::Instance();
    // While this flag is up, the manager's HandleEvents starts no further hit effect.
    mgr.SetEffecting(true);
    // Counted on MatchTime::Game, unlike the serve after a goal, which waits on MatchTime::Real.
    mgr.Scope().After(kShowSeconds, [this] { Despawn(); }, MatchTime::Game, &gameObject());
    static constexpr std::array<SoundType, 2> kHits{SoundType::Game_IceBall_HitMe1, SoundType::Game_IceBall_HitMe2};
    // The upper bound must be exclusive, as the array has only indexes 0 and 1.
    PlayFrameSound(kHits[static_cast<size_t>(engine::Random::Cosmetic().Range(0, 2))]);
}

void IceBallEffectEntity_Russian::Despawn() {
    // A second call, or one after the effect was hidden, must not lower the flag while a newer
    // effect holds it.
    if (!shown) return;
    // Cleared before HideEntity, so the OnHide that follows finds it false and leaves the
    // manager's flag alone.
    shown = false;
    if (engine::ParticleSystem* p = mParticleSystem.Get()) p->Stop();
    IceBallGameMgr_Russian::Instance().SetEffecting(false);
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities != nullptr && GetEntity() != nullptr) entities->HideEntity(GetEntity());
}

void IceBallEffectEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (engine::ParticleSystem* p = mParticleSystem.Get()) p->Stop();
    // Needed when the hide did not come through Despawn, as when the manager's Clear forces the
    // effect off. Otherwise the flag would stay up and block later effects.
    if (shown) IceBallGameMgr_Russian::Instance().SetEffecting(false);
    shown = false;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
