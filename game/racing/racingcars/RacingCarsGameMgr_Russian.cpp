// Racing cars flow: the track and the cars, laps, the engine sound and the winner.
#include "game/racing/racingcars/RacingCarsGameMgr_Russian.h"

#include <algorithm>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/ProcessReset.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "framework/core/SoundType.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/racing/racingcars/RacingCarsPlayerEntity_Russian.h"

namespace QV::Main {

namespace {

using R = RacingCarsRules;

}  // namespace

// Runs a race from records: it picks a track, makes one record for it and one for each present
// seat, and asks the entity system to show them. The map id must be set before ShowRoad and
// ShowPlayer, since the track type, spawn places and checkpoint count are looked up by it. owned
// holds the car records and m_Players points into them, so both are filled and emptied together.
// Laps live in those records, while gate counts live in m_PlayerScore and rank the losers in
// WinGame.
void RacingCarsGameMgr_Russian::StartGame(QVPlayerType mode) {
    // The records point into the scene; a process reset (between tests) drops them with it.
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    ClearEntities();
    random.SetSeed(engine::Random::NextUInt());
    // A forcedMap of zero or more fixes the track; a negative one leaves the choice to the freshly
    // seeded stream.
    m_CurMapid = forcedMap >= 0 ? R::MapOf(forcedMap) : random.Range(0, R::kMapCount);
    m_WinPlayerid = -1;
    aiWayPoints.clear();
    m_UpBridgeCols.clear();
    m_DownBridgeCols.clear();
    m_PlayerScore.fill(0);
    tmpEngineing = false;
    ShowRoad();
    for (int seat = 0; seat < SeatRoster::kMaxSeats; ++seat)
        if (roster.Present(seat)) ShowPlayer(seat);
}

// Unlike ClearEntities this hides nothing, because the scene goes away in the same reset and the
// entities with it.
void RacingCarsGameMgr_Russian::Forget() {
    owned.clear();
    m_Players.clear();
    m_RaceScene.reset();
    aiWayPoints.clear();
    m_UpBridgeCols.clear();
    m_DownBridgeCols.clear();
    speedUpSoundID.reset();
    tmpEngineing = false;
    haveStartGame = false;
}

void RacingCarsGameMgr_Russian::ClearEntities() {
    // Hiding comes before the clear, while the records handed to ForceHide still exist. StartGame
    // calls this too, so cars from a race that was not stopped do not linger.
    for (const auto& data : owned) EntityExtensionBase::ForceHide(data.get());
    EntityExtensionBase::ForceHide(m_RaceScene.get());
    owned.clear();
    m_Players.clear();
    m_RaceScene.reset();
}

RacingCarsSceneEntityData_Russian* RacingCarsGameMgr_Russian::ShowRoad() {
    m_RaceScene = std::make_unique<RacingCarsSceneEntityData_Russian>(
        R::kMapEntityIds[static_cast<size_t>(R::MapOf(m_CurMapid))]);
    m_RaceScene->SetPosition({0.0f, 0.0f, 0.0f});
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowRacingCarsSceneEntity(*entities, m_RaceScene.get());
    return m_RaceScene.get();
}

int RacingCarsGameMgr_Russian::GetEntityID(int seat, const QVSkinInfo*& skin) const {
    // The skin goes back through the reference and stays null when none is worn, so the type id
    // and the record's SkinInfo agree.
    skin = ShopManager_Russian::Instance().GetWornCarSkin(R::kSkinGameType, seat);
    return skin != nullptr ? R::kSkinCarType : R::kCarType;
}

RacingCarsPlayerEntityData_Russian* RacingCarsGameMgr_Russian::ShowPlayer(int seat) {
    if (seat < 0 || seat > 3 || !roster.Present(seat)) return nullptr;
    const QVSkinInfo* skin = nullptr;
    auto data = std::make_unique<RacingCarsPlayerEntityData_Russian>(GetEntityID(seat, skin));
    data->SkinInfo = skin;
    data->PlayerId = seat;
    data->Laps = 0;
    data->AccForce = R::kAccForce;
    data->MaxForce = R::kMaxForce;
    data->MapCPs = R::kMapCPs[static_cast<size_t>(R::MapOf(m_CurMapid))];
    const engine::Vector2 at = R::SpawnPos(m_CurMapid, seat);
    data->SetPosition({at.x, at.y, 0.0f});
    data->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, R::kSpownRota));
    // Taken before the move, which leaves data empty. The record itself stays in place on the heap
    // when owned grows, so pointers in m_Players remain valid.
    RacingCarsPlayerEntityData_Russian* raw = data.get();
    owned.push_back(std::move(data));
    m_Players.push_back(raw);
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowRacingCarsPlayerEntity(*entities, raw);
    return raw;
}

RacingCarsPlayerEntity_Russian* RacingCarsGameMgr_Russian::Car(int seat) const {
    // Null means either that the seat has no record or that its entity is not attached yet;
    // callers cannot tell the two apart.
    for (const RacingCarsPlayerEntityData_Russian* data : m_Players)
        if (data->PlayerId == seat) return data->Entity;
    return nullptr;
}

int RacingCarsGameMgr_Russian::Laps(int seat) const {
    for (const RacingCarsPlayerEntityData_Russian* data : m_Players)
        if (data->PlayerId == seat) return data->Laps;
    return 0;
}

int RacingCarsGameMgr_Russian::Score(int seat) const {
    return seat >= 0 && seat < 4 ? m_PlayerScore[static_cast<size_t>(seat)] : 0;
}

void RacingCarsGameMgr_Russian::SetTrack(std::span<const engine::Vector2> path, const ColliderSet& upper,
                                         const ColliderSet& lower) {
    // The points are copied, so the caller's path need not outlive this call.
    aiWayPoints.assign(path.begin(), path.end());
    m_UpBridgeCols = upper;
    m_DownBridgeCols = lower;
}

void RacingCarsGameMgr_Russian::EngineSound(bool on) {
    if (on) {
        // Asking again while the sound is on does nothing; a second start would overwrite the id
        // needed to stop the first.
        if (tmpEngineing) return;
        tmpEngineing = true;
        speedUpSoundID = PlayFrameSound(SoundType::Game_RaceCar_SpeedUp);
    } else {
        tmpEngineing = false;
        StopFrameSound(speedUpSoundID);
    }
}

void RacingCarsGameMgr_Russian::GateEntered(int seat, int entries) {
    // Stores the running total it is given and does not add to it, so repeating a call changes
    // nothing.
    if (seat >= 0 && seat < 4) m_PlayerScore[static_cast<size_t>(seat)] = entries;
}

void RacingCarsGameMgr_Russian::LapCounted() {
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::UPDATESCORE);
}

void RacingCarsGameMgr_Russian::ScrollPad(engine::Collider2D& pad) {
    auto* spr = pad.gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    if (spr == nullptr) return;
    // The tween can outlive the renderer. The handle is tested on each use, so a renderer that is
    // gone reads as a zero offset and is not written to.
    engine::Handle<engine::SpriteRenderer> held(spr);
    const engine::Vector2 from = spr->GetMaterial().MainTextureOffset();
    scope.Keep(engine::Tweens::To(
                   spr, [held] { return held ? held->GetMaterial().MainTextureOffset() : engine::Vector2{}; },
                   [held](engine::Vector2 o) {
                       // The offset runs four units to the left of where it stood, for example
                       // from 1 to -3, fast at first and slowing towards the end.
                       if (held) held->GetMaterial().SetMainTextureOffset(o);
                   },
                   engine::Vector2{from.x - 4.0f, from.y}, 0.6f)
                   .SetEase(engine::Ease::OutCirc));
}

// Ignored unless a race is running. The seat count is clamped to 0 to 4 so that the span handed to
// ScoreRank stays inside the score array, and the ranking is done before the base class handles
// the win.
void RacingCarsGameMgr_Russian::WinGame(int id) {
    if (!haveStartGame) return;
    m_WinPlayerid = id;
    // The others rank by the gates they entered, among the seats that race.
    ScoreRank(std::span<const int>(m_PlayerScore.data(), static_cast<size_t>(std::clamp(curPlayerNum, 0, 4))),
              id);
    ZQGameMgrBase_Russian::WinGame(id);
}

void RacingCarsGameMgr_Russian::OverGame() {
    ZQGameMgrBase_Russian::OverGame();
    // The engine sound is stopped here as well as in StopGame, so it does not run on under the
    // result.
    EngineSound(false);
}

void RacingCarsGameMgr_Russian::StopGame() {
    ZQGameMgrBase_Russian::StopGame();
    EngineSound(false);
    ClearEntities();
}

std::uint64_t RacingCarsGameMgr_Russian::HashState() const {
    StateHash h;
    h.Add(m_CurMapid);
    // Cars enter in the order they were shown, which is rising seat order. One whose entity is
    // missing adds just its seat, laps and gate count.
    for (const RacingCarsPlayerEntityData_Russian* data : m_Players) {
        h.Add(data->PlayerId).Add(data->Laps).Add(Score(data->PlayerId));
        if (const RacingCarsPlayerEntity_Russian* car = data->Entity)
            h.Add(car->Position2()).Add(car->Heading()).Add(car->Lap().checkpoints);
    }
    // Adding the stream separates races that look the same but would draw different numbers next.
    h.Add(m_WinPlayerid).Add(haveStartGame).Add(random);
    return h.Value();
}

}  // namespace QV::Main
