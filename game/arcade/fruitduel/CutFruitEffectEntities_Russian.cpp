// The three effects and their pooled data.
#include "game/arcade/fruitduel/CutFruitEffectEntities_Russian.h"

#include <vector>

#include "appfw/entity/EntityComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "game/arcade/fruitduel/CutFruitGameMgr_Russian.h"

namespace QV::Main {

// Runs three short effects on pooled data. Create takes a data object from the reference pool and
// gives it a new serial id; the entity shown with it reads it in OnShow, starts its particles and
// arranges its own end. A routine, a particle callback or a timer brings that end, and all three
// go through DespawnFruitEffect to hide the entity. OnHide is where the data returns to the pool,
// so an early hide from elsewhere releases it too.
CutFruitWoarterEffEntityData_Russian* CutFruitWoarterEffEntityData_Russian::Create(int typeId,
                                                                                   engine::Vector3 pos,
                                                                                   engine::Color startColor,
                                                                                   engine::Color color2) {
    // An acquired object may have been used before, so the position and both colours that the
    // splash reads are written here.
    auto* data = appfw::ReferencePool::Acquire<CutFruitWoarterEffEntityData_Russian>();
    data->Fill(EntityExtensionBase::GenerateSerialId(), typeId);
    data->SetPosition(pos);
    data->startColor = startColor;
    data->bladeLightColor = color2;
    return data;
}

void CutFruitWoarterEffEntityData_Russian::RemoveAll() {
    appfw::ReferencePool::RemoveAll<CutFruitWoarterEffEntityData_Russian>();
}

CutFruitShakeEffEntityData_Russian* CutFruitShakeEffEntityData_Russian::Create(int typeId,
                                                                               engine::Vector3 rota) {
    auto* data = appfw::ReferencePool::Acquire<CutFruitShakeEffEntityData_Russian>();
    data->Fill(EntityExtensionBase::GenerateSerialId(), typeId);
    data->SetPosition({0.0f, 0.0f, 0.0f});
    data->SetRotation(engine::Quaternion::Euler(rota));
    return data;
}

void CutFruitShakeEffEntityData_Russian::RemoveAll() {
    appfw::ReferencePool::RemoveAll<CutFruitShakeEffEntityData_Russian>();
}

CutFruitBombBoomEffectEntityData_Russian* CutFruitBombBoomEffectEntityData_Russian::Create(
    int typeId, engine::Vector3 pos) {
    auto* data = appfw::ReferencePool::Acquire<CutFruitBombBoomEffectEntityData_Russian>();
    data->Fill(EntityExtensionBase::GenerateSerialId(), typeId);
    data->SetPosition(pos);
    return data;
}

void CutFruitBombBoomEffectEntityData_Russian::RemoveAll() {
    appfw::ReferencePool::RemoveAll<CutFruitBombBoomEffectEntityData_Russian>();
}

// The Visible check makes a late call harmless: a Despawn that arrives after the entity was hidden
// does nothing.
void DespawnFruitEffect(Entity& effect) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities != nullptr && effect.GetEntity() != nullptr && effect.Visible())
        entities->HideEntity(effect.GetEntity());
}

namespace {

// The particle systems of an object's hierarchy, root first.
std::vector<engine::ParticleSystem*> ParticlesOf(engine::GameObject& root) {
    // Depth first: a root with system A and children B and D, where B has a child C, gives A, B,
    // C, D. Callers pick systems by this order.
    std::vector<engine::ParticleSystem*> out;
    if (auto* p = root.GetComponent<engine::ParticleSystem>()) out.push_back(p);
    for (size_t i = 0; i < root.transform().ChildCount(); ++i) {
        for (engine::ParticleSystem* p : ParticlesOf(root.transform().GetChild(i)->gameObject()))
            out.push_back(p);
    }
    return out;
}

// Clears the caller's pointer before recycling, so a repeated hide finds null and cannot return
// the same object to the pool twice.
template <class D>
void RecycleOnce(D*& data) {
    if (data == nullptr) return;
    D* d = data;
    data = nullptr;
    d->Recycle();
}

}  // namespace

void CutFruitWoarterEffEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    const std::vector<engine::ParticleSystem*> systems = ParticlesOf(gameObject());
    mParticleSystem = gameObject().GetComponent<engine::ParticleSystem>();
    // With a system on the root itself, index 1 is the first one below it. Fewer than two systems
    // leave the light handle empty.
    if (systems.size() > 1) m_LightParticleSystem = systems[1];
}

void CutFruitWoarterEffEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    EffectData = dynamic_cast<CutFruitWoarterEffEntityData_Russian*>(GetEntityData());
    if (EffectData != nullptr) {
        transform().SetPosition(EffectData->Position());
        // Colours go in before Play so that the first particles already carry them.
        if (mParticleSystem) mParticleSystem->SetStartColor(EffectData->startColor);
        if (m_LightParticleSystem) m_LightParticleSystem->SetStartColor(EffectData->bladeLightColor);
    }
    if (mParticleSystem) mParticleSystem->Play();
    CutFruitGameMgr_Russian::Instance().Scope().Start(*this, WaitDespawn());
}

// Despawn at the end leads to OnHide, which stops the particles again and recycles the data. The
// second stop is there for a hide that comes before the wait is over.
engine::Routine CutFruitWoarterEffEntity_Russian::WaitDespawn() {
    co_await engine::WaitSeconds(mWaitForSeconds);
    if (mParticleSystem) mParticleSystem->Stop();
    Despawn();
}

void CutFruitWoarterEffEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    if (mParticleSystem) mParticleSystem->Stop();
    // Recycling comes last, so the data is still intact while the base class handles the hide.
    RecycleOnce(EffectData);
}

void CutFruitShakeEffEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    const std::vector<engine::ParticleSystem*> systems = ParticlesOf(gameObject());
    // This is the root's own system if it has one, otherwise the first found below it. Its stop
    // signal ends the effect.
    if (!systems.empty()) mParticleSystem = systems.front();
}

void CutFruitShakeEffEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    EffectData = dynamic_cast<CutFruitShakeEffEntityData_Russian*>(GetEntityData());
    if (EffectData != nullptr) transform().SetPosition(EffectData->Position());
    if (engine::ParticleSystem* p = mParticleSystem.Get()) {
        // The same particle system serves repeated shows, so an old handler is removed first;
        // otherwise handlers would pile up and one stop would call Despawn several times.
        if (stoppedToken != 0) p->onStopped.Remove(stoppedToken);
        stoppedToken = p->onStopped.Add([this] {
            if (mParticleSystem) mParticleSystem->Stop();
            Despawn();
        });
        // Play comes after the subscription, so that no stop can be missed.
        p->Play();
    }
}

void CutFruitShakeEffEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    if (engine::ParticleSystem* p = mParticleSystem.Get()) {
        // The handler must go before Stop, which could otherwise fire it and call Despawn in the
        // middle of hiding.
        if (stoppedToken != 0) p->onStopped.Remove(stoppedToken);
        stoppedToken = 0;
        p->Stop();
    }
    RecycleOnce(EffectData);
}

void CutFruitBombBoomEffectEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<CutFruitBombBoomEffectEntityData_Russian*>(GetEntityData());
    if (data != nullptr) transform().SetPosition(data->Position());
    if (auto* p = gameObject().GetComponent<engine::ParticleSystem>()) p->Play();
    // Restart makes a reused object play its animation from the beginning.
    if (engine::Animation* a = CachedAnimation()) a->Restart();
    // Real time, so it runs on through a pause; bound to this show, it dies when the entity is hidden.
    CutFruitGameMgr_Russian::Instance().Scope().After(kShowSeconds, [this] { Despawn(); }, MatchTime::Real,
                                                      &gameObject());
}

void CutFruitBombBoomEffectEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    RecycleOnce(data);
}

}  // namespace QV::Main
