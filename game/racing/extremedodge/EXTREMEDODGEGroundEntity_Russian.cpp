// Extreme dodge's arena and its dump trucks.
#include "game/racing/extremedodge/EXTREMEDODGEGroundEntity_Russian.h"

#include <cmath>
#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/math/Quaternion.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/core/SoundType.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/racing/extremedodge/ExtremeDodgeGameMgr_Russian.h"

namespace QV::Main {

namespace {

// Runs the arena's truck waves and moves each truck along its timed path. OnUpdate counts down
// match time; when the wait runs out, SpawnWave draws a wave, fills one truck record per lane
// drawn and gives it to the manager to show. A truck follows its path by age, asks the arena to
// flash its lane and hides itself once across. Arena and trucks share the manager's random stream.
// The names below keep the order of the Side enum, because a side number indexes them.
constexpr std::array<const char*, 4> kSides{"U", "D", "L", "R"};


}  // namespace

void EXTREMEDODGEGroundEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    engine::Transform* root = FindChildTransform(transform(), "spownpos");
    if (root == nullptr) return;
    for (int lane = 0; lane < ExtremeDodgeRules::kLanes; ++lane) {
        for (int side = 0; side < 4; ++side) {
            const std::string path = std::string(kSides[static_cast<size_t>(side)]) + "/pos (" + std::to_string(lane) + ")";
            // Lane 3 on side 2 is looked up as "L/pos (3)" and stored at 4 * 3 + 2 = 14, the index
            // LanePoint reads back.
            spownPoses[static_cast<size_t>(4 * lane + side)] = FindChildTransform(*root, path);
        }
    }
}

void EXTREMEDODGEGroundEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<EXTREMEDODGEGroundEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->EntityObject = &gameObject();
    ExtremeDodgeGameMgr_Russian& mgr = ExtremeDodgeGameMgr_Russian::Instance();
    withComputers = mgr.AnyComputerSeat();
    waves.Start(withComputers);
    waitLeft = waves.NextWait();
    aiPauseLeft = -1.0f;
    for (auto& point : spownPoses) {
        engine::Transform* p = point.Get();
        if (p == nullptr) continue;
        // The arena may have been hidden while a warning was playing, so the clip is stopped and
        // both tips are hidden, or a lane could begin the match already marked.
        if (auto* clip = p->gameObject().GetComponent<engine::Animation>()) clip->Stop();
        QVZintraExtension::TrySetActive(FindChildObject(*p, "tip", false), false);
        QVZintraExtension::TrySetActive(FindChildObject(*p, "tip (1)", false), false);
    }
}

void EXTREMEDODGEGroundEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

// Null for a side or lane out of range, and also where OnInit found no transform, so callers must
// check.
engine::Transform* EXTREMEDODGEGroundEntity_Russian::LanePoint(int side, int lane) const {
    if (side < 0 || side > 3 || lane < 0 || lane >= ExtremeDodgeRules::kLanes) return nullptr;
    return spownPoses[static_cast<size_t>(4 * lane + side)].Get();
}

void EXTREMEDODGEGroundEntity_Russian::ShowTips(engine::Transform* lanePoint) {
    if (lanePoint == nullptr) return;
    if (auto* clip = lanePoint->gameObject().GetComponent<engine::Animation>()) clip->Play();
}

void EXTREMEDODGEGroundEntity_Russian::SpawnWave() {
    ExtremeDodgeGameMgr_Russian& mgr = ExtremeDodgeGameMgr_Russian::Instance();
    PlayFrameSound(SoundType::Game_ExDog_DiDi);
    const ExtremeDodgeRules::Waves::Wave wave = waves.Spawn(mgr.Rng());
    for (int lane : wave.Lanes()) {
        engine::Transform* p = LanePoint(wave.side, lane);
        if (p == nullptr) continue;
        const engine::Vector3 at = p->Position();
        auto* truck = EXTREMEDODGENiTouCarEntityData_Russian::Create(
            EXTREMEDODGENiTouCarEntityData_Russian::kTypeId, p, ExtremeDodgeRules::kTruckSpeed,
            ExtremeDodgeRules::Horizontal({at.x, at.y}));
        mgr.ShowTruck(truck);
    }
    if (withComputers) {
        // Integer division turns sides 0 and 1 into 0 and sides 2 and 3 into 1. The cells are only
        // queued here; the characters choose when the pause ends, 1.5 s after the wave and so
        // about 1 s before its trucks cross at 2.5 s.
        mgr.AddAITargetPos(mgr.CarCame(wave.side / 2, wave.Lanes()));
        aiPauseLeft = ExtremeDodgeRules::kComputerWait;
    }
    // Read after Spawn, which sets it. On the first wave the gap drops from 2.8 to 2.7 s; with
    // computer seats 1.0 comes off, leaving 1.7 s that start after the 1.5 s pause, so about 3.2 s
    // pass between waves.
    waitLeft = waves.NextWait();
}

void EXTREMEDODGEGroundEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    // Waves count match time only: the first comes 2.8 s after the start however long the countdown.
    ExtremeDodgeGameMgr_Russian& mgr = ExtremeDodgeGameMgr_Russian::Instance();
    if (data == nullptr || !mgr.HaveStartGame()) return;
    // Zero or more means the pause is running. The wait stands still meanwhile, and also in the
    // update that ends the pause.
    if (aiPauseLeft >= 0.0f) {
        aiPauseLeft -= elapseSeconds;
        if (aiPauseLeft >= 0.0f) return;
        aiPauseLeft = -1.0f;
        mgr.OnAIChangeTargetPos();
        return;
    }
    waitLeft -= elapseSeconds;
    // SpawnWave overwrites the wait instead of adding to it, so a long frame releases at most one
    // wave and the overshoot is dropped.
    if (waitLeft <= 0.0f) SpawnWave();
}

void EXTREMEDODGENiTouCarEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    cars.clear();
    bool first = true;
    const std::vector<engine::SpriteRenderer*> all = gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true);
    for (engine::SpriteRenderer* r : all) {
        // The first renderer found stays out of the list, so it is not hidden, turned or picked as
        // the truck's picture.
        if (first) {
            first = false;
            continue;
        }
        cars.emplace_back(r);
    }
    hit = FindChildTransform(transform(), "Hit");
}

void EXTREMEDODGENiTouCarEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<EXTREMEDODGENiTouCarEntityData_Russian*>(GetEntityData());
    age = 0.0f;
    warned = false;
    sounded = false;
    done = false;
    for (auto& car : cars) QVZintraExtension::TrySetActive(car ? &car->gameObject() : nullptr, false);
    if (data == nullptr) return;
    const engine::Vector3 at = data->Position();
    if (!cars.empty()) {
        ExtremeDodgeGameMgr_Russian& mgr = ExtremeDodgeGameMgr_Russian::Instance();
        // This draw advances the same stream that picks sides and lanes, so adding or dropping one
        // changes later waves.
        engine::SpriteRenderer* shown = cars[static_cast<size_t>(mgr.Rng().Range(0, static_cast<int>(cars.size())))].Get();
        if (shown != nullptr) {
            QVZintraExtension::TrySetActive(&shown->gameObject(), true);
            const float angle = ExtremeDodgeRules::TruckAngle({at.x, at.y});
            shown->transform().SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, angle}));
            if (engine::Transform* h = hit.Get()) h->SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, angle}));
        }
    }
    Drive();
}

void EXTREMEDODGENiTouCarEntity_Russian::Drive() {
    if (data == nullptr) return;
    const engine::Vector3 at = data->Position();
    path = ExtremeDodgeRules::PathFrom({at.x, at.y}, data->carspeed);
    age = 0.0f;
    transform().SetPosition(at);
}

void EXTREMEDODGENiTouCarEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (data == nullptr || done) return;
    age += elapseSeconds;
    engine::Vector2 at;
    const bool onWay = ExtremeDodgeRules::TruckAt(path, age, at);
    transform().SetPosition({at.x, at.y, 0.0f});
    ExtremeDodgeGameMgr_Russian& mgr = ExtremeDodgeGameMgr_Russian::Instance();
    if (!warned && age >= ExtremeDodgeRules::kWarnAt) {
        warned = true;
        if (EXTREMEDODGEGroundEntity_Russian* ground = mgr.Ground()) ground->ShowTips(data->road.Get());
    }
    // Half of the 1 s roll to the edge is 0.5 s. If the match is not running by then, sounded
    // stays false and the test repeats in later updates.
    if (!sounded && age >= ExtremeDodgeRules::kToEdgeSeconds * 0.5f && mgr.HaveStartGame() &&
        GameRuningTimeData_Russian::Instance().IsInGame()) {
        sounded = true;
        PlayFrameSound(SoundType::Game_ExDog_Pass);
    }
    if (!onWay) {
        // Set before hiding, so an update that arrives before the hide takes effect does not ask
        // again.
        done = true;
        EntityExtensionBase::ForceHide(data);
    }
}

void EXTREMEDODGENiTouCarEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) {
        EXTREMEDODGENiTouCarEntityData_Russian* d = data;
        // The pointer is dropped before recycling, because the pool may give the same record to
        // another truck.
        data = nullptr;
        d->Recycle();
    }
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
