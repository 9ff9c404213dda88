// Bumper boats flow: the pool, the centre piece and the boats, who is sunk and the last boat afloat.
#include "game/arcade/bumpership/BumperShipGameMgr_Russian.h"

#include "appfw/entity/EntityComponent.h"
#include "engine/core/ProcessReset.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "game/arcade/bumpership/BumperShipCenterFistEntity_Russian.h"
#include "game/arcade/bumpership/BumperShipPlayerEntity_Russian.h"
#include "game/arcade/bumpership/BumperShipSceneEntity_Russian.h"
#include "game/core/frame/LastStanding.h"
#include "game/core/match/StateHash.h"
#include "game/core/pieces/ExpEffEntity_Russian.h"
#include "game/core/services/EntityExtension.h"

namespace QV::Main {

// Runs a match from the filled pool to the winner. StartGame clears the last round, seeds the
// random stream and shows a boat for each seat present, then the pool and the centre piece. The
// manager owns the entity data, and each boat writes itself into its record, which is how Boat
// finds it. A sinking boat reports to ChackGameOver, and EndStep turns the collected outs into a
// winner. Both do nothing until the started flag is set.
void BumperShipGameMgr_Russian::StartGame(QVPlayerType mode) {
    // The records point into the scene; a process reset (between tests) drops them with it.
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    ClearEntities();
    SetBlueScore(0);
    SetRedScore(0);
    // Must come before the boats are shown: a computer boat draws its first steering wait from
    // this stream in OnShow.
    random.SetSeed(engine::Random::NextUInt());
    outs.Start(roster);
    // Outside a party the pool always holds four boats: the roster names the seats without a person as
    // computer boats; a two- or three-seat party leaves the others empty.
    for (int seat = 0; seat < SeatRoster::kMaxSeats; ++seat)
        if (roster.Present(seat)) ShowPlayer(seat);
    ShowScene();
    ShowCenterFist();
}

// Unlike ClearEntities this hides nothing and only drops the records. It also lowers the started
// flag, so late calls to ChackGameOver, EndStep or PlayerFinGame return at once.
void BumperShipGameMgr_Russian::Forget() {
    owned.clear();
    m_players.clear();
    scene.reset();
    centerFist.reset();
    haveStartGame = false;
}

void BumperShipGameMgr_Russian::ClearEntities() {
    // Hiding comes before freeing because a boat's OnHide still writes to its record; with the
    // order swapped it would write to freed memory.
    for (const auto& data : owned) EntityExtensionBase::ForceHide(data.get());
    EntityExtensionBase::ForceHide(scene.get());
    EntityExtensionBase::ForceHide(centerFist.get());
    owned.clear();
    m_players.clear();
    scene.reset();
    centerFist.reset();
}

BumperShipPlayerEntityData_Russian* BumperShipGameMgr_Russian::ShowPlayer(int id) {
    if (id < 0 || id >= SeatRoster::kMaxSeats) return nullptr;
    auto data = std::make_unique<BumperShipPlayerEntityData_Russian>();
    const size_t s = static_cast<size_t>(id);
    const engine::Vector2 at = BumperShipRules::m_SpownPos[s];
    data->PlayerID = id;
    data->SetPosition({at.x, at.y, 0.0f});
    data->StartRota = BumperShipRules::spownRotas[s];
    data->CurPos = {at.x, at.y, 0.0f};
    data->OnPlayerMove = nullptr;
    // Taken before the move, which leaves data empty. The record sits on the heap, so this pointer
    // stays good when owned grows, until ClearEntities or Forget frees it.
    BumperShipPlayerEntityData_Russian* raw = data.get();
    owned.push_back(std::move(data));
    m_players.push_back(raw);
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowBumperShipPlayerEntity(*entities, raw);
    return raw;
}

void BumperShipGameMgr_Russian::ShowScene() {
    scene = std::make_unique<BumperShipSceneEntityData_Russian>();
    scene->SetPosition({0.0f, 0.0f, 0.0f});
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowBumperShipSceneEntity(*entities, scene.get());
}

void BumperShipGameMgr_Russian::ShowCenterFist() {
    centerFist = std::make_unique<BumperShipCenterFistEntityData_Russian>();
    centerFist->SetPosition({0.0f, 0.0f, 0.0f});
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowBumperShipCenterFistEntity(*entities, centerFist.get());
}

// Null has two meanings here: the seat has no record, or its boat is not on show, since OnHide
// clears Entity.
BumperShipPlayerEntity_Russian* BumperShipGameMgr_Russian::Boat(int seat) const {
    for (const BumperShipPlayerEntityData_Russian* data : m_players)
        if (data->PlayerID == seat) return data->Entity;
    return nullptr;
}

// Only notes the seat as out. The ruling waits for EndStep, so boats that sink in the same physics
// step are judged together and not by the order of their contacts.
void BumperShipGameMgr_Russian::ChackGameOver(int seat) {
    if (!haveStartGame) return;
    LastStanding::SeatOut(outs, roster, Context(), seat, this);
}

void BumperShipGameMgr_Russian::EndStep() {
    if (!haveStartGame) return;
    if (const std::optional<int> winner = outs.EndStep()) ShowWinner(*winner);
}

void BumperShipGameMgr_Russian::ShowWinner(int winner) {
    WinGame(winner);
}

void BumperShipGameMgr_Russian::PlayerFinGame() {
    if (!haveStartGame) return;
    // An empty result names no winner, and the match then goes on.
    if (const std::optional<int> winner = LastStanding::FinishButton(outs, roster, Context(), random))
        ShowWinner(*winner);
}

void BumperShipGameMgr_Russian::UpdateScore() {
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::UPDATESCORE);
}

void BumperShipGameMgr_Russian::StopGame() {
    ZQGameMgrBase_Russian::StopGame();
    ClearEntities();
    // The explosions that sinking boats leave behind are not among the records ClearEntities
    // hides, so they are removed on their own.
    ExpEffEntityData_Russian::RemoveAll();
}

// Boats are added in the order they were shown, which StartGame makes ascending by seat. The
// random stream goes in too, so two runs that look alike but have drawn differently give different
// hashes.
std::uint64_t BumperShipGameMgr_Russian::HashState() const {
    StateHash h;
    for (const BumperShipPlayerEntityData_Russian* data : m_players)
        h.Add(data->PlayerID).Add(data->HP).Add(engine::Vector2{data->CurPos.x, data->CurPos.y});
    for (int seat = 0; seat < SeatRoster::kMaxSeats; ++seat) h.Add(outs.InPlay(seat));
    h.Add(haveStartGame).Add(random);
    return h.Value();
}

}  // namespace QV::Main
