// Football's pitch (a lawn sized to the screen, walls, two goals; it drives the match's steps) and the
// one-second goal effect.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/racing/freefootball/FreeFootballEntityData_Russian.h"

namespace QV::Main {

// Pairs a pitch that steps the match with an effect that hides itself after its show. Child
// handles are looked up in OnInit and kept from one show to the next, while the data pointer is
// taken in OnShow and given up in OnHide.
class FreeFootballSceneEntity_Russian : public Entity {
    ENGINE_COMPONENT(FreeFootballSceneEntity_Russian)
public:
    static constexpr int kPlayerWallLayer = 12;

    FreeFootballSceneEntity_Russian() = default;
    // Only the base part is copied. The copy starts with null data and an empty lawn handle, which
    // its own OnInit and OnShow fill.
    FreeFootballSceneEntity_Russian(const FreeFootballSceneEntity_Russian& other) : Entity(other) {}

    engine::SpriteRenderer* Lawn() const { return lawn.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void FixedUpdate() override;

private:
    // Null until OnShow finds data of the right type and null again after OnHide. The entity does
    // not own the record.
    FreeFootballSceneEntityData_Russian* data = nullptr;
    engine::Handle<engine::SpriteRenderer> lawn;
};

class FreeFootballInDoorEffectEntity_Russian : public Entity {
    ENGINE_COMPONENT(FreeFootballInDoorEffectEntity_Russian)
public:
    FreeFootballInDoorEffectEntity_Russian() = default;
    FreeFootballInDoorEffectEntity_Russian(const FreeFootballInDoorEffectEntity_Russian& other) : Entity(other) {}

    virtual void Despawn();

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    FreeFootballInDoorEffectEntityData_Russian* data = nullptr;
    // A slot whose child was not found stays empty, so each loop over the array tests the handle
    // first.
    std::array<engine::Handle<engine::ParticleSystem>, 3> particles;
};

}  // namespace QV::Main
