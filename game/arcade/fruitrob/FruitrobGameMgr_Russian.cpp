// Fruit grab flow: arena and players, the rules on game time, items shown and taken, scores, the end.
#include "game/arcade/fruitrob/FruitrobGameMgr_Russian.h"

#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "game/arcade/fruitrob/FruitrobEntities_Russian.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"

namespace QV::Main {

namespace {

using N = Constant::Notification;

// Runs a match of the fruit grab by driving the rules and turning their results into entities and
// messages. StartGame resets the rules and shows the arena and players. From then on Step feeds
// the seats' sticks to the rules, reads the events of that step and moves the views, and
// CheckGameOver closes the match once time runs out. The rules hold the state of play, while the
// records kept here link each item or seat to its entity, which may be null while no view exists.
// Pushes from here tell listeners that scores or the clock changed.
void Push(const void* sender, std::string_view message) {
    QVNotification::Push(sender, N::EID_PRO_GAME, message);
}

}  // namespace

void FruitrobGameMgr_Russian::StartGame(QVPlayerType mode) {
    // The records point into the scene; a process reset (between tests) drops them with it.
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    // Entities of the last match are hidden and their records released before the rules start
    // over, since the records are the only way back to those entities.
    Clear();
    // Only the match's seats play: a party of two or three fields two or three players.
    std::array<FruitrobRules::Driver, FruitrobRules::kSeats> drivers{};
    for (int seat = 0; seat < FruitrobRules::kSeats; ++seat)
        drivers[static_cast<size_t>(seat)] =
            Roster().DrivenByPerson(seat) ? FruitrobRules::Driver::Person : FruitrobRules::Driver::Computer;
    // This must come before ShowPlayer, which reads each seat's speed from the rules, and before
    // the loop below, which asks them for the number of seats.
    rules.Start(engine::Random::NextUInt(), Roster().Count(), drivers);
    sticks = {};
    ended = false;
    ShowGround();
    for (int seat = 0; seat < rules.Seats(); ++seat) ShowPlayer(seat);
}

void FruitrobGameMgr_Russian::OverGame() {
    ZQGameMgrBase_Russian::OverGame();
}

void FruitrobGameMgr_Russian::StopGame() {
    ZQGameMgrBase_Russian::StopGame();
    Clear();
}

void FruitrobGameMgr_Russian::ResetGame() {
    ZQGameMgrBase_Russian::ResetGame();
}

bool FruitrobGameMgr_Russian::PersonSteers(int seat) const {
    return seat < rules.Seats() && Roster().DrivenByPerson(seat);
}

// Gives null both for a seat outside the match and for a player whose entity is not there, so
// callers test the result once.
FruitrobPlayerEntity_Russian* FruitrobGameMgr_Russian::Player(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(players.size())) return nullptr;
    return players[static_cast<size_t>(seat)]->Entity();
}

int FruitrobGameMgr_Russian::FruitsShown() const {
    int n = 0;
    for (const auto& record : fruits) n += record->Entity() != nullptr ? 1 : 0;
    return n;
}

void FruitrobGameMgr_Russian::ShowGround() {
    ground = std::make_unique<FruitrobGroundEntityData_Russian>();
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowFruitrobGroundEntity(*entities, ground.get());
}

// Players are added in seat order, so the index in the list is the seat. The raw pointer stays
// good when the list grows, because the list moves the owning pointers and not the records.
void FruitrobGameMgr_Russian::ShowPlayer(int seat) {
    auto data = std::make_unique<FruitrobPlayerEntityData_Russian>();
    data->PlayerID = seat;
    data->MoveSpeed = rules.Players()[static_cast<size_t>(seat)].speed;
    const engine::Vector2 at = FruitrobRules::kSpawnPos[static_cast<size_t>(seat)];
    data->SetPosition({at.x, at.y, 0.0f});
    FruitrobPlayerEntityData_Russian* raw = data.get();
    players.push_back(std::move(data));
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowFruitrobPlayerEntity(*entities, raw);
}

void FruitrobGameMgr_Russian::ShowFruit(const FruitrobRules::Item& item) {
    // Records follow the rules' items in spawn order; those of an earlier match are used again.
    const size_t index = static_cast<size_t>(rules.Spawned() - 1);
    while (fruits.size() <= index) fruits.push_back(std::make_unique<FruitrobFruitEntityData_Russian>());
    FruitrobFruitEntityData_Russian* data = fruits[index].get();
    // A reused record takes a new id, so that hiding by id reaches the new entity and not the one
    // it showed before.
    data->SetEntityId(EntityExtensionBase::GenerateSerialId());
    data->ItemId = item.id;
    data->m_Type = item.type;
    data->SetPosition({item.pos.x, item.pos.y, 0.0f});
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowFruitrobFruitEntity(*entities, data);
}

FruitrobFruitEntityData_Russian* FruitrobGameMgr_Russian::FruitRecord(int itemId) const {
    // Item ids count from 1 in spawn order, as the records do.
    const size_t index = static_cast<size_t>(itemId - 1);
    // The id is compared as well as the index: a record cleared to 0 or left for another item
    // gives null instead of a wrong view.
    return itemId > 0 && index < fruits.size() && fruits[index]->ItemId == itemId ? fruits[index].get() : nullptr;
}

// Accepts null, so callers can pass the result of FruitRecord or an empty ground unchecked. It
// hides by id, so it needs no entity pointer.
void FruitrobGameMgr_Russian::HideRecord(const EntityData* data) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities != nullptr && data != nullptr) EntityExtensionBase::ForceHideEntity(*entities, data->Id());
}

void FruitrobGameMgr_Russian::Step(float dt) {
    // Fixed for the whole step: the rules and the player views get the same value, even when this
    // step ends the match.
    const bool playing = haveStartGame && !ended;
    // Covers all seats, so one that no person steers gets a zero stick and keeps nothing from an
    // earlier step.
    for (int seat = 0; seat < FruitrobRules::kSeats; ++seat)
        sticks[static_cast<size_t>(seat)] = PersonSteers(seat) ? Inputs().Of(seat).stick : engine::Vector2{};
    Inputs().EndStep();
    rules.Step(dt, playing, sticks);
    // Collected over the events, so that two catches in one step send one score message, after
    // both have been counted.
    bool scores = false, timeUp = false;
    for (const FruitrobRules::Event& e : rules.Events()) {
        switch (e.kind) {
            case FruitrobRules::EventKind::Spawned:
                if (const FruitrobRules::Item* item = rules.ItemById(e.item)) ShowFruit(*item);
                break;
            case FruitrobRules::EventKind::Caught:
                if (FruitrobPlayerEntity_Russian* player = Player(e.seat)) player->PlayCatch();
                scores = true;
                break;
            case FruitrobRules::EventKind::RockHit:
                if (FruitrobFruitEntityData_Russian* data = FruitRecord(e.item)) {
                    // With a view the rock bursts; without one there is nothing to play, so the
                    // record is hidden by its id.
                    if (FruitrobFruitEntity_Russian* view = data->Entity()) view->HitGround();
                    else HideRecord(data);
                }
                scores = true;
                break;
            case FruitrobRules::EventKind::Landed:
                HideRecord(FruitRecord(e.item));
                break;
            case FruitrobRules::EventKind::Second: Push(this, N::UPDATETIMER); break;
            case FruitrobRules::EventKind::TimeUp: timeUp = true; break;
        }
    }
    if (scores) Push(this, N::UPDATESCORE);
    for (int seat = 0; seat < static_cast<int>(players.size()); ++seat)
        if (FruitrobPlayerEntity_Russian* view = Player(seat))
            view->Follow(rules.Players()[static_cast<size_t>(seat)], playing, dt);
    for (const FruitrobRules::Item& item : rules.Items()) {
        // A smashed item was dealt with by its event, and following it here would disturb the
        // burst.
        if (item.status == FruitStatus::Smashed) continue;
        FruitrobFruitEntityData_Russian* data = FruitRecord(item.id);
        FruitrobFruitEntity_Russian* view = data != nullptr ? data->Entity() : nullptr;
        if (view == nullptr) continue;
        if (item.status == FruitStatus::Droping) {
            view->Follow(item, dt);
        } else if (!view->Riding()) {
            // Taken (perhaps before its entity had loaded): it rides on its player.
            if (FruitrobPlayerEntity_Russian* holder = Player(item.holder)) view->CoughtByPlayer(holder->transform());
        }
    }
    // Left until the views are up to date, so catches made in the last step are scored and shown
    // before the winner is picked.
    if (timeUp) CheckGameOver();
}

void FruitrobGameMgr_Russian::AddScore(int seat, int points) {
    rules.AddScore(seat, points);
    Push(this, N::UPDATESCORE);
}

// Does nothing before the start or after the end, so a second call cannot rank the party twice.
void FruitrobGameMgr_Russian::CheckGameOver() {
    if (ended || !haveStartGame) return;
    ended = true;
    const int winner = rules.Winner();
    if (winner < 0) {
        QVDebug::LogError("Fruitrob: the match ended without seats");
        SetHaveStartGame(false);
        return;
    }
    // The party keeps its order worst first; the winner goes last through WinGame.
    const std::vector<int> standings = rules.Standings();
    RankContext ctx = Context();
    for (auto it = standings.rbegin(); it != standings.rend(); ++it)
        if (*it != winner && (ctx.playWithBot || !Roster().ComputerSeat(*it))) GameRankRules::AddRank(ctx, *it);
    std::string scores;
    for (int seat = 0; seat < rules.Seats(); ++seat)
        scores += " " + std::to_string(rules.Players()[static_cast<size_t>(seat)].score);
    QVDebug::Log("Fruitrob: winner seat " + std::to_string(winner) + ", scores" + scores);
    WinGame(winner);
}

void FruitrobGameMgr_Russian::ShakeCamera(engine::Transform& camera) {
    // The running shake is stopped first, so that two never move the camera at once.
    shake.Kill();
    shakenCamera = &camera;
    shake = Scope().Keep(engine::Tweens::DoShakePosition(&camera, 0.3f, 0.4f, 50, 90.0f, false, true));
    shake.OnComplete([this] {
        // Returns to the fixed place and not to where the shake began, which may itself have been
        // off centre if it cut another short.
        if (engine::Transform* c = shakenCamera.Get()) c->SetPosition(dftCamPos);
    });
}

void FruitrobGameMgr_Russian::Clear() {
    shake.Kill();
    // A shake stopped halfway would leave the camera off its place for the next match.
    if (engine::Transform* c = shakenCamera.Get()) c->SetPosition(dftCamPos);
    shakenCamera = {};
    // The records outlive their entities: hide each before the record is let go or used again.
    for (const auto& data : fruits) {
        HideRecord(data.get());
        // Fruit records stay in the list for reuse; the 0 keeps FruitRecord from matching them
        // with an item of the next match, whose ids start at 1 again.
        data->ItemId = 0;
    }
    for (const auto& data : players) HideRecord(data.get());
    HideRecord(ground.get());
    players.clear();
    ground.reset();
}

// Unlike Clear, it hides nothing: the entities go with the scene, so only the references and the
// state are dropped.
void FruitrobGameMgr_Russian::Forget() {
    shake = {};
    shakenCamera = {};
    players.clear();
    fruits.clear();
    ground.reset();
    haveStartGame = false;
    ended = false;
    rules = FruitrobRules{};
    sticks = {};
}

std::uint64_t FruitrobGameMgr_Russian::HashState() const {
    std::uint64_t h = rules.Hash();
    // Mixes in the started flag, so equal rules hash differently before and after the start. The
    // multiplier is odd, so the product keeps different values apart.
    h = (h ^ static_cast<std::uint64_t>(haveStartGame)) * 1099511628211ull;
    return h;
}

}  // namespace QV::Main
