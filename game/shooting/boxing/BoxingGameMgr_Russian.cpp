// Boxing ring flow: the ring, the boxers, punches, falls and the last boxer in the ring.
#include "game/shooting/boxing/BoxingGameMgr_Russian.h"

#include <algorithm>
#include <limits>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/ProcessReset.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/SoundType.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/shooting/boxing/BoxingPlayerEntity_Russian.h"

namespace QV::Main {

// Runs a boxing match from its start to the last boxer standing. StartGame clears the previous
// scene, starts the standing and shows the ring; boxers are then shown seat by seat and join
// m_BoxerTrans, the list that the target and punch searches scan. A fall is only noted by
// ChackWinner, and EndStep later rules all the noted falls together and ends the game if that
// yields a winner. The manager owns the entity data in owned and stage, while playerDatas holds
// plain pointers into owned, so these must be cleared together.
void BoxingGameMgr_Russian::StartGame(QVPlayerType mode) {
    // The records point into the scene; a process reset (between tests) drops them with it.
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    ClearEntities();
    // With one or two people the finish button comes once their boxers are out.
    standing.Start(roster, static_cast<int>(gameMode) <= 2);
    ShowBattleGround();
}

void BoxingGameMgr_Russian::InGame() {
    ZQGameMgrBase_Russian::InGame();
    PlayFrameSound(SoundType::Game_Boxing_Start);
}

void BoxingGameMgr_Russian::OverGame() {
    ZQGameMgrBase_Russian::OverGame();
}

// Drops the records without hiding anything, unlike ClearEntities, because on a process reset the
// scene goes away too.
void BoxingGameMgr_Russian::Forget() {
    owned.clear();
    playerDatas.clear();
    m_BoxerTrans.clear();
    stage.reset();
    haveStartGame = false;
}

void BoxingGameMgr_Russian::ClearEntities() {
    // Entities are hidden while their data still exists; freeing the data first would leave
    // ForceHide with dangling pointers.
    for (const auto& data : owned) EntityExtensionBase::ForceHide(data.get());
    EntityExtensionBase::ForceHide(stage.get());
    owned.clear();
    playerDatas.clear();
    m_BoxerTrans.clear();
    stage.reset();
}

void BoxingGameMgr_Russian::ShowBattleGround() {
    // The member keeps the data alive for as long as the ring may be shown; the entity call gets
    // only a plain pointer.
    stage = std::make_unique<BoxingBattleGroundEntityData_Russian>();
    stage->SetPosition({0.0f, 0.0f, 0.0f});
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowBoxingBattleGroundEntity(*entities, stage.get());
}

BoxingPlayerEntityData_Russian* BoxingGameMgr_Russian::ShowBoxingPlayer(int seat, bool steered) {
    // Seats run from 0 to 3 and index the start position and heading tables below, so the range is
    // checked before anything is read. A seat absent from the roster gets no boxer.
    if (seat < 0 || seat > 3 || !roster.Present(seat)) return nullptr;
    auto data = std::make_unique<BoxingPlayerEntityData_Russian>();
    data->playerId = seat;
    data->steered = steered;
    const engine::Vector2 at = BoxingRules::spownPos[static_cast<size_t>(seat)];
    data->SetPosition({at.x, at.y, 0.0f});
    data->heading = BoxingRules::rotas[static_cast<size_t>(seat)];
    data->hatimgPath = ShopManager_Russian::Instance().GetHatAssetPath(seat, static_cast<int>(gameMode));
    // The plain pointer is taken before the move empties data. It stays valid when owned grows,
    // since only the unique_ptr is relocated and not the object.
    BoxingPlayerEntityData_Russian* raw = data.get();
    owned.push_back(std::move(data));
    playerDatas.push_back(raw);
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowBoxingPlayerEntity(*entities, raw);
    return raw;
}

// Adding the same boxer twice has no effect, so one removal is enough to take it out of the
// searches.
void BoxingGameMgr_Russian::AddBoxerTrans(BoxingPlayerEntity_Russian* boxer) {
    if (boxer != nullptr && std::find(m_BoxerTrans.begin(), m_BoxerTrans.end(), boxer) == m_BoxerTrans.end())
        m_BoxerTrans.push_back(boxer);
}

void BoxingGameMgr_Russian::RemoveBoxerTrans(BoxingPlayerEntity_Russian* boxer) {
    auto it = std::find(m_BoxerTrans.begin(), m_BoxerTrans.end(), boxer);
    if (it != m_BoxerTrans.end()) m_BoxerTrans.erase(it);
}

// Finds the closest living opponent, or null when there is none. Squared distances are enough for
// comparing: 3 and 4 units give 9 and 16, in the same order. On a tie the boxer registered first
// wins.
const BoxingPlayerEntity_Russian* BoxingGameMgr_Russian::NearestBoxer(
    const BoxingPlayerEntity_Russian& boxer) const {
    const BoxingPlayerEntity_Russian* best = nullptr;
    float bestSq = std::numeric_limits<float>::max();
    for (const BoxingPlayerEntity_Russian* other : m_BoxerTrans) {
        if (other == &boxer || other->IsDead()) continue;
        const float sq = (other->Position2() - boxer.Position2()).SqrMagnitude();
        if (sq < bestSq) {
            bestSq = sq;
            best = other;
        }
    }
    return best;
}

// Picks one target per punch: of the living boxers that PunchLands accepts for this position and
// heading, the nearest. Null means the punch hit nobody.
BoxingPlayerEntity_Russian* BoxingGameMgr_Russian::StruckBy(const BoxingPlayerEntity_Russian& puncher) const {
    const engine::Vector2 at = puncher.Position2();
    const engine::Vector2 up = BoxingRules::Up(puncher.Heading());
    BoxingPlayerEntity_Russian* best = nullptr;
    float bestSq = std::numeric_limits<float>::max();
    for (BoxingPlayerEntity_Russian* other : m_BoxerTrans) {
        if (other == &puncher || other->IsDead() || !BoxingRules::PunchLands(at, up, other->Position2()))
            continue;
        const float sq = (other->Position2() - at).SqrMagnitude();
        if (sq < bestSq) {
            bestSq = sq;
            best = other;
        }
    }
    return best;
}

// Null has two causes: the seat has no data, or its data has no entity at the moment.
BoxingPlayerEntity_Russian* BoxingGameMgr_Russian::Boxer(int seat) const {
    for (const BoxingPlayerEntityData_Russian* data : playerDatas)
        if (data->playerId == seat) return data->entity;
    return nullptr;
}

void BoxingGameMgr_Russian::ShowEffect(engine::Vector3 position) {
    GameEntry::ShowCircleExpEff(position);
}

// Only notes that the seat is out. Ruling waits for EndStep, so boxers falling in the same step do
// not depend on the order in which they report.
void BoxingGameMgr_Russian::ChackWinner(int seat) {
    if (haveStartGame) standing.Out(seat);
}

void BoxingGameMgr_Russian::EndStep() {
    // Most steps end here, as there is nothing to rule without a new fall.
    if (!haveStartGame || !standing.StepHasOuts()) return;
    RankContext ctx = Context();
    if (const std::optional<int> winner = standing.RuleStep(ctx, roster, this)) OnGameOver(*winner);
}

// Clearing haveStartGame after the win makes later falls and steps do nothing, so the result is
// not ruled a second time.
void BoxingGameMgr_Russian::OnGameOver(int winner) {
    WinGame(winner);
    SetHaveStartGame(false);
}

void BoxingGameMgr_Russian::StopGame() {
    ZQGameMgrBase_Russian::StopGame();
    ClearEntities();
}

void BoxingGameMgr_Russian::ResetGame() {
    // Empties the search list before the base reset runs; the entity data stays until
    // ClearEntities or Forget.
    m_BoxerTrans.clear();
    ZQGameMgrBase_Russian::ResetGame();
}

// Condenses the match state into one number for comparison. The order of adding is part of the
// result, so playerDatas must have the same order wherever two hashes are compared.
std::uint64_t BoxingGameMgr_Russian::HashState() const {
    StateHash h;
    for (const BoxingPlayerEntityData_Russian* data : playerDatas) {
        h.Add(data->playerId).Add(data->isDead);
        // Position, heading and punching state exist only on a shown boxer; a record without an
        // entity adds just its seat and dead flag.
        if (const BoxingPlayerEntity_Russian* boxer = data->entity)
            h.Add(boxer->Position2()).Add(boxer->Heading()).Add(boxer->IsHiting());
    }
    for (int seat = 0; seat < 4; ++seat) h.Add(standing.InPlay(seat));
    h.Add(haveStartGame);
    return h.Value();
}

}  // namespace QV::Main
