// Non-stop runner flow: the match built from the visible bounds of this start, boards laid and dropped,
// computer jumps, falls and the winner.
#include "game/racing/nonstop/NonStopGameMgr_Russian.h"

#include <algorithm>

#include "appfw/entity/EntityComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/ProcessReset.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "game/core/frame/GameRankRules.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/racing/nonstop/NonStopPlayerEntity_Russian.h"

namespace QV::Main {

namespace {

// Layer 8, say, gives 1 << 8 = 256. An unknown layer name gives an empty mask, so the overlap test
// finds nothing and computer runners do not jump.
int StripMask() {
    const int index = engine::Layers::NameToLayer("Table");
    return index >= 0 ? (1 << index) : 0;
}


}  // namespace

NonStopPlayerEntity_Russian* NonStopPlayerEntityData_Russian::Entity() const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<NonStopPlayerEntity_Russian>() : nullptr;
}

// The new state is stored before the state machine runs, so the runner reads the new value. With
// no runner shown the state is still kept.
void NonStopPlayerEntityData_Russian::SetState(NonStopPlayerState value) {
    if (value == state) return;
    state = value;
    if (NonStopPlayerEntity_Russian* runner = Entity()) runner->StateMachine();
}

NonStopBoardEntity_Russian* NonStopBoardEntityData_Russian::Entity() const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<NonStopBoardEntity_Russian>() : nullptr;
}

// A pooled record may still hold an earlier board's values, so each field is written again.
// Clearing the handle matters most: HideOutViewBoard and ClearRecords take a record with an entity
// for a shown board.
NonStopBoardEntityData_Russian* NonStopBoardEntityData_Russian::Create(int typeId, float x, float y, int length,
                                                                       int speedUpIndex, float hideY) {
    auto* data = appfw::ReferencePool::Acquire<NonStopBoardEntityData_Russian>();
    data->Fill(EntityExtensionBase::GenerateSerialId(), typeId);
    data->SetPosition({x, y, 0.0f});
    data->boardLength = length;
    data->speedUpIndex = speedUpIndex;
    data->HideY = hideY;
    data->EntityObject = {};
    return data;
}

void NonStopBoardEntityData_Russian::RemoveAll() {
    appfw::ReferencePool::RemoveAll<NonStopBoardEntityData_Russian>();
}

// Works like the board's Create, with a new serial id for each splash.
NonStopSparyEffectEntityData_Russian* NonStopSparyEffectEntityData_Russian::Create(int typeId, float x, float y,
                                                                                   float z) {
    auto* data = appfw::ReferencePool::Acquire<NonStopSparyEffectEntityData_Russian>();
    data->Fill(EntityExtensionBase::GenerateSerialId(), typeId);
    data->SetPosition({x, y, z});
    return data;
}

void NonStopSparyEffectEntityData_Russian::RemoveAll() {
    appfw::ReferencePool::RemoveAll<NonStopSparyEffectEntityData_Russian>();
}

// The order matters: the stream is seeded and old records are cleared before anything is laid, the
// chain starts before the boards that hang on it, and runners come last. Runners do not move yet;
// InGame sets them running.
void NonStopGameMgr_Russian::StartGame(QVPlayerType mode) {
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    SetBlueScore(0);
    SetRedScore(0);
    // One draw from the global source seeds the match's own stream, which board laying and the
    // computers' jump rolls then share.
    rng.SetSeed(engine::Random::NextUInt());
    scope.Keep(boardPool);
    scope.Keep(splashes);
    ClearRecords();
    cameraPos = {0.0f, 0.0f, NonStopRules::kCameraZ};
    standing.Start(roster, mode != QVPlayerType::PLAYERFOUR);
    winnerID = -1;
    camSpeed = 6.0f;
    IsInGaming = false;
    if (engine::Camera* camera = GameEntryBase::MainCamera()) camera->transform().SetPosition(cameraPos);
    // The places come from the bounds as they are at this start.
    const auto& state = GameRuningTimeData_Russian::Instance();
    // All four places are worked out even when fewer seats play; the loop at the end uses only as
    // many as the roster counts.
    for (int seat = 0; seat < 4; ++seat) playerPos[static_cast<size_t>(seat)] = NonStopRules::StartPlace(seat, state.MinX);
    chain.Start(state.MinX - 2.0f, state.MaxX);
    CreateWaterEntity();
    CreateIslandEntity();
    // The opening boards have a fixed length to give a steady start; the -1 in the next loop
    // leaves the length to the chain.
    for (int i = 0; i < NonStopRules::kFirstBoards; ++i) CreateBoardEntity(NonStopRules::kFirstLength);
    for (int i = 0; i < NonStopRules::kRandomBoardsAtStart; ++i) CreateBoardEntity(-1);
    InitAI();
    for (int index = 0; index < roster.Count(); ++index)
        CreatePlayerEntity(index, playerPos[static_cast<size_t>(index)], roster.ComputerSeat(index));
}

// The running state is set through SetState, so runners that are already shown start at once.
void NonStopGameMgr_Russian::InGame() {
    ZQGameMgrBase_Russian::InGame();
    IsInGaming = true;
    for (const auto& data : playerLis) data->SetState(NonStopPlayerState::Running);
}

void NonStopGameMgr_Russian::OverGame() {
    ZQGameMgrBase_Russian::OverGame();
    IsInGaming = false;
}

// Records are handed back before the pools are emptied, because the board list still points at
// pooled records until ClearRecords has run.
void NonStopGameMgr_Russian::StopGame() {
    ZQGameMgrBase_Russian::StopGame();
    ClearRecords();
    NonStopBoardEntityData_Russian::RemoveAll();
    NonStopSparyEffectEntityData_Russian::RemoveAll();
}

void NonStopGameMgr_Russian::ResetGame() {
    ZQGameMgrBase_Russian::ResetGame();
    ResetAIGame();
}

// The bounds are set back to their starting values for each match, since RollJump is given the
// stored value and may lower it as play goes on.
void NonStopGameMgr_Russian::InitAI() { AIJumpPercent = NonStopRules::kJumpBound; }

// The record is made even without an entity component; MoveWater then finds no object and does
// nothing.
void NonStopGameMgr_Russian::CreateWaterEntity() {
    Water = std::make_unique<NonStopWaterEntityData_Russian>();
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowNonStopWaterEntity(*entities, Water.get());
}

void NonStopGameMgr_Russian::CreateIslandEntity() {
    island = std::make_unique<NonStopIslandEntityData_Russian>();
    islandShown = true;
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowNonStopIslandEntity(*entities, island.get());
}

// Gives false and changes nothing when the chain lays no board. The record takes its length from
// the chain's answer, not from the argument, which may be -1.
bool NonStopGameMgr_Russian::CreateBoardEntity(int length) {
    NonStopRules::Boards::Board laid;
    if (!chain.Lay(length, rng, laid)) return false;
    auto* data = NonStopBoardEntityData_Russian::Create(NonStopBoardEntityData_Russian::kTypeId, laid.x, 0.0f,
                                                        laid.length, laid.speedUpIndex, laid.hideAt);
    // Listed before it is shown, so ClearRecords also finds a board that is still loading.
    Boards.push_back(data);
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        boardPool.Spawn([&] { return EntityExtension::ShowNonStopBoardEntity(*entities, data); });
    return true;
}

// Must be called with indexes 0, 1, 2 and so on, because Player(seat) uses the seat as the place
// in the list.
void NonStopGameMgr_Russian::CreatePlayerEntity(int index, engine::Vector2 position, bool isRobot) {
    auto data = std::make_unique<NonStopPlayerEntityData_Russian>();
    data->PlayerID = index;
    data->SetPosition({position.x, position.y, 0.0f});
    data->IsRobot = isRobot;
    data->nowSpeed = NonStopRules::kBaseSpeed;
    data->baseSpeed = NonStopRules::kBaseSpeed;
    data->maxSpeed = NonStopRules::kMaxSpeed;
    // Taken before the move below leaves the local pointer empty; the list owns the record from
    // then on.
    NonStopPlayerEntityData_Russian* raw = data.get();
    playerLis.push_back(std::move(data));
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowNonStopPlayerEntity(*entities, raw);
}

void NonStopGameMgr_Russian::CreateSprayEntity(engine::Vector2 position) {
    auto* data = NonStopSparyEffectEntityData_Russian::Create(NonStopSparyEffectEntityData_Russian::kTypeId,
                                                              position.x, position.y, 0.0f);
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        splashes.Spawn([&] { return EntityExtension::ShowNonStopSparyEffectEntity(*entities, data); });
}

NonStopPlayerEntityData_Russian* NonStopGameMgr_Russian::Player(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(playerLis.size())) return nullptr;
    return playerLis[static_cast<size_t>(seat)].get();
}

// Does nothing for an unknown seat, a dead runner or one that is not shown yet. People and
// computers both jump through here.
void NonStopGameMgr_Russian::PlayerJump(int playerID) {
    NonStopPlayerEntityData_Russian* data = Player(playerID);
    if (data == nullptr || data->State() == NonStopPlayerState::Dead) return;
    if (NonStopPlayerEntity_Russian* runner = data->Entity()) runner->Jump();
}

// The overlap test comes before the roll, so a random number is used only when the point ahead
// lies on the "Table" layer. Swapping them would change the whole sequence of draws.
bool NonStopGameMgr_Russian::CheckAIJump(engine::Vector2 ahead, int playerID) {
    if (playerID < 0 || playerID >= 4) return false;
    if (engine::Physics2D::OverlapPoint(ahead, StripMask()) == nullptr) return false;
    return NonStopRules::RollJump(AIJumpPercent[static_cast<size_t>(playerID)], rng);
}

bool NonStopGameMgr_Russian::SeatInPlay(int seat) const { return standing.InPlay(seat); }

// Only notes the fall. The ruling waits for CheckGameOver at the end of the step, so runners that
// fall in the same step are judged together and not by call order.
void NonStopGameMgr_Russian::PlayerFell(int seat) {
    if (haveStartGame) standing.Out(seat);
}

// Computers put their jumps into the same inputs as people, so one test below serves both. The
// presses are ended only after all seats have been read, and the falls noted so far are ruled on
// last.
void NonStopGameMgr_Russian::FixedStep(float /*dt*/) {
    for (const auto& data : playerLis) {
        const int seat = data->PlayerID;
        const NonStopPlayerState state = data->State();
        const bool moving = state == NonStopPlayerState::Running || state == NonStopPlayerState::Rushing;
        // Once per physics step, so the bound falls at the same pace whatever the frame rate.
        if (moving && roster.DrivenByComputer(seat)) {
            const NonStopPlayerEntity_Russian* runner = data->Entity();
            // The shown runner's own position is the live one; the record's position stands in
            // until the runner exists.
            const engine::Vector3 p = runner != nullptr ? runner->transform().Position() : data->Position();
            if (CheckAIJump({p.x + NonStopRules::kAheadCheck, p.y}, seat)) {
                // Released at once so the computer does not hold the button; the press is still
                // read below in this same step.
                inputs.Press(seat);
                inputs.Release(seat);
            }
        }
        if (inputs.Of(seat).pressed) PlayerJump(seat);
    }
    inputs.EndStep();
    CheckGameOver();
}

// Runs only when somebody fell in this step. The rule may name no winner yet, and the match then
// goes on.
void NonStopGameMgr_Russian::CheckGameOver() {
    if (!haveStartGame || !standing.StepHasOuts()) return;
    RankContext ctx = Context();
    const std::optional<int> winner = standing.RuleStep(ctx, roster, this);
    if (!winner) return;
    // Set before the loop, which compares each seat with it. Losers that fell stay dead, and the
    // others go idle before WinGame reports the result.
    winnerID = *winner;
    IsInGaming = false;
    for (const auto& data : playerLis) {
        // The winner of a step where every runner fell stands again.
        if (data->PlayerID == winnerID || data->State() != NonStopPlayerState::Dead) data->SetState(NonStopPlayerState::Idle);
    }
    WinGame(winnerID);
}

// Counts each record whatever its state, dead runners included, and gives 0 when there are none.
float NonStopGameMgr_Russian::FastestSpeed() const {
    float fastest = 0.0f;
    for (const auto& data : playerLis) fastest = std::max(fastest, data->nowSpeed);
    return fastest;
}

// Walks from the back because a board is erased and a new one added at the end. With five boards,
// erasing index 2 puts the new one at index 4, already passed, and the walk goes on correctly at
// 1.
void NonStopGameMgr_Russian::HideOutViewBoard(float cameraX) {
    for (int i = static_cast<int>(Boards.size()) - 1; i >= 0; --i) {
        NonStopBoardEntityData_Russian* board = Boards[static_cast<size_t>(i)];
        // A board that is not shown yet is left for a later call, even if the camera has passed
        // it.
        if (board->HideY >= cameraX || board->Entity() == nullptr) continue;
        // Taken off the list before it is hidden, since the record may be recycled and must not
        // stay listed.
        Boards.erase(Boards.begin() + i);
        chain.Drop();
        EntityExtensionBase::ForceHide(board);
        CreateBoardEntity(-1);
        // The start island leaves together with the first board dropped, and the flag makes that
        // happen once a match.
        if (islandShown) {
            islandShown = false;
            EntityExtensionBase::ForceHide(island.get());
        }
    }
}

void NonStopGameMgr_Russian::MoveWater(float x) {
    engine::GameObject* water = Water != nullptr ? Water->EntityObject.Get() : nullptr;
    if (water != nullptr) water->transform().SetPosition({x, 0.0f, 0.0f});
}

// The record may already be off the list, as HideOutViewBoard and ClearRecords remove it before
// hiding; it is recycled all the same. The pointer must not be used afterwards.
void NonStopGameMgr_Russian::BoardGone(NonStopBoardEntityData_Russian* board) {
    if (board == nullptr) return;
    auto it = std::find(Boards.begin(), Boards.end(), board);
    if (it != Boards.end()) Boards.erase(it);
    board->Recycle();
}

// Entities are hidden while their records still exist, and only then are the records freed.
// StartGame calls this as well, so remains of an earlier match do not mix with the new one.
void NonStopGameMgr_Russian::ClearRecords() {
    for (const auto& data : playerLis) EntityExtensionBase::ForceHide(data.get());
    std::vector<NonStopBoardEntityData_Russian*> left;
    // The list is emptied first, so a BoardGone call during hiding cannot erase from the list
    // being walked.
    left.swap(Boards);
    for (NonStopBoardEntityData_Russian* board : left) {
        // A shown board gives its record back as it hides; one still loading (or never shown) does not.
        const bool shown = board->Entity() != nullptr;
        EntityExtensionBase::ForceHide(board);
        if (!shown) board->Recycle();
    }
    EntityExtensionBase::ForceHide(island.get());
    EntityExtensionBase::ForceHide(Water.get());
    playerLis.clear();
    Boards.clear();
    island.reset();
    Water.reset();
    islandShown = false;
}

// Unlike ClearRecords this neither hides entities nor recycles boards; it only drops what the
// manager holds. With haveStartGame off, later falls are ignored.
void NonStopGameMgr_Russian::Forget() {
    playerLis.clear();
    Boards.clear();
    island.reset();
    Water.reset();
    islandShown = false;
    haveStartGame = false;
    IsInGaming = false;
}

// Values go in by seat order and then by board order, so the same match must be built the same way
// to give the same hash. A runner adds its x only while it is shown. The jump bounds and the
// stream are included because they decide coming jumps and boards.
std::uint64_t NonStopGameMgr_Russian::HashState() const {
    StateHash h;
    for (const auto& data : playerLis) {
        h.Add(data->State()).Add(data->nowSpeed);
        if (const NonStopPlayerEntity_Russian* runner = data->Entity()) h.Add(runner->transform().Position().x);
    }
    for (const NonStopBoardEntityData_Russian* board : Boards) h.Add(board->boardLength);
    for (float bound : AIJumpPercent) h.Add(bound);
    h.Add(winnerID).Add(haveStartGame).Add(rng);
    return h.Value();
}

}  // namespace QV::Main
