// The duck stampede's duck (runs right at 5 u/s, pushes players, splashes once at the water), its splash
// (gone a second later) and its scene (the bank, the water, the rocks and the referee of each step's falls).
#pragma once

#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "framework/core/Entity.h"
#include "game/arcade/duckstowater/DucksToWaterEntityData_Russian.h"

namespace QV::Main {

// Declares the three entities that put the stampede on screen. Each binds its record in OnShow;
// the duck and the splash borrow theirs from the manager and give it back in OnHide, whereas the
// scene's stays with the manager. The duck acts in fixed steps, the splash on a single timer, and
// the scene through a routine that waits for each fixed step.
class DucksToWaterDuckEntity_Russian : public Entity {
    ENGINE_COMPONENT(DucksToWaterDuckEntity_Russian)
public:
    DucksToWaterDuckEntity_Russian() = default;
    DucksToWaterDuckEntity_Russian(const DucksToWaterDuckEntity_Russian& other) : Entity(other) {}

    // False, like InToWater, while no record is bound, so both can be asked of a hidden duck.
    bool IsBig() const { return data != nullptr && data->IsBig; }
    bool InToWater() const { return data != nullptr && data->InToWater; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;

private:
    // Not owned: valid from OnShow to OnHide, and null outside that span.
    DucksToWaterDuckEntityData_Russian* data = nullptr;
    engine::Handle<engine::Rigidbody2D> rigidbody;
    engine::Handle<engine::ParticleSystem> fog;
};

class DucksToWaterSprayEffectEntity_Russian : public Entity {
    ENGINE_COMPONENT(DucksToWaterSprayEffectEntity_Russian)
public:
    DucksToWaterSprayEffectEntity_Russian() = default;
    DucksToWaterSprayEffectEntity_Russian(const DucksToWaterSprayEffectEntity_Russian& other) : Entity(other) {}

    // Called by the timer from OnShow. It only hides the splash and leaves the release to OnHide,
    // so a splash hidden earlier by the manager returns its record the same way.
    virtual void Despawn();

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    DucksToWaterSprayEffectEntityData_Russian* data = nullptr;
    engine::Handle<engine::ParticleSystem> m_ParticleSystem;
};

class DucksToWaterSceneEntity_Russian : public Entity {
    ENGINE_COMPONENT(DucksToWaterSceneEntity_Russian)
public:
    DucksToWaterSceneEntity_Russian() = default;
    DucksToWaterSceneEntity_Russian(const DucksToWaterSceneEntity_Russian& other) : Entity(other) {}

protected:
    void OnShow(const std::any& userData) override;

private:
    engine::Routine Referee();
    // Owned by the manager through a unique_ptr, so this entity must not release it.
    DucksToWaterSceneEntityData_Russian* data = nullptr;
};

}  // namespace QV::Main
