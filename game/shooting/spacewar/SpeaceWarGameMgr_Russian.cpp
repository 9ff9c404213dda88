// The space shooter's flow: ships, scene, enemies, shots, camera, drops, offers, revive and the end.
#include "game/shooting/spacewar/SpeaceWarGameMgr_Russian.h"

#include <algorithm>
#include <string>

#include "appfw/entity/EntityComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/ProcessReset.h"
#include "engine/render/Camera.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/core/UIFormId.h"
#include "game/core/data/GameDataTables.h"
#include "game/core/data/QVSpaceWarLvInfo.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/match/StateHash.h"
#include "game/core/platform/PlatformComponent.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/core/platform/AnalyticsExtension.h"
#include "game/core/services/ShellForms.h"
#include "appfw/base/BaseComponent.h"
#include "appfw/localization/LocalizationComponent.h"
#include "engine/render/Screen.h"
#include "game/shooting/spacewar/SpeaceWarBulletEntity_Russian.h"
#include "game/shooting/spacewar/SpeaceWarEnemyShipEntity_Russian.h"
#include "game/shooting/spacewar/SpeaceWarPlayerShipEntity_Russian.h"
#include "game/shooting/spacewar/SpeaceWarSceneEntity_Russian.h"

namespace QV::Main {

namespace {

using R = SpaceWarRules;
// Runs one match of the space shooter, from placing the ships to saving the round reached.
// StartGame clears what an earlier match left, sets the counters and shows ships and scene; the
// Create methods fill a data record from the rules tables and ask the entity component to show it.
// Deaths lower m_NowPlayerNum, and the last one either raises the revive notification or ends the
// match. Targeting, the camera centre and the state hash read positions from the records' CurPos.
// Pooled records wait in loading until Arrived is called for them, so a match that ends early can
// still recycle them.
constexpr int kChannel = Constant::Notification::EID_PRO_GAME;


}  // namespace

void SpeaceWarGameMgr_Russian::StartGame(QVPlayerType mode) {
    engine::ProcessReset::Register(this, [this] { Forget(); });
    ZQGameMgrBase_Russian::StartGame(mode);
    reviveCall.Kill();
    // Must run before the seat loop below: it empties owned and m_PlayerShips, which CreatePlayer
    // then fills again.
    ClearEntities();
    // The mode's integer value is the ship count. The clamp turns 0 into one ship and keeps larger
    // values at kMaxSeats, which matters because CreatePlayer indexes kStartPoses by seat without
    // a check of its own.
    const int ships = std::clamp(static_cast<int>(mode), 1, R::kMaxSeats);
    // One ship per person of the mode; the game has no computer ships of its own.
    BuildRoster(ships);
    random.SetSeed(engine::Random::NextUInt());
    m_BaseCamZ = Constant::DftCamPos.z - 3.0f;
    // Narrower screens get a camera 1.6 units further along negative z. If the default z were -8,
    // the base would be -11 on a wide screen and -12.6 here. Without a main camera the first value
    // stays.
    if (GameEntryBase::MainCamera() != nullptr && engine::Screen::Width() <= GameEntry::ScreenXIn16By9())
        m_BaseCamZ = Constant::DftCamPos.z - 4.6f;
    m_CurLv = 0;
    m_PlayerNum = m_NowPlayerNum = ships;
    m_LastPlayerID = -1;
    lastDestroyed = -1;
    m_ReviveChance = 1;
    m_CurAdUIType = 0;
    m_EnemyShips.clear();
    // Room is taken up front so that pushes up to these counts don't reallocate during play.
    // Clearing the vectors later keeps their capacity.
    m_EnemyShips.reserve(512);
    loading.reserve(64);
    aliveScratch.reserve(R::kMaxSeats);
    enemyScratch.reserve(512);
    // Rows put in through SetLevelRows before the start are kept, because the table is read only
    // while rowsRead is false.
    if (!rowsRead) LoadLevelRows();
    for (int seat = 0; seat < m_PlayerNum; ++seat) CreatePlayer(seat);
    m_CamLerping = false;
    CreateScene();
    SetCamStartPos();
    m_HPCD = R::HPCD(m_PlayerNum);
    spownHP.Start(m_HPCD);
    // One or two ships start at 2, three or more at 3. RaiseCoopLaserDmg adds 2 each time, so a
    // pair goes 2, 4, 6.
    m_CO_OPLaserDmg = m_PlayerNum < 3 ? 2.0f : 3.0f;
    scope.Keep(enemies);
    scope.Keep(bullets);
    scope.Keep(enemyBullets);
    scope.Keep(shields);
}

void SpeaceWarGameMgr_Russian::LoadLevelRows() {
    const std::vector<const QVSpaceWarLvInfo*> rows = GameDataTables::Rows<QVSpaceWarLvInfo>();
    SetLevelRows(rows);
}

// Marks the rows as read even for an empty span, so the next StartGame keeps these plans instead
// of loading the table over them.
void SpeaceWarGameMgr_Russian::SetLevelRows(std::span<const QVSpaceWarLvInfo* const> rows) {
    plans = R::BuildPlans(rows);
    rowsRead = true;
}

// Drops the match state without hiding an entity, unlike ClearEntities. Records still loading are
// recycled before their pointers go, and clearing owned destroys the ship records that
// m_PlayerShips points to, so both lists are emptied together. Resetting rowsRead makes the next
// StartGame build the plans anew, and a false haveStartGame turns WinGame, GlideStep and
// ReviveAllPlayer into early returns.
void SpeaceWarGameMgr_Russian::Forget() {
    reviveCall = {};
    for (EntityData* data : loading) data->Recycle();
    loading.clear();
    owned.clear();
    m_PlayerShips.clear();
    m_EnemyShips.clear();
    sceneData.reset();
    scene = nullptr;
    plans.clear();
    rowsRead = false;
    haveStartGame = false;
}

// Hiding comes first because ForceHide is handed raw pointers to records that owned.clear() and
// sceneData.reset() destroy further down. Of the pooled records, this method itself recycles those
// still in loading; one that has been through Arrived is no longer the manager's to hand back.
void SpeaceWarGameMgr_Russian::ClearEntities() {
    for (const auto& data : owned) EntityExtensionBase::ForceHide(data.get());
    EntityExtensionBase::ForceHide(sceneData.get());
    enemies.HideAll();
    bullets.HideAll();
    enemyBullets.HideAll();
    shields.HideAll();
    for (EntityData* data : loading) data->Recycle();
    loading.clear();
    owned.clear();
    m_PlayerShips.clear();
    m_EnemyShips.clear();
    sceneData.reset();
    scene = nullptr;
}

void SpeaceWarGameMgr_Russian::CreatePlayer(int seat) {
    auto data = std::make_unique<SpeaceWarPlayerShipEntityData_Russian>();
    data->PlayerID = seat;
    data->SetPosition(R::kStartPoses[static_cast<size_t>(seat)]);
    // CurPos is set along with the position because targeting, the camera and GetPlayerShipPos
    // read it, and they may do so before the ship has moved.
    data->CurPos = R::kStartPoses[static_cast<size_t>(seat)];
    data->MoveSpeed = R::kShipSpeed;
    data->HP = R::kPlayerMaxHP;
    data->shopInfo = ShopManager_Russian::Instance().GetShopInfo(seat, static_cast<int>(ItemType::StarShips), false);
    // Taken before the move empties data. The record lives on the heap, so this address stays
    // valid while owned grows and until owned is cleared.
    SpeaceWarPlayerShipEntityData_Russian* raw = data.get();
    owned.push_back(std::move(data));
    m_PlayerShips.push_back(raw);
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowSpeaceWarPlayerShipEntity(*entities, raw);
}

void SpeaceWarGameMgr_Russian::CreateScene() {
    // The manager owns this record and the show call gets a bare pointer, so the record has to
    // outlive the scene entity; ClearEntities therefore hides the scene before it resets
    // sceneData.
    sceneData = std::make_unique<SpeaceWarSceneEntityData_Russian>();
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowSpeaceWarSceneEntity(*entities, sceneData.get());
}

void SpeaceWarGameMgr_Russian::CreateEnemy(engine::Vector3 position, EnemyType kind, float extraHP) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities == nullptr) return;
    // Checked before the table lookup below, so an unknown type is logged and places nothing.
    if (!R::ValidEnemy(static_cast<int>(kind))) {
        QVDebug::Error("SpaceWar: enemy type " + std::to_string(static_cast<int>(kind)) + " is unknown; none placed");
        return;
    }
    const EnemyData& e = R::Enemy(kind);
    SpeaceWarEnemyShipEntityData_Russian* data = SpeaceWarEnemyShipEntityData_Russian::Create(e.EntityID);
    data->SetPosition(position);
    // A reused record starts from where it is placed, not from its earlier life's last position.
    data->CurPos = position;
    data->MoveSpeed = e.MoveSpeed;
    data->Dmg = static_cast<float>(e.Dmg);
    // Scaling uses m_PlayerNum, the ships that started, so losing a ship doesn't make later
    // enemies weaker. extraHP is added after the scaling and isn't multiplied: a scaled value of
    // 30 with 5 extra gives 35.
    data->HP = static_cast<float>(R::EnemyHP(e.HP, m_PlayerNum)) + extraHP;
    data->kind = kind;
    const int id = enemies.Spawn([&] {
        return kind == EnemyType::CanShoot ? EntityExtension::ShowSpeaceWarEnemyShootShipEntity(*entities, data)
                                           : EntityExtension::ShowSpeaceWarEnemyShipEntity(*entities, data);
    });
    // An id of 0 means nothing was spawned. The record goes straight back to its pool and enters
    // neither list, so it can't be recycled again by ClearEntities or picked as a target.
    if (id == 0) {
        data->Recycle();
        return;
    }
    loading.push_back(data);
    m_EnemyShips.push_back(data);
}

// Ends the manager's duty to recycle a pooled record: once it is out of loading, ClearEntities and
// Forget leave it alone. A pointer that isn't in the list changes nothing, so a repeated call does
// no harm.
void SpeaceWarGameMgr_Russian::Arrived(const EntityData* data) {
    auto it = std::find(loading.begin(), loading.end(), data);
    if (it != loading.end()) loading.erase(it);
}

// Takes the enemy out of targeting, the hash and the list, but neither hides nor recycles it. A
// pointer not in the list is ignored. Later entries move down by one, so an index into
// m_EnemyShips must not be kept across this call.
void SpeaceWarGameMgr_Russian::RemoveEnemy(SpeaceWarEnemyShipEntityData_Russian* data) {
    auto it = std::find(m_EnemyShips.begin(), m_EnemyShips.end(), data);
    if (it != m_EnemyShips.end()) m_EnemyShips.erase(it);
}

void SpeaceWarGameMgr_Russian::CreateBullet(engine::Vector3 position, float heading, engine::Vector3 direction,
                                            int shooter, WeponType kind) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities == nullptr) return;
    const BulletData& row = R::Weapon(kind);
    SpeaceWarBulletEntityData_Russian* data = SpeaceWarBulletEntityData_Russian::Create(row.EntityID);
    data->SetPosition(position);
    data->heading = heading;
    data->Dir = direction;
    data->kind = kind;
    data->shooter = shooter;
    data->MoveSpeed = row.MoveSpeed;
    data->Dmg = row.Dmg;
    data->HP = static_cast<float>(row.HP);
    data->ActTime = row.ActTime;
    const int id = bullets.Spawn([&] { return EntityExtension::ShowSpeaceWarBulletEntity(*entities, data); });
    if (id == 0) {
        data->Recycle();
    } else {
        loading.push_back(data);
    }
}

void SpeaceWarGameMgr_Russian::CreateAT(engine::Vector3 position, int angle, int shooter,
                                        SpeaceWarPlayerShipEntityData_Russian* ship) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities == nullptr) return;
    const BulletData& row = R::Weapon(WeponType::ATField);
    SpeaceWarATBulletEntityData_Russian* data = SpeaceWarATBulletEntityData_Russian::Create(row.EntityID);
    data->SetPosition(position);
    // The angle is an offset from the ship's facing: a ship at 90 with an angle of 45 gives a
    // heading of 135. Without a ship the angle is the heading itself, while RotZ holds the bare
    // offset in both cases.
    data->heading = (ship != nullptr ? ship->CurRota : 0.0f) + static_cast<float>(angle);
    data->RotZ = angle;
    data->shooter = shooter;
    data->PlayerData = ship;
    data->kind = WeponType::ATField;
    // For the shield the weapon row's HP column is read as push force, not as hit points.
    data->PushForce = static_cast<float>(row.HP);
    data->Dmg = row.Dmg;
    data->ActTime = row.ActTime;
    const int id = shields.Spawn([&] { return EntityExtension::ShowSpeaceWarATEntity(*entities, data); });
    if (id == 0) {
        data->Recycle();
    } else {
        loading.push_back(data);
    }
}

// Returns the filled record so that the caller can go on working with it, or null when there is no
// entity component or the spawn gave no id. Callers have to check for null. The heading is derived
// from the direction's x and y; its z plays no part.
SpeaceWarEnemyBulletEntityData_Russian* SpeaceWarGameMgr_Russian::CreateEnemyBullet(
    engine::Vector3 position, engine::Vector3 direction, SpeaceWarEnemyShootShipEntity_Russian* shooter) {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities == nullptr) return nullptr;
    const BulletData& row = R::Weapon(WeponType::EnemyBullet);
    SpeaceWarEnemyBulletEntityData_Russian* data = SpeaceWarEnemyBulletEntityData_Russian::Create(row.EntityID);
    data->shooterShip = engine::Handle<engine::Behaviour>(static_cast<engine::Behaviour*>(shooter));
    data->SetPosition(position);
    data->Dir = direction;
    data->heading = R::HeadingOf({direction.x, direction.y});
    data->kind = WeponType::EnemyBullet;
    data->MoveSpeed = row.MoveSpeed;
    data->Dmg = row.Dmg;
    data->HP = static_cast<float>(row.HP);
    data->ActTime = row.ActTime;
    const int id = enemyBullets.Spawn([&] { return EntityExtension::ShowSpeaceWarEnemyBulletEntity(*entities, data); });
    if (id == 0) {
        data->Recycle();
        return nullptr;
    }
    loading.push_back(data);
    return data;
}

// Null has two meanings here: no record has this seat, or the record exists but its Entity pointer
// is null. Callers must test the result either way.
SpeaceWarPlayerShipEntity_Russian* SpeaceWarGameMgr_Russian::Ship(int seat) const {
    for (const SpeaceWarPlayerShipEntityData_Russian* data : m_PlayerShips)
        if (data->PlayerID == seat) return data->Entity;
    return nullptr;
}

// With two ships, the first death takes the count from 2 to 1 and starts the camera glide to the
// survivor. The second takes it to 0, spends the single revive chance and raises the notification.
// If all ships fall again after a revive, the chance is 0 and WinGame ends the match.
void SpeaceWarGameMgr_Russian::OnPlayerDead(int seat) {
    m_NowPlayerNum = std::max(0, m_NowPlayerNum - 1);
    lastDestroyed = seat;
    if (m_NowPlayerNum == 0) {
        if (m_ReviveChance <= 0) {
            WinGame(seat);
            return;
        }
        // Set only for the death that empties the field; ReviveAllPlayer does nothing while this
        // is negative.
        m_LastPlayerID = seat;
        m_ReviveChance -= 1;
        QVNotification::Push(this, kChannel, "ACTIVE_REVIVEUI_SW");
        return;
    }
    m_CamLerping = true;
}

void SpeaceWarGameMgr_Russian::ReviveAllPlayer(bool skipLevel) {
    if (m_LastPlayerID < 0 || !haveStartGame) return;
    if (skipLevel) QVNotification::Push(this, kChannel, "REVIVE_SW");
    // A second request within the delay replaces the first, so the ships are revived by one call.
    reviveCall.Kill();
    // The call checks the match and the ships when it runs, and dies with the match.
    reviveCall = scope.After(
        0.3f,
        [this] {
            if (!haveStartGame || m_LastPlayerID < 0) return;
            const SpeaceWarPlayerShipEntity_Russian* last = Ship(m_LastPlayerID);
            // Read when the delayed call runs, not when it was requested. If the entity is gone,
            // the record's last CurPos stands in for it.
            tmppos = last != nullptr ? last->Position() : GetPlayerShipPos(m_LastPlayerID);
            // Only ships that are switched off are revived, and they all return at the same spot;
            // a ship still active is left as it is.
            for (SpeaceWarPlayerShipEntityData_Russian* data : m_PlayerShips)
                if (data->Entity != nullptr && !data->Entity->Active()) data->Entity->Revive(tmppos);
            m_NowPlayerNum = m_PlayerNum;
            // Back to -1 so that another ReviveAllPlayer returns early until a new seat is
            // recorded.
            m_LastPlayerID = -1;
            QVNotification::Push(this, kChannel, "REVIVEUI_SW");
        },
        MatchTime::Real);
}

// Gives each living ship one pickup of each of the three weapons. A ship without hit points or
// without an entity is passed over, and the notification goes out even if no ship qualified.
void SpeaceWarGameMgr_Russian::UpgradeAllPlayerWeapon() {
    for (SpeaceWarPlayerShipEntityData_Russian* data : m_PlayerShips) {
        if (data->HP <= 0.0f || data->Entity == nullptr) continue;
        data->Entity->OnWeaponPickUp(static_cast<int>(WeponType::LaserGun));
        data->Entity->OnWeaponPickUp(static_cast<int>(WeponType::Blaster));
        data->Entity->OnWeaponPickUp(static_cast<int>(WeponType::ShootGun));
    }
    QVNotification::Push(this, kChannel, "ADWPITEM_SW");
}

void SpeaceWarGameMgr_Russian::OnPlayerPickUpAD(int seat, std::function<void()> success,
                                                std::function<void()> failure) {
    if (appfw::BaseComponent* base = GameEntryBase::Base()) base->ResumeGame();
    if (GameEntry::CheckOfflinePopup(true)) {
        if (failure) failure();
        return;
    }
    PlatformComponent* platform = GameEntry::Platform();
    // Copied because m_CurAdUIType may be changed while the advertisement is open; the answer must
    // reward the offer that was shown.
    const int offer = m_CurAdUIType;
    if (platform == nullptr || (offer != 1 && offer != 2)) {
        if (failure) failure();
        return;
    }
    // Comparing haveStartGame alone wouldn't be enough: an answer that arrives during a later
    // match finds it true again, but the generation has moved on.
    const std::uint32_t match = scope.Generation();
    auto answer = [this, seat, offer, match, success, failure](const QVModelBase* result) {
        // An answer after the match ended grants nothing.
        if (scope.Generation() != match || !haveStartGame) {
            if (failure) failure();
            return;
        }
        // A null result or one of another type gives a null ad, which counts as not watched.
        const auto* ad = dynamic_cast<const QVAdData*>(result);
        // The rewarded video counts on success; the interstitial on its close, or on the success the
        // desktop simulation answers it with.
        const bool watched = ad != nullptr && (ad->mStatus == CallBackStatus::CALL_SUCCESS ||
                                               (offer == 1 && ad->mStatus == CallBackStatus::CALL_CLOSE));
        if (!watched) {
            if (failure) failure();
            ShellForms::OpenMsgDialog(Localized("SHOP.ADLOADING"));
            return;
        }
        AnalyticsBase* analytics = GameEntry::Analytics();
        if (offer == 2) {
            // ReviveAllPlayer refuses a negative seat, so the seat is set first. It also decides
            // where the ships come back.
            m_LastPlayerID = seat;
            ReviveAllPlayer(false);
            if (success) success();
            if (analytics != nullptr) AnalyticsExtension::SendGameEvent(*analytics, "GAME_SPACEWAR_R_SUCCESS");
        } else {
            UpgradeAllPlayerWeapon();
            if (success) success();
            if (analytics != nullptr) AnalyticsExtension::SendGameEvent(*analytics, "GAME_SPACEWAR_UP_SUCCES");
        }
    };
    if (offer == 2) {
        platform->ShowADs(AdsType::AT_RewardVideo, Constant::ADConstant::SpaceRevive, answer);
    } else {
        platform->ShowADs(AdsType::AT_Interstitial, Constant::ADConstant::SpaceWarIN, answer);
    }
}

std::string SpeaceWarGameMgr_Russian::Localized(std::string_view key) {
    appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    if (localization != nullptr && localization->HasRawString(key)) return localization->GetString(key);
    return std::string(key);
}

SpeaceWarEnemyShipEntityData_Russian* SpeaceWarGameMgr_Russian::GetNearShipLessFarNear(engine::Vector3 position,
                                                                                       WeponType kind) {
    const BulletData& row = R::Weapon(kind);
    enemyScratch.clear();
    // Filled in the order of m_EnemyShips, so the index that NearestInRange returns fits both
    // lists. A negative index means no enemy lies in the weapon's range, and the method returns
    // null.
    for (const SpeaceWarEnemyShipEntityData_Russian* e : m_EnemyShips) enemyScratch.push_back(e->CurPos);
    const int best = R::NearestInRange(position, enemyScratch, row.LessRang, row.FarRang);
    return best >= 0 ? m_EnemyShips[static_cast<size_t>(best)] : nullptr;
}

engine::Vector3 SpeaceWarGameMgr_Russian::GetNearPlayerShipPos(engine::Vector3 position) {
    // With a single seat the camera centre stands in for the ship: OnSinglePlayerMove gives it the
    // ship's x and y, and its z is the camera's depth.
    if (m_PlayerNum == 1) return m_CamWorldCenter;
    if (m_NowPlayerNum <= 1) {
        for (const SpeaceWarPlayerShipEntityData_Russian* data : m_PlayerShips)
            if (data->HP > 0.0f) return data->CurPos;
        return tmppos;
    }
    // Also the search limit: with ships 12 and 7 away, best goes from 100 to 12 to 7. If no living
    // ship is nearer than 100, tmppos keeps its earlier value and that is returned.
    float best = 100.0f;
    for (const SpeaceWarPlayerShipEntityData_Russian* data : m_PlayerShips) {
        if (data->HP <= 0.0f) continue;
        const float d = (data->CurPos - position).Magnitude();
        if (d < best) {
            best = d;
            tmppos = data->CurPos;
        }
    }
    return tmppos;
}

engine::Vector3 SpeaceWarGameMgr_Russian::GetPlayerShipPos(int seat) const {
    for (const SpeaceWarPlayerShipEntityData_Russian* data : m_PlayerShips)
        if (data->PlayerID == seat) return data->CurPos;
    return engine::Vector3::zero();
}

engine::Vector3 SpeaceWarGameMgr_Russian::GetNotPlayerPos(float radius) {
    std::array<engine::Vector3, R::kMaxSeats> ships{};
    size_t n = 0;
    // A destroyed ship still counts while its entity exists, so the free point keeps clear of it
    // too. The size test guards the fixed array, and only the n filled entries are passed on.
    for (const SpeaceWarPlayerShipEntityData_Russian* data : m_PlayerShips)
        if ((data->Entity != nullptr || data->HP > 0.0f) && n < ships.size()) ships[n++] = data->CurPos;
    return R::FreePoint(radius, std::span<const engine::Vector3>(ships.data(), n), random);
}

bool SpeaceWarGameMgr_Russian::CanSpownHPitem(float killerHP) {
    return spownHP.Ask(killerHP, random);
}

void SpeaceWarGameMgr_Russian::ResetSpownHPCD(int level) {
    spownHP.LevelDone(level, m_HPCD);
}

void SpeaceWarGameMgr_Russian::AlivePositions(std::vector<engine::Vector3>& out) const {
    out.clear();
    for (const SpeaceWarPlayerShipEntityData_Russian* data : m_PlayerShips)
        if (data->HP > 0.0f) out.push_back(data->CurPos);
}

void SpeaceWarGameMgr_Russian::SetCamStartPos() {
    m_CamWorldCenter = R::StartCenter(m_PlayerNum, m_BaseCamZ);
    // Both centres start equal, so no glide is pending and the first ship move doesn't make the
    // camera jump from an old position.
    m_tmpCamWorldCenter = m_CamWorldCenter;
    SetMainCamPos(m_CamWorldCenter);
}

engine::Vector3 SpeaceWarGameMgr_Russian::GetPlayersCamWCenter() {
    AlivePositions(aliveScratch);
    return R::CamCenter(aliveScratch, m_CamWorldCenter, m_BaseCamZ);
}

void SpeaceWarGameMgr_Russian::OnPlayerMove() {
    m_CamWorldCenter = GetPlayersCamWCenter();
    // During a glide only the target centre is updated, because GlideStep is moving the camera;
    // setting it here would cut the glide short.
    if (!m_CamLerping) {
        m_tmpCamWorldCenter = m_CamWorldCenter;
        SetMainCamPos(m_tmpCamWorldCenter);
    }
}

void SpeaceWarGameMgr_Russian::OnSinglePlayerMove(engine::Vector3 position) {
    m_CamWorldCenter = m_tmpCamWorldCenter = {position.x, position.y, m_BaseCamZ};
    SetMainCamPos(m_CamWorldCenter);
}

// Each step closes a share k of the remaining gap and recomputes the target, so moving ships are
// followed. With k at 0.25 and a gap of 8 units, the camera covers 2, then 1.5 of the remaining 6.
// Below 0.1 the glide ends and OnPlayerMove places the camera again.
bool SpeaceWarGameMgr_Russian::GlideStep(float dt) {
    if (!haveStartGame || !m_CamLerping) return false;
    const engine::Vector3 target = GetPlayersCamWCenter();
    if ((m_tmpCamWorldCenter - target).Magnitude() < 0.1f) {
        m_CamLerping = false;
        return false;
    }
    // The upper limit of 1 keeps a long frame from carrying the camera past its target.
    const float k = std::clamp(dt * R::kCamGlide, 0.0f, 1.0f);
    m_tmpCamWorldCenter = m_tmpCamWorldCenter + (target - m_tmpCamWorldCenter) * k;
    SetMainCamPos(m_tmpCamWorldCenter);
    return true;
}

void SpeaceWarGameMgr_Russian::SetMainCamPos(engine::Vector3 position) {
    if (engine::Camera* camera = GameEntryBase::MainCamera()) camera->transform().SetPosition(position);
}

// Does nothing unless a match is running. The round reached is saved before the base class ends
// the match, and a pending revive is cancelled so that it can't bring ships back afterwards.
void SpeaceWarGameMgr_Russian::WinGame(int seat) {
    if (!haveStartGame) return;
    if (PlayerData* player = GameRuningTimeData_Russian::Instance().PlayerData.get()) player->SetSWBestRound(m_CurLv);
    QVNotification::Push(this, kChannel, "GAMEOVER_SW");
    reviveCall.Kill();
    ZQGameMgrBase_Russian::WinGame(seat);
}

void SpeaceWarGameMgr_Russian::StopGame() {
    ZQGameMgrBase_Russian::StopGame();
    reviveCall.Kill();
    ClearEntities();
    SetMainCamPos(Constant::DftCamPos);
    // The pools are emptied after ClearEntities, since that call still hands loading records back
    // to them.
    appfw::ReferencePool::RemoveAll<SpeaceWarEnemyShipEntityData_Russian>();
    appfw::ReferencePool::RemoveAll<SpeaceWarBulletEntityData_Russian>();
    appfw::ReferencePool::RemoveAll<SpeaceWarATBulletEntityData_Russian>();
    appfw::ReferencePool::RemoveAll<SpeaceWarEnemyBulletEntityData_Russian>();
}

void SpeaceWarGameMgr_Russian::ResetGame() {
    ZQGameMgrBase_Russian::ResetGame();
}

std::uint64_t SpeaceWarGameMgr_Russian::HashState() const {
    StateHash h;
    h.Add(m_PlayerNum).Add(m_NowPlayerNum).Add(m_CurLv).Add(m_ReviveChance).Add(m_LastPlayerID);
    // Ships and enemies are added in list order, with the enemy count ahead of the enemies. The
    // random stream goes in as well, so two runs that drew differently can be told apart before
    // the draw affects a ship. Shots and shields aren't hashed themselves; they show through the
    // hit points they change.
    for (const SpeaceWarPlayerShipEntityData_Russian* data : m_PlayerShips) {
        h.Add(data->HP).Add(data->CurPos);
        for (int lv : data->WPLevels) h.Add(lv);
    }
    h.Add(static_cast<int>(m_EnemyShips.size()));
    for (const SpeaceWarEnemyShipEntityData_Russian* e : m_EnemyShips) h.Add(e->HP).Add(e->CurPos);
    h.Add(haveStartGame).Add(random);
    return h.Value();
}

}  // namespace QV::Main
