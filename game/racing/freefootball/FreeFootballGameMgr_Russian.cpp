// Football flow: pitch, ball and players, the clock, goals and kick-offs, and the end.
#include "game/racing/freefootball/FreeFootballGameMgr_Russian.h"

#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/ProcessReset.h"
#include "engine/math/Quaternion.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"
#include "game/racing/freefootball/FreeFootballBallEntity_Russian.h"
#include "game/racing/freefootball/FreeFootballPlayerEntity_Russian.h"
#include "game/racing/freefootball/FreeFootballSceneEntities_Russian.h"

namespace QV::Main {

namespace {

using R = FreeFootballRules;
using N = Constant::Notification;

// Owns a football match: the records of pitch, ball, players and goal effects, and the flow from
// start to result. StartGame clears the last match, builds the records and spawns their entities,
// which are found again through the handle in each record. FixedStep moves the players and
// FrameStep runs the clock. A goal comes in through InDoor and leads either to a new round or,
// after a delay, to GameOver, which the clock can also reach. The rules object decides on scores,
// phases and the single end.
template <class T>
T* ComponentOf(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

}  // namespace

FreeFootballBallEntity_Russian* FreeFootballBallEntityData_Russian::Entity() const {
    return ComponentOf<FreeFootballBallEntity_Russian>(EntityObject);
}

FreeFootballPlayerEntity_Russian* FreeFootballPlayerEntityData_Russian::Entity() const {
    return ComponentOf<FreeFootballPlayerEntity_Russian>(EntityObject);
}

FreeFootballSceneEntity_Russian* FreeFootballSceneEntityData_Russian::Entity() const {
    return ComponentOf<FreeFootballSceneEntity_Russian>(EntityObject);
}

void FreeFootballGameMgr_Russian::StartGame(QVPlayerType mode) {
    // The records point into the scene; a process reset (between tests) drops them with it.
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    // All four seats always play, in two fixed teams; seats a party leaves empty play as computers.
    roster.FieldTeams(R::kSeats, R::kTeam);
    // Must come before the lines below: it hides old entities, drops their records and pauses the
    // rules, which Start then sets going for this match.
    ClearMatch();
    rules.Start();
    rng.SetSeed(engine::Random::NextUInt());
    scope.Keep(entities);
    anyComputer = false;
    // Settled once per match; the ball reads it each frame to decide whether to publish its place
    // in CurrentBallPos.
    for (int seat = 0; seat < R::kSeats; ++seat) anyComputer = anyComputer || roster.DrivenByComputer(seat);
    appfw::EntityComponent* e = GameEntryBase::Entity();
    scene = std::make_unique<FreeFootballSceneEntityData_Russian>();
    ball = std::make_unique<FreeFootballBallEntityData_Russian>();
    if (e != nullptr) {
        // Entities get a plain pointer while the manager keeps ownership, so a record has to live
        // as long as its entity is shown.
        entities.Spawn([&] { return EntityExtension::ShowFreeFootballSceneEntity(*e, scene.get()); });
        entities.Spawn([&] { return EntityExtension::ShowFreeFootballBallEntity(*e, ball.get()); });
    }
    for (int seat = 0; seat < R::kSeats; ++seat) CreatePlayerEntity(seat);
}

void FreeFootballGameMgr_Russian::CreatePlayerEntity(int seat) {
    auto data = std::make_unique<FreeFootballPlayerEntityData_Russian>();
    data->PlayerID = seat;
    data->IsRobot = roster.DrivenByComputer(seat);
    data->IsBlueTeam = R::IsBlue(seat);
    // TeamOf serves as the index, so teamColor has to keep its order of blue, then red.
    data->TeamColor = teamColor[static_cast<size_t>(R::TeamOf(seat))];
    data->Direction = R::kFacing[static_cast<size_t>(seat)];
    const engine::Vector2 at = R::kKickOff[static_cast<size_t>(seat)];
    data->SetPosition({at.x, at.y, 0.0f});
    data->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, data->Direction));
    // Taken before the move below, which leaves data empty.
    FreeFootballPlayerEntityData_Russian* raw = data.get();
    // Stored before the spawn, because AddPlayer compares a shown player with the record of its
    // seat and logs an error if there is none yet.
    players[static_cast<size_t>(seat)] = std::move(data);
    appfw::EntityComponent* e = GameEntryBase::Entity();
    // The record stays without an entity here, so Player(seat) gives null and InGame counts the
    // seat as missing.
    if (e == nullptr) return;
    entities.Spawn([&] {
        return raw->IsRobot ? EntityExtension::ShowFreeFootballAIEntity(*e, raw)
                            : EntityExtension::ShowFreeFootballPlayerEntity(*e, raw);
    });
}

void FreeFootballGameMgr_Russian::InGame() {
    ZQGameMgrBase_Russian::InGame();
    rules.Begin();
    // Taken over without a notification; FrameStep pushes UPDATETIMER only when the shown second
    // differs from this one.
    shownSeconds = rules.ShownSeconds();
    int shown = 0;
    for (int seat = 0; seat < R::kSeats; ++seat) shown += Player(seat) != nullptr ? 1 : 0;
    // A missing player is only logged. The match goes on, as the loops over the seats skip a null
    // player.
    if (shown != R::kSeats)
        QVDebug::LogError("FreeFootball: " + std::to_string(shown) + " of 4 players shown at the start");
}

void FreeFootballGameMgr_Russian::OverGame() {
    ZQGameMgrBase_Russian::OverGame();
}

void FreeFootballGameMgr_Russian::StopGame() {
    ZQGameMgrBase_Russian::StopGame();
    ClearMatch();
}

void FreeFootballGameMgr_Russian::ResetGame() {
    ZQGameMgrBase_Russian::ResetGame();
}

void FreeFootballGameMgr_Russian::ClearMatch() {
    // Comes before the records are dropped, because an entity being hidden still uses its own: the
    // ball's OnHide clears EntityObject in it.
    entities.HideAll();
    rules.Pause();
    for (auto& p : players) p.reset();
    ball.reset();
    scene.reset();
    effects.clear();
    endsAsked = 0;
    shownSeconds = 90;
    CurrentBallPos = {0.0f, 0.0f};
}

void FreeFootballGameMgr_Russian::Forget() {
    for (auto& p : players) p.reset();
    ball.reset();
    scene.reset();
    effects.clear();
    // Unlike ClearMatch, this replaces the pool without hiding anything, since the scene its
    // entities belong to goes away in the same reset.
    entities = SpawnPool();
    rules = FreeFootballRules{};
    haveStartGame = false;
    endsAsked = 0;
    anyComputer = false;
}

void FreeFootballGameMgr_Russian::AddPlayer(FreeFootballPlayerEntity_Russian& player) {
    const int seat = player.Seat();
    if (seat < 0 || seat >= R::kSeats) return;
    // A player shows its own record; a stray one is logged, never entered.
    if (players[static_cast<size_t>(seat)] == nullptr ||
        players[static_cast<size_t>(seat)]->EntityObject.Get() != &player.gameObject())
        QVDebug::LogError("FreeFootball: a player of seat " + std::to_string(seat) + " was shown outside the match");
}

FreeFootballPlayerEntityData_Russian* FreeFootballGameMgr_Russian::PlayerData(int seat) const {
    if (seat < 0 || seat >= R::kSeats) return nullptr;
    return players[static_cast<size_t>(seat)].get();
}

FreeFootballPlayerEntity_Russian* FreeFootballGameMgr_Russian::Player(int seat) const {
    const FreeFootballPlayerEntityData_Russian* data = PlayerData(seat);
    // Null has two causes: no record for the seat, or a record whose entity is not shown. Callers
    // have to check in either case.
    return data != nullptr ? data->Entity() : nullptr;
}

FreeFootballPlayerEntity_Russian* FreeFootballGameMgr_Russian::Teammate(int seat) const {
    // The first other seat of the team is the answer, which is enough for four seats in two teams.
    // The result is null if that player is not shown.
    for (int other = 0; other < R::kSeats; ++other)
        if (other != seat && R::TeamOf(other) == R::TeamOf(seat)) return Player(other);
    return nullptr;
}

FreeFootballBallEntity_Russian* FreeFootballGameMgr_Russian::Ball() const {
    return ball != nullptr ? ball->Entity() : nullptr;
}

FreeFootballSceneEntity_Russian* FreeFootballGameMgr_Russian::Scene() const {
    return scene != nullptr ? scene->Entity() : nullptr;
}

void FreeFootballGameMgr_Russian::ShowBall(engine::Vector2 at) {
    if (FreeFootballBallEntity_Russian* b = Ball()) {
        b->MoveTo(at);
        b->ShowBall();
    }
}

void FreeFootballGameMgr_Russian::InDoor(int side, engine::Vector2 at) {
    // The rules count the goal and say what follows. An ignored one must leave before the scores,
    // the notification and the effect.
    const FreeFootballRules::Goal goal = rules.Score(side);
    if (goal == FreeFootballRules::Goal::Ignored) return;
    for (int seat = 0; seat < R::kSeats; ++seat)
        if (FreeFootballPlayerEntity_Russian* p = Player(seat)) p->AnimStop();
    // Both scores are stored before the push, so a handler of UPDATESCORE finds the new values.
    SetBlueScore(rules.Blue());
    SetRedScore(rules.Red());
    QVNotification::Push(this, N::EID_PRO_GAME, N::UPDATESCORE);
    CreateInDoorEntity(at.x, at.y);
    if (goal == FreeFootballRules::Goal::Won) {
        // A second on real time, then the end; it dies with the match.
        scope.After(R::kGameOverDelay, [this] { GameOver(); }, MatchTime::Real);
        return;
    }
    StartNewRound();
}

void FreeFootballGameMgr_Russian::StartNewRound() {
    scope.After(R::kNewRoundDelay, [this] {
        rules.KickOff();
        ResetItem();
    });
}

void FreeFootballGameMgr_Russian::ResetItem() {
    if (FreeFootballBallEntity_Russian* b = Ball()) {
        // The move comes first because ResetState clears the trail; the other way round, the jump
        // to the centre could leave a streak.
        b->MoveTo({0.0f, 0.0f});
        b->ResetState();
    }
    for (int seat = 0; seat < R::kSeats; ++seat)
        if (FreeFootballPlayerEntity_Russian* p = Player(seat))
            p->ResetTransform(R::kKickOff[static_cast<size_t>(seat)], R::kFacing[static_cast<size_t>(seat)]);
}

void FreeFootballGameMgr_Russian::CreateInDoorEntity(float x, float y) {
    appfw::EntityComponent* e = GameEntryBase::Entity();
    if (e == nullptr) return;
    FreeFootballInDoorEffectEntityData_Russian* data = nullptr;
    for (const auto& record : effects)
        if (record->EntityObject.Get() == nullptr) data = record.get();
    if (data == nullptr) {
        // Holding records by pointer keeps their addresses when the vector grows, so effects
        // already shown keep a valid one.
        effects.push_back(std::make_unique<FreeFootballInDoorEffectEntityData_Russian>());
        data = effects.back().get();
    }
    // Each show gets a fresh id, also for a reused record, so it is not taken for the entity that
    // used the record before.
    data->SetEntityId(EntityExtensionBase::GenerateSerialId());
    data->SetPosition({x, y, 0.0f});
    entities.Spawn([&] { return EntityExtension::ShowFreeFootballInDoorEffectEntity(*e, data); });
}

int FreeFootballGameMgr_Russian::GoalEffectsShown() const {
    int n = 0;
    for (const auto& record : effects) n += record->EntityObject.Get() != nullptr ? 1 : 0;
    return n;
}

void FreeFootballGameMgr_Russian::FixedStep(float dt) {
    for (int seat = 0; seat < R::kSeats; ++seat) {
        FreeFootballPlayerEntity_Russian* p = Player(seat);
        if (p == nullptr) continue;
        // Think gets the inputs before Step reads this seat's, so a computer's decision counts in
        // the same step. Seats run in order, so seat 3 thinks after seats 0 to 2 have stepped.
        if (roster.DrivenByComputer(seat)) p->Think(dt, inputs);
        p->Step(inputs.Of(seat), dt);
    }
    // Closes the inputs once, after the last seat; inside the loop it would come before later
    // seats had read theirs.
    inputs.EndStep();
}

void FreeFootballGameMgr_Russian::FrameStep(float dt) {
    if (!haveStartGame || rules.Ended()) return;
    // The result is kept until the timer has been pushed, so the last second is shown before the
    // match ends.
    const bool runOut = rules.Tick(dt);
    if (rules.ShownSeconds() != shownSeconds) {
        shownSeconds = rules.ShownSeconds();
        QVNotification::Push(this, N::EID_PRO_GAME, N::UPDATETIMER, shownSeconds);
    }
    if (runOut) GameOver();
}

void FreeFootballGameMgr_Russian::GameOver() {
    // The clock and a fifth goal may both ask; the match ends once.
    if (!haveStartGame || !rules.End()) return;
    for (int seat = 0; seat < R::kSeats; ++seat)
        if (FreeFootballPlayerEntity_Russian* p = Player(seat)) p->AnimStop();
    QVNotification::Push(this, N::EID_PRO_GAME, N::HIDEALLJOYSTICK);
    ++endsAsked;
    const std::optional<int> team = rules.Leader();
    // An empty Leader means a level score: 3 - 1 gives the result of the leading team, 2 - 2 gives
    // Level.
    const MatchResult result = team ? MatchResult::OfTeam(*team, roster) : MatchResult::Level(roster);
    std::string seats;
    for (int seat : result.winnerSeats) seats += " " + std::to_string(seat);
    QVDebug::Log("FreeFootball: " + std::to_string(rules.Blue()) + " - " + std::to_string(rules.Red()) +
                 (team ? ", winners" : ", level:") + seats);
    WinMatch(result);
}

std::uint64_t FreeFootballGameMgr_Russian::HashState() const {
    StateHash h;
    h.Add(rules.Hash());
    for (int seat = 0; seat < R::kSeats; ++seat) {
        // A player or ball that is not shown adds nothing, so its absence changes the hash as
        // well.
        if (const FreeFootballPlayerEntity_Russian* p = Player(seat)) h.Add(p->Position2()).Add(p->HoldsBall());
    }
    if (const FreeFootballBallEntity_Russian* b = Ball()) h.Add(b->Position2());
    // The random stream is included, so two runs with equal positions but different coming draws
    // already differ here.
    return h.Add(haveStartGame).Add(rng).Value();
}

}  // namespace QV::Main
