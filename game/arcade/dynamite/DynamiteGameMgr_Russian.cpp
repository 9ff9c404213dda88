// Hot-potato dynamite flow: characters and arena, the bomb's hand-out, passes, blasts and the winner.
#include "game/arcade/dynamite/DynamiteGameMgr_Russian.h"

#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/ProcessReset.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "game/arcade/dynamite/DynamiteBombEntity_Russian.h"
#include "game/arcade/dynamite/DynamitePlayerEntity_Russian.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"

namespace QV::Main {

namespace {

using R = DynamiteRules;

}  // namespace

// Runs a match from records the manager owns: one per present seat, one for the arena and one per
// bomb, each shown as an entity that gets a raw pointer to it. After StartGame builds them, InGame
// starts a cycle: DispenseBomb waits, makes a random living seat the holder and creates the bomb,
// then SetBombBoom puts the holder out and either names a winner or calls DispenseBomb again. A
// seat's state lives in its record, so StateOf works with no character on screen, while Player
// needs one and otherwise gives null. StartGame must come before InGame, which counts the
// characters it made.
DynamitePlayerEntity_Russian* DynamitePlayerEntityData_Russian::Entity() const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<DynamitePlayerEntity_Russian>() : nullptr;
}

void DynamiteGameMgr_Russian::StartGame(QVPlayerType mode) {
    // The records point into the scene; a process reset (between tests) drops them with it.
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    // Clears here as well as in StopGame, so a start that follows no stop still begins with no old
    // records, tweens or bomb.
    ClearMatch();
    // Holder and target draws share this one stream, seeded once per match, so their sequence
    // follows from the seed and the order of the draws.
    rng.SetSeed(engine::Random::NextUInt());
    elimination.Start(roster);
    scope.Keep(entities);
    // An absent seat keeps a null record, which StateOf reports as Dead and Player as null.
    for (int seat = 0; seat < SeatRoster::kMaxSeats; ++seat)
        if (roster.Present(seat)) CreatePlayerEntity(seat);
    CreateSceneEntity();
}

void DynamiteGameMgr_Russian::InGame() {
    ZQGameMgrBase_Russian::InGame();
    int shown = 0;
    for (const auto& p : players)
        if (p != nullptr && p->Entity() != nullptr) ++shown;
    // The push goes out only when each rostered seat has a character. With 3 of 4 shown the error
    // is logged instead, and the bomb is still dispensed below.
    if (shown == roster.Count())
        QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::UPDATEUI);
    else
        QVDebug::LogError("Dynamite: " + std::to_string(shown) + " of " + std::to_string(roster.Count()) +
                          " characters shown at the start; no joystick bound");
    DispenseBomb();
}

void DynamiteGameMgr_Russian::StopGame() {
    // The shake must end before the camera is put back, or its next update would move the camera
    // off centre again.
    createBombTween.Kill();
    shakeCameraTween.Kill();
    if (engine::Camera* camera = GameEntryBase::MainCamera()) {
        const engine::Vector3 at = camera->transform().Position();
        // Only x and y return to 0; z is kept as the camera's depth.
        camera->transform().SetPosition({0.0f, 0.0f, at.z});
    }
    ZQGameMgrBase_Russian::StopGame();
    ClearMatch();
}

void DynamiteGameMgr_Russian::ClearMatch() {
    createBombTween.Kill();
    shakeCameraTween.Kill();
    // Hiding comes before the records are freed, because a character's OnHide still writes through
    // its raw pointer to the record.
    entities.HideAll();
    canInteractive = false;
    finishPushed = false;
    bombObject = {};
    for (auto& p : players) p.reset();
    scene.reset();
    bombs.clear();
}

// Unlike ClearMatch, this neither kills tweens nor hides entities: it overwrites the handles and
// the pool with empty ones, since the scene objects behind them go away with the reset.
void DynamiteGameMgr_Russian::Forget() {
    createBombTween = {};
    shakeCameraTween = {};
    canInteractive = false;
    finishPushed = false;
    bombObject = {};
    for (auto& p : players) p.reset();
    scene.reset();
    bombs.clear();
    entities = SpawnPool();
    haveStartGame = false;
}

// The seat must be 0 to 3, as it indexes the facing, spawn and record arrays unchecked. Seat 0,
// for example, starts at (1.95, -1.95) facing 90 degrees.
void DynamiteGameMgr_Russian::CreatePlayerEntity(int seat) {
    auto data = std::make_unique<DynamitePlayerEntityData_Russian>();
    data->PlayerId = seat;
    data->MoveSpeed = R::kPlayerSpeed;
    data->State = DynamitePlayerState::Normal;
    data->Direction = R::kFacing[static_cast<size_t>(seat)];
    const engine::Vector2 at = R::kSpawn[static_cast<size_t>(seat)];
    data->SetPosition({at.x, at.y, 0.0f});
    data->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, data->Direction));
    DynamitePlayerEntityData_Russian* raw = data.get();
    // The record is stored before the spawn, because the character's OnShow calls AddPlayer, which
    // compares its record with this slot. The raw pointer is taken first, as the move empties
    // data.
    players[static_cast<size_t>(seat)] = std::move(data);
    if (appfw::EntityComponent* e = GameEntryBase::Entity())
        entities.Spawn([&] { return EntityExtension::ShowDynamitePlayerEntity(*e, raw); });
}

void DynamiteGameMgr_Russian::CreateSceneEntity() {
    scene = std::make_unique<DynamiteSceneEntityData_Russian>();
    scene->SetPosition({0.0f, 0.0f, 0.0f});
    if (appfw::EntityComponent* e = GameEntryBase::Entity())
        entities.Spawn([&] { return EntityExtension::ShowDynamiteSceneEntity(*e, scene.get()); });
}

// A null follow is accepted: the record then keeps its default position and an empty parent
// handle.
void DynamiteGameMgr_Russian::CreateBombEntity(engine::Transform* follow) {
    auto data = std::make_unique<DynamiteBombEntityData_Russian>();
    data->BoomDelay = R::kBoomDelay;
    data->ConstractParent = follow;
    if (follow != nullptr) data->SetPosition(follow->Position());
    DynamiteBombEntityData_Russian* raw = data.get();
    // The vector holds pointers, so its growth does not move earlier records and the raw pointers
    // held by entities stay valid.
    bombs.push_back(std::move(data));
    if (appfw::EntityComponent* e = GameEntryBase::Entity())
        entities.Spawn([&] { return EntityExtension::ShowDynamiteBombEntity(*e, raw); });
}

// Stores nothing, since CreatePlayerEntity has already filled the slot; it only checks that the
// character belongs to this match.
void DynamiteGameMgr_Russian::AddPlayer(DynamitePlayerEntityData_Russian* data) {
    if (data == nullptr || data->PlayerId < 0 || data->PlayerId > 3) return;
    // The character shows its own record; a stray one is logged, never entered.
    if (players[static_cast<size_t>(data->PlayerId)].get() != data)
        QVDebug::LogError("Dynamite: a character of seat " + std::to_string(data->PlayerId) +
                          " was shown outside the match");
}

// Null covers three cases: a seat out of range, a seat without a record, and a record whose
// character is not shown.
DynamitePlayerEntity_Russian* DynamiteGameMgr_Russian::Player(int seat) const {
    if (seat < 0 || seat > 3 || players[static_cast<size_t>(seat)] == nullptr) return nullptr;
    return players[static_cast<size_t>(seat)]->Entity();
}

// Absent seats count as Dead, so draws and blasts pass over them. With only seats 0 and 1 present,
// States gives Normal, Normal, Dead, Dead and a holder is drawn from those two.
DynamitePlayerState DynamiteGameMgr_Russian::StateOf(int seat) const {
    if (seat < 0 || seat > 3 || players[static_cast<size_t>(seat)] == nullptr) return DynamitePlayerState::Dead;
    return players[static_cast<size_t>(seat)]->State;
}

std::array<DynamitePlayerState, 4> DynamiteGameMgr_Russian::States() const {
    std::array<DynamitePlayerState, 4> states{};
    for (int seat = 0; seat < 4; ++seat) states[static_cast<size_t>(seat)] = StateOf(seat);
    return states;
}

DynamiteBombEntity_Russian* DynamiteGameMgr_Russian::Bomb() const {
    engine::GameObject* object = bombObject.Get();
    return object != nullptr ? object->GetComponent<DynamiteBombEntity_Russian>() : nullptr;
}

void DynamiteGameMgr_Russian::SetBomb(DynamiteBombEntity_Russian* bomb) {
    bombObject = bomb != nullptr ? &bomb->gameObject() : nullptr;
}

void DynamiteGameMgr_Russian::DispenseBomb() {
    // Killing the earlier wait keeps at most one hand-out pending.
    createBombTween.Kill();
    createBombTween = scope.After(R::kDispenseDelay, [this] {
        // Stays true until ClearMatch or Forget, so the waits after later blasts do not switch
        // knock-backs off again.
        canInteractive = true;
        // The match may have ended during the wait.
        if (!haveStartGame) return;
        const int holder = R::RandomHolder(States(), rng);
        if (holder < 0) return;
        DynamitePlayerEntity_Russian* character = Player(holder);
        if (character == nullptr) return;
        character->SetHaveBomb();
        CreateBombEntity(character->BombPos());
    });
}

void DynamiteGameMgr_Russian::SetBombChange(DynamitePlayerEntity_Russian& holder,
                                            DynamitePlayerEntity_Russian& touched) {
    if (holder.State() == DynamitePlayerState::Dead || touched.State() == DynamitePlayerState::Dead) return;
    // The old holder lets go before the new one takes over, so at no point do two records say
    // HaveBomb; BlastVictim would take the lower seat of two.
    holder.BombOff();
    touched.SetHaveBomb();
    if (DynamiteBombEntity_Russian* bomb = Bomb()) bomb->BindToPlayer(touched.BombPos());
}

void DynamiteGameMgr_Russian::SetBombBoom() {
    if (!haveStartGame) return;
    if (engine::Camera* camera = GameEntryBase::MainCamera()) {
        shakeCameraTween.Kill();
        shakeCameraTween = scope.Keep(engine::Tweens::DoShakePosition(&camera->transform(), R::kShakeTime, 1.0f, 20,
                                                                      90.0f, false, true));
    }
    // Nobody holds the bomb (its holder went some other way): the blast takes nobody.
    const int victim = R::BlastVictim(States());
    // The victim goes out before EndStep is asked for a winner, so this blast counts in the
    // answer.
    if (victim >= 0) Eliminate(victim);
    if (const std::optional<int> winner = elimination.EndStep()) {
        WinGame(*winner);
        // Returning here keeps a won match from scheduling another bomb.
        return;
    }
    DispenseBomb();
    // Every person is out while computer seats play on: the finish button, once.
    if (!finishPushed && roster.PersonCount() > 0) {
        bool personLeft = false;
        // Looks for a present, non-computer seat still in play. If seat 0 is the only person and
        // goes out while seats 1 to 3 play on, none is found and the notification is pushed;
        // finishPushed holds it back on later blasts.
        for (int seat = 0; seat < SeatRoster::kMaxSeats; ++seat)
            if (roster.ComputerSeat(seat) == false && roster.Present(seat) && elimination.InPlay(seat))
                personLeft = true;
        if (!personLeft) {
            finishPushed = true;
            QVNotification::Push(this, Constant::Notification::EID_PRO_GAME,
                                 Constant::Notification::PLAYERFINISHGAME);
        }
    }
}

void DynamiteGameMgr_Russian::Eliminate(int seat) {
    DynamitePlayerEntity_Russian* character = Player(seat);
    if (character != nullptr) character->Dead();
    // Written here too, so the seat becomes Dead even when no character is shown or its Dead
    // returned early.
    if (players[static_cast<size_t>(seat)] != nullptr)
        players[static_cast<size_t>(seat)]->State = DynamitePlayerState::Dead;
    // A seat that Out does not accept gets no rank entry.
    if (!elimination.Out(seat)) return;
    RankContext ctx = Context();
    // Persons are ranked in every mode, computer seats only when the context says playWithBot.
    if (ctx.playWithBot || !roster.ComputerSeat(seat)) GameRankRules::AddRank(ctx, seat);
}

int DynamiteGameMgr_Russian::DrawTarget(int self) {
    return R::RandomTarget(States(), self, rng);
}

engine::Vector2 DynamiteGameMgr_Russian::GetRandomPlayer(DynamitePlayerEntity_Russian& chaser, int targetSeat) {
    // RandomAITarget leaves the old target in place when no other seat lives, so the seat read
    // back can still be a dead one.
    if (StateOf(targetSeat) == DynamitePlayerState::Dead) {
        chaser.RandomAITarget();
        targetSeat = chaser.Target();
    }
    const DynamitePlayerEntity_Russian* target = Player(targetSeat);
    // The stored target starts as seat 0, which for seat 0 is the chaser itself; a zero direction
    // means no steering.
    if (target == nullptr || target == &chaser) return {0.0f, 0.0f};
    return R::Toward(chaser.Position2(), target->Position2());
}

engine::Vector2 DynamiteGameMgr_Russian::GetBombPlayer(const DynamitePlayerEntity_Russian& self) const {
    for (int seat = 0; seat < 4; ++seat) {
        const DynamitePlayerEntity_Russian* other = Player(seat);
        if (other == nullptr || other == &self || other->State() != DynamitePlayerState::HaveBomb) continue;
        // The arguments run from the holder to self, which points away from the bomb. A holder at
        // (0, 0) and self at (3, 4) give (0.6, 0.8).
        return R::Toward(other->Position2(), self.Position2());
    }
    // Nobody holds a bomb, as between a blast and the next hand-out, so there is nothing to flee.
    return {0.0f, 0.0f};
}

std::uint64_t DynamiteGameMgr_Russian::HashState() const {
    StateHash h;
    for (int seat = 0; seat < 4; ++seat) {
        // Seats go in by fixed order; one without a character adds its state but no position.
        h.Add(StateOf(seat));
        if (const DynamitePlayerEntity_Russian* p = Player(seat)) h.Add(p->Position2());
    }
    if (const DynamiteBombEntity_Russian* bomb = Bomb()) h.Add(bomb->Fuse().BoomDelay());
    // With the random stream included, two runs that look alike but have drawn differently can be
    // told apart.
    h.Add(haveStartGame).Add(canInteractive).Add(rng);
    return h.Value();
}

}  // namespace QV::Main
