// The chicken round-up's entities: the farm yard (which runs the match's steps while shown), a player (the
// shared character with its catch burst) and a chicken. They show what the rules say.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Entity.h"
#include "game/arcade/chickens/ChickensEntityData_Russian.h"
#include "game/arcade/chickens/ChickensRules.h"
#include "game/core/pieces/FatBoyEntity_Russian.h"

namespace QV::Main {

class ChickensFarmEntity_Russian : public Entity {
    ENGINE_COMPONENT(ChickensFarmEntity_Russian)
public:
    ChickensFarmEntity_Russian() = default;
    ChickensFarmEntity_Russian(const ChickensFarmEntity_Russian& other) : Entity(other) {}

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    ChickensFarmEntityData_Russian* data = nullptr;
};

class ChickensPlayerEntity_Russian : public FatBoyEntity_Russian {
    ENGINE_COMPONENT(ChickensPlayerEntity_Russian)
public:
    ChickensPlayerEntity_Russian() = default;
    ChickensPlayerEntity_Russian(const ChickensPlayerEntity_Russian& other) : FatBoyEntity_Russian(other) {}

    // Takes its seat's state: place, run or idle clip, the hands holding while it carries.
    void Follow(const ChickensRules::Player& player, bool playing);
    // A pick-up or a caging: the burst.
    void PlayCatch();
    int Seat() const { return data != nullptr ? data->PlayerID : -1; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    ChickensPlayerEntityData_Russian* data = nullptr;
    engine::Handle<engine::ParticleSystem> m_CatchPtc;
};

class ChickensChickenEntity_Russian : public Entity {
    ENGINE_COMPONENT(ChickensChickenEntity_Russian)
public:
    ChickensChickenEntity_Russian() = default;
    ChickensChickenEntity_Russian(const ChickensChickenEntity_Russian& other) : Entity(other) {}

    // Its place; a carried chicken is drawn over its carrier, and it looks the way it runs.
    void Follow(const ChickensRules::Chicken& chicken, float dt);

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    ChickensChickenEntityData_Russian* data = nullptr;
    engine::Handle<engine::SpriteRenderer> body;
    float hop = 0.0f;
};

}  // namespace QV::Main
