// The player's ship.
#include "game/shooting/spacewar/SpeaceWarPlayerShipEntity_Russian.h"

#include <charconv>
#include <string>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/Constant.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIUtils.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/shooting/spacewar/SpaceWarPilot.h"
#include "game/shooting/spacewar/SpeaceWarGameMgr_Russian.h"

namespace QV::Main {

namespace {

// Runs one player's ship from being shown to destruction, revive and hiding. Once a physics step,
// FixedUpdate reads the seat's stick, moves the ship, reports a changed position and lets the
// volleys of owned weapons decide whether Fire makes shots. Touch turns an item's object name into
// a pickup, a heal or an offer message. Hit points, weapon levels and position live in data, while
// owned, volleys and guard live in the entity. OnShow must accept the data first: with data null
// or m_Active false, both paths return early.
constexpr int kChannel = Constant::Notification::EID_PRO_GAME;
using R = SpaceWarRules;

// A name that reads as a whole integer.
bool ReadsAsInt(const std::string& name, int& out) {
    if (name.empty()) return false;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), out);
    // from_chars stops at the first character it can't use, so the end check is what turns "3a"
    // away. "-1" still passes here and is refused later by OnWeaponPickUp.
    return ec == std::errc() && end == name.data() + name.size();
}

}  // namespace

void SpeaceWarPlayerShipEntity_Russian::OnInit(const std::any& userData) {
    SpeaceWarMoveObjEntity_Russian::OnInit(userData);
    shipTrans = FindChildTransform(transform(), "Ship");
    body = FindChild<engine::SpriteRenderer>(transform(), "Ship/Spr");
    // The barrels are numbered from 1 in the prefab, so weapon kind 0 sits at WP1 and kind 2 at
    // WP3. Kind 3 has no barrel.
    for (size_t i = 0; i < m_WPs.size(); ++i)
        m_WPs[i] = FindChildTransform(transform(), "Ship/WeponHolder/WP" + std::to_string(i + 1));
}

void SpeaceWarPlayerShipEntity_Russian::OnShow(const std::any& userData) {
    SpeaceWarMoveObjEntity_Russian::OnShow(userData);
    data = dynamic_cast<SpeaceWarPlayerShipEntityData_Russian*>(GetEntityData());
    owned = {};
    guard = 0.0f;
    // PlayerID indexes per-seat arrays such as kDefaultSprites, so a seat outside 0 to kMaxSeats -
    // 1 is refused here. Clearing both data and m_Active also keeps Revive from bringing such a
    // ship into play.
    if (data == nullptr || data->PlayerID < 0 || data->PlayerID >= R::kMaxSeats) {
        QVDebug::Error("SpaceWar: a ship shown without a seat; it stays out of play");
        data = nullptr;
        m_Active = false;
        return;
    }
    // The data points back at this entity only while it is shown; OnHide clears the link.
    data->Entity = this;
    // A pooled ship may come back from a game it was destroyed in.
    if (shipTrans) shipTrans->gameObject().SetActive(true);
    // SetOff turns the collider off on destruction, and without this a reused ship could not be
    // touched.
    if (auto* c = gameObject().GetComponent<engine::Collider2D>()) c->SetEnabled(true);
    hPData = {data->HP, 1, data->PlayerID};
    Place(data->Position());
    data->CurPos = data->Position();
    data->CurRota = 0.0f;
    // Needs data already set, because the sprite depends on data->shopInfo.
    ChangeSelfTeamColor(data->PlayerID);
    for (auto& barrel : m_WPs)
        if (barrel) barrel->gameObject().SetActive(false);
}

void SpeaceWarPlayerShipEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) {
        // The data object can be held elsewhere, so the listener and the back link are dropped
        // before this entity lets go of it. A ship refused in OnShow has no data and skips this.
        data->OnMoving = nullptr;
        data->Entity = nullptr;
    }
    data = nullptr;
    m_Active = false;
    Entity::OnHide(isShutdown, userData);
}

void SpeaceWarPlayerShipEntity_Russian::ChangeSelfTeamColor(int seat) {
    if (body == nullptr || seat < 0 || seat >= R::kMaxSeats) return;
    // A shop item's icon for this seat wins over the seat's default sprite.
    if (data != nullptr && data->shopInfo != nullptr) {
        UIUtils::ReplaceSpriteAtlasInModules(body.Get(), "ShopItem",
                                             ShopManager_Russian::GetShopIconPath(data->shopInfo, seat), false);
        return;
    }
    UIUtils::ReplaceSpriteAtlasInModules(body.Get(), "GameSpeaceWar", kDefaultSprites[static_cast<size_t>(seat)],
                                         false);
}

void SpeaceWarPlayerShipEntity_Russian::FixedUpdate() {
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    if (data == nullptr || !m_Active || !mgr.HaveStartGame()) return;
    const float dt = engine::Time::FixedDeltaTime();
    // The guard runs down in game steps only and may end slightly below zero, which is why it is
    // tested with > 0 and not against zero.
    if (guard > 0.0f) guard -= dt;
    const int seat = data->PlayerID;
    // Steer comes before the stick is read below, so a computer's seat goes through the same
    // movement code as a person's, in the same step.
    if (mgr.Roster().DrivenByComputer(seat)) SpaceWarPilot::Steer(mgr, seat, Position());
    const engine::Vector2 stick = mgr.Inputs().Of(seat).stick;
    // The limit is on the squared length, so 1e-10 means a stick pushed less than 0.00001. An idle
    // stick leaves CurRota at the last heading.
    if (stick.SqrMagnitude() >= 1e-10f) {
        MoveObjLerp(stick, data->MoveSpeed, dt);
        data->CurRota = heading;
    }
    const engine::Vector3 at = Position();
    // Compared with the last recorded position rather than the last step's, so very slow drift
    // adds up until it is reported. It stands outside the stick test, so a ship moved by something
    // else is reported too.
    if ((at - data->CurPos).SqrMagnitude() >= 1e-10f) {
        data->CurPos = {at.x, at.y, 0.0f};
        if (data->OnMoving) data->OnMoving(data->CurPos);
    }
    // m_Active is tested again for each weapon, so the remaining weapons stay silent if the ship
    // is put out of play part way through the loop.
    for (int k = 0; k < 4 && m_Active; ++k) {
        if (!owned[static_cast<size_t>(k)]) continue;
        const R::Volley::Shots shots = volleys[static_cast<size_t>(k)].Step(
            dt, data->WPLevels[static_cast<size_t>(k)], R::Weapon(static_cast<WeponType>(k)), k == 3);
        if (shots.count > 0) Fire(k, shots);
    }
}

engine::Vector3 SpeaceWarPlayerShipEntity_Russian::BarrelPos(int kind) const {
    // Kind 3, or a barrel not found in the prefab, falls back to the ship's own position.
    if (kind >= 0 && kind < 3 && m_WPs[static_cast<size_t>(kind)]) return m_WPs[static_cast<size_t>(kind)]->Position();
    return Position();
}

engine::Vector2 SpeaceWarPlayerShipEntity_Russian::GetNearTarDir(int kind) {
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    const engine::Vector3 from = BarrelPos(kind);
    if (!mgr.EnemyShips().empty()) {
        // The target is chosen by distance from the ship, but the direction is measured from the
        // barrel. With the barrel at (1, 0) and the target at (4, 4) the result is (3, 4), which
        // is not of unit length.
        const SpeaceWarEnemyShipEntityData_Russian* target =
            mgr.GetNearShipLessFarNear(Position(), static_cast<WeponType>(kind));
        if (target != nullptr && target->CurPos != engine::Vector3::zero()) {
            const engine::Vector3 d = target->CurPos - from;
            // A target right on top of the barrel gives no usable direction, so the shot then goes
            // along the ship's facing.
            if (engine::Vector2{d.x, d.y}.SqrMagnitude() > 1e-10f) return {d.x, d.y};
        }
    }
    return R::Up(heading);
}

void SpeaceWarPlayerShipEntity_Russian::Fire(int kind, const R::Volley::Shots& shots) {
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    const BulletData& weapon = R::Weapon(static_cast<WeponType>(kind));
    // Only the step holding shot 0 plays the sound, so a volley spread over several steps is heard
    // once.
    if (shots.first == 0 && weapon.Sound != 0) PlayFrameSound(weapon.Sound);
    hPData.HP = data->HP;
    const int seat = data->PlayerID;
    if (kind == static_cast<int>(WeponType::ATField)) {
        // The index wraps over the four shield angles: first 2 with count 3 uses angles 2, 3 and
        // 0. The shield needs no target, so this branch leaves before any aiming.
        for (int i = shots.first; i < shots.first + shots.count; ++i)
            mgr.CreateAT(Position(), R::kShieldAngles[static_cast<size_t>(i % 4)], seat, data);
        return;
    }
    const engine::Vector2 aim = GetNearTarDir(kind);
    const float aimHeading = R::HeadingOf(aim);
    if (kind < 3 && m_WPs[static_cast<size_t>(kind)])
        m_WPs[static_cast<size_t>(kind)]->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, aimHeading));
    const engine::Vector3 from = BarrelPos(kind);
    if (kind == static_cast<int>(WeponType::ShootGun)) {
        // The fan shots are told apart by angle alone and get a zero direction, unlike the single
        // shot below, which gets a unit vector.
        for (float a : R::FanAngles(aimHeading)) mgr.CreateBullet(from, a, engine::Vector3::zero(), seat, WeponType::ShootGun);
        return;
    }
    // Takes the distance to the target out of the direction: (3, 4) becomes (0.6, 0.8).
    const engine::Vector2 dir = aim.Normalized();
    mgr.CreateBullet(from, aimHeading, {dir.x, dir.y, 0.0f}, seat, static_cast<WeponType>(kind));
}

void SpeaceWarPlayerShipEntity_Russian::OnWeaponPickUp(int kind) {
    if (!m_Active || data == nullptr) return;
    // kind indexes arrays of four, and it comes from an object's name, so it has to be checked
    // before use.
    if (kind < 0 || kind > 3) {
        QVDebug::Error("SpaceWar: weapon " + std::to_string(kind) + " is no weapon 0 to 3; nothing taken");
        return;
    }
    const size_t k = static_cast<size_t>(kind);
    // A repeat pickup only raises the level and leaves the running volley alone. The first one
    // sets level 1, shows the barrel and starts the volley, which FixedUpdate steps from then on.
    if (owned[k]) {
        data->WPLevels[k] += 1;
    } else {
        owned[k] = true;
        data->WPLevels[k] = 1;
        if (k < 3 && m_WPs[k]) m_WPs[k]->gameObject().SetActive(true);
        volleys[k].Start();
    }
    QVNotification::Push(this, kChannel, "UPDATEWPLV_SW", data->PlayerID);
}

void SpeaceWarPlayerShipEntity_Russian::ChangHP(float change) {
    if (data == nullptr) return;
    data->HP = R::ChangedHP(data->HP, change);
    hPData.HP = data->HP;
    // A change of exactly 0 counts as a gain, not a hit.
    hPData.Hit = change >= 0.0f ? 1 : -1;
    QVNotification::Push(this, kChannel, "UPDATEHP_SW", hPData);
}

void SpeaceWarPlayerShipEntity_Russian::TakeDmg(float damage) {
    // Damage is dropped, not stored, while the guard lasts. Two bullets landing in the same step
    // therefore cost hit points once.
    if (!m_Active || data == nullptr || guard > 0.0f || data->HP <= 0.0f) return;
    PlayFrameSound(SoundType::Game_Boxing_Oof);
    ChangHP(-R::DamageTaken(data->HP, damage));
    // Set before ShipDead; Revive clears it again.
    guard = R::kHitGuard;
    if (data->HP <= 0.0f) ShipDead();
}

void SpeaceWarPlayerShipEntity_Russian::SetOff() {
    // The ship's object goes; the entity and its data stay for the revive.
    if (shipTrans) shipTrans->gameObject().SetActive(false);
    if (auto* c = gameObject().GetComponent<engine::Collider2D>()) c->SetEnabled(false);
    if (rb2d) rb2d->SetVelocity({0.0f, 0.0f});
}

void SpeaceWarPlayerShipEntity_Russian::ShipDead() {
    if (!m_Active || data == nullptr) return;
    // Cleared first, so a second call arriving during the steps below returns at once and the
    // death is reported once.
    m_Active = false;
    SetOff();
    // Read before the manager is told, so the explosion appears where the ship was lost whatever
    // that call does.
    const engine::Vector3 at = Position();
    SpeaceWarGameMgr_Russian::Instance().OnPlayerDead(data->PlayerID);
    GameEntry::ShowExpEff(at);
}

void SpeaceWarPlayerShipEntity_Russian::Revive(engine::Vector3 position) {
    // Works only on a ship that is out of play; a living one is left untouched. Owned weapons and
    // their levels are kept.
    if (m_Active || data == nullptr) return;
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    if (shipTrans) shipTrans->gameObject().SetActive(true);
    if (auto* c = gameObject().GetComponent<engine::Collider2D>()) c->SetEnabled(true);
    data->HP = R::kPlayerMaxHP;
    m_Active = true;
    guard = 0.0f;
    engine::Vector3 at{position.x, position.y, 0.0f};
    if (mgr.PlayerNum() > 1) {
        // With more than one player the ship lands up to 1.5 units from the given point, so ships
        // revived at one place seldom overlap.
        const engine::Vector2 r = mgr.Random().InsideUnitCircle() * 1.5f;
        at = {at.x + r.x, at.y + r.y, 0.0f};
    }
    Place(at);
    data->CurPos = at;
    for (size_t k = 0; k < 4; ++k)
        if (owned[k] && data->WPLevels[k] > 0) volleys[k].Start();
    // CurPos already holds the new place, so FixedUpdate would see no movement; the listener has
    // to be told here.
    if (data->OnMoving) data->OnMoving(data->CurPos);
}

void SpeaceWarPlayerShipEntity_Russian::OnTriggerEnter2D(engine::Collider2D& other) {
    Touch(other.gameObject());
}

void SpeaceWarPlayerShipEntity_Russian::Touch(engine::GameObject& other) {
    if (data == nullptr || !m_Active || data->HP <= 0.0f) return;
    const std::string& name = other.Name();
    int kind = -1;
    if (ReadsAsInt(name, kind)) {
        // Switched off before the flight, otherwise the item could be touched again on its way out
        // and raise the level twice.
        if (auto* c = other.GetComponent<engine::Collider2D>()) c->SetEnabled(false);
        OnWeaponPickUp(kind);
        // The pickup swings out along its curve from the ship and goes at the curve's end.
        engine::Handle<engine::GameObject> item(&other);
        engine::Tween fly = engine::Tweens::DoPath(&other.transform(), R::PickupFlight(Position(), other.transform().Position()),
                                                   R::kPickupFlightTime);
        // The callback holds a handle, so an item destroyed before the curve ends is skipped.
        fly.SetLink(&other).OnComplete([item] {
            if (item) item->SetActive(false);
        });
        SpeaceWarGameMgr_Russian::Instance().Scope().Keep(fly);
        return;
    }
    if (name == "HP") {
        // At full hit points the heal stays where it is for a ship that needs it.
        if (data->HP >= R::kPlayerMaxHP) return;
        ChangHP(R::kHealGain);
        PlayFrameSound(SoundType::SpaceWar_ReHP);
        other.SetActive(false);
    } else if (name == "ADUp") {
        other.SetActive(false);
        QVNotification::Push(this, kChannel, "ACTIVE_ADITEMESUI_SW");
    } else if (name == "ADRe") {
        other.SetActive(false);
        // The seat goes with this message, whereas the ADUp message carries none.
        QVNotification::Push(this, kChannel, "ACTIVE_ADREVIVEUI_SW", data->PlayerID);
    }
}

}  // namespace QV::Main
