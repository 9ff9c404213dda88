// Bullets, shields and enemy bullets of the space shooter.
#include "game/shooting/spacewar/SpeaceWarBulletEntity_Russian.h"

#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "game/shooting/spacewar/SpeaceWarEnemyShipEntity_Russian.h"
#include "game/shooting/spacewar/SpeaceWarGameMgr_Russian.h"
#include "game/shooting/spacewar/SpeaceWarPlayerShipEntity_Russian.h"

namespace QV::Main {

namespace {

using Tag = Constant::Tag;

// Shared by the three Create functions. The record comes from the pool and may have been used
// before, so Fill stamps a fresh serial id and the type on it before anyone sees it.
template <class T>
T* Acquire(int typeId) {
    auto* data = appfw::ReferencePool::Acquire<T>();
    data->Fill(EntityExtensionBase::GenerateSerialId(), typeId);
    return data;
}

}  // namespace

SpeaceWarBulletEntityData_Russian* SpeaceWarBulletEntityData_Russian::Create(int typeId) {
    return Acquire<SpeaceWarBulletEntityData_Russian>(typeId);
}

// ActTime and kind are not reset here and keep the values of the last use, so code that takes a
// record from Create has to set them. A shooter of -1 means no seat.
void SpeaceWarBulletEntityData_Russian::Clear() {
    EntityData::Clear();
    Dir = engine::Vector3::zero();
    heading = 0.0f;
    shooter = -1;
}

SpeaceWarATBulletEntityData_Russian* SpeaceWarATBulletEntityData_Russian::Create(int typeId) {
    return Acquire<SpeaceWarATBulletEntityData_Russian>(typeId);
}

void SpeaceWarATBulletEntityData_Russian::Clear() {
    SpeaceWarBulletEntityData_Russian::Clear();
    // Drops the link to the ship, so a pooled record holds no pointer to a ship's data between
    // uses.
    PlayerData = nullptr;
}

SpeaceWarEnemyBulletEntityData_Russian* SpeaceWarEnemyBulletEntityData_Russian::Create(int typeId) {
    return Acquire<SpeaceWarEnemyBulletEntityData_Russian>(typeId);
}

// The handle holds a plain Behaviour and the cast is unchecked, so nothing but a shooting enemy
// may be stored in shooterShip. The result is null once the handle is empty, and callers test for
// that.
SpeaceWarEnemyShootShipEntity_Russian* SpeaceWarEnemyBulletEntityData_Russian::Shooter() const {
    return static_cast<SpeaceWarEnemyShootShipEntity_Russian*>(shooterShip.Get());
}

void SpeaceWarEnemyBulletEntityData_Russian::Clear() {
    SpeaceWarBulletEntityData_Russian::Clear();
    Entity = nullptr;
    shooterShip.Reset();
}

void SpeaceWarBulletEntity_Russian::OnShow(const std::any& userData) {
    SpeaceWarMoveObjEntity_Russian::OnShow(userData);
    data = dynamic_cast<SpeaceWarBulletEntityData_Russian*>(GetEntityData());
    // Runs before the null test below, so Arrived is also handed a null when the cast fails.
    SpeaceWarGameMgr_Russian::Instance().Arrived(data);
    age = 0.0f;
    curMoveDir = {0.0f, 0.0f};
    if (data == nullptr) {
        m_Active = false;
        return;
    }
    Place(data->Position());
    SetHeading(data->heading);
    // The limit is on the squared length: 1e-10 means that a Dir shorter than 0.00001 counts as
    // zero, and the bullet keeps the heading set above.
    if (data->Dir.SqrMagnitude() > 1e-10f) MoveObj(engine::Vector2{data->Dir.x, data->Dir.y}, data->MoveSpeed,
                                                   engine::Time::FixedDeltaTime());
}

void SpeaceWarBulletEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    m_Active = false;
    if (data != nullptr) {
        SpeaceWarBulletEntityData_Russian* d = data;
        // The member is emptied before Recycle, because the record belongs to the pool afterwards
        // and may be handed to another entity.
        data = nullptr;
        d->Recycle();
    }
    Entity::OnHide(isShutdown, userData);
}

void SpeaceWarBulletEntity_Russian::FixedUpdate() {
    if (!m_Active || data == nullptr) return;
    const float dt = engine::Time::FixedDeltaTime();
    age += dt;
    // Age is tested before the move, so the step that reaches ActTime moves nothing. With ActTime
    // 0.05 and steps of 0.02 the ages run 0.02, 0.04, 0.06: two moves, then off.
    if (age >= data->ActTime) {
        SetOff();
        return;
    }
    MoveObj(data->MoveSpeed, dt);
}

void SpeaceWarBulletEntity_Russian::Touch(engine::Collider2D& other) {
    if (!m_Active || data == nullptr || !other.gameObject().CompareTag(Tag::EnemySpeaceWar)) return;
    SpeaceWarEnemyShipEntity_Russian* enemy = OwnerOf<SpeaceWarEnemyShipEntity_Russian>(other);
    // An enemy already dying costs the bullet nothing, so it flies on to the next one.
    if (enemy == nullptr || !enemy->Active()) return;
    enemy->TakeDmg(data->Dmg, data->shooter);
    // HP counts the hits left, not damage: a bullet with HP 3 hurts three enemies and goes off on
    // the third.
    data->HP -= 1.0f;
    if (data->HP <= 0.0f) SetOff();
}

// ---- shields ----

void SpeaceWarATBulletEntity_Russian::OnShow(const std::any& userData) {
    SpeaceWarBulletEntity_Russian::OnShow(userData);
    // Takes the ship's pose at once, so the shield does not wait for the first fixed step at the
    // place given in its data.
    Follow();
}

// Replaces the bullet's step rather than extending it: the lifetime counts the same way, but the
// pose comes from the ship and there is no flight of its own.
void SpeaceWarATBulletEntity_Russian::FixedUpdate() {
    if (!m_Active || data == nullptr) return;
    age += engine::Time::FixedDeltaTime();
    if (age >= data->ActTime) {
        SetOff();
        return;
    }
    Follow();
}

void SpeaceWarATBulletEntity_Russian::Follow() {
    auto* at = dynamic_cast<SpeaceWarATBulletEntityData_Russian*>(data);
    if (at == nullptr || at->PlayerData == nullptr) return;
    Place(at->PlayerData->CurPos);
    // RotZ is the shield's fixed offset from the ship's facing: a facing of 90 with RotZ 120 gives
    // 210 degrees.
    SetHeading(at->PlayerData->CurRota + static_cast<float>(at->RotZ));
}

// The shield's HP is left alone, so hits do not wear it out and ActTime alone ends it here.
void SpeaceWarATBulletEntity_Russian::Touch(engine::Collider2D& other) {
    auto* at = dynamic_cast<SpeaceWarATBulletEntityData_Russian*>(data);
    if (!m_Active || at == nullptr) return;
    engine::GameObject& go = other.gameObject();
    if (go.CompareTag(Tag::EnemySpeaceWar)) {
        SpeaceWarEnemyShipEntity_Russian* enemy = OwnerOf<SpeaceWarEnemyShipEntity_Russian>(other);
        if (enemy == nullptr || !enemy->Active()) return;
        const engine::Vector3 from = at->PlayerData != nullptr ? at->PlayerData->CurPos : Position();
        engine::Vector3 d = enemy->Position() - from;
        // Flattened before normalizing, so a difference in depth cannot weaken the push. A ship at
        // (0, 0) and an enemy at (3, 4) give the direction (0.6, 0.8); at the same spot it is zero
        // and nothing is pushed.
        d.z = 0.0f;
        const engine::Vector3 dir = d.Magnitude() > 1e-5f ? d.Normalized() : engine::Vector3::zero();
        // The push comes before the damage, because a killing hit makes the enemy inactive and
        // PushAway then ignores it.
        enemy->PushAway(at->PushForce, dir);
        enemy->TakeDmg(at->Dmg, at->shooter);
    } else if (go.CompareTag(Tag::EnemyBullet)) {
        if (auto* bullet = OwnerOf<SpeaceWarEnemyBulletEntity_Russian>(other)) bullet->SetSelfOff();
    }
}

// ---- enemy bullets ----

void SpeaceWarEnemyBulletEntity_Russian::OnShow(const std::any& userData) {
    SpeaceWarBulletEntity_Russian::OnShow(userData);
    // Must follow the base OnShow, which sets data. The shooter reaches the flying bullet through
    // this pointer when it dies.
    if (auto* d = dynamic_cast<SpeaceWarEnemyBulletEntityData_Russian*>(data)) d->Entity = this;
}

// Covers a bullet hidden without SetOff. After a SetOff the shooter is told a second time, which
// is harmless because the record is no longer in its list. The base call comes last, since it
// recycles the record and with it the shooter's handle.
void SpeaceWarEnemyBulletEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (auto* d = dynamic_cast<SpeaceWarEnemyBulletEntityData_Russian*>(data)) {
        if (SpeaceWarEnemyShootShipEntity_Russian* shooter = d->Shooter()) shooter->OnBulletSetOff(d);
        d->Entity = nullptr;
    }
    SpeaceWarBulletEntity_Russian::OnHide(isShutdown, userData);
}

void SpeaceWarEnemyBulletEntity_Russian::Touch(engine::Collider2D& other) {
    if (!m_Active || data == nullptr || !other.gameObject().CompareTag(Tag::PlayerSpeaceWar)) return;
    SpeaceWarPlayerShipEntity_Russian* ship = OwnerOf<SpeaceWarPlayerShipEntity_Russian>(other);
    if (ship == nullptr || !ship->Active()) return;
    ship->TakeDmg(data->Dmg);
    data->HP = 0.0f;
    // Goes through the virtual SetOff, so a hit also takes the bullet out of its shooter's list.
    SetSelfOff();
}

void SpeaceWarEnemyBulletEntity_Russian::SetSelfOff() {
    SetOff();
}

void SpeaceWarEnemyBulletEntity_Russian::SetOff() {
    if (!m_Active) return;
    // Whatever switches it off, it leaves its shooter's list of bullets in flight.
    if (auto* d = dynamic_cast<SpeaceWarEnemyBulletEntityData_Russian*>(data)) {
        if (SpeaceWarEnemyShootShipEntity_Russian* shooter = d->Shooter()) shooter->OnBulletSetOff(d);
        // With Entity empty, DesAllBullets skips this record even if it still holds it.
        d->Entity = nullptr;
    }
    SpeaceWarBulletEntity_Russian::SetOff();
}

}  // namespace QV::Main
