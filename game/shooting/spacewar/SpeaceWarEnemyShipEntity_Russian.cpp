// The enemies of the space shooter.
#include "game/shooting/spacewar/SpeaceWarEnemyShipEntity_Russian.h"

#include <algorithm>

#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/QVNotification.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/shooting/spacewar/SpeaceWarBulletEntity_Russian.h"
#include "game/shooting/spacewar/SpeaceWarGameMgr_Russian.h"
#include "game/shooting/spacewar/SpeaceWarPlayerShipEntity_Russian.h"

namespace QV::Main {

namespace {

using Tag = Constant::Tag;

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The reddish tint of a fresh hit, shown until hitFlash runs out.
constexpr engine::Color kHit{1.0f, 0.45f, 0.45f, 1.0f};

}  // namespace

SpeaceWarEnemyShipEntityData_Russian* SpeaceWarEnemyShipEntityData_Russian::Create(int typeId) {
    auto* data = appfw::ReferencePool::Acquire<SpeaceWarEnemyShipEntityData_Russian>();
    data->Fill(EntityExtensionBase::GenerateSerialId(), typeId);
    return data;
}

void SpeaceWarEnemyShipEntityData_Russian::Clear() {
    EntityData::Clear();
    entity = nullptr;
}

// The parts are looked up once by child name and kept in handles. A prefab may lack one, so each
// use tests its handle first.
void SpeaceWarEnemyShipEntity_Russian::OnInit(const std::any& userData) {
    SpeaceWarMoveObjEntity_Russian::OnInit(userData);
    m_Spr = FindChild<engine::SpriteRenderer>(transform(), "Spr");
    m_SprShadow = FindChild<engine::SpriteRenderer>(transform(), "Spr_Shadow");
    m_Deadhint = FindChildTransform(transform(), "DeadX");
}

void SpeaceWarEnemyShipEntity_Russian::OnShow(const std::any& userData) {
    SpeaceWarMoveObjEntity_Russian::OnShow(userData);
    data = dynamic_cast<SpeaceWarEnemyShipEntityData_Russian*>(GetEntityData());
    SpeaceWarGameMgr_Russian::Instance().Arrived(data);
    m_CanSpownHP = false;
    hitFlash = 0.0f;
    m_Dri = engine::Vector3::zero();
    curMoveDir = {0.0f, 0.0f};
    if (data == nullptr) {
        m_Active = false;
        return;
    }
    data->entity = this;
    Place(data->Position());
    // Undoes SetOff for a reused entity: the collider it disabled comes back here, and the lines
    // below restore the sprites and hide the death mark.
    if (auto* c = gameObject().GetComponent<engine::Collider2D>()) c->SetEnabled(true);
    if (m_Spr) {
        m_Spr->gameObject().SetActive(true);
        m_Spr->SetColor(kWhite);
    }
    if (m_SprShadow) m_SprShadow->gameObject().SetActive(true);
    if (m_Deadhint) m_Deadhint->gameObject().SetActive(false);
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void SpeaceWarEnemyShipEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    pushEnd.Kill();
    if (data != nullptr) {
        SpeaceWarEnemyShipEntityData_Russian* d = data;
        data = nullptr;
        // An enemy that died was already removed in SetOff; this call covers one hidden while
        // alive, so RemoveEnemy can see the same record twice.
        SpeaceWarGameMgr_Russian::Instance().RemoveEnemy(d);
        d->entity = nullptr;
        d->Recycle();
    }
    m_Active = false;
    Entity::OnHide(isShutdown, userData);
}

void SpeaceWarEnemyShipEntity_Russian::FixedUpdate() {
    const float dt = engine::Time::FixedDeltaTime();
    if (hitFlash > 0.0f) {
        hitFlash -= dt;
        // A dying enemy is inactive and keeps the hit tint; OnShow makes it white again for its
        // next life.
        if (hitFlash <= 0.0f && m_Spr && m_Active) m_Spr->SetColor(kWhite);
    }
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    if (data == nullptr || !m_Active || data->HP <= 0.0f || !mgr.HaveStartGame() || mgr.NowPlayerNum() <= 0) return;
    const engine::Vector3 at = Position();
    // Stored on each step that gets this far, even when the enemy stands still, because the
    // shooting kind aims with it. It is the full offset to the ship, not a unit vector, so its
    // flat length is also the distance.
    m_Dri = mgr.GetNearPlayerShipPos(at) - at;
    const engine::Vector2 flat{m_Dri.x, m_Dri.y};
    // The stop distance is virtual, which lets both kinds share this step. With a stop of 3, an
    // enemy 3.5 away closes in and one 2.5 away holds its place.
    if (flat.Magnitude() > m_PlayerDist()) {
        MoveObj(flat, data->MoveSpeed, dt);
        data->CurPos = Position();
    }
}

void SpeaceWarEnemyShipEntity_Russian::OnTriggerEnter2D(engine::Collider2D& other) {
    Touch(other);
}

// The cases exclude each other, and the death laser and ramming skip TakeDmg, so neither leads to
// a heal item.
void SpeaceWarEnemyShipEntity_Russian::Touch(engine::Collider2D& other) {
    if (!m_Active || data == nullptr) return;
    engine::GameObject& go = other.gameObject();
    if (go.CompareTag(Tag::SenceDeathLaser)) {
        data->HP = 0.0f;
        m_CanSpownHP = false;
        SetOff();
    } else if (go.CompareTag(Tag::PlayerSpeaceWar)) {
        if (SpeaceWarPlayerShipEntity_Russian* ship = OwnerOf<SpeaceWarPlayerShipEntity_Russian>(other)) {
            // A ship that is already out neither takes damage nor destroys the enemy.
            if (!ship->Active()) return;
            ship->TakeDmg(data->Dmg);
        }
        SetOff();
    } else if (go.CompareTag(Tag::Co_opLaser)) {
        TakeDmg(SpeaceWarGameMgr_Russian::Instance().CoopLaserDmg());
    }
}

void SpeaceWarEnemyShipEntity_Russian::Hited() {
    if (m_Deadhint) m_Deadhint->SetLocalRotation(engine::Quaternion::Identity());
    if (m_Spr) m_Spr->SetColor(kHit);
    hitFlash = 0.1f;
}

// The HP test stops a dead enemy from being killed, and rewarded, twice. With HP 3 and damage 2
// the first hit leaves 1; the second leaves -1 and kills.
void SpeaceWarEnemyShipEntity_Russian::TakeDmg(float damage, int shooter) {
    if (!m_Active || data == nullptr || data->HP <= 0.0f) return;
    data->HP -= damage;
    Hited();
    if (data->HP > 0.0f) return;
    const engine::Vector3 at = Position();
    SetOff();
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    const SpeaceWarPlayerShipEntity_Russian* ship = mgr.Ship(shooter);
    // Decided after SetOff, from the killer's current HP, so DroppedHeal is valid once this call
    // returns. An unknown seat gives no ship and no item.
    m_CanSpownHP = ship != nullptr && mgr.CanSpownHPitem(ship->HPRecord().HP);
    if (m_CanSpownHP)
        QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, "SHOWHPITEM_SW", HPitemFlyData{at, shooter});
}

// Names no shooter, so no heal item can follow: m_CanSpownHP keeps the false that OnShow gave it.
void SpeaceWarEnemyShipEntity_Russian::TakeDmg(float damage) {
    if (!m_Active || data == nullptr) return;
    data->HP -= damage;
    Hited();
    if (data->HP <= 0.0f) SetOff();
}

void SpeaceWarEnemyShipEntity_Russian::PushAway(float force, engine::Vector3 direction) {
    if (!m_Active || !rb2d) return;
    rb2d->AddForce({direction.x * force, direction.y * force}, engine::ForceMode2D::Impulse);
    // Cancels the stop of an earlier push, which would cut this one short. Pushes at 0 s and 0.15
    // s end together at 0.35 s, not at 0.2 s.
    pushEnd.Kill();
    // The push's motion ends 0.2 s later; bound to this object, so a hidden or reused enemy is never touched.
    engine::Handle<engine::Rigidbody2D> body(rb2d.Get());
    pushEnd = SpeaceWarGameMgr_Russian::Instance().Scope().After(
        0.2f,
        [body] {
            if (body) body->SetVelocity({0.0f, 0.0f});
        },
        MatchTime::Real, &gameObject());
}

void SpeaceWarEnemyShipEntity_Russian::SetOff() {
    if (!m_Active) return;
    // Cleared first, so hits and touches that arrive during the dying look are ignored and a
    // second SetOff returns at once.
    m_Active = false;
    if (auto* c = gameObject().GetComponent<engine::Collider2D>()) c->SetEnabled(false);
    // The pending stop is no longer needed, as the next line halts the body right away.
    pushEnd.Kill();
    if (rb2d) rb2d->SetVelocity({0.0f, 0.0f});
    // The dying look: the mark shows, the body shrinks away, and the entity goes 0.5 s later.
    if (m_Deadhint) m_Deadhint->gameObject().SetActive(true);
    if (m_SprShadow) m_SprShadow->gameObject().SetActive(false);
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    // The enemy leaves the manager now, not when it is hidden. The record stays attached until
    // OnHide, which recycles it.
    mgr.RemoveEnemy(data);
    engine::Handle<engine::Behaviour> self(static_cast<engine::Behaviour*>(this));
    mgr.Scope().After(
        0.5f,
        [self] {
            // The handle is empty if the object was destroyed during the wait. The cast is sound
            // because the handle was made from this same class.
            if (auto* me = static_cast<SpeaceWarEnemyShipEntity_Russian*>(self.Get())) me->HideSelf();
        },
        MatchTime::Real, &gameObject());
}

// ---- the shooting kind ----

void SpeaceWarEnemyShootShipEntity_Russian::OnShow(const std::any& userData) {
    SpeaceWarEnemyShipEntity_Russian::OnShow(userData);
    // Forgets bullets of an earlier life, whose records may since have gone back to the pool.
    m_FiredBullets.clear();
    // The random part keeps shooters that appear together from firing in step. With a FireCD of
    // 4.3 the first shot comes after 4.3 to 5.3 s.
    nextShot = SpeaceWarGameMgr_Russian::Instance().Random().Range(0.0f, 1.0f) +
               SpaceWarRules::Weapon(WeponType::EnemyBullet).FireCD;
}

void SpeaceWarEnemyShootShipEntity_Russian::FixedUpdate() {
    // Runs first, so that m_Dri holds this step's offset to the ship before it is used for aiming.
    SpeaceWarEnemyShipEntity_Russian::FixedUpdate();
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    if (!m_Active || data == nullptr || !mgr.HaveStartGame()) return;
    nextShot -= engine::Time::FixedDeltaTime();
    if (nextShot > 0.0f) return;
    // Added rather than assigned, so the overshoot is not lost: at -0.01 a FireCD of 4.3 gives
    // 4.29, and the average rate holds.
    nextShot += SpaceWarRules::Weapon(WeponType::EnemyBullet).FireCD;
    engine::Vector3 dir = m_Dri.Magnitude() > 1e-5f ? m_Dri.Normalized() : engine::Vector3::zero();
    // Shifts the unit aim by up to 0.3 in the plane, which turns a flat shot by at most about 17
    // degrees.
    const engine::Vector2 spread = mgr.Random().InsideUnitCircle() * 0.3f;
    dir = {dir.x + spread.x, dir.y + spread.y, dir.z};
    ShootEnemyBlt(Position(), dir);
}

void SpeaceWarEnemyShootShipEntity_Russian::ShootEnemyBlt(engine::Vector3 position, engine::Vector3 direction) {
    if (!m_Active) return;
    // A null result means no bullet was made, and it is kept out of the list.
    if (SpeaceWarEnemyBulletEntityData_Russian* bullet =
            SpeaceWarGameMgr_Russian::Instance().CreateEnemyBullet(position, direction, this))
        m_FiredBullets.push_back(bullet);
}

// A record that is not in the list is ignored. This matters because one bullet can report from
// both SetOff and OnHide, and because DesAllBullets empties the list before it switches bullets
// off.
void SpeaceWarEnemyShootShipEntity_Russian::OnBulletSetOff(SpeaceWarEnemyBulletEntityData_Russian* bullet) {
    auto it = std::find(m_FiredBullets.begin(), m_FiredBullets.end(), bullet);
    if (it != m_FiredBullets.end()) m_FiredBullets.erase(it);
}

void SpeaceWarEnemyShootShipEntity_Russian::DesAllBullets() {
    std::vector<SpeaceWarEnemyBulletEntityData_Russian*> flying;
    // Each SetOff below calls back into OnBulletSetOff, which erases from m_FiredBullets. Looping
    // over a swapped-out copy keeps the iteration valid.
    flying.swap(m_FiredBullets);
    // Entity is null for a bullet that is not shown yet or has already gone off, and such a bullet
    // is passed over.
    for (SpeaceWarEnemyBulletEntityData_Russian* bullet : flying)
        if (bullet != nullptr && bullet->Entity != nullptr) bullet->Entity->SetOff();
    flying.clear();
    // Keep the list's room for the next show.
    m_FiredBullets.swap(flying);
}

void SpeaceWarEnemyShootShipEntity_Russian::SetOff() {
    // Tested here as well, because the base call clears m_Active and its own early return cannot
    // stop this override.
    if (!m_Active) return;
    // Comes before the bullets are cleared: the ship is then inactive, ShootEnemyBlt refuses, and
    // no new bullet can join the list.
    SpeaceWarEnemyShipEntity_Russian::SetOff();
    DesAllBullets();
}

}  // namespace QV::Main
