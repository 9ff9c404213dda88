// Single-lane race match flow.
#include "game/racing/singlerace/RaceGameMgr_Russian.h"

#include <algorithm>

#include "appfw/entity/EntityComponent.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "game/core/data/QVMapsInfo.h"
#include "game/core/data/QVShopInfo.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/MapMgr_Russian.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/racing/singlerace/RaceCarEntity_Russian.h"

namespace QV::Main {

namespace {

constexpr int kGameType = static_cast<int>(QVGameType::SINGLERACE);
constexpr int kDefaultTrack = 105011;

// Linear search that returns the first row with this entity id. Null when no goods carry it, and
// the car's ShopInfo is then null too.
const QVShopInfo* GoodsOfEntity(int entityId) {
    for (const QVShopInfo* row : ShopManager_Russian::Instance().shopInfoData) {
        if (row != nullptr && row->EntityID == entityId) return row;
    }
    return nullptr;
}

}  // namespace

// The order matters: the stream is seeded before lanes are drawn from it, curPlayerNum is set
// before the roster and the cars are built from it, and InitTracks refills the lanes before
// ShowRacePlayers deals them out.
void RaceGameMgr_Russian::StartGame(QVPlayerType gameMode) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    // Cars left from a match that was not torn down go first, so no shown car keeps a stale record.
    if (!RaceCars.empty() && entities != nullptr) EntityExtension::HideAllLoadedEntitiesNew(*entities);
    RaceCars.clear();
    rng.SetSeed(engine::Random::NextUInt());
    matchOver = false;
    lateClock.Stop();
    ZQGameMgrBase_Russian::StartGame(gameMode);
    const PartyStateView party = PartyStateQuery::Get();
    // A party is held to 2 to 4 cars, so a PlayerNum of 1 still gives 2 and 6 gives 4. Outside a
    // party the race has four cars.
    curPlayerNum = party.InParty() ? std::clamp(party.PlayerNum, 2, 4) : 4;
    BuildRoster(curPlayerNum);
    InitTracks();
    ShowRacePlayers();
    MapMgr_Russian& maps = MapMgr_Russian::Instance();
    const QVMapsInfo* map = maps.GameCanSelectMap(kGameType) ? maps.GetNowMap(kGameType) : nullptr;
    // The manager owns the scene record and passes on only a raw pointer, so sceneData has to
    // outlive the shown scene; GameOver hides the entities before it resets this.
    sceneData = std::make_unique<RaceSceneEntityData_Russian>(map != nullptr ? map->EntityID : kDefaultTrack);
    if (entities != nullptr) EntityExtension::ShowRaceScene(*entities, sceneData.get());
}

void RaceGameMgr_Russian::InitTracks() {
    tracks = {0, 1, 2, 3};
    winid = -1;
    GameRuningTimeData_Russian::Instance().ClearPlayerRank();
}

// Draws without putting back, so no two cars share a lane until the list is refilled. From {0, 1,
// 2, 3} a draw at index 1 gives lane 1 and leaves {0, 2, 3}, where index 1 then gives lane 2. An
// empty list gives lane 0.
int RaceGameMgr_Russian::GetRandomTrack() {
    if (tracks.empty()) return 0;
    const int at = rng.Range(0, static_cast<int>(tracks.size()));
    const int lane = tracks[static_cast<size_t>(at)];
    tracks.erase(tracks.begin() + at);
    return lane;
}

// The shop's 0 stands for no car found and falls back to kDefaultCar.
int RaceGameMgr_Russian::GetEntityID(int playerID) const {
    const int id =
        ShopManager_Russian::Instance().GetEntityID(kGameType, playerID, static_cast<int>(ItemType::Car));
    return id != 0 ? id : RaceCarEntityData_Russian::kDefaultCar;
}

void RaceGameMgr_Russian::ShowRacePlayers() {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    for (int seat = 0; seat < curPlayerNum; ++seat) {
        const int id = GetEntityID(seat);
        auto car = std::make_unique<RaceCarEntityData_Russian>(id);
        car->PlayerID = seat;
        car->RaceTrack = GetRandomTrack();
        car->ShopInfo = GoodsOfEntity(id);
        if (entities != nullptr) EntityExtension::ShowRaceCar(*entities, car.get());
        // Cars are pushed in seat order, so an index into RaceCars is also the seat; winid and the
        // ranking rely on that. Moving the unique_ptr leaves the record at the same address, so
        // the pointer given to ShowRaceCar stays good.
        RaceCars.push_back(std::move(car));
    }
}

void RaceGameMgr_Russian::UpdateScoce() {
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::UPDATESCORE);
}

void RaceGameMgr_Russian::BindPlayerCtrlBtn() {
    for (const auto& car : RaceCars) {
        RaceCarEntity_Russian* view = car ? car->RaceCarEntity() : nullptr;
        // A car with no shown entity is passed over and gets no driver from this call, so the cars
        // have to be shown first.
        if (view == nullptr) continue;
        if (roster.DrivenByComputer(car->PlayerID)) {
            // The computer drives from the start of the match, on game time.
            view->AICtrl();
        } else if (roster.DrivenByPerson(car->PlayerID)) {
            view->TakeSeatButton();
        }
    }
}

bool RaceGameMgr_Russian::AllFinished() const {
    // Without this a match with no cars would count as finished.
    if (RaceCars.empty()) return false;
    for (const auto& car : RaceCars) {
        if (car && car->FinishTurns() < kLaps) return false;
    }
    return true;
}

std::optional<int> RaceGameMgr_Russian::RefreshFinishes() {
    auto& state = GameRuningTimeData_Russian::Instance();
    RankContext ctx = Context();
    for (size_t i = 0; i < RaceCars.size(); ++i) {
        const auto& car = RaceCars[i];
        if (!car || car->FinishTurns() < kLaps) continue;
        GameRankRules::AddCounted(ctx, static_cast<int>(i));
        // Only the first finisher sets the winner and starts the late clock. If two cars are home
        // by the same refresh, the lower seat wins, because the loop runs in seat order.
        if (winid == -1) {
            winid = static_cast<int>(i);
            lateClock.Start(kLateFinishSeconds);
        }
    }
    // The last cars may finish in one frame, each sending a refresh: the match ends at the first of them.
    if (matchOver || !AllFinished()) return std::nullopt;
    // Set before the order is reversed, so a later call returns above; a second reverse would put
    // the winner first again.
    matchOver = true;
    lateClock.Stop();
    // Finishing order, first home first, turned into the frame's order: first out first, the winner last.
    std::reverse(state.PlayerRank.begin(), state.PlayerRank.end());
    return winid;
}

std::optional<int> RaceGameMgr_Russian::TickLateClock(float dt) {
    // The clock is started only when winid is set, so a winner exists by the time it runs out.
    // Once the match is over the clock is not ticked at all.
    if (matchOver || !lateClock.Tick(dt)) return std::nullopt;
    QVDebug::Log("Single-lane race: time is up for the cars still out");
    // The cars still out, furthest first: more laps, then past the lower half of the lap.
    std::vector<int> out;
    for (size_t i = 0; i < RaceCars.size(); ++i) {
        const auto& car = RaceCars[i];
        if (!car || car->FinishTurns() >= kLaps) continue;
        out.push_back(static_cast<int>(i));
        if (RaceCarEntity_Russian* view = car->RaceCarEntity()) view->StopRacing();
    }
    // Two points a lap plus one for the lap's check: 3 laps with the check give 7, 4 laps without
    // it give 8. A car with no shown entity counts its laps only.
    auto progress = [this](int i) {
        const RaceCarEntity_Russian* view = RaceCars[static_cast<size_t>(i)]->RaceCarEntity();
        return RaceCars[static_cast<size_t>(i)]->FinishTurns() * 2 + (view != nullptr && view->Drive().IsCheck());
    };
    // Stable, so equal cars keep seat order: seats 0, 1 and 3 with 7, 8 and 7 points come out as
    // 1, 0, 3.
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) { return progress(a) > progress(b); });
    auto& state = GameRuningTimeData_Russian::Instance();
    RankContext ctx = Context();
    for (int i : out) GameRankRules::AddCounted(ctx, i);
    matchOver = true;
    std::reverse(state.PlayerRank.begin(), state.PlayerRank.end());
    return winid;
}

void RaceGameMgr_Russian::ResetGame() {
    // The computer's bursts and rests and the seats' inputs of the match end here; the cars stay shown.
    scope.End();
    inputs.Clear();
    auto& state = GameRuningTimeData_Russian::Instance();
    state.ClearPlayerRank();
    winid = -1;
    matchOver = false;
    lateClock.Stop();
    InitTracks();
    for (const auto& car : RaceCars) {
        if (!car) continue;
        car->finishTurns = 0;
        // The new lane and the zeroed laps are written to the record before ResetEntity puts the
        // car back on its start row. The stream is not seeded again, so the deal carries on from
        // the match's earlier draws.
        car->RaceTrack = GetRandomTrack();
        if (RaceCarEntity_Russian* view = car->RaceCarEntity()) view->ResetEntity();
        UpdateScoce();
    }
    SendRestartAnalytics();
}

// Does nothing once RaceCars is empty, so it can also be called after GameOver.
void RaceGameMgr_Russian::StopAllCarSound() {
    for (const auto& car : RaceCars) {
        if (RaceCarEntity_Russian* view = car ? car->RaceCarEntity() : nullptr) view->StopSound();
    }
}

// Sounds stop while RaceCars still leads to the shown cars, and loading and loaded entities are
// hidden before the records they were given are destroyed.
void RaceGameMgr_Russian::GameOver() {
    winid = -1;
    StopAllCarSound();
    if (appfw::EntityComponent* entities = GameEntryBase::Entity()) {
        entities->HideAllLoadingEntities();
        EntityExtension::HideAllLoadedEntitiesNew(*entities);
    }
    RaceCars.clear();
    sceneData.reset();
}

std::uint64_t RaceGameMgr_Russian::HashState() const {
    StateHash h;
    // Shifted by one so that no winner, -1, adds 0 and seat 0 adds 1.
    h.Add(winid + 1).Add(matchOver);
    for (const auto& car : RaceCars) {
        if (!car) continue;
        h.Add(car->RaceTrack).Add(car->finishTurns);
        if (const RaceCarEntity_Russian* view = car->RaceCarEntity()) {
            h.Add(view->Drive().NextIndex()).Add(view->Drive().Speed());
        }
    }
    // The stream's state goes in last, so two matches that look alike but have drawn differently
    // should hash differently.
    return h.Add(rng).Value();
}

}  // namespace QV::Main
