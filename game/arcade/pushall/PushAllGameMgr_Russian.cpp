// Ice-disk push-out flow: the disk, the characters, the falls, the finish button and the winner.
#include "game/arcade/pushall/PushAllGameMgr_Russian.h"

#include "appfw/entity/EntityComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/ProcessReset.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "game/arcade/pushall/PushAllGroundEntity_Russian.h"
#include "game/arcade/pushall/PushAllPlayerEntity_Russian.h"
#include "game/core/frame/LastStanding.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"

namespace QV::Main {

// Runs a push-out match: it shows the disk and characters, collects falls and names the winner.
// StartGame clears the last match before reseeding and showing a new disk; ShowPlayer then adds a
// character per seat. Falls are only recorded by ChackWinner, and EndStep, called by the disk's
// routine after each fixed step, decides whether they leave a winner. Records live in the per-seat
// slots, while the player list and the entities hold plain pointers to them.
PushAllEffEntityData_Russian* PushAllEffEntityData_Russian::Create(engine::Vector3 position) {
    auto* data = appfw::ReferencePool::Acquire<PushAllEffEntityData_Russian>();
    data->Fill(EntityExtensionBase::GenerateSerialId(), kTypeId);
    data->SetPosition(position);
    return data;
}

void PushAllEffEntityData_Russian::RemoveAll() {
    appfw::ReferencePool::RemoveAll<PushAllEffEntityData_Russian>();
}

void PushAllGameMgr_Russian::StartGame(QVPlayerType mode) {
    // The records point into the scene; a process reset (between tests) drops them with it.
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    // Entities and records of the last match go first, so the new disk never shares the scene with
    // old characters.
    HideMatch();
    SetBlueScore(0);
    SetRedScore(0);
    // One draw from the global generator seeds the match's own stream, which the finish button
    // uses and HashState includes.
    rng.SetSeed(engine::Random::NextUInt());
    playerDatas.reserve(4);
    outs.Start(roster);
    scope.Keep(entities);
    ShowGround();
}

// Empties only the player list. The records and entities stay until HideMatch, so Player still
// finds the characters, but HashState no longer counts them.
void PushAllGameMgr_Russian::OverGame() {
    ZQGameMgrBase_Russian::OverGame();
    ClearPlayer();
}

void PushAllGameMgr_Russian::StopGame() {
    ClearPlayer();
    PushAllEffEntityData_Russian::RemoveAll();
    ZQGameMgrBase_Russian::StopGame();
    HideMatch();
}

void PushAllGameMgr_Russian::HideMatch() {
    // Hiding comes before the records are freed, because a hiding entity still writes through its
    // record, as the disk does when it clears its back pointer.
    entities.HideAll();
    playerDatas.clear();
    for (auto& p : owned) p.reset();
    ground.reset();
}

void PushAllGameMgr_Russian::Forget() {
    playerDatas.clear();
    for (auto& p : owned) p.reset();
    ground.reset();
    // Replaces the pool with an empty one instead of hiding its entities, since the scene they
    // belonged to is dropped as well.
    entities = SpawnPool();
    haveStartGame = false;
}

void PushAllGameMgr_Russian::ShowGround() {
    ground = std::make_unique<PushAllGroundEntityData_Russian>();
    ground->SetPosition({0.0f, 0.0f, 0.0f});
    if (appfw::EntityComponent* e = GameEntryBase::Entity())
        entities.Spawn([&] { return EntityExtension::ShowPushAllGroundEntity(*e, ground.get()); });
}

PushAllPlayerEntityData_Russian* PushAllGameMgr_Russian::ShowPlayer(int seat, AniButton_Russian* button) {
    if (seat < 0 || seat >= SeatRoster::kMaxSeats || !roster.Present(seat)) return nullptr;
    const size_t s = static_cast<size_t>(seat);
    // A seat's character of the last match is gone with it; a second call for one seat keeps the first.
    if (owned[s] != nullptr && owned[s]->Entity != nullptr) return owned[s].get();
    auto data = std::make_unique<PushAllPlayerEntityData_Russian>();
    data->playerid = seat;
    data->btn = button;
    data->rotation = R::kRotate[s];
    data->SetPosition({R::kSpawn[s].x, R::kSpawn[s].y, 0.0f});
    // Taken before the move below leaves the local pointer empty. The seat's slot owns the record;
    // the list and the entity use this plain pointer.
    PushAllPlayerEntityData_Russian* raw = data.get();
    owned[s] = std::move(data);
    bool listed = false;
    for (const PushAllPlayerEntityData_Russian* d : playerDatas) listed = listed || d->playerid == seat;
    if (!listed) playerDatas.push_back(raw);
    if (appfw::EntityComponent* e = GameEntryBase::Entity())
        entities.Spawn([&] { return EntityExtension::ShowPushAllPlayerEntity(*e, raw); });
    return raw;
}

void PushAllGameMgr_Russian::ClearPlayer() {
    playerDatas.clear();
}

PushAllPlayerEntity_Russian* PushAllGameMgr_Russian::Player(int seat) const {
    if (seat < 0 || seat >= SeatRoster::kMaxSeats) return nullptr;
    const auto& data = owned[static_cast<size_t>(seat)];
    return data != nullptr ? data->Entity : nullptr;
}

void PushAllGameMgr_Russian::ChackWinner(int seat) {
    if (!haveStartGame) return;
    LastStanding::SeatOut(outs, roster, Context(), seat, this);
}

void PushAllGameMgr_Russian::EndStep() {
    if (!haveStartGame) return;
    // An empty result means the match goes on. A winner of seat 0 still counts, because the test
    // is on the optional and not on its value.
    if (const std::optional<int> winner = outs.EndStep()) WinGame(*winner);
}

void PushAllGameMgr_Russian::PlayerFinGame() {
    if (!haveStartGame) return;
    if (const std::optional<int> winner = LastStanding::FinishButton(outs, roster, Context(), rng)) WinGame(*winner);
}

void PushAllGameMgr_Russian::ShowEff(engine::Vector2 position) {
    appfw::EntityComponent* e = GameEntryBase::Entity();
    // Checked before taking data from the pool, so nothing is acquired that no entity could give
    // back.
    if (e == nullptr) return;
    PushAllEffEntityData_Russian* data = PushAllEffEntityData_Russian::Create({position.x, position.y, 0.0f});
    // The effect gives its data back when it hides; one that never showed gives it back here.
    if (entities.Spawn([&] { return EntityExtension::ShowPushAllEffEntity(*e, data); }) == 0) data->Recycle();
}

// With people in seats 0 and 1 and computers in 2 and 3, one fallen person gives false and two
// give true, however many computers are still standing.
bool PushAllGameMgr_Russian::IsPlayerDead() const {
    bool anyPerson = false;
    for (int seat = 0; seat < SeatRoster::kMaxSeats; ++seat) {
        if (!roster.Present(seat) || roster.ComputerSeat(seat)) continue;
        anyPerson = true;
        if (outs.InPlay(seat)) return false;
    }
    return anyPerson;
}

std::uint64_t PushAllGameMgr_Russian::HashState() const {
    StateHash h;
    // Characters are added in list order, so two runs match only if their seats were shown in the
    // same order.
    for (const PushAllPlayerEntityData_Russian* data : playerDatas) {
        h.Add(data->playerid).Add(data->isDead);
        if (const PushAllPlayerEntity_Russian* p = data->Entity) h.Add(p->Position2()).Add(p->Rotation());
    }
    if (const PushAllGroundEntity_Russian* g = Ground()) h.Add(g->RocksStanding());
    // Covers all four seats, absent ones too, so this part has the same length for any roster.
    for (int seat = 0; seat < 4; ++seat) h.Add(outs.InPlay(seat));
    h.Add(haveStartGame).Add(rng);
    return h.Value();
}

}  // namespace QV::Main
