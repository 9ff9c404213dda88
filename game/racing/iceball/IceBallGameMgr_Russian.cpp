// Ice ball flow: table, mallets and puck, the pads, the rules while the table is shown, hits, goals, the
// serve after a goal and the end.
#include "game/racing/iceball/IceBallGameMgr_Russian.h"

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
#include "game/core/frame/FrameSound.h"
#include "game/core/match/SeatFinger.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"
#include "game/racing/iceball/IceBallEntities_Russian.h"

namespace QV::Main {

namespace {

using N = Constant::Notification;


// Runs an ice ball match around IceBallRules, which moves the pieces and reports hits, goals and
// the winner. StartGame seeds the rules and shows the pieces, and BeginPlay sets them playing.
// While the table is shown it calls Step, which feeds in finger targets, advances the rules,
// handles their events and moves the views. A goal that does not end the match schedules a serve,
// and a win goes through Finish. The ended flag blocks a late serve or a second finish until the
// next StartGame.
engine::Vector3 At(engine::Vector2 p) { return {p.x, p.y, 0.0f}; }

}  // namespace

void IceBallGameMgr_Russian::StartGame(QVPlayerType mode) {
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    // The roster must be built before PersonSeat is asked below, because that reads the seat count
    // and the drivers from it.
    BuildRoster(IceBallRules::kSeats);
    curPlayerNum = IceBallRules::kSeats;
    // Views of an earlier match are hidden while their records still exist; ShowStage then makes
    // new ones.
    Clear();
    std::array<IceBallRules::Driver, IceBallRules::kSeats> drivers{};
    for (int seat = 0; seat < IceBallRules::kSeats; ++seat)
        drivers[static_cast<size_t>(seat)] =
            PersonSeat(seat) ? IceBallRules::Driver::Person : IceBallRules::Driver::Computer;
    // This has to come before ShowStage, which takes the starting positions of mallets and puck
    // from the rules.
    rules.Start(engine::Random::NextUInt(), drivers);
    ended = false;
    ShowStage();
}

void IceBallGameMgr_Russian::ShowStage() {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    for (int seat = 0; seat < IceBallRules::kSeats; ++seat) {
        auto data = std::make_unique<PlayerHandleEntityData_Russian>();
        data->m_playerId = static_cast<PlayerId>(seat + 1);
        data->SetPosition(At(rules.MalletOf(seat).pos));
        if (entities != nullptr) EntityExtension::ShowIceBallPlayer(*entities, data.get());
        // The move hands over ownership but the record stays at the same address, so the raw
        // pointer passed to the entity above remains valid.
        handles[static_cast<size_t>(seat)] = std::move(data);
    }
    stage = std::make_unique<IceBallStageEntityData_Russian>();
    if (entities != nullptr) EntityExtension::ShowIceIceBallStage(*entities, stage.get());
    ball = std::make_unique<BallEntityData_Russian>();
    ball->baseSpeed = IceBallRules::kBaseSpeed;
    ball->maxSpeed = IceBallRules::kMaxSpeed;
    ball->SetPosition(At(rules.GetPuck().pos));
    if (entities != nullptr) EntityExtension::ShowIceBall(*entities, ball.get());
    // Clear keeps this record, so it is made only for the first match or after Forget.
    if (!effect) effect = std::make_unique<IceBallEffectEntityData_Russian>();
    isEffecting = false;
}

void IceBallGameMgr_Russian::ResetScore() {
    ZQGameMgrBase_Russian::ResetScore();
    isEffecting = false;
}

void IceBallGameMgr_Russian::BeginPlay() {
    // A late call after the win must not set the rules playing again.
    if (ended) return;
    rules.SetPlaying(true);
    SetHaveStartGame(true);
}

void IceBallGameMgr_Russian::StopGame() {
    // A serve still waiting would otherwise set the rules playing again after the stop.
    twn_delayWin.Kill();
    rules.SetPlaying(false);
    ZQGameMgrBase_Russian::StopGame();
    Clear();
}

void IceBallGameMgr_Russian::OnPointDown(int seat, engine::Vector2 screen) {
    // Touches on a seat that no person drives are dropped, so they cannot steer the computer's
    // mallet.
    if (PersonSeat(seat)) seatfinger::DownOnScreen(Inputs(), seat, screen);
}

void IceBallGameMgr_Russian::PointWorld(int seat, engine::Vector2 world) {
    if (PersonSeat(seat)) seatfinger::Down(Inputs(), seat, world);
}

void IceBallGameMgr_Russian::OnPointUp(int seat) {
    if (PersonSeat(seat)) seatfinger::Up(Inputs(), seat);
}

void IceBallGameMgr_Russian::Step(float dt) {
    // A lifted finger stops the seat's piece at once.
    seatfinger::ApplyTargets(
        Inputs(), IceBallRules::kSeats, [this](int seat) { return PersonSeat(seat); },
        [this](int seat, std::optional<engine::Vector2> at) { rules.SetTarget(seat, at); });
    // Targets are set before this and the views follow after it, so a finger's move shows within
    // the same frame.
    rules.Step(dt);
    HandleEvents();
    Follow();
}

void IceBallGameMgr_Russian::Follow() {
    for (int seat = 0; seat < IceBallRules::kSeats; ++seat)
        if (PlayerHandleEntity_Russian* view = Mallet(seat)) view->Follow(rules.MalletOf(seat));
    if (BallEntity_Russian* view = Puck()) view->Follow(rules.GetPuck());
}

void IceBallGameMgr_Russian::HandleEvents() {
    // The winner is only noted inside the loop. The last goal is thus scored and announced first,
    // and Finish runs once the events are cleared.
    int winner = -1;
    for (const IceBallRules::Event& e : rules.Events()) {
        switch (e.kind) {
            case IceBallRules::EventKind::Hit:
                // Several hits in one frame give one burst: the first raises the flag in
                // ShowEffect, and the others are skipped until it drops.
                if (!isEffecting) ShowEffect(At(e.point));
                break;
            case IceBallRules::EventKind::Goal: Goal(e.seat); break;
            case IceBallRules::EventKind::Won: winner = e.seat; break;
        }
    }
    rules.ClearEvents();
    if (winner >= 0) Finish(winner);
}

void IceBallGameMgr_Russian::Goal(int scorer) {
    PlayFrameSound(SoundType::Custom_Whistle);
    // Seat 0 scores for blue and the other seat for red. The total is read from the rules, not
    // counted here, so the two cannot drift apart.
    if (scorer == 0) {
        SetBlueScore(rules.Goals(0));
    } else {
        SetRedScore(rules.Goals(1));
    }
    QVNotification::Push(this, N::EID_PRO_GAME, N::UPDATESCORE);
    // The deciding goal gets no serve, since the Won event leads to Finish instead.
    if (rules.Ended()) return;
    // A second later both mallets go home and the puck waits on the scorer's half.
    twn_delayWin.Kill();
    twn_delayWin = Scope().After(
        kServeDelay,
        [this, scorer] {
            if (ended) return;
            // The pieces go back before play resumes, so the next step starts from the serve
            // positions. Follow then moves the views without waiting for that step.
            rules.ResetPos(scorer);
            rules.SetPlaying(true);
            Follow();
        },
        MatchTime::Real);
}

void IceBallGameMgr_Russian::Finish(int winner) {
    if (ended) return;
    // Set before WinGame, so a call that comes back here returns at once.
    ended = true;
    twn_delayWin.Kill();
    rules.SetPlaying(false);
    QVDebug::Log("IceBall: winner seat " + std::to_string(winner));
    WinGame(winner);
}

void IceBallGameMgr_Russian::ShowEffect(engine::Vector3 position) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities == nullptr || !effect) return;
    // The record is used again for each hit, so every show needs a new id to count as a separate
    // entity.
    effect->SetEntityId(EntityExtensionBase::GenerateSerialId());
    effect->SetPosition(position);
    effect->scl = {1.0f, 1.0f, 1.0f};
    // Raised before the entity is shown, so later hits in the same event list are already held
    // back.
    isEffecting = true;
    ++effectsShown;
    EntityExtension::ShowIceIceBallEffectEntity(*entities, effect.get());
}

BallEntity_Russian* IceBallGameMgr_Russian::Puck() const { return ball ? ball->Entity() : nullptr; }

PlayerHandleEntity_Russian* IceBallGameMgr_Russian::Mallet(int seat) const {
    // The seat is checked before the cast to an unsigned index, where -1 would become a huge
    // number.
    if (seat < 0 || seat >= IceBallRules::kSeats) return nullptr;
    const auto& data = handles[static_cast<size_t>(seat)];
    return data ? data->Entity() : nullptr;
}

IceBallStageEntity_Russian* IceBallGameMgr_Russian::Stage() const { return stage ? stage->Entity() : nullptr; }

void IceBallGameMgr_Russian::Clear() {
    for (auto& data : handles) {
        // Hiding comes before the reset because the view's OnHide still writes to the record
        // through its raw pointer.
        EntityExtensionBase::ForceHide(data.get());
        data.reset();
    }
    EntityExtensionBase::ForceHide(stage.get());
    EntityExtensionBase::ForceHide(ball.get());
    // The effect is hidden but its record is not reset, unlike the others; ShowStage uses it
    // again.
    EntityExtensionBase::ForceHide(effect.get());
    stage.reset();
    ball.reset();
    isEffecting = false;
    effectsShown = 0;
}

// Unlike Clear, this drops the records without hiding their views. The effect's record goes too,
// so the next ShowStage makes a new one, and the rules return to their default state.
void IceBallGameMgr_Russian::Forget() {
    for (auto& data : handles) data.reset();
    stage.reset();
    ball.reset();
    effect.reset();
    twn_delayWin = {};
    haveStartGame = false;
    isEffecting = false;
    ended = false;
    rules = IceBallRules{};
}

std::uint64_t IceBallGameMgr_Russian::HashState() const {
    // Only the rules and the two match flags count. View state such as isEffecting is left out, so
    // matches that differ only in their sparks give the same value.
    return StateHash().Add(rules.Hash()).Add(haveStartGame).Add(ended).Value();
}

}  // namespace QV::Main
