// The fruit grab's entities: the arena, a player (the shared character with stun stars and a catch burst)
// and a flying item with its trail. They show what the rules say; the manager tells them.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/arcade/fruitrob/FruitrobEntityData_Russian.h"
#include "game/arcade/fruitrob/FruitrobRules.h"
#include "game/core/pieces/FatBoyEntity_Russian.h"

namespace QV::Main {

// The arena; while shown it runs the match's steps.
class FruitrobGroundEntity_Russian : public Entity {
    ENGINE_COMPONENT(FruitrobGroundEntity_Russian)
public:
    FruitrobGroundEntity_Russian() = default;
    FruitrobGroundEntity_Russian(const FruitrobGroundEntity_Russian& other) : Entity(other) {}

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    FruitrobGroundEntityData_Russian* data = nullptr;
};

class FruitrobPlayerEntity_Russian : public FatBoyEntity_Russian {
    ENGINE_COMPONENT(FruitrobPlayerEntity_Russian)
public:
    FruitrobPlayerEntity_Russian() = default;
    FruitrobPlayerEntity_Russian(const FruitrobPlayerEntity_Russian& other) : FatBoyEntity_Russian(other) {}

    // Takes the rules' state of its seat: place, run or idle clip, stun stars.
    void Follow(const FruitrobRules::Player& player, bool playing, float dt);
    // A fruit taken: the burst and its sound.
    void PlayCatch();
    bool Stunned() const { return stunShown; }
    int Seat() const { return data != nullptr ? data->PlayerID : -1; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    // Fruits riding on the player leave with it.
    void RemoveFruits();

    FruitrobPlayerEntityData_Russian* data = nullptr;
    engine::Handle<engine::GameObject> m_StunEff;
    engine::Handle<engine::ParticleSystem> m_Eff;
    bool stunShown = false;
};

class FruitrobFruitEntity_Russian : public Entity {
    ENGINE_COMPONENT(FruitrobFruitEntity_Russian)
public:
    FruitrobFruitEntity_Russian() = default;
    FruitrobFruitEntity_Russian(const FruitrobFruitEntity_Russian& other) : Entity(other) {}

    // Along its flight: a fruit turns towards its way, a rock spins.
    void Follow(const FruitrobRules::Item& item, float dt);
    // Taken by a player: rides above its head.
    void CoughtByPlayer(engine::Transform& player);
    // A rock taken: it bursts with a camera shake.
    void HitGround();
    int ItemId() const { return data != nullptr ? data->ItemId : 0; }
    bool Riding() const { return riding; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    void ChangeSpr();

    FruitrobFruitEntityData_Russian* data = nullptr;
    engine::Handle<engine::SpriteRenderer> m_FruitSpr;
    engine::Handle<engine::TrailRenderer> m_TrR;
    engine::Tween m_Twn;
    float dftScal = 1.0f;
    bool riding = false;
};

}  // namespace QV::Main
