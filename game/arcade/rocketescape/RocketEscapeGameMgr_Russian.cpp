// Rocket escape flow: the scene, the rockets, the pipes, the explosions, the finish button and the winner.
#include "game/arcade/rocketescape/RocketEscapeGameMgr_Russian.h"

#include "appfw/entity/Entity.h"
#include "appfw/entity/EntityComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/ProcessReset.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "game/arcade/rocketescape/RocketEscapeEntities_Russian.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/LastStanding.h"
#include "game/core/match/StateHash.h"
#include "game/core/pieces/ExpEffEntity_Russian.h"
#include "game/core/services/EntityExtension.h"

namespace QV::Main {

// Runs a match from the first scene to the winner and owns the records behind it. StartGame clears
// leftovers, seeds the random stream and shows the scene; ShowPlayer then adds rockets, and
// SpawnNextPipe adds pipes for as long as haveStartGame holds. An explosion passes through
// ChackWinner into outs, and EndStep asks outs for a winner once the step is complete. Rocket
// records live in owned, indexed by seat, while playerDatas is a plain list of pointers into it,
// so the list must be emptied no later than the records are freed.
RocketEscapePipeEntityData_Russian* RocketEscapePipeEntityData_Russian::Create(RocketEscapeRules::PipeType type,
                                                                              engine::Vector3 position) {
    auto* data = appfw::ReferencePool::Acquire<RocketEscapePipeEntityData_Russian>();
    // A fresh serial id on each use keeps a recycled record from showing up under the id of its
    // earlier pipe.
    data->Fill(EntityExtensionBase::GenerateSerialId(), kTypeId);
    data->SetPosition(position);
    data->type = type;
    data->pipeMoveSpeed = RocketEscapeRules::kPipeSpeed;
    return data;
}

void RocketEscapePipeEntityData_Russian::RemoveAll() {
    appfw::ReferencePool::RemoveAll<RocketEscapePipeEntityData_Russian>();
}

void RocketEscapeGameMgr_Russian::StartGame(QVPlayerType mode) {
    // The records point into the scene; a process reset (between tests) drops them with it.
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    // Hides whatever an earlier match left on screen before new records are made, as ShowPlayer
    // would otherwise find the old rocket in owned and return it.
    HideMatch();
    SetBlueScore(0);
    SetRedScore(0);
    pipesCount = 0;
    // One seed per match: the pipe types and the finish button draw from this stream, and
    // HashState includes it.
    rng.SetSeed(engine::Random::NextUInt());
    playerDatas.reserve(4);
    outs.Start(roster);
    scope.Keep(entities);
    scope.Keep(pipes);
    ClearPlayer();
    ShowScene();
}

// Ends play but keeps the entities and their records, so the final picture stays up until
// StopGame. The push comes last, when the counters and the list are already reset.
void RocketEscapeGameMgr_Russian::OverGame() {
    ZQGameMgrBase_Russian::OverGame();
    pipesCount = 0;
    ClearPlayer();
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, OVERGAME);
}

void RocketEscapeGameMgr_Russian::StopGame() {
    pipesCount = 0;
    ClearPlayer();
    ZQGameMgrBase_Russian::StopGame();
    HideMatch();
    // Comes after HideMatch, because a pipe gives its record back as it hides; emptying the pool
    // earlier would leave those records in it.
    RocketEscapePipeEntityData_Russian::RemoveAll();
    ExpEffEntityData_Russian::RemoveAll();
}

// Order matters: the entities hold raw pointers into these records, so they are hidden first and
// the records freed afterwards.
void RocketEscapeGameMgr_Russian::HideMatch() {
    pipes.HideAll();
    entities.HideAll();
    playerDatas.clear();
    for (auto& p : owned) p.reset();
    scene.reset();
}

void RocketEscapeGameMgr_Russian::Forget() {
    playerDatas.clear();
    for (auto& p : owned) p.reset();
    scene.reset();
    sceneEntity = nullptr;
    // The pools are replaced and not hidden, since after a process reset the entities they list
    // went away with the scene.
    entities = SpawnPool();
    pipes = SpawnPool();
    pipesCount = 0;
    haveStartGame = false;
}

void RocketEscapeGameMgr_Russian::ShowScene() {
    scene = std::make_unique<RocketEscapeSceneEntityData_Russian>();
    scene->SetPosition({0.0f, 0.0f, 0.0f});
    if (appfw::EntityComponent* e = GameEntryBase::Entity())
        entities.Spawn([&] { return EntityExtension::ShowRocketEscapeSceneEntity(*e, scene.get()); });
}

RocketEscapePlayerEntityData_Russian* RocketEscapeGameMgr_Russian::ShowPlayer(int seat, AniButton_Russian* button) {
    if (seat < 0 || seat >= SeatRoster::kMaxSeats || !roster.Present(seat)) return nullptr;
    const size_t s = static_cast<size_t>(seat);
    // A second request for a seat whose rocket is still there gives back the same record, and the
    // button passed in is then ignored.
    if (owned[s] != nullptr && owned[s]->Entity != nullptr) return owned[s].get();
    auto data = std::make_unique<RocketEscapePlayerEntityData_Russian>();
    data->playerid = seat;
    data->btn = button;
    data->sprPath = R::kPilots[s];
    data->SetPosition({R::kSpawn[s].x, R::kSpawn[s].y, 0.0f});
    RocketEscapePlayerEntityData_Russian* raw = data.get();
    owned[s] = std::move(data);
    bool listed = false;
    for (const RocketEscapePlayerEntityData_Russian* d : playerDatas) listed = listed || d->playerid == seat;
    if (!listed) playerDatas.push_back(raw);
    if (appfw::EntityComponent* e = GameEntryBase::Entity())
        entities.Spawn([&] { return EntityExtension::ShowRocketEscapePlayerEntity(*e, raw); });
    return raw;
}

void RocketEscapeGameMgr_Russian::ClearPlayer() {
    playerDatas.clear();
}

// Looks in owned and not in playerDatas, so a rocket can still be found after OverGame has cleared
// the list.
RocketEscapePlayerEntity_Russian* RocketEscapeGameMgr_Russian::Player(int seat) const {
    if (seat < 0 || seat >= SeatRoster::kMaxSeats) return nullptr;
    const auto& data = owned[static_cast<size_t>(seat)];
    return data != nullptr ? data->Entity : nullptr;
}

RocketEscapePipeEntityData_Russian* RocketEscapeGameMgr_Russian::ShowPipe(R::PipeType type) {
    appfw::EntityComponent* e = GameEntryBase::Entity();
    if (e == nullptr) return nullptr;
    RocketEscapePipeEntityData_Russian* data =
        RocketEscapePipeEntityData_Russian::Create(type, {R::kPipeSpawnX, 0.0f, 0.0f});
    // The pipe gives its data back when it hides; one that never showed gives it back here.
    if (pipes.Spawn([&] { return EntityExtension::ShowRocketEscapePipeEntity(*e, data); }) == 0) {
        // A spawn result of 0 means no entity took the record, so no hide will ever return it.
        data->Recycle();
        return nullptr;
    }
    return data;
}

// The index counts live pipes, not pipes sent. With live ids 7 and 9, index 1 looks up entity 9
// and index 2 gives null; an id whose entity cannot be found gives null as well.
RocketEscapePipeEntity_Russian* RocketEscapeGameMgr_Russian::Pipe(int i) {
    const std::vector<int>& live = pipes.Live();
    appfw::EntityComponent* e = GameEntryBase::Entity();
    if (e == nullptr || i < 0 || i >= static_cast<int>(live.size())) return nullptr;
    appfw::Entity* entity = e->GetEntity(live[static_cast<size_t>(i)]);
    return entity != nullptr ? dynamic_cast<RocketEscapePipeEntity_Russian*>(entity->Logic()) : nullptr;
}

void RocketEscapeGameMgr_Russian::SpawnNextPipe() {
    if (!haveStartGame) return;
    // The type is chosen from the count before it goes up: the sixth pipe sees 5 and is a single,
    // the seventh sees 6 and is a wide pair.
    lastPipeType = R::NextPipe(pipesCount, rng);
    ShowPipe(lastPipeType);
    ++pipesCount;
}

void RocketEscapeGameMgr_Russian::ShowEffect(engine::Vector2 position) {
    GameEntry::ShowCircleExpEff({position.x, position.y, 0.0f});
}

void RocketEscapeGameMgr_Russian::ChackWinner(int seat) {
    if (!haveStartGame) return;
    // Notes the loss without naming a winner. If seats 0 and 2 blow up in one step, both are
    // recorded before EndStep asks, so the order of their collisions does not end the match
    // between them.
    LastStanding::SeatOut(outs, roster, Context(), seat, this);
}

void RocketEscapeGameMgr_Russian::EndStep() {
    if (!haveStartGame) return;
    // An empty result means the match goes on. Seat 0 is a valid winner, so the test is on the
    // optional and not on the number in it.
    if (const std::optional<int> winner = outs.EndStep()) WinGame(*winner);
}

void RocketEscapeGameMgr_Russian::PlayerFinGame() {
    if (!haveStartGame) return;
    if (const std::optional<int> winner = LastStanding::FinishButton(outs, roster, Context(), rng)) WinGame(*winner);
}

// Seats are added in fixed order from 0 to 3, and the stream goes in as well, so two runs that
// drew a different number of random values can differ here before it shows on screen. Adding,
// dropping or reordering a field changes the hash for the same match.
std::uint64_t RocketEscapeGameMgr_Russian::HashState() const {
    StateHash h;
    for (int seat = 0; seat < 4; ++seat) {
        const auto& data = owned[static_cast<size_t>(seat)];
        if (data == nullptr) continue;
        h.Add(data->playerid).Add(data->isDead);
        if (const RocketEscapePlayerEntity_Russian* p = data->Entity) h.Add(p->Position2());
    }
    for (int seat = 0; seat < 4; ++seat) h.Add(outs.InPlay(seat));
    h.Add(pipesCount).Add(haveStartGame).Add(rng);
    return h.Value();
}

}  // namespace QV::Main
