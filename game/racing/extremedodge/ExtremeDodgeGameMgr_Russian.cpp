// Extreme dodge flow: the match laid out, the waves' safe cells for the computer seats, who is out, the
// last seat standing.
#include "game/racing/extremedodge/ExtremeDodgeGameMgr_Russian.h"

#include <algorithm>

#include "appfw/entity/EntityComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/ProcessReset.h"
#include "engine/render/Camera.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "game/core/frame/GameRankRules.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"
#include "game/racing/extremedodge/EXTREMEDODGEFatBoyEntity_Russian.h"
#include "game/racing/extremedodge/EXTREMEDODGEGroundEntity_Russian.h"

namespace QV::Main {

namespace {

// Runs a match from layout to the last seat. StartGame(mode) seeds the random stream, StartGame()
// builds the records and shows characters and arena, and FixedStep then moves the characters and
// judges who is out. The manager owns the character and arena records while their entities are
// shown with raw pointers to them, so ClearRecords hides the entities before it frees the records.
// Truck records come from a reference pool instead. At each wave the arena passes the safe cells
// through here to the listed characters, which act on them later.
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeStrength = 0.3f;

// Null when the object is gone or lacks the component, so a record whose entity is not showing
// reads as absent.
template <class T>
T* ComponentOf(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

}  // namespace

EXTREMEDODGEFatBoyEntity_Russian* EXTREMEDODGEFatBoyEntityData_Russian::Entity() const {
    return ComponentOf<EXTREMEDODGEFatBoyEntity_Russian>(EntityObject);
}

EXTREMEDODGEGroundEntity_Russian* EXTREMEDODGEGroundEntityData_Russian::Entity() const {
    return ComponentOf<EXTREMEDODGEGroundEntity_Russian>(EntityObject);
}

EXTREMEDODGENiTouCarEntityData_Russian* EXTREMEDODGENiTouCarEntityData_Russian::Create(int typeId,
                                                                                     engine::Transform* road,
                                                                                     float speed,
                                                                                     bool horizontal) {
    auto* data = appfw::ReferencePool::Acquire<EXTREMEDODGENiTouCarEntityData_Russian>();
    // A new serial id tells this showing apart from earlier ones that used the same pooled record.
    data->Fill(EntityExtensionBase::GenerateSerialId(), typeId);
    data->isH = horizontal;
    data->carspeed = speed;
    data->road = road;
    if (road != nullptr) data->SetPosition(road->Position());
    return data;
}

void EXTREMEDODGENiTouCarEntityData_Russian::RemoveAll() {
    appfw::ReferencePool::RemoveAll<EXTREMEDODGENiTouCarEntityData_Russian>();
}

void ExtremeDodgeGameMgr_Russian::StartGame(QVPlayerType mode) {
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    SetBlueScore(0);
    SetRedScore(0);
    // StartGame() itself does not reseed, so laying the match out again carries on in the same
    // stream.
    rng.SetSeed(engine::Random::NextUInt());
    scope.Keep(trucks);
    playersList.clear();
    shakeLeft = 0.0f;
}

void ExtremeDodgeGameMgr_Russian::StartGame() {
    // Old records go first, or Character(seat) could find one from the previous match with the
    // same seat number.
    ClearRecords();
    allplayer.clear();
    standing.Start(roster, static_cast<int>(gameMode) <= 2);
    for (int id = 0; id < roster.Count(); ++id) {
        ShowPlayerEntity(id);
        allplayer.push_back(id);
    }
    ground = std::make_unique<EXTREMEDODGEGroundEntityData_Russian>();
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowEXTREMEDODGEGroundEntity(*entities, ground.get());
}

// The id indexes the spawn tables, which have four entries, so it must be 0 to 3. The record joins
// characters before the entity is shown, so it is already owned and can be found if showing calls
// back into the manager.
void ExtremeDodgeGameMgr_Russian::ShowPlayerEntity(int id) {
    auto data = std::make_unique<EXTREMEDODGEFatBoyEntityData_Russian>();
    data->moveSpeed = ExtremeDodgeRules::kMoveSpeed;
    data->playerID = id;
    data->SetPosition(ExtremeDodgeRules::kSpawn[static_cast<size_t>(id)]);
    data->SetRotation(engine::Quaternion::Euler({0.0f, 0.0f, ExtremeDodgeRules::kSpawnAngle[static_cast<size_t>(id)]}));
    EXTREMEDODGEFatBoyEntityData_Russian* raw = data.get();
    characters.push_back(std::move(data));
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowEXTREMEDODGEFatBoyEntity(*entities, raw);
}

void ExtremeDodgeGameMgr_Russian::AddPlayer2List(EXTREMEDODGEFatBoyEntity_Russian* character) {
    if (character == nullptr) return;
    // Comparing objects keeps a character that is added twice from getting two cells and two picks
    // per wave.
    for (const auto& h : playersList)
        if (h.Get() == &character->gameObject()) return;
    playersList.emplace_back(&character->gameObject());
}

void ExtremeDodgeGameMgr_Russian::RemovePlayer(EXTREMEDODGEFatBoyEntity_Russian* character) {
    if (character == nullptr) return;
    std::erase_if(playersList, [&](const auto& h) { return h.Get() == nullptr || h.Get() == &character->gameObject(); });
}

bool ExtremeDodgeGameMgr_Russian::AnyComputerSeat() const {
    for (int seat = 0; seat < roster.Count(); ++seat)
        if (roster.DrivenByComputer(seat)) return true;
    return false;
}

void ExtremeDodgeGameMgr_Russian::ShowTruck(EXTREMEDODGENiTouCarEntityData_Russian* data) {
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        trucks.Spawn([&] { return EntityExtension::ShowEXTREMEDODGENiTouCarEntity(*entities, data); });
}

// The characters all move before RuleStep, so seats that go out in the same step are judged
// together.
void ExtremeDodgeGameMgr_Russian::FixedStep(float dt) {
    StepCamera(dt);
    for (int seat = 0; seat < roster.Count(); ++seat) {
        EXTREMEDODGEFatBoyEntity_Russian* character = Character(seat);
        if (character == nullptr) continue;
        // A computer seat's stick goes into the same inputs the people use. It must be set before
        // Of(seat) is read, or the character would walk on an older stick.
        if (roster.DrivenByComputer(seat)) inputs.SetStick(seat, character->AIStick());
        character->Step(inputs.Of(seat).stick);
    }
    inputs.EndStep();
    RuleStep();
}

void ExtremeDodgeGameMgr_Russian::RuleStep() {
    if (!haveStartGame || !standing.StepHasOuts()) return;
    RankContext ctx = Context();
    if (const std::optional<int> winner = standing.RuleStep(ctx, roster, this)) {
        allplayer.assign(1, *winner);
        WinGame(*winner);
    }
}

// The result refers to hPos, which the next call overwrites, so use it at once or copy it.
const std::vector<engine::Vector2>& ExtremeDodgeGameMgr_Russian::CarCame(int h, std::span<const int> lanes) {
    hPos.clear();
    if (!haveStartGame) return hPos;
    ExtremeDodgeRules::SafeCells(h, lanes, hPos);
    return hPos;
}

void ExtremeDodgeGameMgr_Russian::AddAITargetPos(const std::vector<engine::Vector2>& cells) {
    // Range leaves out its upper bound, so an empty list would offer no valid index below.
    if (cells.empty()) return;
    for (const auto& h : playersList) {
        // Each character gets its own draw, so two can receive the same cell. Draws follow list
        // order, so reordering playersList changes who gets which cell.
        if (auto* character = ComponentOf<EXTREMEDODGEFatBoyEntity_Russian>(h))
            character->AddTargetPos(cells[static_cast<size_t>(rng.Range(0, static_cast<int>(cells.size())))]);
    }
}

void ExtremeDodgeGameMgr_Russian::OnAIChangeTargetPos() {
    for (const auto& h : playersList) {
        auto* character = ComponentOf<EXTREMEDODGEFatBoyEntity_Russian>(h);
        if (character != nullptr && character->IsAlive()) character->AIChangeTargetPos();
    }
}

bool ExtremeDodgeGameMgr_Russian::SeatInPlay(int seat) const { return standing.InPlay(seat); }

void ExtremeDodgeGameMgr_Russian::PlayerDead(int id) {
    // When Out returns false the list stays as it is. The winner is not chosen here but in
    // RuleStep.
    if (!haveStartGame || !standing.Out(id)) return;
    allplayer.erase(std::remove(allplayer.begin(), allplayer.end(), id), allplayer.end());
}

void ExtremeDodgeGameMgr_Russian::ShakeCamera() { shakeLeft = kShakeSeconds; }

void ExtremeDodgeGameMgr_Russian::StepCamera(float dt) {
    if (shakeLeft <= 0.0f) return;
    shakeLeft = std::max(0.0f, shakeLeft - dt);
    // The radius shrinks with the time left: with 0.1 s of 0.2 s to go it is at most 0.3 * 0.1 /
    // 0.2 = 0.15. At zero the offset is zero, so the last step puts the camera exactly back. The
    // cosmetic stream leaves the match's stream untouched.
    const engine::Vector2 offset =
        shakeLeft > 0.0f ? engine::Random::Cosmetic().InsideUnitCircle() * (kShakeStrength * shakeLeft / kShakeSeconds)
                         : engine::Vector2{};
    if (engine::Camera* camera = GameEntryBase::MainCamera())
        camera->transform().SetPosition({dftCamPos.x + offset.x, dftCamPos.y + offset.y, dftCamPos.z});
}

EXTREMEDODGEFatBoyEntity_Russian* ExtremeDodgeGameMgr_Russian::Character(int seat) const {
    for (const auto& data : characters)
        if (data->playerID == seat) return data->Entity();
    return nullptr;
}

EXTREMEDODGEGroundEntity_Russian* ExtremeDodgeGameMgr_Russian::Ground() const {
    return ground != nullptr ? ground->Entity() : nullptr;
}

void ExtremeDodgeGameMgr_Russian::StopGame() {
    shakeLeft = 0.0f;
    // With shakeLeft at zero StepCamera returns early, so without this a shake cut short would
    // leave the camera off centre.
    if (engine::Camera* camera = GameEntryBase::MainCamera()) camera->transform().SetPosition(dftCamPos);
    ZQGameMgrBase_Russian::StopGame();
    ClearRecords();
    EXTREMEDODGENiTouCarEntityData_Russian::RemoveAll();
}

void ExtremeDodgeGameMgr_Russian::ResetGame() {
    ZQGameMgrBase_Russian::ResetGame();
    playersList.clear();
    StartGame();
}

void ExtremeDodgeGameMgr_Russian::ClearRecords() {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities != nullptr) {
        // Hiding comes before freeing because the arena's OnHide still writes to its record.
        for (const auto& data : characters) EntityExtensionBase::ForceHideEntity(*entities, data->Id());
        if (ground != nullptr) EntityExtensionBase::ForceHideEntity(*entities, ground->Id());
    }
    characters.clear();
    ground.reset();
    playersList.clear();
}

// Unlike ClearRecords this hides no entities; it only drops what the manager holds, for the reset
// hook registered in StartGame(mode).
void ExtremeDodgeGameMgr_Russian::Forget() {
    characters.clear();
    ground.reset();
    playersList.clear();
    allplayer.clear();
    for (auto& pad : joyPads) pad = {};
    haveStartGame = false;
    shakeLeft = 0.0f;
}

// Adding the random stream means one extra draw can show up in the hash while the positions still
// agree. Characters without an entity are skipped, so the hash also depends on which ones are
// showing.
std::uint64_t ExtremeDodgeGameMgr_Russian::HashState() const {
    StateHash h;
    for (const auto& data : characters) {
        if (const EXTREMEDODGEFatBoyEntity_Russian* c = data->Entity()) {
            const engine::Vector3 p = c->transform().Position();
            h.Add(engine::Vector2{p.x, p.y}).Add(c->IsAlive());
        }
    }
    if (const EXTREMEDODGEGroundEntity_Russian* g = Ground()) h.Add(g->Waves().Times());
    h.Add(standing.Outs().InPlayCount()).Add(haveStartGame).Add(rng);
    return h.Value();
}

}  // namespace QV::Main
