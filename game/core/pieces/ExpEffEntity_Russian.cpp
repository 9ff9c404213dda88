// Explosion burst entity and its pooled data.
#include "game/core/pieces/ExpEffEntity_Russian.h"

#include "game/core/pieces/ExplosionEffects.h"

#include "appfw/entity/EntityComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"

namespace QV::Main {

// Carries one burst from pooled data to hiding: Create fills the data, OnShow takes it over and
// starts HideRoutine, which waits and then asks for the entity to be hidden, and OnHide recycles
// the data. ExplosionShown strikes the data from the loading list, so that list and the entity do
// not both give it back.
ExpEffEntityData_Russian* ExpEffEntityData_Russian::Create(int entityTypeId, engine::Vector3 position) {
    auto* data = appfw::ReferencePool::Acquire<ExpEffEntityData_Russian>();
    data->Fill(EntityExtensionBase::GenerateSerialId(), entityTypeId);
    data->SetPosition(position);
    return data;
}

void ExpEffEntityData_Russian::RemoveAll() {
    appfw::ReferencePool::RemoveAll<ExpEffEntityData_Russian>();
}

void ExpEffEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    mParticleSystem = gameObject().GetComponent<engine::ParticleSystem>();
}

void ExpEffEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    // Data of another type casts to null: the burst still plays, and OnHide then has nothing to
    // recycle.
    data_ = dynamic_cast<ExpEffEntityData_Russian*>(GetEntityData());
    ExplosionShown(data_);
    if (mParticleSystem) mParticleSystem->Play();
    WaitHide();
}

void ExpEffEntity_Russian::WaitHide() {
    StartRoutine(HideRoutine(), "hide");
}

engine::Routine ExpEffEntity_Russian::HideRoutine() {
    co_await engine::WaitSeconds(kShowSeconds);
    if (mParticleSystem) mParticleSystem->Stop();
    Despawn();
}

void ExpEffEntity_Russian::Despawn() {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities != nullptr && GetEntity() != nullptr) entities->HideEntity(GetEntity());
}

void ExpEffEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    if (mParticleSystem) mParticleSystem->Stop();
    // Recycled once: a later hide finds no data.
    if (data_ != nullptr) {
        ExpEffEntityData_Russian* data = data_;
        // The member is cleared before Recycle, so Data() no longer hands out the object once it
        // is on its way back to the pool.
        data_ = nullptr;
        data->Recycle();
    }
}

}  // namespace QV::Main
