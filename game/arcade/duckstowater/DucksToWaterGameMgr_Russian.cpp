// Duck stampede flow: scene and players, the spawn schedule, splashes, falls and the winner.
#include "game/arcade/duckstowater/DucksToWaterGameMgr_Russian.h"

#include <algorithm>
#include <string>

#include "appfw/entity/EntityComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/ProcessReset.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "game/arcade/duckstowater/DucksToWaterPlayerEntity_Russian.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"

namespace QV::Main {

namespace {

using R = DucksToWaterRules;

}  // namespace

// Drives a stampede match from setup to winner. StartGame clears the last match, seeds the
// generator, finds the view's edges and builds the scene and players; InGame then starts a chain
// of duck waves in which each wave schedules the next. CheckGameOver records falls as they are
// reported, and EndStep settles them once per fixed step. Duck and splash records are listed in
// inFlight while in use, and leave it singly when their entity hides or together when the match is
// cleared.
DucksToWaterPlayerEntity_Russian* DucksToWaterPlayerEntityData_Russian::Entity() const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<DucksToWaterPlayerEntity_Russian>() : nullptr;
}

DucksToWaterDuckEntityData_Russian* DucksToWaterDuckEntityData_Russian::Create(engine::Vector3 position, bool big) {
    auto* data = appfw::ReferencePool::Acquire<DucksToWaterDuckEntityData_Russian>();
    data->Fill(EntityExtensionBase::GenerateSerialId(), kTypeId);
    data->SetPosition(position);
    // Both flags are written here because the record may have served an earlier duck.
    data->IsBig = big;
    data->InToWater = false;
    return data;
}

void DucksToWaterDuckEntityData_Russian::Clear() {
    EntityData::Clear();
    IsBig = false;
    InToWater = false;
}

DucksToWaterSprayEffectEntityData_Russian* DucksToWaterSprayEffectEntityData_Russian::Create(
    engine::Vector3 position) {
    auto* data = appfw::ReferencePool::Acquire<DucksToWaterSprayEffectEntityData_Russian>();
    data->Fill(EntityExtensionBase::GenerateSerialId(), kTypeId);
    data->SetPosition(position);
    return data;
}

void DucksToWaterGameMgr_Russian::StartGame(QVPlayerType mode) {
    // The records point into the scene; a process reset (between tests) drops them with it.
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    // Runs before anything new is built, so a start without a StopGame leaves nothing behind. It
    // also leaves isGameOver set until InGame lowers it.
    ClearMatch();
    rng.SetSeed(engine::Random::NextUInt());
    // Only spares regrowth; more than 64 records still fit.
    inFlight.reserve(64);
    ducksNum = 0;
    const GameRuningTimeData_Russian& state = GameRuningTimeData_Russian::Instance();
    // The two bounds may come in either order. With -9 and 9 the right edge is 9 and ducks start
    // at -11; with both at 0 the width is under 1 and the defaults give 8.2 and -10.2.
    const float left = std::min(state.MinX, state.MaxX);
    rightEdge = std::max(state.MinX, state.MaxX);
    if (rightEdge - left < 1.0f) {
        // No view measured yet: the default camera's bounds.
        rightEdge = 8.2f;
        duckCreateX = -8.2f - 2.0f;
    } else {
        duckCreateX = left - 2.0f;
    }
    elimination.Start(roster);
    scope.Keep(entities);
    scope.Keep(ducks);
    CreateSceneEntity();
    for (int seat = 0; seat < SeatRoster::kMaxSeats; ++seat)
        if (roster.Present(seat))
            CreatePlayerEntity(seat, R::kPlayerPos[static_cast<size_t>(seat)], roster.DrivenByComputer(seat));
}

void DucksToWaterGameMgr_Russian::InGame() {
    ZQGameMgrBase_Russian::InGame();
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::UPDATEUI);
    // Must be lowered before the first wave: RandomCreateDuck schedules no successor while it is
    // set.
    isGameOver = false;
    RandomCreateDuck();
}

void DucksToWaterGameMgr_Russian::OverGame() {
    ZQGameMgrBase_Russian::OverGame();
    isGameOver = true;
}

void DucksToWaterGameMgr_Russian::StopGame() {
    createDuckDelay.Kill();
    isGameOver = true;
    ZQGameMgrBase_Russian::StopGame();
    ClearMatch();
    // Follows ClearMatch, which has recycled the records still in flight, so the pools are emptied
    // after those have come back.
    appfw::ReferencePool::RemoveAll<DucksToWaterDuckEntityData_Russian>();
    appfw::ReferencePool::RemoveAll<DucksToWaterSprayEffectEntityData_Russian>();
}

void DucksToWaterGameMgr_Russian::ClearMatch() {
    createDuckDelay.Kill();
    isGameOver = true;
    finishPushed = false;
    // Entities are hidden before their records go. Hiding a duck or splash releases its record
    // through OnHide, and ReleaseInFlight then takes those that are left. The player and scene
    // records are destroyed last because shown entities hold raw pointers to them.
    ducks.HideAll();
    entities.HideAll();
    ReleaseInFlight();
    for (auto& p : playerDic) p.reset();
    scene.reset();
}

void DucksToWaterGameMgr_Russian::ReleaseInFlight() {
    std::vector<EntityData*> left;
    // The list is emptied before any record is recycled, so a ReleasePooled call arriving
    // meanwhile finds nothing and cannot recycle a record twice.
    left.swap(inFlight);
    for (EntityData* data : left) data->Recycle();
}

void DucksToWaterGameMgr_Russian::ReleasePooled(EntityData* data) {
    auto it = std::find(inFlight.begin(), inFlight.end(), data);
    // A record no longer listed has already been released, so a late or repeated call does
    // nothing.
    if (it == inFlight.end()) return;
    inFlight.erase(it);
    data->Recycle();
}

// Drops the bookkeeping without hiding entities or recycling records, unlike ClearMatch. It suits
// only a process reset, where the scene goes too.
void DucksToWaterGameMgr_Russian::Forget() {
    createDuckDelay = {};
    inFlight.clear();
    for (auto& p : playerDic) p.reset();
    scene.reset();
    entities = SpawnPool();
    ducks = SpawnPool();
    isGameOver = true;
    finishPushed = false;
    haveStartGame = false;
}

void DucksToWaterGameMgr_Russian::CreateSceneEntity() {
    scene = std::make_unique<DucksToWaterSceneEntityData_Russian>();
    scene->SetPosition({0.0f, 0.0f, 0.0f});
    if (appfw::EntityComponent* e = GameEntryBase::Entity())
        entities.Spawn([&] { return EntityExtension::ShowDucksToWaterSceneEntity(*e, scene.get()); });
}

void DucksToWaterGameMgr_Russian::CreatePlayerEntity(int seat, engine::Vector2 position, bool isRobot) {
    auto data = std::make_unique<DucksToWaterPlayerEntityData_Russian>();
    data->PlayerID = seat;
    data->moveSpeed = R::kMoveSpeed;
    data->aiSpeed = R::kAISpeed;
    data->IsRobot = isRobot;
    data->SetPosition({position.x, position.y, 0.0f});
    // Taken before the move below empties data. The record belongs to playerDic from then on, even
    // if there is no entity component to show it.
    DucksToWaterPlayerEntityData_Russian* raw = data.get();
    playerDic[static_cast<size_t>(seat)] = std::move(data);
    if (appfw::EntityComponent* e = GameEntryBase::Entity())
        entities.Spawn([&] { return EntityExtension::ShowDucksToWaterPlayerEntity(*e, raw); });
}

void DucksToWaterGameMgr_Russian::CreateDuckEntity(bool isBig, engine::Vector2 position) {
    appfw::EntityComponent* e = GameEntryBase::Entity();
    // Tested before Create, so no pooled record is taken when nothing could show it.
    if (e == nullptr) return;
    auto* data = DucksToWaterDuckEntityData_Russian::Create({position.x, position.y, 0.0f}, isBig);
    // Listed before the spawn, so the record can be released however soon its entity hides.
    inFlight.push_back(data);
    ducks.Spawn([&] { return EntityExtension::ShowDucksToWaterDuckEntity(*e, data); });
}

void DucksToWaterGameMgr_Russian::CreateSprayEntity(engine::Vector2 position) {
    appfw::EntityComponent* e = GameEntryBase::Entity();
    if (e == nullptr) return;
    auto* data = DucksToWaterSprayEffectEntityData_Russian::Create({position.x, position.y, 0.0f});
    inFlight.push_back(data);
    // Splashes share the ducks' spawn pool, so ducks.HideAll clears both.
    ducks.Spawn([&] { return EntityExtension::ShowDucksToWaterSprayEffectEntity(*e, data); });
}

void DucksToWaterGameMgr_Russian::RandomCreateDuck() {
    const R::SpawnEvent event = R::Spawn(ducksNum, rng);
    // Only the first count entries of lanes are used, each an index into kDuckPos. A count of 2
    // with lanes 3 and 0 places two ducks at the same x, at the heights kDuckPos[3] and
    // kDuckPos[0].
    for (int i = 0; i < event.count; ++i)
        CreateDuckEntity(event.big, {duckCreateX, R::kDuckPos[static_cast<size_t>(event.lanes[static_cast<size_t>(i)])]});
    // Counts waves, not ducks: a wave of three adds one. The next call passes it to Spawn as the
    // wave's index.
    ++ducksNum;
    // This wave is already out; game over only breaks the chain.
    if (isGameOver) return;
    createDuckDelay.Kill();
    createDuckDelay = scope.After(event.nextDelay, [this] { RandomCreateDuck(); });
}

void DucksToWaterGameMgr_Russian::CheckGameOver(int seat) {
    // The order matters: before the game starts Out is not even called, so an early fall leaves
    // the elimination untouched.
    if (!haveStartGame || !elimination.Out(seat)) return;
    RankContext ctx = Context();
    // A person's fall is always ranked, a computer's only when playWithBot is set.
    if (ctx.playWithBot || !roster.ComputerSeat(seat)) GameRankRules::AddRank(ctx, seat);
}

void DucksToWaterGameMgr_Russian::EndStep() {
    if (!haveStartGame) return;
    // Empty while the match goes on. Deciding here and not in CheckGameOver lets players who fall
    // in the same step be judged together, whatever order their falls were reported in.
    if (const std::optional<int> winner = elimination.EndStep()) {
        isGameOver = true;
        WinGame(*winner);
        return;
    }
    // Every person in the water while computer players are still on the bank: the finish button, once.
    if (finishPushed || roster.PersonCount() == 0 || roster.Mode() == QVPlayerType::PLAYERFOUR) return;
    // One person still in play is enough to hold the button back; absent and computer seats are
    // passed over.
    for (int seat = 0; seat < SeatRoster::kMaxSeats; ++seat)
        if (roster.Present(seat) && !roster.ComputerSeat(seat) && elimination.InPlay(seat)) return;
    // Stays set until ClearMatch or Forget, otherwise the notification would go out on every later
    // step.
    finishPushed = true;
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::PLAYERFINISHGAME);
}

DucksToWaterPlayerEntity_Russian* DucksToWaterGameMgr_Russian::Player(int seat) const {
    const DucksToWaterPlayerEntityData_Russian* data = PlayerData(seat);
    return data != nullptr ? data->Entity() : nullptr;
}

const DucksToWaterPlayerEntityData_Russian* DucksToWaterGameMgr_Russian::PlayerData(int seat) const {
    // The bounds match playerDic's four seats. A seat out of range gives null, as an empty one
    // does, and Player passes that on.
    if (seat < 0 || seat > 3) return nullptr;
    return playerDic[static_cast<size_t>(seat)].get();
}

std::uint64_t DucksToWaterGameMgr_Russian::HashState() const {
    StateHash h;
    // Fixed seat order keeps equal states hashing equally; an absent seat adds nothing. Ducks are
    // not added one by one, only the wave count and the generator's state.
    for (int seat = 0; seat < 4; ++seat) {
        const DucksToWaterPlayerEntityData_Russian* data = PlayerData(seat);
        if (data == nullptr) continue;
        h.Add(data->IsDead);
        if (const DucksToWaterPlayerEntity_Russian* p = data->Entity()) h.Add(p->Position2());
    }
    h.Add(ducksNum).Add(haveStartGame).Add(isGameOver).Add(rng);
    return h.Value();
}

}  // namespace QV::Main
