// Cross-road runner flow: the world laid out, the camera's scroll, glide and shake, deaths and the winner.
#include "game/racing/crossroad/CrossRoadGameMgr_Russian.h"

#include <algorithm>
#include <string>

#include "appfw/entity/EntityComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/ProcessReset.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "game/core/frame/GameRankRules.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"
#include "game/racing/crossroad/CrossRoadFatBoyEntity_Russian.h"

namespace QV::Main {

namespace {

// Runs a cross-road match from layout to winner. The mode overload of StartGame prepares the match
// once, and the plain one lays out roads and runners, for a reset too. After that FixedStep drives
// everything in a fixed order: camera, hops, then the ruling on the step's outs. Travel is towards
// negative x, so "ahead" means a smaller x throughout. isGolong turns the steady scroll on and
// haveStartGame opens hops and outs; the two are separate, because a glide pauses the scroll
// without stopping the match.
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeStrength = 0.2f;

}  // namespace

// Looks the component up through the handle on each call; null means the object is gone or lacks
// it, so callers check.
CrossRoadFatBoyEntity_Russian* CrossRoadFatBoyEntityData_Russian::Entity() const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<CrossRoadFatBoyEntity_Russian>() : nullptr;
}

// kind is the number of lanes, 1 to 3, and position is the road's centre.
CrossRoadRoadEntityData_Russian* CrossRoadRoadEntityData_Russian::Create(int typeId, engine::Vector3 position,
                                                                         int kind) {
    auto* data = appfw::ReferencePool::Acquire<CrossRoadRoadEntityData_Russian>();
    data->Fill(EntityExtensionBase::GenerateSerialId(), typeId);
    data->SetPosition(position);
    data->road = kind;
    return data;
}

void CrossRoadRoadEntityData_Russian::RemoveAll() {
    appfw::ReferencePool::RemoveAll<CrossRoadRoadEntityData_Russian>();
}

CrossRoadFastCarEntityData_Russian* CrossRoadFastCarEntityData_Russian::Create(int typeId,
                                                                               engine::Vector3 position,
                                                                               bool train, float speed) {
    auto* data = appfw::ReferencePool::Acquire<CrossRoadFastCarEntityData_Russian>();
    data->Fill(EntityExtensionBase::GenerateSerialId(), typeId);
    data->SetPosition(position);
    data->isTrain = train;
    data->carspeed = speed;
    return data;
}

void CrossRoadFastCarEntityData_Russian::RemoveAll() {
    appfw::ReferencePool::RemoveAll<CrossRoadFastCarEntityData_Russian>();
}

// Seeds the match's own random stream and resets the camera; roads and runners wait for the
// overload without arguments.
void CrossRoadGameMgr_Russian::StartGame(QVPlayerType mode) {
    // The runner records point into the scene; a process reset (between tests) drops them with it.
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    SetBlueScore(0);
    SetRedScore(0);
    rng.SetSeed(engine::Random::NextUInt());
    scope.Keep(roads);
    scope.Keep(vehicles);
    camX = CrossRoadRules::kCameraStart.x;
    glideLeft = 0.0f;
    shakeLeft = 0.0f;
    shake = {};
    PlaceCamera();
}

void CrossRoadGameMgr_Russian::StartGame() {
    // The old runners are hidden before new ones take the same seats.
    ClearRunners();
    camX = CrossRoadRules::kCameraStart.x;
    glideLeft = 0.0f;
    shakeLeft = 0.0f;
    shake = {};
    PlaceCamera();
    // With lastPos 0, NextRoadX treats this x as the start line, not as a road: a first road of
    // one lane lands at 3 - 2 - 1 = 0.
    roadSpownPos = {CrossRoadRules::kFirstRoadX, 0.0f, 0.0f};
    lastPos = 0;
    roadsLaid = 0;
    for (int i = 0; i < CrossRoadRules::kRoadsAtStart; ++i) SetOneRoad();
    allplayer.clear();
    standing.Start(roster, static_cast<int>(gameMode) <= 2);
    for (int seat = 0; seat < roster.Count(); ++seat) {
        ShowPlayerEntity(seat);
        allplayer.push_back(seat);
    }
}

// The manager owns the record through runners, while the entity gets only a raw pointer, so the
// record has to outlive the shown entity. seat indexes kSpawn unchecked and must be 0 to 3.
void CrossRoadGameMgr_Russian::ShowPlayerEntity(int seat) {
    auto data = std::make_unique<CrossRoadFatBoyEntityData_Russian>(
        CrossRoadFatBoyEntityData_Russian::kTypeId, CrossRoadRules::kSpawn[static_cast<size_t>(seat)], seat);
    CrossRoadFatBoyEntityData_Russian* raw = data.get();
    runners.push_back(std::move(data));
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowCrossRoadFatBoyEntity(*entities, raw);
}

// Each road is placed from the one before it, so roadSpownPos and lastPos must change together.
void CrossRoadGameMgr_Russian::SetOneRoad() {
    // The upper bound is exclusive, giving 1, 2 or 3 lanes. The draw comes from the match stream,
    // which HashState covers.
    const int kind = rng.Range(1, 4);
    roadSpownPos.x = CrossRoadRules::NextRoadX(roadSpownPos.x, lastPos, kind);
    lastPos = kind;
    ++roadsLaid;
    auto* data = CrossRoadRoadEntityData_Russian::Create(CrossRoadRoadEntityData_Russian::kTypeId,
                                                         roadSpownPos, kind);
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        roads.Spawn([&] { return EntityExtension::ShowCrossRoadRoadEntity(*entities, data); });
}

void CrossRoadGameMgr_Russian::ShowVehicle(CrossRoadFastCarEntityData_Russian* data) {
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        vehicles.Spawn([&] { return EntityExtension::ShowCrossRoadFastCarEntity(*entities, data); });
}

// Null when the seat has no record or its entity is not shown.
CrossRoadFatBoyEntity_Russian* CrossRoadGameMgr_Russian::Runner(int seat) const {
    for (const auto& data : runners)
        if (data->playerID == seat) return data->Entity();
    return nullptr;
}

bool CrossRoadGameMgr_Russian::SeatInPlay(int seat) const { return standing.InPlay(seat); }

void CrossRoadGameMgr_Russian::PlayerDead(int seat) {
    // A death before the match runs, or one that standing does not accept, leaves the list of
    // living seats as it was.
    if (!haveStartGame || !standing.Out(seat)) return;
    allplayer.erase(std::remove(allplayer.begin(), allplayer.end(), seat), allplayer.end());
}

void CrossRoadGameMgr_Russian::FixedStep(float dt) {
    // The camera moves first, so the hops below already meet this step's CameraX.
    StepCamera(dt);
    if (haveStartGame) {
        for (int seat = 0; seat < roster.Count(); ++seat) {
            CrossRoadFatBoyEntity_Russian* runner = Runner(seat);
            if (runner == nullptr) continue;
            if (roster.DrivenByComputer(seat)) runner->AIUpdate();
            if (inputs.Of(seat).pressed) runner->RunForword();
        }
    }
    // Comes after every seat has been read, and runs before the match starts as well.
    inputs.EndStep();
    RuleStep();
}

// Deaths are only collected during a step and ruled here, so runners who fall in the same step are
// judged together, not in call order.
void CrossRoadGameMgr_Russian::RuleStep() {
    if (!haveStartGame || !standing.StepHasOuts()) return;
    RankContext ctx = Context();
    if (const std::optional<int> winner = standing.RuleStep(ctx, roster, this)) {
        // PlayerDead may already have erased the winner if the last runners fell together, so the
        // list is rebuilt instead of filtered.
        allplayer.assign(1, *winner);
        WinGame(*winner);
    }
}

void CrossRoadGameMgr_Russian::StepCamera(float dt) {
    // The glide takes precedence over the scroll, so the two never add up within one step.
    if (glideLeft > 0.0f) {
        glideLeft = std::max(0.0f, glideLeft - dt);
        // t runs from 0 to 1: with 0.6 s of 0.8 s left it is 0.25. The position is worked out from
        // glideFrom each time, so step sizes leave no drift.
        const float t = 1.0f - glideLeft / CrossRoadRules::kGlideSeconds;
        camX = glideFrom + CrossRoadRules::kGlideDistance * engine::Eases::Evaluate(engine::Eases::kDefault, t);
        // The scroll resumes only if the match is still running; a glide that outlasts it leaves
        // the camera where it ended.
        if (glideLeft <= 0.0f && haveStartGame) isGolong = true;
    } else if (isGolong) {
        camX += CrossRoadRules::kCameraSpeed * dt;
    }
    if (shakeLeft > 0.0f) {
        shakeLeft = std::max(0.0f, shakeLeft - dt);
        // The radius shrinks linearly: with 0.1 s left, fade is 0.5 and the offset stays within
        // 0.1.
        const float fade = shakeLeft / kShakeSeconds;
        // The cosmetic stream keeps the shake from advancing rng, which would change later roads
        // and the state hash.
        shake = engine::Random::Cosmetic().InsideUnitCircle() * (kShakeStrength * fade);
    } else {
        shake = {};
    }
    PlaceCamera();
}

void CrossRoadGameMgr_Russian::CatchUp() {
    // Clearing isGolong below makes repeated calls during a glide do nothing, so a runner who
    // stays far ahead cannot restart it. Calls while the scroll is off are ignored too.
    if (!isGolong) return;
    isGolong = false;
    glideFrom = camX;
    glideLeft = CrossRoadRules::kGlideSeconds;
    QVDebug::Log("CrossRoad: a runner is far ahead; the camera catches up");
}

// Refills the timer, so a second death during a shake restarts it at full strength and does not
// stack.
void CrossRoadGameMgr_Russian::ShakeCamera() { shakeLeft = kShakeSeconds; }

// The shake is added only here and never to camX, so CameraX stays steady for the rules.
void CrossRoadGameMgr_Russian::PlaceCamera() {
    if (engine::Camera* camera = GameEntryBase::MainCamera()) {
        camera->transform().SetPosition(
            {camX + shake.x, CrossRoadRules::kCameraStart.y + shake.y, CrossRoadRules::kCameraStart.z});
    }
}

void CrossRoadGameMgr_Russian::OverGame() {
    ZQGameMgrBase_Russian::OverGame();
    // glideLeft is left alone, so a glide under way still runs out; StepCamera then checks
    // haveStartGame before scrolling on.
    isGolong = false;
}

void CrossRoadGameMgr_Russian::WinGame(int id) {
    ZQGameMgrBase_Russian::WinGame(id);
    isGolong = false;
}

void CrossRoadGameMgr_Russian::StopGame() {
    isGolong = false;
    glideLeft = 0.0f;
    shakeLeft = 0.0f;
    shake = {};
    camX = CrossRoadRules::kCameraStart.x;
    PlaceCamera();
    // The runners and the pooled road and vehicle records go after the base class has stopped the
    // match.
    ZQGameMgrBase_Russian::StopGame();
    ClearRunners();
    CrossRoadFastCarEntityData_Russian::RemoveAll();
    CrossRoadRoadEntityData_Russian::RemoveAll();
}

void CrossRoadGameMgr_Russian::ResetGame() {
    ZQGameMgrBase_Russian::ResetGame();
    StartGame();
}

void CrossRoadGameMgr_Russian::ClearRunners() {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    // Entities are hidden before the records are freed, because they were given raw pointers to
    // them. Without an entity component only the records go.
    for (const auto& data : runners)
        if (entities != nullptr) EntityExtensionBase::ForceHideEntity(*entities, data->Id());
    runners.clear();
}

// Hides nothing, unlike ClearRunners: the scene goes in the same reset, so only the references and
// running flags are dropped.
void CrossRoadGameMgr_Russian::Forget() {
    runners.clear();
    allplayer.clear();
    for (auto& button : playerCtrbtns) button = {};
    haveStartGame = false;
    isGolong = false;
    glideLeft = 0.0f;
    shakeLeft = 0.0f;
}

// Covers what decides the match: camera, runners, outs, roads and the random stream. The shake is
// left out as it is only cosmetic. Runners are added in seat order, and one without an entity is
// skipped.
std::uint64_t CrossRoadGameMgr_Russian::HashState() const {
    StateHash h;
    h.Add(camX);
    for (const auto& data : runners) {
        if (const CrossRoadFatBoyEntity_Russian* runner = data->Entity()) {
            h.Add(runner->transform().Position().x);
            h.Add(runner->IsAlive());
        }
    }
    h.Add(standing.Outs().InPlayCount()).Add(roadsLaid).Add(haveStartGame).Add(rng);
    return h.Value();
}

}  // namespace QV::Main
