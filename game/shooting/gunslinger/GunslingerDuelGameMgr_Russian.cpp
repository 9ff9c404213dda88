// Gunslinger duel flow: the arena and gunslingers, bullets and impacts, scores and the winner.
#include "game/shooting/gunslinger/GunslingerDuelGameMgr_Russian.h"

#include <algorithm>
#include <string>

#include "appfw/entity/EntityComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "game/core/match/SeatButton.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/MapMgr_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelGunslingerEntity_Russian.h"
#include "game/core/match/StateHash.h"

namespace QV::Main {

namespace {

// Runs one duel from setup to result. StartGame clears the last match and shows the arena,
// FixedStep turns seat inputs into shots and stops, hits come back through AddHit, and TickClock
// settles the winner when time is up. Data has two kinds of owner: gunslinger and arena data
// belong to this manager, while bullet and impact data are borrowed from the reference pool and
// listed in inFlight until recycled. Scoring, the clock and the verdict work only while
// haveStartGame is set.
constexpr int kGameType = static_cast<int>(QVGameType::GUNSLINGERDUEL);

}  // namespace

// Goes through the handle that the entity sets in OnShow and empties in OnHide, so the result is
// null before the show and after the hide. Callers have to check it.
GunslingerDuelGunslingerEntity_Russian* GunslingerDuelGunslingerEntityData_Russian::Entity() const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<GunslingerDuelGunslingerEntity_Russian>() : nullptr;
}

// The object may have served an earlier bullet, so the serial id, pose, speed, seat and team are
// all written again here.
GunslingerDuelBulletEntityData_Russian* GunslingerDuelBulletEntityData_Russian::Create(
    engine::Vector3 position, float heading, int seat, int team) {
    auto* data = appfw::ReferencePool::Acquire<GunslingerDuelBulletEntityData_Russian>();
    data->Fill(EntityExtensionBase::GenerateSerialId(), kTypeId);
    data->SetPosition(position);
    data->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, heading));
    data->heading = heading;
    data->Speed = GunslingerDuelRules::kBulletSpeed;
    data->playerid = seat;
    data->teamid = team;
    return data;
}

// Seat and team fall back to -1, so a pooled object carries no shooter over to its next use.
void GunslingerDuelBulletEntityData_Russian::Clear() {
    EntityData::Clear();
    Speed = GunslingerDuelRules::kBulletSpeed;
    playerid = -1;
    teamid = -1;
    heading = 0.0f;
}

GunslingerDuelHitObstacleEffectEntityData_Russian* GunslingerDuelHitObstacleEffectEntityData_Russian::Create(
    engine::Vector3 position) {
    auto* data = appfw::ReferencePool::Acquire<GunslingerDuelHitObstacleEffectEntityData_Russian>();
    data->Fill(EntityExtensionBase::GenerateSerialId(), kTypeId);
    data->SetPosition(position);
    return data;
}

void GunslingerDuelGameMgr_Russian::StartGame(QVPlayerType mode) {
    // The records point into the scene; a process reset (between tests) drops them with it.
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    // One draw from the shared stream seeds the match's own. HashState includes that stream, so
    // two runs that drew differently can be told apart.
    rng.SetSeed(engine::Random::NextUInt());
    BuildRoster(curPlayerNum, GunslingerDuelRules::kTeams);
    clock.Stop();
    // The old arena and gunslingers must be hidden before CreateScene replaces the scene pointer,
    // because hiding needs their data.
    ClearEntities();
    ClearScores();
    lastWinners.clear();
    CreateScene();
}

// Computers are skipped because AIMotionLoop calls their shots. The inputs end their step once,
// after the loop, so that each seat has been read first.
void GunslingerDuelGameMgr_Russian::FixedStep() {
    for (const GunslingerDuelGunslingerEntityData_Russian* data : gunslingers) {
        GunslingerDuelGunslingerEntity_Russian* g = data->Entity();
        if (g == nullptr || g->IsAi()) continue;
        seatbutton::ApplyEdges(inputs.Of(data->PlayerID), [g] { g->Shoot(); }, [g] { g->StopRun(); });
    }
    inputs.EndStep();
}

// Data that is not listed is ignored, so a second call for the same object cannot recycle it
// twice. It leaves the list before Recycle for the same reason.
void GunslingerDuelGameMgr_Russian::ReleasePooled(EntityData* data) {
    auto it = std::find(inFlight.begin(), inFlight.end(), data);
    if (it == inFlight.end()) return;
    inFlight.erase(it);
    data->Recycle();
}

// The list is emptied by the swap before anything is recycled. If a recycle led back into
// ReleasePooled, it would find nothing there and the loop's own list would stay intact.
void GunslingerDuelGameMgr_Russian::ReleaseInFlight() {
    std::vector<EntityData*> left;
    left.swap(inFlight);
    for (EntityData* data : left) data->Recycle();
}

// Drops the records without hiding entities, unlike ClearEntities.
void GunslingerDuelGameMgr_Russian::Forget() {
    ReleaseInFlight();
    owned.clear();
    gunslingers.clear();
    scene.reset();
    haveStartGame = false;
    playerScores = {};
    lastWinners.clear();
}

// Hide first, free second: a gunslinger's OnHide still writes to its data. The raw pointers in
// gunslingers point into owned, so both lists are cleared together.
void GunslingerDuelGameMgr_Russian::ClearEntities() {
    for (const auto& data : owned) EntityExtensionBase::ForceHide(data.get());
    EntityExtensionBase::ForceHide(scene.get());
    owned.clear();
    gunslingers.clear();
    scene.reset();
}

void GunslingerDuelGameMgr_Russian::CreateScene() {
    MapMgr_Russian& maps = MapMgr_Russian::Instance();
    // The default arena type, 150011, is used both when this game has no selectable map and when
    // the lookup returns none.
    const QVMapsInfo* map = maps.GameCanSelectMap(kGameType) ? maps.GetNowMap(kGameType) : nullptr;
    scene = std::make_unique<GunslingerDuelSceneEntityData_Russian>(map != nullptr ? map->EntityID
                                                                                   : kDefaultArenaType);
    scene->SetPosition({0.0f, 0.0f, 0.0f});
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowGunslingerDuelSceneEntity(*entities, scene.get());
}

GunslingerDuelGunslingerEntityData_Russian* GunslingerDuelGameMgr_Russian::CreateGunslinger(int seat, int team) {
    // The seat indexes the spawn tables here and the four scores later, so anything outside 0 to 3
    // is refused before data is made.
    if (seat < 0 || seat > 3) return nullptr;
    auto data = std::make_unique<GunslingerDuelGunslingerEntityData_Russian>();
    data->PlayerID = seat;
    data->teamID = team;
    data->movingSpeed = GunslingerDuelRules::kMovingSpeed;
    data->rotaSpeed = GunslingerDuelRules::kRotaSpeed;
    const engine::Vector2 at = GunslingerDuelRules::kSpawn[static_cast<size_t>(seat)];
    data->SetPosition({at.x, at.y, 0.0f});
    data->SetRotation(
        engine::Quaternion::Euler(0.0f, 0.0f, GunslingerDuelRules::kSpawnAngle[static_cast<size_t>(seat)]));
    // Moving the unique_ptr into owned does not move the object, so this pointer stays good even
    // when the vector grows. It ends with ClearEntities or Forget.
    GunslingerDuelGunslingerEntityData_Russian* raw = data.get();
    owned.push_back(std::move(data));
    gunslingers.push_back(raw);
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowGunslingerDuelGunslingerEntity(*entities, raw);
    return raw;
}

// Null means either that the seat has no gunslinger or that its entity is not shown at the moment.
GunslingerDuelGunslingerEntity_Russian* GunslingerDuelGameMgr_Russian::Gunslinger(int seat) const {
    for (const GunslingerDuelGunslingerEntityData_Russian* data : gunslingers)
        if (data->PlayerID == seat) return data->Entity();
    return nullptr;
}

void GunslingerDuelGameMgr_Russian::CreateBullet(engine::Vector3 position, float heading, int seat,
                                                 int team) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    // Checked before Create, so no pooled object is taken that nothing would show.
    if (entities == nullptr) return;
    auto* data = GunslingerDuelBulletEntityData_Russian::Create(position, heading, seat, team);
    // Listed before the show, so ReleasePooled can find it however soon the entity hides.
    inFlight.push_back(data);
    EntityExtension::ShowGunslingerDuelBulletEntity(*entities, data);
}

void GunslingerDuelGameMgr_Russian::CreateHitObstacleEffect(engine::Vector3 position) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities == nullptr) return;
    auto* data = GunslingerDuelHitObstacleEffectEntityData_Russian::Create(position);
    // Same order as for bullets: listed first, then shown.
    inFlight.push_back(data);
    EntityExtension::ShowGunslingerDuelHitObstacleEffectEntity(*entities, data);
}

void GunslingerDuelGameMgr_Russian::AddHit(int shooterSeat) {
    // A bullet's seat starts as -1, which the cast to size_t would turn into a huge index, so the
    // range check has to come first.
    if (!haveStartGame || shooterSeat < 0 || shooterSeat > 3) return;
    playerScores[static_cast<size_t>(shooterSeat)] += 1;
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::UPDATESCORE);
}

void GunslingerDuelGameMgr_Russian::ClearScores() {
    playerScores = {};
}

// Relies on the rules returning at least one seat, and two in two against two. The front seat then
// stands for its whole team.
void GunslingerDuelGameMgr_Russian::ChackWinner() {
    if (!haveStartGame) return;
    const GunslingerDuelRules::Winner winner =
        GunslingerDuelRules::ChackWinner(playerScores, static_cast<int>(gameMode));
    lastWinners = winner.seats;
    if (IsTwoVsTwo()) {
        QVDebug::Log("GunslingerDuel: team of seats " + std::to_string(winner.seats[0]) + " and " +
                     std::to_string(winner.seats[1]) + " wins");
        WinMatch(MatchResult::OfTeam(Roster().Team(winner.seats.front()), Roster()));
        return;
    }
    ScoreRank(playerScores, winner.seats.front());
    WinGame(winner.seats.front());
}

void GunslingerDuelGameMgr_Russian::StartClock() {
    clock.Start(static_cast<float>(MAXTIMER));
}

void GunslingerDuelGameMgr_Russian::TickClock(float dt) {
    if (!haveStartGame) return;
    if (clock.Tick(dt)) {
        // The winner comes before the flag is cleared, since ChackWinner returns at once without
        // it. With the flag down, later ticks stop at the top and the result is given once.
        ChackWinner();
        SetHaveStartGame(false);
    }
}

void GunslingerDuelGameMgr_Russian::StopGame() {
    clock.Stop();
    ClearScores();
    ZQGameMgrBase_Russian::StopGame();
    ClearEntities();
    // Takes back pooled data whose entity did not return it on hiding. This has to precede
    // RemoveAll, or the objects would land in pools that had just been emptied.
    ReleaseInFlight();
    appfw::ReferencePool::RemoveAll<GunslingerDuelHitObstacleEffectEntityData_Russian>();
    appfw::ReferencePool::RemoveAll<GunslingerDuelBulletEntityData_Russian>();
}

void GunslingerDuelGameMgr_Russian::ResetGame() {
    ClearScores();
    ZQGameMgrBase_Russian::ResetGame();
}

// The order of the additions is part of the result: scores, then gunslingers as created, then the
// flag and the random stream. A gunslinger that is not shown adds nothing, and bullets in flight
// are not counted.
std::uint64_t GunslingerDuelGameMgr_Russian::HashState() const {
    StateHash h;
    for (int s : playerScores) h.Add(s);
    for (const GunslingerDuelGunslingerEntityData_Russian* data : gunslingers) {
        if (const GunslingerDuelGunslingerEntity_Russian* g = data->Entity()) {
            h.Add(g->Position2()).Add(g->Heading()).Add(g->IsAlive());
        }
    }
    return h.Add(haveStartGame).Add(rng).Value();
}

}  // namespace QV::Main
