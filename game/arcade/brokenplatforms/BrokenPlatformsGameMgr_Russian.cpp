// Breaking platforms flow: the grid, the characters, falls, the finish button and the winner.
#include "game/arcade/brokenplatforms/BrokenPlatformsGameMgr_Russian.h"

#include <algorithm>

#include "appfw/entity/EntityComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/ProcessReset.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsPlayerEntity_Russian.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"

namespace QV::Main {

// Runs a match from spawning the grid and characters to naming the winner. StartGame clears the
// previous match and builds the new one; CheckGameOver takes in falls during a step, and EndStep
// then rules on them together. The manager owns the platform, character and background records,
// while spawned entities get raw pointers to them, so entities are hidden before records are
// dropped. Fall effects are borrowed from the reference pool and tracked in inFlight until they
// are recycled.
BrokenPlatformsPlayerEntity_Russian* BrokenPlatformsPlayerEntityData_Russian::Entity() const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<BrokenPlatformsPlayerEntity_Russian>() : nullptr;
}

BrokenPlatformsFallEffectEntityData_Russian* BrokenPlatformsFallEffectEntityData_Russian::Create(
    engine::Vector3 position) {
    auto* data = appfw::ReferencePool::Acquire<BrokenPlatformsFallEffectEntityData_Russian>();
    // A pooled record may have served an earlier effect, so each use gets a fresh serial id.
    data->Fill(EntityExtensionBase::GenerateSerialId(), kTypeId);
    data->SetPosition(position);
    return data;
}

void BrokenPlatformsGameMgr_Russian::StartGame(QVPlayerType mode) {
    // The records point into the scene; a process reset (between tests) drops them with it.
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    // This also sets isGameOver, which stays true through the setup below until InGame clears it.
    ClearMatch();
    SetBlueScore(0);
    SetRedScore(0);
    // The match draws its seed once; PickTarget then uses this stream, which HashState covers as
    // well.
    rng.SetSeed(engine::Random::NextUInt());
    inFlight.reserve(8);
    elimination.Start(roster);
    scope.Keep(entities);
    CreatePlatformBgEntity();
    CreateAllPlatforms();
    for (int seat = 0; seat < SeatRoster::kMaxSeats; ++seat)
        if (roster.Present(seat)) CreatePlayerEntity(seat, R::kPlayerPos[static_cast<size_t>(seat)]);
}

void BrokenPlatformsGameMgr_Russian::InGame() {
    ZQGameMgrBase_Russian::InGame();
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::UPDATEUI);
    isGameOver = false;
}

void BrokenPlatformsGameMgr_Russian::OverGame() {
    ZQGameMgrBase_Russian::OverGame();
    isGameOver = true;
}

void BrokenPlatformsGameMgr_Russian::StopGame() {
    isGameOver = true;
    ZQGameMgrBase_Russian::StopGame();
    ClearMatch();
    // Comes after ClearMatch, which has by then recycled the effects still in flight; in the other
    // order they would return to a pool that had just been emptied.
    appfw::ReferencePool::RemoveAll<BrokenPlatformsFallEffectEntityData_Russian>();
}

void BrokenPlatformsGameMgr_Russian::ClearMatch() {
    isGameOver = true;
    finishPushed = false;
    // The entities were spawned with raw pointers to the records, so they are hidden before the
    // resets below free those. Platform records are left alone, as CreateAllPlatforms refills
    // them.
    entities.HideAll();
    ReleaseInFlight();
    for (auto& p : playerDic) p.reset();
    background.reset();
}

void BrokenPlatformsGameMgr_Russian::ReleaseInFlight() {
    std::vector<EntityData*> left;
    // Swapping empties the member list first, so a ReleasePooled call made during Recycle finds
    // nothing to release twice and cannot disturb the loop.
    left.swap(inFlight);
    for (EntityData* data : left) data->Recycle();
}

void BrokenPlatformsGameMgr_Russian::ReleasePooled(EntityData* data) {
    auto it = std::find(inFlight.begin(), inFlight.end(), data);
    // A record that is not listed has already been given back or was never tracked, so a repeated
    // release does nothing.
    if (it == inFlight.end()) return;
    inFlight.erase(it);
    data->Recycle();
}

// Unlike ClearMatch, this neither recycles the effects nor hides the entities: the pointers are
// just dropped and the spawn pool is replaced. It also frees the platform records, which otherwise
// outlive a match.
void BrokenPlatformsGameMgr_Russian::Forget() {
    inFlight.clear();
    for (auto& p : playerDic) p.reset();
    for (auto& p : platforms) p.reset();
    background.reset();
    entities = SpawnPool();
    isGameOver = true;
    finishPushed = false;
    haveStartGame = false;
}

void BrokenPlatformsGameMgr_Russian::CreatePlatformBgEntity() {
    background = std::make_unique<BrokenPlatformsBgEntityData_Russian>();
    background->SetPosition({0.0f, 0.0f, 0.0f});
    if (appfw::EntityComponent* e = GameEntryBase::Entity())
        entities.Spawn([&] { return EntityExtension::ShowBrokenPlatformsBgEntity(*e, background.get()); });
}

void BrokenPlatformsGameMgr_Russian::CreateAllPlatforms() {
    appfw::EntityComponent* e = GameEntryBase::Entity();
    for (int i = 0; i < R::kMapWidth; ++i) {
        for (int j = 0; j < R::kMapHeight; ++j) {
            // Cells are stored column by column: with a height of 9, column 2 and row 3 give slot
            // 21. Platform() computes the same index, so the two must change together.
            auto& slot = platforms[static_cast<size_t>(i * R::kMapHeight + j)];
            // One record per cell, kept across matches: a fresh id and a whole platform each time.
            if (slot == nullptr) slot = std::make_unique<BrokenPlatformsPlatformEntityData_Russian>();
            slot->Fill(EntityExtensionBase::GenerateSerialId(), BrokenPlatformsPlatformEntityData_Russian::kTypeId);
            slot->Index = {i, j};
            // A default tile wipes the damage left on the kept record by the previous match.
            slot->tile = {};
            const engine::Vector2 at = R::Centre(slot->Index);
            slot->SetPosition({at.x, at.y, 0.0f});
            if (e != nullptr) entities.Spawn([&] { return EntityExtension::ShowBrokenPlatformsPlatformEntity(*e, slot.get()); });
        }
    }
}

void BrokenPlatformsGameMgr_Russian::CreatePlayerEntity(int seat, engine::Vector2 at) {
    auto data = std::make_unique<BrokenPlatformsPlayerEntityData_Russian>();
    data->PlayerID = seat;
    data->moveSpeed = R::kMoveSpeed;
    data->SetPosition({at.x, at.y, 0.0f});
    // Taken before the move, since data is empty afterwards. The record itself stays at the same
    // address inside playerDic.
    BrokenPlatformsPlayerEntityData_Russian* raw = data.get();
    playerDic[static_cast<size_t>(seat)] = std::move(data);
    if (appfw::EntityComponent* e = GameEntryBase::Entity())
        entities.Spawn([&] { return EntityExtension::ShowBrokenPlatformsPlayerEntity(*e, raw); });
}

void BrokenPlatformsGameMgr_Russian::CreateFallEffectEntity(engine::Vector2 position) {
    appfw::EntityComponent* e = GameEntryBase::Entity();
    // Leaving before Create means that no record is taken from the pool without an entity system
    // to show it.
    if (e == nullptr) return;
    auto* data = BrokenPlatformsFallEffectEntityData_Russian::Create({position.x, position.y, 0.0f});
    // Listed before the spawn, so that a release arriving while the entity is being shown already
    // finds the record.
    inFlight.push_back(data);
    entities.Spawn([&] { return EntityExtension::ShowBrokenPlatformsFallEffectEntity(*e, data); });
}

void BrokenPlatformsGameMgr_Russian::CheckGameOver(int seat) {
    // The order of the tests matters: before the match has started, Out is not called and the
    // elimination state stays untouched.
    if (!haveStartGame || !elimination.Out(seat)) return;
    RankContext ctx = Context();
    // A person's seat is always passed on for ranking, a computer's only when the context says
    // playWithBot.
    if (ctx.playWithBot || !roster.ComputerSeat(seat)) GameRankRules::AddRank(ctx, seat);
}

void BrokenPlatformsGameMgr_Russian::EndStep() {
    if (!haveStartGame) return;
    if (const std::optional<int> winner = elimination.EndStep()) {
        // Set before WinGame, so code reached from there already sees the match as over. The
        // return below keeps the finish button from being pushed in the step that yields a winner.
        isGameOver = true;
        QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::DISABLEPAUSE);
        WinGame(*winner);
        return;
    }
    // Every person has fallen while computer seats still stand: the finish button, once.
    if (finishPushed || roster.PersonCount() == 0) return;
    // One person still in play ends the search. With no persons at all this loop would find nobody
    // and the button would appear at once, hence the PersonCount test above.
    for (int seat = 0; seat < SeatRoster::kMaxSeats; ++seat)
        if (roster.Present(seat) && !roster.ComputerSeat(seat) && elimination.InPlay(seat)) return;
    finishPushed = true;
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::PLAYERFINISHGAME);
}

std::optional<GridIndex> BrokenPlatformsGameMgr_Russian::PickTarget(
    const BrokenPlatformsPlayerEntityData_Russian& character) {
    return R::PickTarget(character.touched.Indices(), [this](GridIndex i) { return HPAt(i); }, rng);
}

BrokenPlatformsPlatformEntityData_Russian* BrokenPlatformsGameMgr_Russian::Platform(GridIndex index) const {
    // Null means either an index off the grid or a cell not yet created by a first StartGame.
    if (!R::InGrid(index)) return nullptr;
    return platforms[static_cast<size_t>(index.column * R::kMapHeight + index.row)].get();
}

int BrokenPlatformsGameMgr_Russian::HPAt(GridIndex index) const {
    const BrokenPlatformsPlatformEntityData_Russian* p = Platform(index);
    // A cell off the grid counts as 0 hit points, so PickTarget can ask about neighbours beyond
    // the edge without checking bounds itself.
    return p != nullptr ? p->HP() : 0;
}

BrokenPlatformsPlayerEntityData_Russian* BrokenPlatformsGameMgr_Russian::PlayerData(int seat) const {
    // The limits match the four slots of playerDic; an empty seat within them also yields null.
    if (seat < 0 || seat > 3) return nullptr;
    return playerDic[static_cast<size_t>(seat)].get();
}

BrokenPlatformsPlayerEntity_Russian* BrokenPlatformsGameMgr_Russian::Player(int seat) const {
    const BrokenPlatformsPlayerEntityData_Russian* data = PlayerData(seat);
    return data != nullptr ? data->Entity() : nullptr;
}

std::uint64_t BrokenPlatformsGameMgr_Russian::HashState() const {
    StateHash h;
    // The order of the additions is part of the result, so states are comparable only when hashed
    // by the same sequence. Missing records are skipped, and a character's position counts only
    // while its entity can be found.
    for (const auto& p : platforms)
        if (p != nullptr) h.Add(p->HP());
    for (int seat = 0; seat < 4; ++seat) {
        const BrokenPlatformsPlayerEntityData_Russian* data = PlayerData(seat);
        if (data == nullptr) continue;
        h.Add(data->IsDead).Add(data->PlatformCount);
        if (const BrokenPlatformsPlayerEntity_Russian* c = data->Entity()) h.Add(c->Position2());
    }
    h.Add(haveStartGame).Add(isGameOver).Add(rng);
    return h.Value();
}

}  // namespace QV::Main
