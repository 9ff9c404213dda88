// Skateboard race flow: course and skaters, crossings, the late clock, the party order and the end form.
#include "game/racing/skateboard/SkateboardContestsGameMgr_Russian.h"

#include <algorithm>
#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/QVDebug.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/racing/skateboard/SkateboardContestsSkateBoyEntity_Russian.h"
#include "game/core/match/StateHash.h"

namespace QV::Main {

// Runs one skateboard race from building its scene to naming its winner. StartGame clears the last
// match, resets the rules and shows the course and skaters; each skater then reports its crossing
// through ChackWinGame, while the HUD's frame calls TickLateClock. Either the last crossing or the
// expired clock leads to WinGame, which ranks the seats and passes the winner to the base class.
// The manager owns the entity records that the scene objects point to, so ClearPlayers hides the
// entities before it frees the records.
SkateboardContestsSkateBoyEntity_Russian* SkateboardContestsSkateBoyEntityData_Russian::Entity() const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<SkateboardContestsSkateBoyEntity_Russian>() : nullptr;
}

SkateboardContestsSkateboardStageEntity_Russian* SkateboardContestsSkateboardStageEntityData_Russian::Entity()
    const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<SkateboardContestsSkateboardStageEntity_Russian>()
                             : nullptr;
}

void SkateboardContestsGameMgr_Russian::StartGame(QVPlayerType mode) {
    // The records point into the scene; a process reset (between tests) drops them with it.
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    rng.SetSeed(engine::Random::NextUInt());
    ClearPlayers();
    finGamePlayerNum = 0;
    winID = -1;
    // curPlayerNum must already hold this match's seat count: the rules, InitPlayers and
    // ChackWinGame all rely on the same number.
    rules.Start(curPlayerNum);
    lastRanking.clear();
    ShowStage();
    InitPlayers();
}

void SkateboardContestsGameMgr_Russian::OverGame() {
    ZQGameMgrBase_Russian::OverGame();
    finGamePlayerNum = 0;
    winID = -1;
}

void SkateboardContestsGameMgr_Russian::StopGame() {
    finGamePlayerNum = 0;
    winID = -1;
    ZQGameMgrBase_Russian::StopGame();
    // Comes last because it frees the records behind the skaters and the course.
    ClearPlayers();
}

void SkateboardContestsGameMgr_Russian::ResetGame() {
    ZQGameMgrBase_Russian::ResetGame();
}

SkateboardContestsSkateboardStageEntityData_Russian* SkateboardContestsGameMgr_Russian::ShowStage() {
    stage = std::make_unique<SkateboardContestsSkateboardStageEntityData_Russian>();
    stage->SetPosition({0.0f, 0.0f, 0.0f});
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowSkateboardContestsSkateboardStageEntity(*entities, stage.get());
    return stage.get();
}

SkateboardContestsSkateBoyEntityData_Russian* SkateboardContestsGameMgr_Russian::ShowSkateBoy(int seat) {
    auto data = std::make_unique<SkateboardContestsSkateBoyEntityData_Russian>();
    data->playerid = seat;
    // Clamping keeps the table index in range: seats 0 to 3 get their own row, and a seat 5 would
    // share seat 3's place.
    data->SetPosition(spownPos[static_cast<size_t>(std::clamp(seat, 0, 3))]);
    SkateboardContestsSkateBoyEntityData_Russian* raw = data.get();
    // The raw pointer stays valid when this vector grows, because the move transfers the
    // unique_ptr and not the record it points to.
    owned.push_back(std::move(data));
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowSkateboardContestsSkateBoyEntity(*entities, raw);
    return raw;
}

void SkateboardContestsGameMgr_Russian::AddPlayer(SkateboardContestsSkateBoyEntityData_Russian* data) {
    if (data == nullptr) return;
    // A record added twice would be counted as two players by code that uses the size of
    // playerDatas as the seat count.
    if (std::find(playerDatas.begin(), playerDatas.end(), data) == playerDatas.end())
        playerDatas.push_back(data);
}

void SkateboardContestsGameMgr_Russian::InitPlayers() {
    for (int seat = 0; seat < curPlayerNum; ++seat) AddPlayer(ShowSkateBoy(seat));
}

void SkateboardContestsGameMgr_Russian::ClearPlayers() {
    // The records outlive their entities: hide (or cancel) each before its record goes.
    for (const auto& data : owned) EntityExtensionBase::ForceHide(data.get());
    EntityExtensionBase::ForceHide(stage.get());
    // These are plain pointers into owned, so they go before the records do.
    playerDatas.clear();
    owned.clear();
    stage.reset();
}

// Unlike ClearPlayers, this hides nothing: the scene is dropped in the same reset, so there is no
// entity left to tell.
void SkateboardContestsGameMgr_Russian::Forget() {
    playerDatas.clear();
    owned.clear();
    stage.reset();
    haveStartGame = false;
    finGamePlayerNum = 0;
    winID = -1;
    // With zero seats the rules refuse every crossing until the next StartGame.
    rules.Start(0);
    lastRanking.clear();
}

bool SkateboardContestsGameMgr_Russian::ChackWinGame(int seat) {
    // The rules refuse a repeated or out-of-range seat, so finGamePlayerNum grows at most once per
    // seat.
    if (!rules.Finish(seat)) return false;
    ++finGamePlayerNum;
    if (winID == -1) winID = seat;
    // With two seats, seat 1 crossing first sets winID to 1 and returns false; seat 0 then makes
    // the count 2 and returns true, which tells the caller to end the race.
    return finGamePlayerNum >= curPlayerNum;
}

void SkateboardContestsGameMgr_Russian::TickLateClock(float dt) {
    if (!haveStartGame) return;
    // Once the time is used up the rules answer true on every further tick, so the haveStartGame
    // test above is the gate against ending a race twice.
    if (!rules.TickLateClock(dt)) return;
    QVDebug::Log("Skateboard: time is up for the skaters still on the course");
    // Stopping a skater does not record a crossing, so its seat stays out of the crossing order
    // and is ranked by distance.
    for (SkateboardContestsSkateBoyEntityData_Russian* data : playerDatas) {
        if (SkateboardContestsSkateBoyEntity_Russian* view = data->Entity();
            view != nullptr && !view->IsFinish())
            view->StopRacing();
    }
    // Every skater is now home or stopped; a race without shown skaters ends here too.
    if (haveStartGame) WinGame();
}

std::vector<float> SkateboardContestsGameMgr_Russian::PositionsX() const {
    // The lower bound of 0 matters because a negative count cast to size_t would ask for a huge
    // vector.
    std::vector<float> xs(static_cast<size_t>(std::max(curPlayerNum, 0)), startLine);
    for (const SkateboardContestsSkateBoyEntityData_Russian* data : playerDatas) {
        if (data->playerid < 0 || data->playerid >= curPlayerNum) continue;
        if (const auto* view = data->Entity())
            xs[static_cast<size_t>(data->playerid)] = view->CachedTransform().Position().x;
    }
    return xs;
}

void SkateboardContestsGameMgr_Russian::RecordPartyOrder() {
    // The party keeps its order worst first; it is written from the ranking, which stays as it is.
    RankContext ctx = Context();
    // A ranking of 2, 0, 1 is handed over as 1, 0, 2.
    for (auto it = lastRanking.rbegin(); it != lastRanking.rend(); ++it) GameRankRules::AddCounted(ctx, *it);
}

void SkateboardContestsGameMgr_Russian::WinGame() {
    if (!haveStartGame) return;
    const std::vector<float> xs = PositionsX();
    // Stored before RecordPartyOrder, which reads lastRanking.
    lastRanking = rules.Ranking(xs);
    RecordPartyOrder();
    // The first seat to cross wins; if nobody crossed, the seat furthest along wins, and seat 0
    // stands in when there are no seats to rank.
    const int winner = winID >= 0 ? winID : (lastRanking.empty() ? 0 : lastRanking.front());
    QVDebug::Log("Skateboard: winner seat " + std::to_string(winner));
    ZQGameMgrBase_Russian::WinGame(winner);
}

std::uint64_t SkateboardContestsGameMgr_Russian::HashState() const {
    StateHash h;
    for (float x : PositionsX()) h.Add(x);
    for (int seat : rules.Crossed()) h.Add(seat);
    // Adding 1 turns the "no winner yet" value -1 into 0. The random stream is included, so two
    // matches that have drawn differently can differ here before any skater moves.
    return h.Add(winID + 1).Add(haveStartGame).Add(rng).Value();
}

}  // namespace QV::Main
