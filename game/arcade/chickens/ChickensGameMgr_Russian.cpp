// Chicken round-up flow: farm, players and chickens, the rules while the match runs, pick-ups, cagings,
// scores, the clock and the end.
#include "game/arcade/chickens/ChickensGameMgr_Russian.h"

#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/core/SoundType.h"
#include "game/arcade/chickens/ChickensEntities_Russian.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"

namespace QV::Main {

namespace {

using N = Constant::Notification;


}  // namespace

// Runs a match between the rules, which decide everything, and the entities, which only show it.
// StartGame seeds the rules from the roster and shows the farm, players and chickens; the farm's
// update then calls Step, which feeds the sticks to the rules, turns their events into sounds,
// bursts and messages, and moves the views. CheckGameOver ranks the seats once and reports the
// winner. The records here own the entity data, so entities have to be hidden before their records
// are freed.
void ChickensGameMgr_Russian::StartGame(QVPlayerType mode) {
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    // Hides what an earlier match left on show before its player and farm records are replaced.
    Clear();
    std::array<ChickensRules::Driver, ChickensRules::kSeats> drivers{};
    for (int seat = 0; seat < ChickensRules::kSeats; ++seat)
        drivers[static_cast<size_t>(seat)] =
            Roster().DrivenByPerson(seat) ? ChickensRules::Driver::Person : ChickensRules::Driver::Computer;
    rules.Start(engine::Random::NextUInt(), Roster().Count(), drivers);
    sticks = {};
    // Matches the zero scores of fresh players, so the first step sends no score message.
    shownScores = {};
    ended = false;
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    farm = std::make_unique<ChickensFarmEntityData_Russian>();
    if (entities != nullptr) EntityExtension::ShowChickensFarmEntity(*entities, farm.get());
    for (int seat = 0; seat < rules.Seats(); ++seat) {
        auto data = std::make_unique<ChickensPlayerEntityData_Russian>();
        data->PlayerID = seat;
        data->StartEuler = ChickensRules::kSpawnFacing[static_cast<size_t>(seat)];
        const engine::Vector2 at = ChickensRules::kSpawnPos[static_cast<size_t>(seat)];
        data->SetPosition({at.x, at.y, 0.0f});
        if (entities != nullptr) EntityExtension::ShowChickensPlayerEntity(*entities, data.get());
        // Moving the pointer leaves the record where it is, so the address given to the entity
        // stays good while the vector grows.
        players.push_back(std::move(data));
    }
    for (int i = 0; i < static_cast<int>(rules.Chickens().size()); ++i) {
        // Records of an earlier match are shown again with a fresh id.
        if (static_cast<int>(chickens.size()) <= i) chickens.push_back(std::make_unique<ChickensChickenEntityData_Russian>());
        ChickensChickenEntityData_Russian* data = chickens[static_cast<size_t>(i)].get();
        data->SetEntityId(EntityExtensionBase::GenerateSerialId());
        data->Index = i;
        const engine::Vector2 at = rules.Chickens()[static_cast<size_t>(i)].pos;
        data->SetPosition({at.x, at.y, 0.0f});
        if (entities != nullptr) EntityExtension::ShowChickensChickenEntity(*entities, data);
    }
}

void ChickensGameMgr_Russian::StopGame() {
    ZQGameMgrBase_Russian::StopGame();
    Clear();
}

void ChickensGameMgr_Russian::ResetGame() {
    ZQGameMgrBase_Russian::ResetGame();
}

bool ChickensGameMgr_Russian::PersonSteers(int seat) const {
    // A seat beyond the match's count never steers, whatever the roster says.
    return seat < rules.Seats() && Roster().DrivenByPerson(seat);
}

ChickensPlayerEntity_Russian* ChickensGameMgr_Russian::Player(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(players.size())) return nullptr;
    // Also null when the record exists but its entity is not on show.
    return players[static_cast<size_t>(seat)]->Entity();
}

// Counts the records with a live entity, not the chickens of the rules.
int ChickensGameMgr_Russian::ChickensShown() const {
    int n = 0;
    for (const auto& data : chickens) n += data->Entity() != nullptr ? 1 : 0;
    return n;
}

// The order matters: sticks are copied before the input step is closed, the rules move before the
// views follow, and the end is checked last, so the final caging is still scored and shown.
void ChickensGameMgr_Russian::Step(float dt) {
    // Nothing moves before the start or after the end.
    const bool playing = haveStartGame && !ended;
    for (int seat = 0; seat < ChickensRules::kSeats; ++seat)
        sticks[static_cast<size_t>(seat)] = PersonSteers(seat) ? Inputs().Of(seat).stick : engine::Vector2{};
    Inputs().EndStep();
    bool over = false;
    if (playing) {
        rules.Step(dt, sticks);
        // The list holds this step's events only; the rules empty it at their next step.
        for (const ChickensRules::Event& e : rules.Events()) {
            switch (e.kind) {
                case ChickensRules::EventKind::PickedUp:
                    PlayFrameSound(SoundType::Game_Chicken_Chatch);
                    if (ChickensPlayerEntity_Russian* p = Player(e.seat)) p->PlayCatch();
                    break;
                case ChickensRules::EventKind::Caged:
                    PlayFrameSound(SoundType::Game_Chicken_InCage);
                    // The event's seat is the carrier, so the burst plays there even when the
                    // point goes to another seat.
                    if (ChickensPlayerEntity_Russian* p = Player(e.seat)) p->PlayCatch();
                    break;
                case ChickensRules::EventKind::Second:
                    QVNotification::Push(this, N::EID_PRO_GAME, N::UPDATETIMER);
                    break;
                case ChickensRules::EventKind::TimeUp:
                // Only noted here; ending the match inside the loop would skip the score and view
                // updates below.
                case ChickensRules::EventKind::AllCaged: over = true; break;
            }
        }
    }
    // The form shows the scores again whenever one changed.
    bool scored = false;
    for (int seat = 0; seat < rules.Seats(); ++seat) {
        const int score = rules.Players()[static_cast<size_t>(seat)].score;
        scored |= score != shownScores[static_cast<size_t>(seat)];
        shownScores[static_cast<size_t>(seat)] = score;
    }
    if (scored) QVNotification::Push(this, N::EID_PRO_GAME, N::UPDATESCORE);
    for (int seat = 0; seat < static_cast<int>(players.size()); ++seat)
        if (ChickensPlayerEntity_Russian* view = Player(seat))
            view->Follow(rules.Players()[static_cast<size_t>(seat)], playing);
    for (const auto& data : chickens)
        if (ChickensChickenEntity_Russian* view = data->Entity())
            view->Follow(rules.Chickens()[static_cast<size_t>(data->Index)], playing ? dt : 0.0f);
    // Rules that were over before this step return early with no events, so they are asked
    // directly as well.
    if (over || (playing && rules.Over())) CheckGameOver();
}

// The first call that gets past this guard ends the match; later calls do nothing.
void ChickensGameMgr_Russian::CheckGameOver() {
    if (ended || !haveStartGame) return;
    ended = true;
    const int winner = rules.Winner();
    // The winner is -1 only when the match has no seats, and then there is nobody to rank.
    if (winner < 0) {
        QVDebug::LogError("Chickens: the match ended without seats");
        SetHaveStartGame(false);
        return;
    }
    // Worst first for the party; ties by the later last caging, then the higher seat.
    const std::vector<int> standings = rules.Standings();
    RankContext ctx = Context();
    // The winner is left out and goes to WinGame instead. Standings of 2, 0, 3, 1 add 1, 3 and 0,
    // then seat 2 wins. Computer seats are ranked only when the context plays with bots.
    for (auto it = standings.rbegin(); it != standings.rend(); ++it)
        if (*it != winner && (ctx.playWithBot || !Roster().ComputerSeat(*it))) GameRankRules::AddRank(ctx, *it);
    std::string scores;
    for (int seat = 0; seat < rules.Seats(); ++seat)
        scores += " " + std::to_string(rules.Players()[static_cast<size_t>(seat)].score);
    QVDebug::Log("Chickens: winner seat " + std::to_string(winner) + ", scores" + scores);
    WinGame(winner);
}

// Entities are hidden first because their OnHide still writes to the records. Chicken records are
// kept, as StartGame reuses them; players and farm are built anew.
void ChickensGameMgr_Russian::Clear() {
    for (const auto& data : chickens) EntityExtensionBase::ForceHide(data.get());
    for (const auto& data : players) EntityExtensionBase::ForceHide(data.get());
    EntityExtensionBase::ForceHide(farm.get());
    players.clear();
    farm.reset();
}

// Drops the state without hiding any entity, unlike Clear, and also lets go of the chicken
// records.
void ChickensGameMgr_Russian::Forget() {
    players.clear();
    chickens.clear();
    farm.reset();
    haveStartGame = false;
    ended = false;
    rules = ChickensRules{};
    sticks = {};
}

std::uint64_t ChickensGameMgr_Russian::HashState() const {
    // Covers the rules and the started flag; view records, sticks and shown scores are left out.
    return StateHash().Add(rules.Hash()).Add(haveStartGame).Value();
}

}  // namespace QV::Main
