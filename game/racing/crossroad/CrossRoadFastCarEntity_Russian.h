// The cross-road's roads and vehicles: a road shows the picture of its kind and sends a vehicle from one of
// its lane ends every 2.8 s of match time, with a warning at that end; a car or train drives across.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/racing/crossroad/CrossRoadEntityData_Russian.h"

namespace QV::Main {

class CrossRoadRoadEntity_Russian : public Entity {
    ENGINE_COMPONENT(CrossRoadRoadEntity_Russian)
public:
    CrossRoadRoadEntity_Russian() = default;
    CrossRoadRoadEntity_Russian(const CrossRoadRoadEntity_Russian& other) : Entity(other) {}

    // The spawn points of its kind, its picture shown and the warnings found (hidden).
    void GetAllSpownHintPos();
    void SpownCar(bool train);
    void ShowHint(int index);

    int Kind() const { return data != nullptr ? data->road : 0; }
    int SpawnCount() const { return spawnCount; }
    engine::Vector2 SpawnPoint(int i) const { return spownPoses[static_cast<size_t>(i)]; }
    int LastSpawn() const { return lastSpawn; }
    int Spawned() const { return spawned; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void KillHints();

    CrossRoadRoadEntityData_Russian* data = nullptr;
    std::array<engine::Handle<engine::GameObject>, 3> pictures{};
    engine::Handle<engine::GameObject> grass;
    std::array<engine::Handle<engine::GameObject>, 6> spr_hints{};
    std::array<engine::Tween, 6> hintTweens{};
    std::array<engine::Vector2, 6> spownPoses{};
    int spawnCount = 0;
    int lastSpawn = -1;
    int spawned = 0;
    float spawnClock = 0.0f;
    bool gone = false;
};

class CrossRoadFastCarEntity_Russian : public Entity {
    ENGINE_COMPONENT(CrossRoadFastCarEntity_Russian)
public:
    CrossRoadFastCarEntity_Russian() = default;
    CrossRoadFastCarEntity_Russian(const CrossRoadFastCarEntity_Russian& other) : Entity(other) {}

    void Drive();
    bool IsTrain() const { return data != nullptr && data->isTrain; }
    // The shown picture: 0 to 3 a car, 4 the train, -1 none.
    int Look() const { return look; }
    bool Flipped() const;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    CrossRoadFastCarEntityData_Russian* data = nullptr;
    // car1 to car4, then the train.
    std::array<engine::Handle<engine::SpriteRenderer>, 5> looks{};
    int look = -1;
    float startY = 0.0f;
    float driven = 0.0f;
    float driveSeconds = 0.0f;
    bool sounded = false;
    bool done = false;
};

}  // namespace QV::Main
