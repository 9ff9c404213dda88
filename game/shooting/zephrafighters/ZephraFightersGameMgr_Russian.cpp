// Air-fighter race flow: set-up, fixed steps of the rules, the views and sounds of what happened, the end.
#include "game/shooting/zephrafighters/ZephraFightersGameMgr_Russian.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/core/SoundType.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/shooting/zephrafighters/ZephraFightersEntities_Russian.h"

namespace QV::Main {

namespace {

using N = Constant::Notification;
using R = ZephraFightersRules;
using EK = ZephraFightersRules::EventKind;

engine::Vector3 At(engine::Vector2 p) { return {p.x, p.y, 0.0f}; }

// Shows a record through a typed show and keeps the entity in the match's pool.
template <class D>
int ShowRecord(SpawnPool& pool, D& data, int (*show)(appfw::EntityComponent&, D*)) {
    // Returns 0 when there is no entity component, and 0 stands for "no view" throughout this
    // class. The entity keeps a pointer to the record, so data must outlive the view; that is why
    // the records are the manager's members.
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    return entities != nullptr ? pool.Spawn([&] { return show(*entities, &data); }) : 0;
}

SoundType OneOf(SoundType a, SoundType b) {
    // Drawn from the cosmetic numbers and not from the rules' stream, so choosing a sound cannot
    // shift what the rules draw next.
    return engine::Random::Cosmetic().Range(0, 2) == 0 ? a : b;
}

}  // namespace

ScreenBounds ZephraFightersGameMgr_Russian::CurrentScreen() {
    const auto& state = GameRuningTimeData_Russian::Instance();
    ScreenBounds s;
    // The stored limits may come either way round, so they are put in order before the width and
    // height are taken.
    const float left = std::min(state.MinX, state.MaxX), right = std::max(state.MinX, state.MaxX);
    const float bottom = std::min(state.MinY, state.MaxY), top = std::max(state.MinY, state.MaxY);
    // Bounds not measured yet (no camera): a 16:9 screen ten units high.
    if (right - left < 2.0f || top - bottom < 2.0f) {
        QVDebug::LogError("ZephraFighters: no screen bounds; a 16:9 screen of ten units");
        return s;
    }
    return {left, right, bottom, top};
}

void ZephraFightersGameMgr_Russian::StartGame(QVPlayerType mode) {
    // The views point into the scene; a process reset (between tests) drops them with it.
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    // Views left from an earlier match are put away before the new match fills the same id arrays.
    HideViews();
    scope.Keep(shown);
    ended = false;
    // Who is present and who is flown by the computer is read once and handed to the rules for the
    // whole race.
    std::array<bool, R::kSeats> present{}, computer{};
    for (int seat = 0; seat < R::kSeats; ++seat) {
        present[static_cast<size_t>(seat)] = Roster().Present(seat);
        computer[static_cast<size_t>(seat)] = Roster().DrivenByComputer(seat);
    }
    rules.Start(engine::Random::NextUInt(), CurrentScreen(), present, computer);
    // The sea comes up first, since its fixed updates are what step the rules.
    ShowSea();
    HandleEvents();
    // Each fighter shows after its own delay on real time; the match's scope cancels a show not yet made.
    for (int seat = 0; seat < R::kSeats; ++seat) {
        if (!present[static_cast<size_t>(seat)]) continue;
        // The delay comes from the rules' own stream and is drawn in seat order, for present seats
        // only. Drawing it elsewhere or in another order would change the numbers the rules get
        // afterwards.
        const float delay = rules.Stream().Range(0.0f, R::kShowDelayMax);
        scope.After(delay, [this, seat] { ShowFighter(seat); }, MatchTime::Real);
    }
}

void ZephraFightersGameMgr_Russian::InGame() {
    ZQGameMgrBase_Russian::InGame();
    rules.BeginPlay();
    // Handled at once, so that whatever the start of play brings does not wait for the next fixed
    // step.
    HandleEvents();
}

void ZephraFightersGameMgr_Russian::OverGame() {
    // The rules stop playing before the base class runs its own end of the game.
    rules.EndPlay();
    ZQGameMgrBase_Russian::OverGame();
}

void ZephraFightersGameMgr_Russian::StopGame() {
    ZQGameMgrBase_Russian::StopGame();
    HideViews();
}

void ZephraFightersGameMgr_Russian::ResetGame() {
    ZQGameMgrBase_Russian::ResetGame();
}

void ZephraFightersGameMgr_Russian::ShowSea() {
    // The sea has no object in the rules, hence slot -1 and id 0. It still needs a record, because
    // without one it would not step the match.
    seaRecord.Renew({0, 0, 0}, -1, 0, -1);
    seaView = ShowRecord(shown, seaRecord, &EntityExtension::ShowZephraFightersSeaEntity<>);
}

void ZephraFightersGameMgr_Russian::ShowFighter(int seat) {
    // The rules decide on the show and report it as an event; the plane's view is made while that
    // event is handled.
    rules.ShowFighter(seat);
    HandleEvents();
}

ZephraFightersPlayerPlaneEntity_Russian* ZephraFightersGameMgr_Russian::Fighter(int seat) const {
    // The range test comes before the array is read; an id of 0 means the seat has no view.
    if (seat < 0 || seat >= R::kSeats || fighterViews[static_cast<size_t>(seat)] == 0) return nullptr;
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    appfw::Entity* entity = entities != nullptr ? entities->GetEntity(fighterViews[static_cast<size_t>(seat)]) : nullptr;
    // A computer seat's plane passes this cast too, as its class derives from the player's.
    return entity != nullptr ? dynamic_cast<ZephraFightersPlayerPlaneEntity_Russian*>(entity->Logic()) : nullptr;
}

int ZephraFightersGameMgr_Russian::ShownCount() {
    // Crash bursts are not counted, because they are shown without going through this pool.
    return shown.LiveCount();
}

void ZephraFightersGameMgr_Russian::Step(float dt) {
    // Seats not driven by a person keep a centred stick that is not held.
    std::array<engine::Vector2, R::kSeats> sticks{};
    std::array<bool, R::kSeats> held{};
    for (int seat = 0; seat < R::kSeats; ++seat) {
        if (!Roster().DrivenByPerson(seat)) continue;
        const SeatInput& in = Inputs().Of(seat);
        sticks[static_cast<size_t>(seat)] = in.stick;
        held[static_cast<size_t>(seat)] = in.held;
    }
    // The input step is closed only after every seat has been read.
    Inputs().EndStep();
    // What happened since the last step (a delayed show, the finish button) first; the step starts afresh.
    HandleEvents();
    rules.Step(dt, sticks, held);
    HandleEvents();
}

void ZephraFightersGameMgr_Russian::KillAllAI() {
    // Outside a running match the call does nothing.
    if (!haveStartGame) return;
    rules.KillAll();
    HandleEvents();
}

void ZephraFightersGameMgr_Russian::HandleEvents() {
    // Several scores in one batch lead to a single score notification, sent after the loop.
    bool scores = false;
    // Handling may end the match, which adds no events; the list is the rules' own and stays in place.
    for (const R::Event& e : rules.Events()) Handle(e, scores);
    // Cleared before the notification goes out, so a listener that leads back here does not meet
    // the same events again.
    rules.ClearEvents();
    if (scores) QVNotification::Push(this, N::EID_PRO_GAME, N::UPDATESCORE);
}

void ZephraFightersGameMgr_Russian::Handle(const R::Event& e, bool& scores) {
    // An event with no slot may carry a negative number, which would turn into a huge index. It
    // becomes 0 here, and the cases about seats do not use it.
    const size_t slot = static_cast<size_t>(std::max(e.slot, 0));
    switch (e.kind) {
        case EK::FighterShown: {
            const R::Fighter& f = rules.FighterAt(e.seat);
            auto& data = fighterRecords[static_cast<size_t>(e.seat)];
            // Slot -1 because a fighter is found by its seat and not by a slot.
            data.Renew(At(f.pos), -1, 0, e.seat);
            fighterViews[static_cast<size_t>(e.seat)] =
                f.computer ? ShowRecord(shown, data, &EntityExtension::ShowZephraFightersAIPlaneEntity<>)
                           : ShowRecord(shown, data, &EntityExtension::ShowZephraFightersPlayerPlaneEntity<>);
            break;
        }
        case EK::Fired: PlayFrameSound(SoundType::ZephraFighters_Attack); break;
        case EK::FighterHurt:
            PlayFrameSound(OneOf(SoundType::ZephraFighters_Hurt1, SoundType::ZephraFighters_Hurt2));
            if (ZephraFightersPlayerPlaneEntity_Russian* view = Fighter(e.seat)) view->Hurt();
            break;
        case EK::FighterBroken:
            if (!haveStartGame) break;  // a crash after the end no longer counts
            // Sent for every seat that breaks, computer seats included; the seat goes along so the
            // listener can pick the stick.
            QVNotification::Push(this, N::EID_PRO_GAME, N::HIDEJOYSTICK, e.seat);
            // One person against the computer: once the person is down the finish button may end it.
            if (GameMode() == QVPlayerType::ROBOT && !Roster().ComputerSeat(e.seat))
                QVNotification::Push(this, N::EID_PRO_GAME, N::PLAYERFINISHGAME);
            break;
        // The race can end by the last crash or by the clock; whichever comes first counts, as
        // CheckGameOver acts only once.
        case EK::AllCrashed: CheckGameOver(); break;
        case EK::FighterCrashed:
            PlayFrameSound(OneOf(SoundType::ZephraFighters_Break1, SoundType::ZephraFighters_Break2));
            // The burst takes the plane's place: it starts where the event says, and the plane's
            // view is hidden right after.
            ShowCrashEffect(e.pos);
            Hide(fighterViews[static_cast<size_t>(e.seat)]);
            break;
        case EK::LevelUp: PlayFrameSound(SoundType::ZephraFighters_Collect); break;
        case EK::EnemySpawned: {
            const R::Enemy& en = rules.Enemies()[slot];
            // Slot and id are both stored, so the view can tell when the slot has gone to another
            // enemy.
            enemyRecords[slot].Renew(At(en.pos), e.slot, en.id, -1);
            enemyViews[slot] = ShowRecord(shown, enemyRecords[slot], &EntityExtension::ShowZephraFightersEnemyPlaneEntity<>);
            break;
        }
        case EK::EnemyFired: PlayFrameSound(SoundType::Game_Tank_Ting); break;
        // Nothing to do: the enemy's view sees the flash in the rules and plays its own sparks.
        case EK::EnemyHit: break;
        case EK::EnemyDown:
            if (e.loud) PlayFrameSound(SoundType::Game_FreeFall_Dead);
            // Only the burst is made here; the plane's view goes away with the separate EnemyGone
            // event.
            ShowCrashEffect(e.pos);
            break;
        case EK::EnemyGone: Hide(enemyViews[slot]); break;
        case EK::ShotSpawned: {
            const R::Shot& s = rules.Shots()[slot];
            // Player and enemy shots share one range of slots but have their own record types. A
            // slot holds one shot at a time, so a single array of view ids serves both.
            if (s.kind == R::ShotKind::Player) {
                bulletRecords[slot].Renew(At(s.pos), e.slot, s.id, s.seat);
                shotViews[slot] =
                    ShowRecord(shown, bulletRecords[slot], &EntityExtension::ShowZephraFightersPlayerBulletEntity<>);
            } else {
                enemyBulletRecords[slot].Renew(At(s.pos), e.slot, s.id, -1);
                shotViews[slot] =
                    ShowRecord(shown, enemyBulletRecords[slot], &EntityExtension::ShowZephraFightersEnemyBulletEntity<>);
            }
            break;
        }
        case EK::ShotGone: Hide(shotViews[slot]); break;
        case EK::PropSpawned: {
            const R::Prop& p = rules.Props()[slot];
            propRecords[slot].Renew(At(p.pos), e.slot, p.id, -1);
            propViews[slot] = ShowRecord(shown, propRecords[slot], &EntityExtension::ShowZephraFightersPropsEntity<>);
            break;
        }
        case EK::PropGone: Hide(propViews[slot]); break;
        case EK::ScenerySpawned: {
            const R::Scenery& s = rules.Sceneries()[slot];
            // Islands and clouds share their slots in the same way: two record arrays, one array
            // of views.
            if (s.island) {
                islandRecords[slot].Renew(At(s.pos), e.slot, s.id, -1);
                sceneryViews[slot] =
                    ShowRecord(shown, islandRecords[slot], &EntityExtension::ShowZephraFightersIslandEntity<>);
            } else {
                cloudRecords[slot].Renew(At(s.pos), e.slot, s.id, -1);
                sceneryViews[slot] =
                    ShowRecord(shown, cloudRecords[slot], &EntityExtension::ShowZephraFightersCloudEntity<>);
            }
            break;
        }
        case EK::SceneryGone: Hide(sceneryViews[slot]); break;
        // Only noted here; HandleEvents sends the notification once for the batch.
        case EK::Scored: scores = true; break;
        case EK::Second:
            QVNotification::Push(this, N::EID_PRO_GAME, N::UPDATETIMER, rules.SecondsLeft());
            break;
        case EK::TimeUp: CheckGameOver(); break;
    }
}

void ZephraFightersGameMgr_Russian::ShowCrashEffect(engine::Vector2 at) {
    // It hides itself after its second; the match's end hides what is left with every entity.
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities == nullptr) return;
    // The records form a ring: after the last one comes 0 again. Since a burst lasts 1 s,
    // kCrashRecords has to cover as many bursts as can be alive within that time, or one still
    // showing would have its record renewed.
    auto& data = crashRecords[static_cast<size_t>(nextCrash)];
    nextCrash = (nextCrash + 1) % kCrashRecords;
    data.Renew(At(at), -1, 0, -1);
    EntityExtension::ShowZephraFightersCrashEffectEntity(*entities, &data);
}

void ZephraFightersGameMgr_Russian::CheckGameOver() {
    if (ended || !haveStartGame) return;
    // Set before anything else happens, so a second end event, or a call coming back through
    // WinGame, finds the race already closed.
    ended = true;
    std::array<int, R::kSeats> scores{}, order{};
    std::array<bool, R::kSeats> present{};
    for (int seat = 0; seat < R::kSeats; ++seat) {
        scores[static_cast<size_t>(seat)] = rules.FighterAt(seat).score;
        present[static_cast<size_t>(seat)] = rules.FighterAt(seat).present;
    }
    // Only the first n entries of order are filled, from the lowest score up. With scores 5, 9, 2,
    // 9 and all four present, order is 2, 0, 1, 3 and the winner is seat 3.
    const int n = R::RankLowFirst(scores, present, order);
    // Without seats order[n - 1] below would read outside the array, so the match is switched off
    // with no winner.
    if (n == 0) {
        QVDebug::LogError("ZephraFighters: the race ended without seats");
        SetHaveStartGame(false);
        return;
    }
    // The party reads its order reversed: the highest score first, the higher seat first among equals.
    RankContext ctx = Context();
    // Ranks are added from the lowest score to the highest, and before WinGame is called.
    for (int i = 0; i < n; ++i) GameRankRules::AddRank(ctx, order[static_cast<size_t>(i)]);
    const int winner = order[static_cast<size_t>(n - 1)];
    std::string line = "ZephraFighters: winner seat " + std::to_string(winner) + ", scores";
    for (int seat = 0; seat < R::kSeats; ++seat)
        if (present[static_cast<size_t>(seat)]) line += " " + std::to_string(scores[static_cast<size_t>(seat)]);
    QVDebug::Log(line);
    WinGame(winner);
}

// Takes the id by reference and sets it to 0, so hiding the same view twice does nothing the
// second time.
void ZephraFightersGameMgr_Russian::Hide(int& entityId) {
    if (entityId == 0) return;
    // The pool gives the id up first, so a later HideAll does not try to hide an entity that is
    // already gone.
    shown.Return(entityId);
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtensionBase::ForceHideEntity(*entities, entityId);
    entityId = 0;
}

void ZephraFightersGameMgr_Russian::HideViews() {
    // The pool hides the entities; the ids are then zeroed so that Fighter and Hide do not use
    // stale ones.
    shown.HideAll();
    fighterViews.fill(0);
    enemyViews.fill(0);
    shotViews.fill(0);
    propViews.fill(0);
    sceneryViews.fill(0);
    seaView = 0;
}

// Unlike HideViews this makes no call on any entity, because the scene they stood in is dropped by
// the same reset.
void ZephraFightersGameMgr_Russian::Forget() {
    fighterViews.fill(0);
    enemyViews.fill(0);
    shotViews.fill(0);
    propViews.fill(0);
    sceneryViews.fill(0);
    seaView = 0;
    // A new pool forgets its entities without hiding them.
    shown = SpawnPool{};
    haveStartGame = false;
    ended = false;
    rules = ZephraFightersRules{};
}

std::uint64_t ZephraFightersGameMgr_Russian::HashState() const {
    // Covers the rules and the running flag only. Views and sounds are left out, so they cannot
    // make two equal matches hash differently.
    return StateHash().Add(rules.Hash()).Add(haveStartGame).Value();
}

}  // namespace QV::Main
