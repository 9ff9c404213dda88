// Tank battle flow: the arena, the tanks, shells and hits, who is out and the last tank standing.
#include "game/shooting/tank/TankGameMgr_Russian.h"

#include <algorithm>
#include <string>

#include "appfw/entity/EntityComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/ProcessReset.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/ColorUtils.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "game/core/frame/LastStanding.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/MapMgr_Russian.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/shooting/tank/TankEntity.h"

namespace QV::Main {

namespace {

// Runs one battle from the arena to the last tank standing. The records in owned hold the memory;
// playerDatas points into them and m_TankTrans at the shown entities, so these lists have to be
// cleared along with what they point to. Hits reach ChackWinner, which only marks a seat out;
// EndStep then rules on the marks and hands a winner to OnGameOver, and the finish button reaches
// the same end by its own way. StopGame undoes what a battle leaves in the scene.
constexpr int kGameType = static_cast<int>(QVGameType::TANK);
constexpr engine::Vector3 kCameraHome{0.0f, 0.0f, -8.0f};


}  // namespace

void TankGameMgr_Russian::StartGame(QVPlayerType mode) {
    // The records point into the scene; a process reset (between tests) drops them with it.
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    // Tanks and arena of an earlier battle go before ShowStage makes the new arena record, which
    // would otherwise replace one still on show.
    ClearEntities();
    random.SetSeed(engine::Random::NextUInt());
    outs.Start(roster);
    scope.Keep(shells);
    ShowStage();
}

// Unlike ClearEntities this hides nothing: it only lets go of the records and pointers.
void TankGameMgr_Russian::Forget() {
    owned.clear();
    playerDatas.clear();
    m_TankTrans.clear();
    stage.reset();
    haveStartGame = false;
}

// Hiding comes before freeing, because the shown entities were given raw pointers to these
// records.
void TankGameMgr_Russian::ClearEntities() {
    for (const auto& data : owned) EntityExtensionBase::ForceHide(data.get());
    EntityExtensionBase::ForceHide(stage.get());
    owned.clear();
    playerDatas.clear();
    m_TankTrans.clear();
    stage.reset();
}

void TankGameMgr_Russian::ShowStage() {
    MapMgr_Russian& maps = MapMgr_Russian::Instance();
    // Without a selectable map, or with none chosen, the arena is kDefaultArenaType, so there is
    // an arena record after this call in either case.
    const QVMapsInfo* map = maps.GameCanSelectMap(kGameType) ? maps.GetNowMap(kGameType) : nullptr;
    stage = std::make_unique<TankBattlefieldEntityData>(map != nullptr ? map->EntityID : kDefaultArenaType);
    stage->SetPosition({0.0f, 0.0f, 0.0f});
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowTankBFEntity(*entities, stage.get());
}

int TankGameMgr_Russian::GetEntityID(int seat, const QVShopInfo*& skin) const {
    // Cleared first so that a caller gets null, not an old row, when the seat plays the plain
    // tank. An id without a matching row still gives its tank type, with a null skin.
    skin = nullptr;
    ShopManager_Russian& shop = ShopManager_Russian::Instance();
    const int e = shop.GetEntityID(kGameType, seat, static_cast<int>(ItemType::Tank));
    if (e == 0) return TankRules::kPlainTankType;
    for (const QVShopInfo* row : shop.shopInfoData) {
        if (row != nullptr && row->EntityID == e) {
            skin = row;
            break;
        }
    }
    return TankRules::TankType(e);
}

TankEntityData* TankGameMgr_Russian::ShowTank(int seat, bool computer, HudCallback onHud) {
    // The range check guards the four-entry tables indexed below. A person in seat 1, for example,
    // starts at (-4, 2.6) facing 180 degrees.
    if (seat < 0 || seat > 3 || !roster.Present(seat)) return nullptr;
    const QVShopInfo* skin = nullptr;
    const int type = GetEntityID(seat, skin);
    auto data = std::make_unique<TankEntityData>(type);
    data->playerId = seat;
    data->shopInfo = skin;
    data->steered = !computer;
    const engine::Vector2 at = TankRules::spownPos[static_cast<size_t>(seat)];
    data->SetPosition({at.x, at.y, 0.0f});
    data->headRot = TankRules::StartHeading(seat, computer);
    data->color = ColorUtils::TryParseHtmlString(TankRules::teamColorString[static_cast<size_t>(seat)]);
    data->onUpdateHUDPos = std::move(onHud);
    // The record lives on the heap, so this pointer stays good when owned grows; it ends with
    // ClearEntities or Forget.
    TankEntityData* raw = data.get();
    owned.push_back(std::move(data));
    playerDatas.push_back(raw);
    if (appfw::EntityComponent* entities = GameEntryBase::Entity()) {
        if (computer) {
            EntityExtension::ShowAITankEntity(*entities, raw);
        } else {
            EntityExtension::ShowTankEntity(*entities, raw);
        }
    }
    return raw;
}

TankEntityData* TankGameMgr_Russian::ShowTankPlayer(int seat, HudCallback onHud) {
    return ShowTank(seat, false, std::move(onHud));
}

TankEntityData* TankGameMgr_Russian::ShowTankAI(int seat, HudCallback onHud) {
    return ShowTank(seat, true, std::move(onHud));
}

void TankGameMgr_Russian::ShowShell(engine::Vector3 position, float heading, int seat, engine::Color color) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities == nullptr) return;
    TankPaoEntityData* data = TankPaoEntityData::Create(position, heading, seat, color);
    const int id = shells.Spawn([&] { return EntityExtension::ShowTankPaoEntity(*entities, data); });
    // An id of 0 means no shell was shown, so no OnHide will give the record back and it has to be
    // returned here.
    if (id == 0) data->Recycle();
}

void TankGameMgr_Russian::AddTankTrans(TankEntity* tank) {
    // A tank already listed is not added again, so one removal is enough to take it out.
    if (tank != nullptr && std::find(m_TankTrans.begin(), m_TankTrans.end(), tank) == m_TankTrans.end())
        m_TankTrans.push_back(tank);
}

void TankGameMgr_Russian::RemoveTankTrans(TankEntity* tank) {
    auto it = std::find(m_TankTrans.begin(), m_TankTrans.end(), tank);
    if (it != m_TankTrans.end()) m_TankTrans.erase(it);
}

int TankGameMgr_Russian::NearestTank(const TankEntity& tank) const {
    std::array<engine::Vector2, 4> at{};
    // Dead or unlisted seats stay false here, which keeps their zero position from counting as a
    // tank at the origin. The asking tank has to be listed and alive itself, as its own position
    // is read from the same table.
    std::array<bool, 4> shown{};
    for (const TankEntity* t : m_TankTrans) {
        const int seat = t->Seat();
        if (seat < 0 || seat > 3 || t->IsDead()) continue;
        at[static_cast<size_t>(seat)] = t->Position2();
        shown[static_cast<size_t>(seat)] = true;
    }
    return TankRules::Nearest(tank.Seat(), at, shown);
}

TankEntity* TankGameMgr_Russian::Tank(int seat) const {
    for (TankEntity* t : m_TankTrans)
        if (t->Seat() == seat) return t;
    return nullptr;
}

void TankGameMgr_Russian::ChackWinner(int seat) {
    // The winner is not decided here but in EndStep, so tanks that fall in the same step are
    // judged together.
    if (!haveStartGame || !LastStanding::SeatOut(outs, roster, Context(), seat, this)) return;
    // The HUD drops the tank's bar and stick.
    HPChanged();
}

void TankGameMgr_Russian::EndStep() {
    if (!haveStartGame) return;
    if (const std::optional<int> winner = outs.EndStep()) OnGameOver(*winner);
}

void TankGameMgr_Russian::OnGameOver(int winner) {
    WinGame(winner);
    // With the list empty NearestTank answers -1, so turrets find no target after the end.
    m_TankTrans.clear();
    SetHaveStartGame(false);
}

void TankGameMgr_Russian::PlayerFinGame() {
    if (!haveStartGame) return;
    if (const std::optional<int> winner = LastStanding::FinishButton(outs, roster, Context(), random))
        OnGameOver(*winner);
}

void TankGameMgr_Russian::HPChanged() {
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::UPDATESCORE);
}

void TankGameMgr_Russian::ShakeCamera() {
    engine::Camera* camera = GameEntryBase::MainCamera();
    if (camera == nullptr) return;
    // A hit during a running shake would start the new one from a shifted camera; ending the old
    // one and going home first keeps the offsets from adding up.
    shake.Kill();
    camera->transform().SetPosition(kCameraHome);
    shake =
        scope.Keep(engine::Tweens::DoShakePosition(&camera->transform(), 0.2f, 0.2f, 50, 90.0f, false, true));
    // The camera may be gone when the shake ends, so the callback holds a handle it can test, not
    // the bare pointer.
    engine::Handle<engine::Camera> held(camera);
    shake.OnComplete([held] {
        if (held) held->transform().SetPosition(kCameraHome);
    });
}

void TankGameMgr_Russian::StopGame() {
    ZQGameMgrBase_Russian::StopGame();
    // The shake ends before the camera is placed, or its next update would move it away again.
    shake.Kill();
    if (engine::Camera* camera = GameEntryBase::MainCamera()) camera->transform().SetPosition(kCameraHome);
    ClearEntities();
    // Hiding a shell returns its record to the pool, so the pool is emptied after this and not
    // before.
    shells.HideAll();
    appfw::ReferencePool::RemoveAll<TankPaoEntityData>();
}

void TankGameMgr_Russian::ResetGame() {
    m_TankTrans.clear();
    ZQGameMgrBase_Russian::ResetGame();
}

std::uint64_t TankGameMgr_Russian::HashState() const {
    StateHash h;
    // Records are added in the order the tanks were shown, so that order is part of the result.
    // Shells in flight are left out and count only through the hit points they take.
    for (const TankEntityData* data : playerDatas) {
        h.Add(data->playerId).Add(data->nowHP).Add(data->isDead);
        if (const TankEntity* tank = data->entity) h.Add(tank->Position2()).Add(tank->HullHeading());
    }
    for (int seat = 0; seat < 4; ++seat) h.Add(outs.InPlay(seat));
    h.Add(haveStartGame).Add(random);
    return h.Value();
}

}  // namespace QV::Main
