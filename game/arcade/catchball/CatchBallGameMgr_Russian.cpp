// Ball-dodge goals flow: arena, turrets and paddles, the rules while the match runs, balls, hits, goals,
// paddles out, the finish button and the end.
#include "game/arcade/catchball/CatchBallGameMgr_Russian.h"

#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/core/SoundType.h"
#include "game/arcade/catchball/CatchBallEntities_Russian.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/MapMgr_Russian.h"

namespace QV::Main {

namespace {

using N = Constant::Notification;
// Stands between CatchBallRules, which plays the match in two dimensions, and the entities that
// show it. StartGame sets up the rules and the entity records, then each Step passes presses in,
// advances the rules, turns their events into sounds, entities and notices, and lets the views
// follow. Paddle and turret records sit at the index of their seat or id, so those lists must stay
// complete during a match. A match closes through Finish, reached from a Won event or from the
// finish button, and the ended flag lets that happen once.
constexpr QVGameType kGameType = QVGameType::CATCHBALL;


engine::Vector3 At(engine::Vector2 p) { return {p.x, p.y, 0.0f}; }

}  // namespace

// Leftovers of an earlier match are cleared before the lists are filled again, since push_back
// must put seat 0 at index 0.
void CatchBallGameMgr_Russian::StartGame(QVPlayerType mode) {
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    Clear();
    // The map decides the mode; without map rows the lives arena plays.
    MapMgr_Russian& maps = MapMgr_Russian::Instance();
    const QVMapsInfo* map = maps.GameCanSelectMap(static_cast<int>(kGameType))
                                ? maps.GetNowMap(static_cast<int>(kGameType))
                                : nullptr;
    sceneEntityId = map != nullptr ? map->EntityID : CatchBallSceneEntityData_Russian::kLivesArena;
    const CatchBallRules::Mode ruleMode = sceneEntityId == CatchBallSceneEntityData_Russian::kScoreArena
                                              ? CatchBallRules::Mode::Score
                                              : CatchBallRules::Mode::Lives;
    // Four goals need four paddles: seats outside a smaller party stand in as computers and never rank.
    std::array<CatchBallRules::Driver, CatchBallRules::kSeats> drivers{};
    // With a party of two, seats 0 and 1 are ranked and seats 2 and 3 become unranked computers,
    // because PersonPresses is false from Seats() upwards.
    std::array<bool, CatchBallRules::kSeats> ranked{};
    for (int seat = 0; seat < CatchBallRules::kSeats; ++seat) {
        ranked[static_cast<size_t>(seat)] = seat < Seats();
        drivers[static_cast<size_t>(seat)] =
            PersonPresses(seat) ? CatchBallRules::Driver::Person : CatchBallRules::Driver::Computer;
    }
    // The global random source gives only the seed; later draws come from the rules' own stream,
    // so the seed and the calls made decide how the match runs.
    rules.Start(engine::Random::NextUInt(), ruleMode, drivers, ranked);
    begun = false;
    ended = false;

    appfw::EntityComponent* entities = GameEntryBase::Entity();
    // Records are made even when there is no entity component: HandleEvents indexes the paddle
    // records by seat whether or not anything is on screen.
    scene = std::make_unique<CatchBallSceneEntityData_Russian>(sceneEntityId);
    if (entities != nullptr) EntityExtension::ShowCatchBallSceneEntity(*entities, scene.get());
    for (int id = 0; id < CatchBallRules::kSeats; ++id) {
        auto pao = std::make_unique<CatchBallTurretEntityData_Russian>();
        pao->PaoID = id;
        pao->SetPosition(At(CatchBallRules::kTurretPos[static_cast<size_t>(id)]));
        if (entities != nullptr) EntityExtension::ShowCatchBallTurretEntity(*entities, pao.get());
        turrets.push_back(std::move(pao));
        auto paddle = std::make_unique<CatchBallPlayerEntityData_Russian>();
        paddle->PlayerID = id;
        paddle->IsAI = !PersonPresses(id);
        paddle->StandIn = !ranked[static_cast<size_t>(id)];
        paddle->SetPosition(At(CatchBallRules::kPaddlePos[static_cast<size_t>(id)]));
        // The rotation stored here is read again when the paddle goes out, to turn its effect the
        // same way.
        paddle->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, paoRotate[static_cast<size_t>(id)]));
        if (entities != nullptr) EntityExtension::ShowCatchBallPlayerEntity(*entities, paddle.get());
        paddles.push_back(std::move(paddle));
    }
}

void CatchBallGameMgr_Russian::StopGame() {
    ZQGameMgrBase_Russian::StopGame();
    Clear();
}

void CatchBallGameMgr_Russian::ResetGame() {
    ZQGameMgrBase_Russian::ResetGame();
}

// Null for a seat out of range, before StartGame has filled the list, or while the record has no
// entity, so callers test the result.
CatchBallPlayerEntity_Russian* CatchBallGameMgr_Russian::Paddle(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(paddles.size())) return nullptr;
    return paddles[static_cast<size_t>(seat)]->Entity();
}

CatchBallSceneEntity_Russian* CatchBallGameMgr_Russian::Scene() const {
    return scene ? scene->Entity() : nullptr;
}

// Can differ from the rules' ball count, which drops as soon as a ball enters a goal, while its
// entity stays up until BallGone a second later.
int CatchBallGameMgr_Russian::BallsShown() const {
    int n = 0;
    for (const auto& data : balls) n += data->Entity() != nullptr ? 1 : 0;
    return n;
}

// Reuses a record only when its BallId is 0 and its old entity is gone; otherwise a new record is
// added. Zero can mark a free record because the rules number balls from 1. A ball the rules no
// longer know is not shown.
void CatchBallGameMgr_Russian::ShowBall(int ballId) {
    const CatchBallRules::Ball* ball = rules.BallById(ballId);
    if (ball == nullptr) return;
    CatchBallBallEntityData_Russian* data = nullptr;
    for (const auto& record : balls)
        if (record->BallId == 0 && record->Entity() == nullptr) data = record.get();
    if (data == nullptr) {
        balls.push_back(std::make_unique<CatchBallBallEntityData_Russian>());
        data = balls.back().get();
    }
    // A reused record needs a fresh serial id, so that the new ball does not appear under its
    // predecessor's.
    data->SetEntityId(EntityExtensionBase::GenerateSerialId());
    data->BallId = ballId;
    data->SetPosition(At(ball->pos));
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowCatchBallBallEntity(*entities, data);
}

// The record stays in the list with BallId 0, which keeps Step from updating it and lets ShowBall
// take it again.
void CatchBallGameMgr_Russian::HideBall(int ballId) {
    for (const auto& record : balls) {
        if (record->BallId != ballId) continue;
        EntityExtensionBase::ForceHide(record.get());
        record->BallId = 0;
    }
}

void CatchBallGameMgr_Russian::Step(float dt) {
    // Presses go in ahead of the rules' step, so a paddle turns in the same step as the press, and
    // they are read before EndStep closes the input step.
    for (int seat = 0; seat < CatchBallRules::kSeats; ++seat)
        if (PersonPresses(seat) && Inputs().Of(seat).pressed) rules.ChangeMoveDir(seat);
    Inputs().EndStep();
    if (haveStartGame && !ended) {
        // The first step after haveStartGame is set asks for the first ball; begun keeps that to
        // once a match.
        if (!begun) {
            begun = true;
            rules.Begin();
        }
        rules.Step(dt);
    }
    // Events come before the views, so a ball fired in this step already has its record when the
    // loop below looks for it.
    HandleEvents();
    for (int seat = 0; seat < static_cast<int>(paddles.size()); ++seat)
        if (CatchBallPlayerEntity_Russian* view = Paddle(seat))
            view->Follow(rules.Paddles()[static_cast<size_t>(seat)]);
    for (int id = 0; id < static_cast<int>(turrets.size()); ++id)
        if (CatchBallTurretEntity_Russian* view = turrets[static_cast<size_t>(id)]->Entity()) view->Follow(rules.Aim(id));
    for (const auto& record : balls) {
        if (record->BallId == 0) continue;
        CatchBallBallEntity_Russian* view = record->Entity();
        const CatchBallRules::Ball* ball = rules.BallById(record->BallId);
        if (view != nullptr && ball != nullptr) view->Follow(*ball);
    }
}

// Handles the events at once because the next rules.Step begins by clearing the list and would
// drop them.
void CatchBallGameMgr_Russian::GoalScored(int seat, int lastTouch) {
    if (!haveStartGame || ended) return;
    rules.GoalScored(seat, lastTouch);
    HandleEvents();
}

// Score changes and the winner are only noted during the walk. Several goals in one step thus send
// a single UPDATESCORE, and the match finishes after the last hits and paddles out have been shown
// and the list is empty.
void CatchBallGameMgr_Russian::HandleEvents() {
    int winner = -1;
    bool scores = false;
    for (const CatchBallRules::Event& e : rules.Events()) {
        switch (e.kind) {
            case CatchBallRules::EventKind::Fired:
                ShowBall(e.ball);
                PlayFrameSound(SoundType::Game_Clap_Avoid);
                break;
            case CatchBallRules::EventKind::PaddleHit:
                PlayFrameSound(SoundType::Game_Football_Shot);
                if (CatchBallPlayerEntity_Russian* p = Paddle(e.seat)) p->Blink();
                break;
            case CatchBallRules::EventKind::WallHit:
            case CatchBallRules::EventKind::ObstacleHit: PlayFrameSound(SoundType::Game_Clap_Avoid); break;
            case CatchBallRules::EventKind::Goal: PlayFrameSound(SoundType::Game_CatchBall_MissBall); break;
            case CatchBallRules::EventKind::BallGone: HideBall(e.ball); break;
            case CatchBallRules::EventKind::ScoreChanged: scores = true; break;
            case CatchBallRules::EventKind::PaddleOut: {
                PlayFrameSound(SoundType::Game_CatchBall_PlayerDie);
                if (CatchBallSceneEntity_Russian* arena = Scene()) arena->SetWallState(e.seat);
                // The paddle's record is hidden but stays in the list, which keeps the seats
                // behind it at their index. The effect takes its place from the rules, since the
                // paddle has moved along its track since the start.
                const auto& data = paddles[static_cast<size_t>(e.seat)];
                auto effect = std::make_unique<CatchBallEffectEntityData_Russian>();
                effect->SetPosition(At(rules.Paddles()[static_cast<size_t>(e.seat)].Position()));
                effect->SetRotation(data->Rotation());
                if (appfw::EntityComponent* entities = GameEntryBase::Entity())
                    EntityExtension::ShowCatchBallEffectEntity(*entities, effect.get());
                // The manager owns the effect's record and holds it until Clear, as the show call
                // gets just a bare pointer.
                effects.push_back(std::move(effect));
                EntityExtensionBase::ForceHide(data.get());
                break;
            }
            case CatchBallRules::EventKind::NoPersonLeft:
                QVNotification::Push(this, N::EID_PRO_GAME, N::PLAYERFINISHGAME);
                break;
            case CatchBallRules::EventKind::Won: winner = e.seat; break;
            case CatchBallRules::EventKind::TurretTurn: break;
        }
    }
    rules.ClearEvents();
    if (scores) QVNotification::Push(this, N::EID_PRO_GAME, N::UPDATESCORE);
    if (winner >= 0) Finish(winner);
}

// With standings 2, 0, 3, 1 and winner 2, ranks are added for 1, 3 and 0, and seat 2 goes to
// WinGame. Setting ended first stops further rule steps and makes a second call return early.
void CatchBallGameMgr_Russian::Finish(int winner) {
    if (ended || !haveStartGame) return;
    ended = true;
    // Worst first for the party, only the match's seats, computers when the party plays with them.
    const std::vector<int> standings = rules.Standings();
    RankContext ctx = Context();
    for (auto it = standings.rbegin(); it != standings.rend(); ++it)
        if (*it != winner && (ctx.playWithBot || !Roster().ComputerSeat(*it))) GameRankRules::AddRank(ctx, *it);
    QVDebug::Log("CatchBall: winner seat " + std::to_string(winner));
    WinGame(winner);
}

void CatchBallGameMgr_Russian::PlayerFinGame() {
    if (!haveStartGame || ended) return;
    // The choice draws from the match's own stream, so it follows from the seed like the other
    // draws. The rules never learn of this winner, so ended alone keeps them from stepping on.
    const std::optional<int> winner = rules.Out().FinishButtonWinner(Roster(), rules.Stream());
    if (!winner) {
        QVDebug::LogError("CatchBall: the finish button found no seat in play");
        return;
    }
    Finish(*winner);
}

// Entities are hidden while their records still exist, and only then are the records dropped. Ball
// records are kept and marked free for the next match.
void CatchBallGameMgr_Russian::Clear() {
    for (const auto& data : balls) {
        EntityExtensionBase::ForceHide(data.get());
        data->BallId = 0;
    }
    for (const auto& data : effects) EntityExtensionBase::ForceHide(data.get());
    for (const auto& data : paddles) EntityExtensionBase::ForceHide(data.get());
    for (const auto& data : turrets) EntityExtensionBase::ForceHide(data.get());
    EntityExtensionBase::ForceHide(scene.get());
    effects.clear();
    paddles.clear();
    turrets.clear();
    scene.reset();
}

// Runs on a process reset, as registered in StartGame. It drops the records without hiding their
// entities, and unlike Clear it also drops the ball records and puts the rules back to their
// defaults.
void CatchBallGameMgr_Russian::Forget() {
    balls.clear();
    effects.clear();
    paddles.clear();
    turrets.clear();
    scene.reset();
    haveStartGame = false;
    begun = false;
    ended = false;
    rules = CatchBallRules{};
}

// Covers the rules and the running flag only; what is on screen has no part in it.
std::uint64_t CatchBallGameMgr_Russian::HashState() const {
    return StateHash().Add(rules.Hash()).Add(haveStartGame).Value();
}

}  // namespace QV::Main
