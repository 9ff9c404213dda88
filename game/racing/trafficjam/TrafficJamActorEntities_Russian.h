// The traffic jam's other actors: a vehicle crossing the road from the left, the scrolling road between its
// waters (its physics step also rules the cars out in the last one), and the water spray of a fall.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/racing/trafficjam/TrafficJamEntityData_Russian.h"

namespace QV::Main {

// Declares three actors that share one pattern: OnShow takes the entity data and enters the actor
// in its Entity field, OnHide undoes both, and in between the actor works from that data. The
// vehicle leaves when its tween ends and the spray when its timer does, while the road has no exit
// of its own. Tweens are kept as members so that OnHide can stop them before the data goes.
class TrafficJamObstacleEntity_Russian : public Entity {
    ENGINE_COMPONENT(TrafficJamObstacleEntity_Russian)
public:
    TrafficJamObstacleEntity_Russian() = default;
    // Copies the base alone: data, handles and tween start empty, so a copy never shares a running
    // crossing.
    TrafficJamObstacleEntity_Russian(const TrafficJamObstacleEntity_Russian& other) : Entity(other) {}

    void SetObstable();
    void MoveToRight();
    // -1 means no data, which is the case before a show and after a hide.
    int Kind() const { return data != nullptr ? data->ObstacleState : -1; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    void Despawn();

    TrafficJamObstacleEntityData_Russian* data = nullptr;
    engine::Handle<engine::GameObject> bus, truck, texi;
    engine::Tween move;
};

class TrafficJamRoadEntity_Russian : public Entity {
    ENGINE_COMPONENT(TrafficJamRoadEntity_Russian)
public:
    TrafficJamRoadEntity_Russian() = default;
    TrafficJamRoadEntity_Russian(const TrafficJamRoadEntity_Russian& other) : Entity(other) {}

    float LineOffset() const { return lineX; }
    float WaterOffset() const { return warterX; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void FixedUpdate() override;

private:
    TrafficJamRoadEntityData_Russian* data = nullptr;
    engine::Handle<engine::Transform> roadLine;
    engine::Handle<engine::Transform> warter1;
    engine::Handle<engine::Transform> warter2;
    float lineX = 0.0f;
    // Starts half a tile of 2 ahead of the road line's offset, as OnShow sets it again.
    float warterX = 1.0f;
};

class TrafficJamSprayEffectEntity_Russian : public Entity {
    ENGINE_COMPONENT(TrafficJamSprayEffectEntity_Russian)
public:
    TrafficJamSprayEffectEntity_Russian() = default;
    TrafficJamSprayEffectEntity_Russian(const TrafficJamSprayEffectEntity_Russian& other) : Entity(other) {}

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    TrafficJamSprayEffectEntityData_Russian* data = nullptr;
    // The pending hide; it is stopped when the spray is hidden by other means.
    engine::Tween despawn;
};

}  // namespace QV::Main
