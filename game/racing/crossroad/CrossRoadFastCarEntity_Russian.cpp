// The cross-road's roads and vehicles.
#include "game/racing/crossroad/CrossRoadFastCarEntity_Russian.h"

#include <cmath>
#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/core/SoundType.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/racing/crossroad/CrossRoadGameMgr_Russian.h"

namespace QV::Main {

namespace {

// Runs the traffic from road to vehicle. A shown road picks its picture and spawn points, then
// counts match time and sends vehicles until the camera has passed it, when it hides itself and
// asks the manager for another road. To send one, it chooses a lane end, flashes the warning
// there, fills pooled data and passes that to the manager to be shown. The vehicle then drives
// itself to the mirrored side and hides. Random choices come from the manager's stream, so the
// order of the draws is part of the result.
constexpr float kHintGrow = 0.3f;
// A vehicle is heard once it comes within this of the view's middle.
constexpr float kHeardWithin = 6.0f;


template <class D>
void RecycleOnce(D*& data) {
    // The caller's pointer is cleared before the data goes back to its pool, so a repeated hide
    // finds null and cannot recycle the same data twice.
    if (data == nullptr) return;
    D* d = data;
    data = nullptr;
    d->Recycle();
}

}  // namespace

void CrossRoadRoadEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    for (int k = 0; k < 3; ++k)
        pictures[static_cast<size_t>(k)] = FindChildObject(transform(), "spr_" + std::to_string(k + 1));
    grass = FindChildObject(transform(), "Grass", false);
}

void CrossRoadRoadEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<CrossRoadRoadEntityData_Russian*>(GetEntityData());
    // The object can be shown again for another road, so all counters start afresh; a leftover
    // gone flag would stop its updates for good.
    lastSpawn = -1;
    spawned = 0;
    spawnClock = 0.0f;
    gone = false;
    GetAllSpownHintPos();
}

void CrossRoadRoadEntity_Russian::GetAllSpownHintPos() {
    // All three pictures go off first, because an earlier showing may have left one of another
    // kind on.
    for (auto& picture : pictures) QVZintraExtension::TrySetActive(picture.Get(), false);
    spawnCount = 0;
    for (auto& hint : spr_hints) hint = {};
    if (data == nullptr) return;
    const int kind = data->road;
    // The points are worked out from the road's present x, so the transform must already be in its
    // place when this runs.
    spawnCount = CrossRoadRules::SpawnPoints(transform().Position().x, kind, spownPoses);
    if (kind < 1 || kind > 3) return;
    engine::GameObject* picture = pictures[static_cast<size_t>(kind - 1)].Get();
    QVZintraExtension::TrySetActive(picture, true);
    if (engine::GameObject* g = grass.Get()) {
        // The grass moves right with the width of the road: local x is 2 for one lane and 4 for
        // three.
        g->transform().SetLocalPosition({static_cast<float>(kind) + 1.0f, 0.0f, 0.0f});
    }
    engine::Transform* hints = picture != nullptr ? picture->transform().Find("hints") : nullptr;
    if (hints == nullptr) return;
    // Warnings belong to spawn points by child order alone: child 0 marks point 0, and so on. If
    // there are fewer children than points, the remaining slots stay empty and ShowHint passes
    // over them.
    for (int i = 0; i < spawnCount && i < static_cast<int>(hints->ChildCount()); ++i) {
        engine::GameObject& hint = hints->GetChild(static_cast<size_t>(i))->gameObject();
        spr_hints[static_cast<size_t>(i)] = &hint;
        QVZintraExtension::TrySetActive(&hint, false);
    }
}

void CrossRoadRoadEntity_Russian::KillHints() {
    for (size_t i = 0; i < hintTweens.size(); ++i) {
        // The tween is stopped before its object is switched off, so none goes on scaling a hidden
        // warning.
        hintTweens[i].Kill();
        QVZintraExtension::TrySetActive(spr_hints[i].Get(), false);
    }
}

void CrossRoadRoadEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    KillHints();
    RecycleOnce(data);
    Entity::OnHide(isShutdown, userData);
}

void CrossRoadRoadEntity_Russian::SpownCar(bool train) {
    CrossRoadGameMgr_Russian& mgr = CrossRoadGameMgr_Russian::Instance();
    if (!mgr.HaveStartGame() || spawnCount == 0) return;
    // The previous index goes into the choice, and the new one is kept in lastSpawn below for the
    // next. A negative result means that no vehicle is sent.
    const int index = CrossRoadRules::PickSpawn(spawnCount, lastSpawn, mgr.Rng());
    if (index < 0) return;
    ShowHint(index);
    const engine::Vector2 start = CrossRoadRules::VehicleStart(spownPoses[static_cast<size_t>(index)], train);
    // Drawn after the lane end and before the vehicle picks its look; moving this line would
    // change the outcome for a given seed.
    const float speed = CrossRoadRules::VehicleSpeed(train, mgr.Rng());
    lastSpawn = index;
    ++spawned;
    auto* car = CrossRoadFastCarEntityData_Russian::Create(CrossRoadFastCarEntityData_Russian::kTypeId,
                                                           {start.x, start.y, 0.0f}, train, speed);
    mgr.ShowVehicle(car);
}

void CrossRoadRoadEntity_Russian::ShowHint(int index) {
    if (index < 0 || index >= static_cast<int>(spr_hints.size())) return;
    engine::GameObject* hint = spr_hints[static_cast<size_t>(index)].Get();
    if (hint == nullptr) return;
    // A warning at the same end may still be running. Without this, two tweens would work on one
    // scale.
    hintTweens[static_cast<size_t>(index)].Kill();
    QVZintraExtension::TrySetActive(hint, true);
    hint->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    // Two yoyo loops of 0.3 s grow the warning to full size and shrink it back to zero, 0.6 s in
    // all. It stays active afterwards but has no size, so nothing needs to switch it off.
    hintTweens[static_cast<size_t>(index)] =
        CrossRoadGameMgr_Russian::Instance().Scope().Keep(engine::Tweens::DoScale(&hint->transform(), 1.0f, kHintGrow)
                                                              .SetEase(engine::Ease::Linear)
                                                              .SetLoops(2, engine::LoopType::Yoyo)
                                                              .SetLink(&gameObject()));
}

void CrossRoadRoadEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (data == nullptr || gone) return;
    CrossRoadGameMgr_Russian& mgr = CrossRoadGameMgr_Russian::Instance();
    if (CrossRoadRules::RoadBehind(transform().Position().x, mgr.CameraX())) {
        // Set before the hide so that a further update cannot hide the road again or ask for a
        // second replacement.
        gone = true;
        EntityExtensionBase::ForceHide(data);
        mgr.SetOneRoad();
        return;
    }
    // Only match time counts, so the first traffic comes 2.8 s after the start however long the countdown.
    if (!mgr.HaveStartGame()) return;
    const int ticks = CrossRoadRules::TickSpawnClock(spawnClock, elapseSeconds);
    // The clock returns a count rather than a yes or no, so one long frame can send several
    // vehicles. A road of kind 1 is the railway and sends trains only.
    for (int i = 0; i < ticks; ++i) SpownCar(data->road == 1);
}

void CrossRoadFastCarEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    for (int i = 0; i < 4; ++i)
        looks[static_cast<size_t>(i)] = FindChild<engine::SpriteRenderer>(transform(), "car" + std::to_string(i + 1));
    // Slots 0 to 3 are the cars and slot 4 the train; OnShow relies on this order.
    looks[4] = FindChild<engine::SpriteRenderer>(transform(), "train");
}

void CrossRoadFastCarEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<CrossRoadFastCarEntityData_Russian*>(GetEntityData());
    for (auto& l : looks) QVZintraExtension::TrySetActive(l ? &l->gameObject() : nullptr, false);
    look = -1;
    sounded = false;
    done = false;
    if (data == nullptr) return;
    startY = data->Position().y;
    // The upper bound is excluded, so a car draws 0 to 3 and never the train's slot. A train makes
    // no draw at all.
    look = data->isTrain ? 4 : CrossRoadGameMgr_Russian::Instance().Rng().Range(0, 4);
    if (engine::SpriteRenderer* shown = looks[static_cast<size_t>(look)].Get()) {
        QVZintraExtension::TrySetActive(&shown->gameObject(), true);
        // A car that starts above the middle drives down and is turned over; a train keeps its
        // direction. The flag is written on each showing, so a flip from an earlier drive does not
        // remain.
        shown->SetFlipY(!data->isTrain && startY > 0.0f);
    }
    Drive();
}

bool CrossRoadFastCarEntity_Russian::Flipped() const {
    const engine::SpriteRenderer* shown = look >= 0 ? looks[static_cast<size_t>(look)].Get() : nullptr;
    return shown != nullptr && shown->FlipY();
}

void CrossRoadFastCarEntity_Russian::Drive() {
    // Progress starts at zero again, so a call during a drive sends the vehicle back to its start
    // on the next update.
    driven = 0.0f;
    driveSeconds = data != nullptr ? CrossRoadRules::CrossSeconds(data->carspeed) : 0.0f;
}

void CrossRoadFastCarEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (data == nullptr || done) return;
    driven += elapseSeconds;
    // A crossing time of zero counts as finished at once, which also avoids the division. The cap
    // at 1 keeps a long frame from carrying the vehicle past its end.
    const float t = driveSeconds > 0.0f ? std::min(driven / driveSeconds, 1.0f) : 1.0f;
    engine::Vector3 p = transform().Position();
    // The end is the start mirrored in y = 0. From 10 the vehicle is at 0 when t is 0.5 and at -10
    // when t is 1; from -10 it goes up the same way. The position comes from t and not from small
    // steps, so the frame rate does not shift the path.
    p.y = startY + (-2.0f * startY) * t;
    transform().SetPosition(p);
    CrossRoadGameMgr_Russian& mgr = CrossRoadGameMgr_Russian::Instance();
    // Sounds once per drive. From a start of 10 it comes just after a fifth of the way, where y
    // falls below 6. If the match is not running at that moment, the test is repeated on later
    // frames.
    if (!sounded && std::fabs(p.y) < kHeardWithin && mgr.HaveStartGame() &&
        GameRuningTimeData_Russian::Instance().IsInGame()) {
        sounded = true;
        PlayFrameSound(data->isTrain ? SoundType::Game_HighWay_Train : SoundType::Game_HighWay_Car);
    }
    if (t >= 1.0f) {
        // The last frame must count once only: further updates return at the top while the hide
        // takes effect.
        done = true;
        EntityExtensionBase::ForceHide(data);
    }
}

void CrossRoadFastCarEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    RecycleOnce(data);
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
