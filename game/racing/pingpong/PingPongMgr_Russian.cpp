// Ping-pong flow: table, paddles, shadows and ball, the pads, the rules while the table is shown, strokes,
// bounces, points, the next serve and the end.
#include "game/racing/pingpong/PingPongMgr_Russian.h"

#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVDictionaryData.h"
#include "framework/core/QVNotification.h"
#include "framework/core/SoundType.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/match/SeatFinger.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"
#include "game/racing/pingpong/PingPongEntities_Russian.h"

namespace QV::Main {

namespace {

using N = Constant::Notification;


// Runs a ping-pong match around a rules object that holds paddles, ball and score, while the code
// here shows entities, plays sounds and times the serves. The table entity calls Step, which feeds
// finger targets to the rules, advances them, handles their events and moves the views. A point
// schedules the next serve, and a win goes to Finish. StartGame clears the old match, starts the
// rules and only then shows the table, because the paddles are placed from the rules' positions.
engine::Vector3 At(engine::Vector2 p) { return {p.x, p.y, 0.0f}; }

// The stroke multiplier the home screen stores; missing or unusable, 60.
int StoredFps() {
    QVDictionaryData* store = QVDictionaryData::Instance();
    const int fps = store != nullptr ? store->GetInt(Constant::Setting::MaximumFPS, PingPongRules::kDefaultFps)
                                     : PingPongRules::kDefaultFps;
    if (fps <= 0) {
        QVDebug::LogWarning("PingPong: stored MaximumFPS " + std::to_string(fps) + " is not usable; 60 plays");
        return PingPongRules::kDefaultFps;
    }
    return fps;
}

}  // namespace

void PingPongMgr_Russian::StartGame(QVPlayerType mode) {
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    BuildRoster(PingPongRules::kSeats);
    curPlayerNum = PingPongRules::kSeats;
    // Has to come before the new table is shown, as it would otherwise hide and release the new
    // entities along with the old.
    Clear();
    std::array<PingPongRules::Driver, PingPongRules::kSeats> drivers{};
    for (int seat = 0; seat < PingPongRules::kSeats; ++seat)
        drivers[static_cast<size_t>(seat)] =
            PersonSeat(seat) ? PingPongRules::Driver::Person : PingPongRules::Driver::Computer;
    // The random seed is drawn once per match. carryRotation is true only while ResetGame is
    // running, and it is lowered right after use so that a later plain start does not inherit it.
    rules.Start(engine::Random::NextUInt(), drivers, carryRotation);
    carryRotation = false;
    rules.SetFps(StoredFps());
    // ShowPingPong below returns at once while this is still true, so a rematch would get no ball.
    ended = false;
    ShowTable();
    ShowPingPong();
    // An open form (Again) shows the fresh scores.
    QVNotification::Push(this, N::EID_PRO_GAME, N::UPDATESCORE);
}

void PingPongMgr_Russian::ResetGame() {
    carryRotation = true;
    ZQGameMgrBase_Russian::ResetGame();
    // Lowered here as well, in case the base reset did not lead to StartGame.
    carryRotation = false;
}

// The data objects are made even when there is no entity component. Entity() then gives null and
// the views are skipped, while the rest of the code can still rely on the data being there.
void PingPongMgr_Russian::ShowTable() {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    table = std::make_unique<PPTableEntityData_Russian>();
    if (entities != nullptr) EntityExtension::ShowPPTableEntity(*entities, table.get());
    for (int seat = 0; seat < PingPongRules::kSeats; ++seat) {
        auto data = std::make_unique<PPPaddleEntityData_Russian>();
        data->PlayerId = static_cast<PlayerId>(seat + 1);
        data->SetPosition(At(rules.PaddleOf(seat).pos));
        if (entities != nullptr) EntityExtension::ShowPPPaddleEntity(*entities, data.get());
        paddles[static_cast<size_t>(seat)] = std::move(data);
        auto shadow = std::make_unique<PPShadowEntityData_Russian>(PPShadowEntityData_Russian::kPaddleShadow);
        shadow->Seat = seat;
        shadow->SetPosition(At(rules.PaddleOf(seat).pos));
        if (entities != nullptr) EntityExtension::ShowPPShadowEntity(*entities, shadow.get());
        paddleShadows[static_cast<size_t>(seat)] = std::move(shadow);
    }
    // Ball and effect data outlive a match: Clear hides them but keeps the objects, and each show
    // gives them a new id.
    if (!ball) ball = std::make_unique<PPEntityData_Russian>();
    if (!effect) effect = std::make_unique<PPEffectEntityData_Russian>();
}

void PingPongMgr_Russian::ShowPingPong() {
    if (ended || rules.Ended()) return;
    // The same data object serves for each ball, so the previous one is hidden while the data
    // still carries the id it was shown under.
    EntityExtensionBase::ForceHide(ball.get());
    // Comes before the position is read, since the serve decides where the ball lies.
    rules.Serve();
    ++ballsServed;
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    const engine::Vector2 at = rules.GetBall().pos;
    ball->SetEntityId(EntityExtensionBase::GenerateSerialId());
    ball->SetPosition(At(at));
    if (entities != nullptr) EntityExtension::ShowPPEntity(*entities, ball.get());
    const engine::Vector3 shadowAt{at.x + 0.3f, at.y, 0.0f};
    // The first serve of a match creates the shadow; later serves only move it, until Clear drops
    // it.
    if (!ballShadow) {
        ballShadow = std::make_unique<PPShadowEntityData_Russian>(PPShadowEntityData_Russian::kBallShadow);
        ballShadow->SetPosition(shadowAt);
        if (entities != nullptr) EntityExtension::ShowPPShadowEntity(*entities, ballShadow.get());
    } else if (PPShadowEntity_Russian* shadow = BallShadow()) {
        shadow->transform().SetPosition(shadowAt);
    }
    // The computer waits a moment before it goes for the new ball.
    startDelay.Kill();
    startDelay = Scope().After(kStartDelay, [this] { rules.SetStart(true); }, MatchTime::Real);
}

void PingPongMgr_Russian::BeginPlay() {
    // A countdown that ends after the match was decided does not set the rules going again.
    if (ended) return;
    rules.SetGaming(true);
    SetHaveStartGame(true);
}

void PingPongMgr_Russian::StopGame() {
    // Both timers go first, so neither a serve nor the computer's start can fire on a table that
    // has been cleared.
    nextServe.Kill();
    startDelay.Kill();
    rules.SetGaming(false);
    ZQGameMgrBase_Russian::StopGame();
    Clear();
}

void PingPongMgr_Russian::OnPointDown(int seat, engine::Vector2 screen) {
    // Only notes the finger in the inputs; the paddle gets its target in the next Step. Calls for
    // a computer's seat are dropped, whatever state its pad is in.
    if (PersonSeat(seat)) seatfinger::DownOnScreen(Inputs(), seat, screen);
}

// The same route as OnPointDown for a position that is already in world units.
void PingPongMgr_Russian::PointWorld(int seat, engine::Vector2 world) {
    if (PersonSeat(seat)) seatfinger::Down(Inputs(), seat, world);
}

void PingPongMgr_Russian::OnPointUp(int seat) {
    if (PersonSeat(seat)) seatfinger::Up(Inputs(), seat);
}

void PingPongMgr_Russian::Step(float dt) {
    // A lifted finger stops the seat's piece at once.
    seatfinger::ApplyTargets(
        Inputs(), PingPongRules::kSeats, [this](int seat) { return PersonSeat(seat); },
        [this](int seat, std::optional<engine::Vector2> at) { rules.SetTarget(seat, at); });
    // Targets are set before this call so that the current finger position counts in this step.
    // Events are read after it, and the views follow last, so they show the finished state.
    rules.Step(dt);
    HandleEvents();
    Follow();
}

void PingPongMgr_Russian::Follow() {
    for (int seat = 0; seat < PingPongRules::kSeats; ++seat) {
        const PingPongRules::Paddle& p = rules.PaddleOf(seat);
        if (PPPaddleEntity_Russian* view = Paddle(seat)) view->Follow(p);
        const auto& shadow = paddleShadows[static_cast<size_t>(seat)];
        if (PPShadowEntity_Russian* view = shadow ? shadow->Entity() : nullptr) view->FollowPaddle(p);
    }
    if (PPEntity_Russian* view = Ball()) view->Follow(rules.GetBall());
    if (PPShadowEntity_Russian* view = BallShadow()) view->FollowBall(rules.GetBall());
}

void PingPongMgr_Russian::HandleEvents() {
    // The winner is only noted inside the loop. Finish runs after the events are cleared, so
    // ending the match cannot disturb the list being read, and a point reported in the same step
    // has already updated the score.
    int winner = -1;
    for (const PingPongRules::Event& e : rules.Events()) {
        switch (e.kind) {
            case PingPongRules::EventKind::Stroke: PlayFrameSound(SoundType::Game_Pingpong_CrashBat); break;
            case PingPongRules::EventKind::Bounce:
                PlayFrameSound(SoundType::Game_Pingpong_Crash);
                ShowEffect(At(e.point));
                break;
            case PingPongRules::EventKind::PointOver: Point(e.seat); break;
            case PingPongRules::EventKind::Won: winner = e.seat; break;
        }
    }
    rules.ClearEvents();
    if (winner >= 0) Finish(winner);
}

void PingPongMgr_Russian::Point(int scorer) {
    QVDebug::Log("PingPong: point is over, seat " + std::to_string(scorer) + " scores");
    // Scores are copied from the rules, not counted up here, so the two cannot drift apart. They
    // are set before the notification because the form reads them from this manager.
    SetBlueScore(rules.Score(0));
    SetRedScore(rules.Score(1));
    QVNotification::Push(this, N::EID_PRO_GAME, N::UPDATESCORE);
    // After the deciding point no further serve is planned; the Won event brings the match to its
    // end.
    if (rules.Ended()) return;
    // Keeps at most one serve waiting.
    nextServe.Kill();
    nextServe = Scope().After(kNextServeDelay, [this] { ShowPingPong(); }, MatchTime::Game);
}

void PingPongMgr_Russian::Finish(int winner) {
    if (ended) return;
    // Set before anything else, so a repeated call reports no second win, and ShowPingPong and
    // BeginPlay refuse from here on.
    ended = true;
    nextServe.Kill();
    startDelay.Kill();
    rules.SetGaming(false);
    QVDebug::Log("PingPong: winner seat " + std::to_string(winner));
    WinGame(winner);
}

void PingPongMgr_Russian::ShowEffect(engine::Vector3 position) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities == nullptr || !effect) return;
    // One burst at a time: the last one makes way.
    EntityExtensionBase::ForceHide(effect.get());
    effect->SetEntityId(EntityExtensionBase::GenerateSerialId());
    effect->SetPosition(position);
    EntityExtension::ShowPPEffectEntity(*entities, effect.get());
}

// Null before the first table is shown and whenever the ball's entity is hidden; Follow depends on
// that to skip it.
PPEntity_Russian* PingPongMgr_Russian::Ball() const { return ball ? ball->Entity() : nullptr; }

PPPaddleEntity_Russian* PingPongMgr_Russian::Paddle(int seat) const {
    if (seat < 0 || seat >= PingPongRules::kSeats) return nullptr;
    const auto& data = paddles[static_cast<size_t>(seat)];
    return data ? data->Entity() : nullptr;
}

PPShadowEntity_Russian* PingPongMgr_Russian::BallShadow() const { return ballShadow ? ballShadow->Entity() : nullptr; }

PPTableEntity_Russian* PingPongMgr_Russian::Table() const { return table ? table->Entity() : nullptr; }

// Each entity is hidden before its data is released, because OnHide still writes to that data.
// Ball and effect are hidden but kept for the next match, and the rules drop their ball so no view
// follows a stale one.
void PingPongMgr_Russian::Clear() {
    for (auto& data : paddles) {
        EntityExtensionBase::ForceHide(data.get());
        data.reset();
    }
    for (auto& data : paddleShadows) {
        EntityExtensionBase::ForceHide(data.get());
        data.reset();
    }
    EntityExtensionBase::ForceHide(table.get());
    EntityExtensionBase::ForceHide(ball.get());
    EntityExtensionBase::ForceHide(ballShadow.get());
    EntityExtensionBase::ForceHide(effect.get());
    table.reset();
    ballShadow.reset();
    rules.RemoveBall();
    ballsServed = 0;
}

// Returns the manager to its first state when the process is reset. Unlike Clear, it hides nothing
// and does not kill the timers; it lets go of the data and handles, ball and effect included, and
// builds the rules anew.
void PingPongMgr_Russian::Forget() {
    for (auto& data : paddles) data.reset();
    for (auto& data : paddleShadows) data.reset();
    table.reset();
    ballShadow.reset();
    ball.reset();
    effect.reset();
    nextServe = {};
    startDelay = {};
    haveStartGame = false;
    carryRotation = false;
    ended = false;
    rules = PingPongRules{};
}

// Covers the rules and the two match flags. Pending timers and views are left out, so two matches
// that differ only in a waiting serve give the same value.
std::uint64_t PingPongMgr_Russian::HashState() const {
    return StateHash().Add(rules.Hash()).Add(haveStartGame).Add(ended).Value();
}

}  // namespace QV::Main
