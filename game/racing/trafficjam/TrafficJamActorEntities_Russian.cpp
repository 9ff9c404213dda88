// The traffic jam's crossing vehicles, road and spray.
#include "game/racing/trafficjam/TrafficJamActorEntities_Russian.h"

#include <algorithm>
#include <cmath>

#include "appfw/entity/EntityComponent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/racing/trafficjam/TrafficJamGameMgr_Russian.h"

namespace QV::Main {

namespace {

// Drives the match's three simpler actors from their entity data. A vehicle picks its look and
// crossing time by kind, slides to its end point and hides itself; the road wraps two scroll
// offsets every frame and passes its physics step on to the manager; the spray plays its particles
// and hides after a fixed delay. OnShow links data and entity both ways and OnHide unlinks them,
// so the null checks on data cover the time in between shows.
constexpr float kSprayHideSeconds = 1.0f;
// The tiled strips shift within one tile.
constexpr float kLineTile = 2.0f;
constexpr float kWaterTile = 2.0f;

// Goes through the entity component, which leads to OnHide; without a component or an entity
// nothing happens.
void HideSelf(Entity& self) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities != nullptr && self.GetEntity() != nullptr) entities->HideEntity(self.GetEntity());
}

}  // namespace

// ---- crossing vehicle ----

void TrafficJamObstacleEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    bus = FindChildObject(transform(), "Big");
    truck = FindChildObject(transform(), "Middle");
    texi = FindChildObject(transform(), "Small");
}

void TrafficJamObstacleEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<TrafficJamObstacleEntityData_Russian*>(GetEntityData());
    if (data == nullptr) return;
    data->Entity = this;
    SetObstable();
    // A vehicle shown once the match is over or outside play is hidden again before it starts to
    // cross.
    if (TrafficJamGameMgr_Russian::Instance().IsGameFinish() ||
        !GameRuningTimeData_Russian::Instance().IsInGame()) {
        Despawn();
        return;
    }
    MoveToRight();
}

void TrafficJamObstacleEntity_Russian::SetObstable() {
    // Without data Kind() is -1, which matches none of the three, so every picture goes off.
    const int kind = Kind();
    QVZintraExtension::TrySetActive(bus.Get(), kind == 2);
    QVZintraExtension::TrySetActive(truck.Get(), kind == 1);
    QVZintraExtension::TrySetActive(texi.Get(), kind == 0);
}

void TrafficJamObstacleEntity_Russian::MoveToRight() {
    if (data == nullptr) return;
    const int kind = std::clamp(data->ObstacleState, 0, TrafficJamRules::kKinds - 1);
    move.Kill();
    // The Speeds entry stands where DoMove takes its seconds, so it is the duration of the
    // crossing: a larger value makes a slower vehicle. The clamp keeps the index inside the table.
    move =
        engine::Tweens::DoMoveX(&transform(), data->EndX, TrafficJamRules::Speeds[static_cast<size_t>(kind)]);
    move.SetEase(engine::Ease::Linear).SetLink(&gameObject()).OnComplete([this] { Despawn(); });
}

void TrafficJamObstacleEntity_Russian::Despawn() {
    HideSelf(*this);
}

void TrafficJamObstacleEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    move.Kill();
    if (data != nullptr) {
        // The data loses its entity before the manager gets it back, so the manager never sees a
        // link to a hidden vehicle.
        data->Entity = nullptr;
        TrafficJamGameMgr_Russian::Instance().RemoveTargetObstacle(data);
    }
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

// ---- road ----

void TrafficJamRoadEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    roadLine = FindChildTransform(transform(), "Line");
    warter1 = FindChildTransform(transform(), "Warter/Warter_u");
    warter2 = FindChildTransform(transform(), "Warter/Warter_d");
}

void TrafficJamRoadEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<TrafficJamRoadEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->Entity = this;
    transform().SetLocalScale({1.0f, 0.8f, 1.0f});
    // Both offsets restart here, so a road shown again begins from the same picture.
    lineX = 0.0f;
    warterX = 1.0f;
}

void TrafficJamRoadEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (data == nullptr) return;
    // fmod keeps the sign, so at speed -3 the offset runs from 0 towards -2 and then jumps one
    // whole tile: -1.99 less 0.06 gives -2.05, which becomes -0.05.
    lineX = std::fmod(lineX + data->MoveSpeed * elapseSeconds, kLineTile);
    // The water's speed counts in tiles a second: -0.2 times a tile of 2 is -0.4 units a second,
    // or 5 s for one tile.
    warterX = std::fmod(warterX + data->WarterSpeed * elapseSeconds * kWaterTile, kWaterTile);
    if (roadLine) {
        engine::Vector3 p = roadLine->LocalPosition();
        p.x = lineX;
        roadLine->SetLocalPosition(p);
    }
    for (engine::Transform* water : {warter1.Get(), warter2.Get()}) {
        if (water == nullptr) continue;
        engine::Vector3 p = water->LocalPosition();
        p.x = warterX;
        water->SetLocalPosition(p);
    }
}

// Runs once per physics step and needs no data, unlike the scrolling. This is the manager's
// EndStep, not the one on its inputs that the HUD calls every frame.
void TrafficJamRoadEntity_Russian::FixedUpdate() {
    TrafficJamGameMgr_Russian::Instance().EndStep();
}

void TrafficJamRoadEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) data->Entity = nullptr;
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

// ---- spray ----

void TrafficJamSprayEffectEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<TrafficJamSprayEffectEntityData_Russian*>(GetEntityData());
    if (data != nullptr) {
        data->Entity = this;
        transform().SetPosition(data->Position());
    }
    if (auto* effect = FindChild<engine::ParticleSystem>(transform(), "Spray/Effect")) effect->Play();
    // Drops a timer left from an earlier show, which would otherwise hide this one too soon.
    despawn.Kill();
    despawn = TrafficJamGameMgr_Russian::Instance().Scope().After(
        kSprayHideSeconds, [this] { HideSelf(*this); }, MatchTime::Game, &gameObject());
}

void TrafficJamSprayEffectEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    despawn.Kill();
    if (auto* effect = FindChild<engine::ParticleSystem>(transform(), "Spray/Effect", false)) effect->Stop();
    if (data != nullptr) {
        data->Entity = nullptr;
        // Recycle comes last, after the link is cleared; the pointer is then dropped because the
        // data may be reused.
        data->Recycle();
    }
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
