// Traffic jam flow: the road and the cars, the crossing vehicles, who is out and the last car on the road.
#include "game/racing/trafficjam/TrafficJamGameMgr_Russian.h"

#include <algorithm>

#include "appfw/entity/EntityComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/ProcessReset.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "framework/core/SoundType.h"
#include "game/core/frame/LastStanding.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/core/services/SoundExtension.h"
#include "game/racing/trafficjam/TrafficJamActorEntities_Russian.h"
#include "game/racing/trafficjam/TrafficJamCarEntity_Russian.h"

namespace QV::Main {

// Runs one match from setup to result. StartGame resets the shared state, creates a car record for
// each present seat and shows the road; BeginPlay then opens play and starts a timer chain in
// which CreateObstacle sends a vehicle and books its own next call. Outs enter through ChackWinID,
// and EndStep or PlayerFinGame hands a winner to ShowEndForm. haveStartGame gates these paths, so
// calls outside play do nothing. The manager owns the car and road records, while the entities are
// shown with raw pointers to them.
void TrafficJamGameMgr_Russian::StartGame(QVPlayerType mode) {
    // The records point into the scene; a process reset (between tests) drops them with it.
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    // CreatePlayerCar appends to both car lists, so without this clear a second match would keep
    // the former cars and Car would find the old record first.
    ClearEntities();
    // The vehicle draws in this file come from this one stream, and HashState hashes it too. One
    // extra draw shifts all later ones and changes the hash.
    random.SetSeed(engine::Random::NextUInt());
    outs.Start(roster);
    scope.Keep(obstacles);
    scope.Keep(sprays);
    showingObstacle.reserve(16);
    const GameRuningTimeData_Russian& state = GameRuningTimeData_Russian::Instance();
    // The two bounds may arrive in either order, so they are sorted before the width test.
    const float left = std::min(state.MinX, state.MaxX);
    const float right = std::max(state.MinX, state.MaxX);
    // The width must exceed 2 * 0.8 + 1 = 2.6 units. A view from -8 to 8 gives a road from -7.2 to
    // 7.2; a view too narrow or still zero takes the fallback, -7.4 to 7.4.
    if (right - left > 2.0f * TrafficJamRules::kRoadInset + 1.0f) {
        minX = left + TrafficJamRules::kRoadInset;
        maxX = right - TrafficJamRules::kRoadInset;
    } else {
        // No view measured yet: the default camera's bounds.
        minX = -8.2f + TrafficJamRules::kRoadInset;
        maxX = 8.2f - TrafficJamRules::kRoadInset;
    }
    afterCountdown = false;
    isGameFinish = false;
    schedule.Reset();
    if (appfw::SoundComponent* sound = GameEntryBase::Sound())
        environmentSoundID = SoundExtension::PlaySound(*sound, SoundType::Game_TRAFFICJAM_YinQing);
    // Seats missing from the roster stay at 0, while present ones are raised to 3 in the loop
    // below.
    m_PlayerScores.fill(0);
    for (int seat = 0; seat < SeatRoster::kMaxSeats; ++seat) {
        if (!roster.Present(seat)) continue;
        m_PlayerScores[static_cast<size_t>(seat)] = TrafficJamRules::kMaxHP;
        CreatePlayerCar(seat);
    }
    road = std::make_unique<TrafficJamRoadEntityData_Russian>();
    road->SetPosition({0.0f, 0.0f, 0.0f});
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowRoadEntity(*entities, road.get());
}

// Unlike ClearEntities this hides nothing and recycles nothing. haveStartGame goes false so that a
// late call returns at its guard instead of reaching dropped records.
void TrafficJamGameMgr_Russian::Forget() {
    owned.clear();
    m_PlayerCars.clear();
    showingObstacle.clear();
    road.reset();
    environmentSoundID.reset();
    haveStartGame = false;
}

void TrafficJamGameMgr_Russian::ClearEntities() {
    delayCreate.Kill();
    // Entities were shown with raw pointers to these records, so they are hidden before the owning
    // lists are cleared below.
    for (const auto& data : owned) EntityExtensionBase::ForceHide(data.get());
    EntityExtensionBase::ForceHide(road.get());
    obstacles.HideAll();
    sprays.HideAll();
    owned.clear();
    m_PlayerCars.clear();
    road.reset();
    // A hidden vehicle hands its data back itself (RemoveTargetObstacle).
}

// Gives two results: the entity type as return value and the worn skin through the reference,
// which is null when the default car type is returned.
int TrafficJamGameMgr_Russian::GetEntityID(int id, const QVSkinInfo*& skin) const {
    skin = ShopManager_Russian::Instance().GetWornCarSkin(static_cast<int>(QVGameType::TRAFFICJAM), id);
    return skin != nullptr ? skin->EntityID : TrafficJamCarEntityData_Russian::kTypeId;
}

TrafficJamCarEntityData_Russian* TrafficJamGameMgr_Russian::CreatePlayerCar(int id) {
    if (id < 0 || id >= SeatRoster::kMaxSeats) return nullptr;
    const QVSkinInfo* skin = nullptr;
    auto data = std::make_unique<TrafficJamCarEntityData_Russian>(GetEntityID(id, skin));
    data->skinInfo = skin;
    const engine::Vector3 rest = TrafficJamRules::playerCarSpownPoses[static_cast<size_t>(id)];
    data->playerid = id;
    data->InitPos = rest;
    // The car is placed 5 units to the right of its resting place, which InitPos keeps. Seat 0
    // rests at x 2.35 and so starts at 7.35.
    data->TempPos = {rest.x + TrafficJamRules::kStartOffsetX, rest.y, rest.z};
    data->SetPosition(data->TempPos);
    // The plain pointer is taken before the move empties data. It stays valid when owned grows,
    // because the vector moves the unique_ptr and not the record behind it.
    TrafficJamCarEntityData_Russian* raw = data.get();
    owned.push_back(std::move(data));
    m_PlayerCars.push_back(raw);
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowCarEntity(*entities, raw);
    return raw;
}

// Searches by playerid because absent seats have no record, so a position in m_PlayerCars need not
// equal the seat. A seat without a car gives null.
TrafficJamCarEntity_Russian* TrafficJamGameMgr_Russian::Car(int seat) const {
    for (const TrafficJamCarEntityData_Russian* data : m_PlayerCars)
        if (data->playerid == seat) return data->Entity;
    return nullptr;
}

void TrafficJamGameMgr_Russian::BeginPlay() {
    afterCountdown = true;
    // Must be set before the first vehicle is due: CreateObstacle returns at its guard without
    // booking another call, which would end the chain for the whole match.
    SetHaveStartGame(true);
    delayCreate.Kill();
    // A call of the match: Again and Exit end it with the match, so no second chain can start.
    delayCreate = scope.After(schedule.FirstDelay(random), [this] { CreateObstacle(); });
}

void TrafficJamGameMgr_Russian::CreateObstacle() {
    if (!haveStartGame) return;
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    // Without an entity component this vehicle is skipped, but the chain still books the next one.
    if (entities != nullptr) {
        auto* data = appfw::ReferencePool::Acquire<TrafficJamObstacleEntityData_Russian>();
        data->Fill(EntityExtensionBase::GenerateSerialId(), TrafficJamObstacleEntityData_Russian::kTypeId);
        data->ObstacleState = ObstacleSchedule::Kind(random);
        // Vehicles cross from left to right, starting and ending 3 units beyond the road. With a
        // road from -7.4 to 7.4 the trip runs from -10.4 to 10.4.
        data->SetPosition(
            {minX - TrafficJamRules::kObstacleBeyond, ObstacleSchedule::CrossingY(random), 0.0f});
        data->EndX = maxX + TrafficJamRules::kObstacleBeyond;
        // Listed before the spawn, because RemoveTargetObstacle recycles just what it finds in the
        // list. That lets the failed spawn below, reported as 0, use the same way out.
        showingObstacle.push_back(data);
        if (obstacles.Spawn([&] { return EntityExtension::ShowObstacleEntity(*entities, data); }) == 0)
            RemoveTargetObstacle(data);
    }
    delayCreate = scope.After(schedule.NextGap(random), [this] { CreateObstacle(); });
}

// Being in showingObstacle marks data that has not been handed back yet. A second call for the
// same crossing finds nothing and returns, so one record is not recycled twice.
void TrafficJamGameMgr_Russian::RemoveTargetObstacle(TrafficJamObstacleEntityData_Russian* data) {
    auto it = std::find(showingObstacle.begin(), showingObstacle.end(), data);
    if (it == showingObstacle.end()) return;
    showingObstacle.erase(it);
    data->Recycle();
}

// Sprays are kept in no list here, so a failed spawn returns its data to the pool directly.
void TrafficJamGameMgr_Russian::CreateSprayEffect(engine::Vector3 position) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities == nullptr) return;
    auto* data = appfw::ReferencePool::Acquire<TrafficJamSprayEffectEntityData_Russian>();
    data->Fill(EntityExtensionBase::GenerateSerialId(), TrafficJamSprayEffectEntityData_Russian::kTypeId);
    data->SetPosition(position);
    if (sprays.Spawn([&] { return EntityExtension::ShowSprayEntity(*entities, data); }) == 0) data->Recycle();
}

int TrafficJamGameMgr_Russian::PlayerScore(int seat) const {
    return seat >= 0 && seat < SeatRoster::kMaxSeats ? m_PlayerScores[static_cast<size_t>(seat)] : 0;
}

// Hit points below zero are stored as 0, and a seat outside 0 to 3 is ignored. The score notice is
// pushed even when the value has not changed.
void TrafficJamGameMgr_Russian::SetPlayerScore(int seat, int hp) {
    if (seat < 0 || seat >= SeatRoster::kMaxSeats) return;
    m_PlayerScores[static_cast<size_t>(seat)] = std::max(hp, 0);
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::UPDATESCORE);
}

// Passes the out on without opening the end form; EndStep asks outs for a winner later, after
// further cars may have gone out in the same step.
void TrafficJamGameMgr_Russian::ChackWinID(int seat) {
    if (!haveStartGame) return;
    LastStanding::SeatOut(outs, roster, Context(), seat, this);
}

void TrafficJamGameMgr_Russian::EndStep() {
    if (!haveStartGame) return;
    if (const std::optional<int> winner = outs.EndStep()) ShowEndForm(*winner);
}

void TrafficJamGameMgr_Russian::PlayerFinGame() {
    if (!haveStartGame) return;
    // The winner is a car still on the road.
    if (const std::optional<int> winner = LastStanding::FinishButton(outs, roster, Context(), random))
        ShowEndForm(*winner);
}

// Both ways to finish meet here. GameOver stops the sound, the timer and the road before WinGame
// receives the winner.
void TrafficJamGameMgr_Russian::ShowEndForm(int winner) {
    if (!haveStartGame) return;
    isGameFinish = true;
    GameOver();
    WinGame(winner);
}

// Runs at the end of a match and again in StopGame. The id is cleared even without a sound
// component, so the second call carries no old id.
void TrafficJamGameMgr_Russian::StopEngineSound() {
    if (appfw::SoundComponent* sound = GameEntryBase::Sound())
        SoundExtension::StopSound(*sound, environmentSoundID);
    environmentSoundID.reset();
}

// Stills the scene but leaves the cars and the road in place; their records last until
// ClearEntities runs from StopGame or the next StartGame.
void TrafficJamGameMgr_Russian::GameOver() {
    StopEngineSound();
    delayCreate.Kill();
    if (road) {
        road->MoveSpeed = 0.0f;
        road->WarterSpeed = 0.0f;
    }
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::DISABLEUI);
    obstacles.HideAll();
}

void TrafficJamGameMgr_Russian::StopGame() {
    ZQGameMgrBase_Russian::StopGame();
    StopEngineSound();
    afterCountdown = false;
    ClearEntities();
}

// The order of the added values is part of the hash. Crossing vehicles count by number alone, not
// by position.
std::uint64_t TrafficJamGameMgr_Russian::HashState() const {
    StateHash h;
    for (const TrafficJamCarEntityData_Russian* data : m_PlayerCars)
        h.Add(data->playerid).Add(data->HP).Add(engine::Vector2{data->TempPos.x, data->TempPos.y});
    for (int seat = 0; seat < SeatRoster::kMaxSeats; ++seat) h.Add(outs.InPlay(seat));
    h.Add(static_cast<int>(showingObstacle.size())).Add(schedule.Bound()).Add(haveStartGame).Add(random);
    return h.Value();
}

}  // namespace QV::Main
