// Spinning-hammer cars flow: the arena and the cars, the pickup schedule, who is out and the last car left.
#include "game/arcade/rotatehammer/RotateHammerGameMgr_Russian.h"

#include <algorithm>
#include <array>

#include "appfw/entity/EntityComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/ProcessReset.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "game/arcade/rotatehammer/RotateHammerPlayerEntity_Russian.h"
#include "game/core/frame/LastStanding.h"
#include "game/core/match/StateHash.h"
#include "game/core/pieces/ExpEffEntity_Russian.h"
#include "game/core/services/EntityExtension.h"

namespace QV::Main {

// Runs a match of cars and owns their records. StartGame clears the last match, seeds the stream,
// shows the arena and one car per present seat, and starts the timer that drops pickups. Cars that
// are out go through PlayerDead into outs, and EndStep or the finish button yields the winner. Car
// records sit in owned with m_Players pointing into them, while pickup records are pooled and
// tracked in liveItems until ItemGone returns them.
void RotateHammerGameMgr_Russian::StartGame(QVPlayerType mode) {
    // The records point into the scene; a process reset (between tests) drops them with it.
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    ClearEntities();
    random.SetSeed(engine::Random::NextUInt());
    outs.Start(roster);
    scope.Keep(items);
    ShowScene();
    for (int seat = 0; seat < SeatRoster::kMaxSeats; ++seat)
        if (roster.Present(seat)) ShowPlayers(seat);
    // Started last, so the arena and the cars are in place before a pickup looks for a spot away
    // from them.
    spownItemTimer = scope.Every(RotateHammerRules::kItemPeriod, [this] { SpownItem(); });
}

// Drops the records without hiding anything, unlike ClearEntities, because after a process reset
// there is no scene left to hide them in.
void RotateHammerGameMgr_Russian::Forget() {
    owned.clear();
    m_Players.clear();
    liveItems.clear();
    scene.reset();
    haveStartGame = false;
}

void RotateHammerGameMgr_Russian::ClearEntities() {
    // Hiding comes before owned.clear(), since a car still on show points into its record.
    for (const auto& data : owned) EntityExtensionBase::ForceHide(data.get());
    EntityExtensionBase::ForceHide(scene.get());
    items.HideAll();
    owned.clear();
    m_Players.clear();
    scene.reset();
}

void RotateHammerGameMgr_Russian::ShowScene() {
    scene = std::make_unique<RotateHammerSceneEntityData_Russian>();
    scene->SetPosition({0.0f, 0.0f, 0.0f});
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowRotateHammerSceneEntity(*entities, scene.get());
}

RotateHammerPlayerEntityData_Russian* RotateHammerGameMgr_Russian::ShowPlayers(int id) {
    if (id < 0 || id > 3) return nullptr;
    auto data = std::make_unique<RotateHammerPlayerEntityData_Russian>();
    const size_t s = static_cast<size_t>(id);
    data->PlayerId = id;
    const engine::Vector2 at = RotateHammerRules::m_SpownPos[s];
    data->SetPosition({at.x, at.y, 0.0f});
    // Set here as well as in SetPosition, so that a bar or a pickup asking before the car's first
    // move gets the start spot and not the origin.
    data->CurPos = {at.x, at.y, 0.0f};
    data->CarStartRota = RotateHammerRules::spownRotas[s];
    data->HammerColor = RotateHammerRules::m_PlayerColors[s];
    RotateHammerPlayerEntityData_Russian* raw = data.get();
    owned.push_back(std::move(data));
    m_Players.push_back(raw);
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowRotateHammerPlayerEntity(*entities, raw);
    return raw;
}

// Searches by PlayerId because absent seats leave no entry: with seats 0 and 2 present,
// m_Players[1] is seat 2. The result is also null when the record has no entity.
RotateHammerPlayerEntity_Russian* RotateHammerGameMgr_Russian::Car(int seat) const {
    for (const RotateHammerPlayerEntityData_Russian* data : m_Players)
        if (data->PlayerId == seat) return data->Entity;
    return nullptr;
}

// A beat that finds the field full is skipped, not made up later, and takes nothing from the
// random stream.
void RotateHammerGameMgr_Russian::SpownItem() {
    // The field holds a few pickups at most; the schedule keeps its beat.
    if (items.LiveCount() >= RotateHammerRules::kMaxItemsOnField) return;
    ShowItem(static_cast<RotateHammerRules::ItemType>(random.Range(0, 2)));
}

engine::Vector2 RotateHammerGameMgr_Russian::GetRandomItemPos() {
    // Every car's last reported spot counts, an eliminated car's too.
    std::array<engine::Vector2, 4> cars{};
    size_t n = 0;
    for (const RotateHammerPlayerEntityData_Russian* data : m_Players)
        if (n < cars.size()) cars[n++] = {data->CurPos.x, data->CurPos.y};
    // The span covers just the n filled entries; passing the whole array would count each unused
    // one as a car at the origin.
    return RotateHammerRules::GetRandomItemPos(random, std::span<const engine::Vector2>(cars.data(), n));
}

void RotateHammerGameMgr_Russian::ShowItem(RotateHammerRules::ItemType type) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities == nullptr) return;
    auto* data = appfw::ReferencePool::Acquire<RotateHammerItemEntityData_Russian>();
    data->Fill(EntityExtensionBase::GenerateSerialId(), RotateHammerItemEntityData_Russian::kTypeId);
    data->ItemType = type;
    // The type was drawn before this position. Swapping the two draws would change the pickups a
    // given seed produces.
    const engine::Vector2 at = GetRandomItemPos();
    data->SetPosition({at.x, at.y, 0.0f});
    // Listed before the spawn, because ItemGone recycles just the records it finds in this list,
    // and a failed spawn relies on that to return its own.
    liveItems.push_back(data);
    if (items.Spawn([&] { return EntityExtension::ShowRotateHammerItemEntity(*entities, data); }) == 0)
        ItemGone(data);
}

void RotateHammerGameMgr_Russian::ItemGone(RotateHammerItemEntityData_Russian* data) {
    auto it = std::find(liveItems.begin(), liveItems.end(), data);
    // A record already taken off the list is left alone, so a second call for the same pickup does
    // not recycle it twice.
    if (it == liveItems.end()) return;
    liveItems.erase(it);
    data->Recycle();
}

void RotateHammerGameMgr_Russian::PlayerDead(int seat) {
    if (!haveStartGame || !LastStanding::SeatOut(outs, roster, Context(), seat, this)) return;
}

// Meant for the end of a physics step, when every car lost in that step has been reported through
// PlayerDead.
void RotateHammerGameMgr_Russian::EndStep() {
    if (!haveStartGame) return;
    if (const std::optional<int> winner = outs.EndStep()) ShowWinner(*winner);
}

void RotateHammerGameMgr_Russian::ShowWinner(int winner) {
    WinGame(winner);
}

void RotateHammerGameMgr_Russian::PlayerFinGame() {
    if (!haveStartGame) return;
    if (const std::optional<int> winner = LastStanding::FinishButton(outs, roster, Context(), random))
        ShowWinner(*winner);
}

// Carries no values: listeners read HP from the records, so the new number must be stored before
// this call.
void RotateHammerGameMgr_Russian::HPChanged() {
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::UPDATESCORE);
}

void RotateHammerGameMgr_Russian::OverGame() {
    ZQGameMgrBase_Russian::OverGame();
    // Stops new pickups while the cars and the pickups already out stay on show until StopGame.
    spownItemTimer.Cancel();
}

void RotateHammerGameMgr_Russian::StopGame() {
    ZQGameMgrBase_Russian::StopGame();
    // Cancelled here too, so a stop with no OverGame before it still ends the schedule before the
    // entities are cleared.
    spownItemTimer.Cancel();
    ClearEntities();
    ExpEffEntityData_Russian::RemoveAll();
}

std::uint64_t RotateHammerGameMgr_Russian::HashState() const {
    StateHash h;
    // Cars are added in m_Players order, which is rising seat order as StartGame fills it; filling
    // the list differently would change the hash of an equal match.
    for (const RotateHammerPlayerEntityData_Russian* data : m_Players) {
        h.Add(data->PlayerId).Add(data->HP).Add(engine::Vector2{data->CurPos.x, data->CurPos.y});
        if (const RotateHammerPlayerEntity_Russian* car = data->Entity) h.Add(car->HammerAngle());
    }
    for (int seat = 0; seat < 4; ++seat) h.Add(outs.InPlay(seat));
    h.Add(static_cast<int>(liveItems.size())).Add(haveStartGame).Add(random);
    return h.Value();
}

}  // namespace QV::Main
