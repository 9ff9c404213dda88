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
#include "game/core/services/EntityExtension.h"
#include "game/racing/extremedodge/EXTREMEDODGEFatBoyEntity_Russian.h"
#include "game/racing/extremedodge/EXTREMEDODGEGroundEntity_Russian.h"

namespace QV::Main {

namespace {

constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeStrength = 0.3f;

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
    rng.SetSeed(engine::Random::NextUInt());
    playersList.clear();
    shakeLeft = 0.0f;
}

void ExtremeDodgeGameMgr_Russian::StartGame() {
    ClearRecords();
    allplayer.clear();
    humanPlayerNum = static_cast<int>(gameMode);
    const int seats = std::clamp(curPlayerNum, 0, 4);
    for (int id = 0; id < seats; ++id) {
        ShowPlayerEntity(id);
        allplayer.push_back(id);
    }
    ground = std::make_unique<EXTREMEDODGEGroundEntityData_Russian>();
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowEXTREMEDODGEGroundEntity(*entities, ground.get());
}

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
    for (const auto& h : playersList)
        if (h.Get() == &character->gameObject()) return;
    playersList.emplace_back(&character->gameObject());
}

void ExtremeDodgeGameMgr_Russian::RemovePlayer(EXTREMEDODGEFatBoyEntity_Russian* character) {
    if (character == nullptr) return;
    std::erase_if(playersList, [&](const auto& h) { return h.Get() == nullptr || h.Get() == &character->gameObject(); });
}

bool ExtremeDodgeGameMgr_Russian::AnyComputerSeat() const {
    const int seats = std::clamp(curPlayerNum, 0, 4);
    for (int seat = 0; seat < seats; ++seat)
        if (SeatDrivenByComputer(seat)) return true;
    return false;
}

const std::vector<engine::Vector2>& ExtremeDodgeGameMgr_Russian::CarCame(int h, std::span<const int> lanes) {
    hPos.clear();
    if (!haveStartGame) return hPos;
    ExtremeDodgeRules::SafeCells(h, lanes, hPos);
    return hPos;
}

void ExtremeDodgeGameMgr_Russian::AddAITargetPos(const std::vector<engine::Vector2>& cells) {
    if (cells.empty()) return;
    for (const auto& h : playersList) {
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

bool ExtremeDodgeGameMgr_Russian::SeatInPlay(int seat) const {
    return std::find(allplayer.begin(), allplayer.end(), seat) != allplayer.end();
}

void ExtremeDodgeGameMgr_Russian::PlayerDead(int id) {
    if (!haveStartGame) return;
    RankContext ctx = Context();
    if (ctx.playWithBot || !IsAI(id)) GameRankRules::AddRank(ctx, id);
    allplayer.erase(std::remove(allplayer.begin(), allplayer.end(), id), allplayer.end());
    if (allplayer.size() == 1) {
        WinGame(allplayer.front());
        return;
    }
    if (static_cast<int>(gameMode) <= 2 && !IsAI(id)) {
        --humanPlayerNum;
        if (humanPlayerNum == 0) {
            QVNotification::Push(this, Constant::Notification::EID_PRO_GAME,
                                 Constant::Notification::PLAYERFINISHGAME);
        }
    }
}

void ExtremeDodgeGameMgr_Russian::ShakeCamera() { shakeLeft = kShakeSeconds; }

void ExtremeDodgeGameMgr_Russian::StepCamera(float dt) {
    if (shakeLeft <= 0.0f) return;
    shakeLeft = std::max(0.0f, shakeLeft - dt);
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
        for (const auto& data : characters) EntityExtensionBase::ForceHideEntity(*entities, data->Id());
        if (ground != nullptr) EntityExtensionBase::ForceHideEntity(*entities, ground->Id());
    }
    characters.clear();
    ground.reset();
    playersList.clear();
}

void ExtremeDodgeGameMgr_Russian::Forget() {
    characters.clear();
    ground.reset();
    playersList.clear();
    allplayer.clear();
    for (auto& pad : joyPads) pad = {};
    haveStartGame = false;
    shakeLeft = 0.0f;
}

std::uint64_t ExtremeDodgeGameMgr_Russian::HashState() const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    auto q = [](float v) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(v * 1000.0f)); };
    for (const auto& data : characters) {
        if (const EXTREMEDODGEFatBoyEntity_Russian* c = data->Entity()) {
            mix(q(c->transform().Position().x));
            mix(q(c->transform().Position().y));
            mix(static_cast<std::uint64_t>(c->IsAlive()));
        }
    }
    if (const EXTREMEDODGEGroundEntity_Russian* g = Ground()) mix(static_cast<std::uint64_t>(g->Waves().Times()));
    for (int seat : allplayer) mix(static_cast<std::uint64_t>(seat));
    mix(static_cast<std::uint64_t>(haveStartGame));
    for (std::uint32_t v : rng.GetState().s) mix(v);
    return h;
}

}  // namespace QV::Main
