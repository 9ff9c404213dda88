// The duck, the splash and the scene of the duck stampede.
#include "game/arcade/duckstowater/DucksToWaterActorEntities_Russian.h"

#include "appfw/entity/EntityComponent.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "game/arcade/duckstowater/DucksToWaterGameMgr_Russian.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

namespace {

using R = DucksToWaterRules;

// Runs the duck, the splash and the scene on screen from records the manager supplies. A duck
// takes its record in OnShow, moves by velocity in FixedUpdate, asks the manager for a splash as
// it crosses the water line and hides itself beyond the right edge. A splash hides itself when its
// timer fires. Both hand their record back in OnHide, while the scene runs a routine that has the
// manager settle each fixed step's falls.
void HideSelf(Entity& entity) {
    appfw::EntityComponent* e = GameEntryBase::Entity();
    if (e != nullptr && entity.GetEntity() != nullptr) e->HideEntity(entity.GetEntity());
}

}  // namespace

void DucksToWaterDuckEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    rigidbody = gameObject().GetComponent<engine::Rigidbody2D>();
    fog = FindChild<engine::ParticleSystem>(transform(), "FogParticle");
}

void DucksToWaterDuckEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    // The cast gives null for a record of another type; FixedUpdate and OnHide test for that, so
    // such a duck neither moves nor releases anything.
    data = dynamic_cast<DucksToWaterDuckEntityData_Russian*>(GetEntityData());
    if (data == nullptr) return;
    transform().SetPosition(data->Position());
    transform().SetRotation(engine::Quaternion::Identity());
    // Twice the size in the plane; z stays 1 so the pose is never singular.
    const float s = data->IsBig ? R::kBigScale : 1.0f;
    transform().SetLocalScale({s, s, 1.0f});
    if (fog) fog->Play();
    if (rigidbody) {
        // A fresh kinematic body every time.
        rigidbody->SetBodyType(engine::RigidbodyType2D::Dynamic);
        rigidbody->SetBodyType(engine::RigidbodyType2D::Kinematic);
        rigidbody->SetVelocity({0.0f, 0.0f});
    }
}

void DucksToWaterDuckEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (fog) fog->Stop(true, true);
    if (rigidbody) rigidbody->SetVelocity({0.0f, 0.0f});
    if (data != nullptr) {
        // The field is emptied before the record goes back, since ReleasePooled may recycle it at
        // once and IsBig, InToWater and FixedUpdate still read through the field.
        auto* d = data;
        data = nullptr;
        DucksToWaterGameMgr_Russian::Instance().ReleasePooled(d);
    }
    Entity::OnHide(isShutdown, userData);
}

void DucksToWaterDuckEntity_Russian::FixedUpdate() {
    if (data == nullptr) return;
    DucksToWaterGameMgr_Russian& mgr = DucksToWaterGameMgr_Russian::Instance();
    // Game over freezes the ducks where they are; hiding them is left to the manager's ClearMatch.
    if (mgr.IsGameOver()) {
        if (rigidbody) rigidbody->SetVelocity({0.0f, 0.0f});
        return;
    }
    // The body runs right at the duck's speed, so the physics step pushes whoever stands in the way.
    if (rigidbody) rigidbody->SetVelocity({R::kDuckSpeed, 0.0f});
    const float x = transform().Position().x;
    // The position test stays true on every later step, so the flag is what limits a duck to one
    // splash. It lives in the record, and Create resets it for the next duck.
    if (!data->InToWater && x > R::kSplashX) {
        data->InToWater = true;
        if (fog) fog->Stop();
        mgr.CreateSprayEntity({x, transform().Position().y});
    }
    // The extra unit lets the duck leave the view first: with a right edge of 8.2 it hides past
    // 9.2. This comes last because hiding leads to OnHide, which clears data.
    if (x > mgr.RightEdge() + 1.0f) HideSelf(*this);
}

void DucksToWaterSprayEffectEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    m_ParticleSystem = FindChild<engine::ParticleSystem>(transform(), "Spray/Effect");
}

void DucksToWaterSprayEffectEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<DucksToWaterSprayEffectEntityData_Russian*>(GetEntityData());
    // Without a record the splash plays where it already stands and still gets its timer below.
    if (data != nullptr) transform().SetPosition(data->Position());
    if (m_ParticleSystem) m_ParticleSystem->Play();
    // Real time, and bound to this splash: it dies with it.
    DucksToWaterGameMgr_Russian::Instance().Scope().After(R::kSprayLife, [this] { Despawn(); }, MatchTime::Real,
                                                          &gameObject());
}

void DucksToWaterSprayEffectEntity_Russian::Despawn() {
    if (m_ParticleSystem) m_ParticleSystem->Stop();
    HideSelf(*this);
}

void DucksToWaterSprayEffectEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (m_ParticleSystem) m_ParticleSystem->Stop(true, true);
    if (data != nullptr) {
        auto* d = data;
        data = nullptr;
        DucksToWaterGameMgr_Russian::Instance().ReleasePooled(d);
    }
    Entity::OnHide(isShutdown, userData);
}

void DucksToWaterSceneEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<DucksToWaterSceneEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->Entity = &gameObject();
    DucksToWaterGameMgr_Russian::Instance().Scope().Start(*this, Referee());
}

engine::Routine DucksToWaterSceneEntity_Russian::Referee() {
    // After every fixed step's behaviours, physics and contacts: that step's falls are ruled together.
    while (true) {
        co_await engine::NextFixedStep();
        // The loop has no exit of its own; EndStep returns at once while no game is started.
        DucksToWaterGameMgr_Russian::Instance().EndStep();
    }
}

}  // namespace QV::Main
