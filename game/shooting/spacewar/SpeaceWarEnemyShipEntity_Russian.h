// The enemies: they fly at the nearest living ship and die on touching it, dealing their damage; bullets and
// shields hit them, shields push them, the death laser and the co-op laser burn them. The shooting kind
// stops 3 units off and fires a slow bullet every 4.3 s, and takes its bullets in flight with it when it dies.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/shooting/spacewar/SpeaceWarEntityData_Russian.h"
#include "game/shooting/spacewar/SpeaceWarMoveObjEntity_Russian.h"

namespace QV::Main {

class SpeaceWarEnemyShipEntity_Russian : public SpeaceWarMoveObjEntity_Russian {
    ENGINE_COMPONENT(SpeaceWarEnemyShipEntity_Russian)
public:
    SpeaceWarEnemyShipEntity_Russian() = default;
    SpeaceWarEnemyShipEntity_Russian(const SpeaceWarEnemyShipEntity_Russian& other)
        : SpeaceWarMoveObjEntity_Russian(other) {}

    void SetOff() override;
    // The co-op laser's hit.
    virtual void TakeDmg(float damage);
    virtual float m_PlayerDist() const { return SpaceWarRules::kEnemyStop; }
    // A bullet's or a shield's hit by a seat's ship.
    void TakeDmg(float damage, int shooter);
    void PushAway(float force, engine::Vector3 direction);
    void Touch(engine::Collider2D& other);

    float HP() const { return data != nullptr ? data->HP : 0.0f; }
    SpeaceWarEnemyShipEntityData_Russian* Data() const { return data; }
    bool DroppedHeal() const { return m_CanSpownHP; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Hited();

    SpeaceWarEnemyShipEntityData_Russian* data = nullptr;
    engine::Vector3 m_Dri;
    engine::Handle<engine::SpriteRenderer> m_Spr;
    engine::Handle<engine::SpriteRenderer> m_SprShadow;
    engine::Handle<engine::Transform> m_Deadhint;
    bool m_CanSpownHP = false;
    float hitFlash = 0.0f;
    engine::Tween pushEnd;
};

class SpeaceWarEnemyShootShipEntity_Russian : public SpeaceWarEnemyShipEntity_Russian {
    ENGINE_COMPONENT(SpeaceWarEnemyShootShipEntity_Russian)
public:
    SpeaceWarEnemyShootShipEntity_Russian() = default;
    SpeaceWarEnemyShootShipEntity_Russian(const SpeaceWarEnemyShootShipEntity_Russian& other)
        : SpeaceWarEnemyShipEntity_Russian(other) {}

    void SetOff() override;
    float m_PlayerDist() const override { return SpaceWarRules::kShooterStop; }
    void ShootEnemyBlt(engine::Vector3 position, engine::Vector3 direction);
    void DesAllBullets();
    void OnBulletSetOff(SpeaceWarEnemyBulletEntityData_Russian* bullet);
    int BulletsInFlight() const { return static_cast<int>(m_FiredBullets.size()); }
    float NextShot() const { return nextShot; }

protected:
    void OnShow(const std::any& userData) override;
    void FixedUpdate() override;

private:
    std::vector<SpeaceWarEnemyBulletEntityData_Russian*> m_FiredBullets;
    float nextShot = 0.0f;
};

}  // namespace QV::Main
