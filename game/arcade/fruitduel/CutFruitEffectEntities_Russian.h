// The fruit duel's three short effects: the juice splash (0.5 s of game time), the knock-back sparks (until
// their particles stop) and the bomb explosion (1 s of real time). Each returns its data to the pool.
#pragma once

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/arcade/fruitduel/CutFruitEntityData_Russian.h"

namespace QV::Main {

// Hides the entity through the entity component, if it is still shown.
void DespawnFruitEffect(Entity& effect);

// These entities share one life cycle: OnShow fetches the typed data and starts the particles, an
// end condition calls Despawn, and the hide that follows reaches OnHide, which recycles the data.
// The data pointer is therefore valid between show and hide and null otherwise. Particle handles
// found in OnInit stay in use across shows.
class CutFruitWoarterEffEntity_Russian : public Entity {
    ENGINE_COMPONENT(CutFruitWoarterEffEntity_Russian)
public:
    static constexpr float mWaitForSeconds = 0.5f;

    CutFruitWoarterEffEntity_Russian() = default;
    // Copies the base alone, so a clone starts with empty handles and finds its own particle
    // systems in OnInit instead of sharing those of its source.
    CutFruitWoarterEffEntity_Russian(const CutFruitWoarterEffEntity_Russian& other) : Entity(other) {}

    void Despawn() { DespawnFruitEffect(*this); }
    engine::ParticleSystem* Juice() const { return mParticleSystem.Get(); }
    engine::ParticleSystem* Light() const { return m_LightParticleSystem.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    engine::Routine WaitDespawn();

    CutFruitWoarterEffEntityData_Russian* EffectData = nullptr;
    engine::Handle<engine::ParticleSystem> mParticleSystem;
    // Takes the colour of the cutter's side, while mParticleSystem takes the juice colour.
    engine::Handle<engine::ParticleSystem> m_LightParticleSystem;
};

// The particles decide how long this effect stays, so a system that never stops would leave the
// entity shown until something else hides it.
class CutFruitShakeEffEntity_Russian : public Entity {
    ENGINE_COMPONENT(CutFruitShakeEffEntity_Russian)
public:
    CutFruitShakeEffEntity_Russian() = default;
    CutFruitShakeEffEntity_Russian(const CutFruitShakeEffEntity_Russian& other) : Entity(other) {}

    void Despawn() { DespawnFruitEffect(*this); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    CutFruitShakeEffEntityData_Russian* EffectData = nullptr;
    engine::Handle<engine::ParticleSystem> mParticleSystem;
    // Zero means no handler is registered. Any other value must be removed from onStopped before a
    // new handler is added.
    engine::Action<>::Token stoppedToken = 0;
};

// Keeps no particle handle; the system is looked up on the object at each show.
class CutFruitBombBoomEffectEntity_Russian : public Entity {
    ENGINE_COMPONENT(CutFruitBombBoomEffectEntity_Russian)
public:
    static constexpr float kShowSeconds = 1.0f;

    CutFruitBombBoomEffectEntity_Russian() = default;
    CutFruitBombBoomEffectEntity_Russian(const CutFruitBombBoomEffectEntity_Russian& other) : Entity(other) {}

    void Despawn() { DespawnFruitEffect(*this); }

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    CutFruitBombBoomEffectEntityData_Russian* data = nullptr;
};

}  // namespace QV::Main
