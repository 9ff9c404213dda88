// A fire-and-forget particle burst: plays its particle system when shown and hides itself 0.6 s of game time
// later; its data comes from the reference pool and goes back to it when hidden.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "framework/core/Entity.h"
#include "framework/core/EntityData.h"

namespace QV::Main {

class ExpEffEntityData_Russian : public EntityData {
public:
    static constexpr int kExplosion = 122000;
    static constexpr int kCircleExplosion = 123000;

    // From the reference pool, with the next serial id, the type id and the position.
    static ExpEffEntityData_Russian* Create(int entityTypeId, engine::Vector3 position);
    // Releases every pooled instance of this data type.
    static void RemoveAll();
};

class ExpEffEntity_Russian : public Entity {
    ENGINE_COMPONENT(ExpEffEntity_Russian)
public:
    static constexpr float kShowSeconds = 0.6f;

    ExpEffEntity_Russian() = default;
    ExpEffEntity_Russian(const ExpEffEntity_Russian& other) : Entity(other) {}

    void WaitHide();
    virtual void Despawn();
    ExpEffEntityData_Russian* Data() const { return data_; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    engine::Routine HideRoutine();

    ExpEffEntityData_Russian* data_ = nullptr;
    engine::Handle<engine::ParticleSystem> mParticleSystem;
};

}  // namespace QV::Main
