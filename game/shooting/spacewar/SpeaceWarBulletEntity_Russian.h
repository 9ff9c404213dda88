// The ships' bolts, pellets and laser beams, the shields that ride on a ship, and the enemies' bullets: each
// lives its ActTime; a bolt or pellet is spent by its first hit, a beam by its hundredth; a shield pushes and
// grazes enemies and wipes out enemy bullets; an enemy bullet hurts the ship it touches.
#pragma once

#include "game/shooting/spacewar/SpeaceWarEntityData_Russian.h"
#include "game/shooting/spacewar/SpeaceWarMoveObjEntity_Russian.h"

namespace QV::Main {

class SpeaceWarBulletEntity_Russian : public SpeaceWarMoveObjEntity_Russian {
    ENGINE_COMPONENT(SpeaceWarBulletEntity_Russian)
public:
    SpeaceWarBulletEntity_Russian() = default;
    SpeaceWarBulletEntity_Russian(const SpeaceWarBulletEntity_Russian& other) : SpeaceWarMoveObjEntity_Russian(other) {}

    float Age() const { return age; }
    SpeaceWarBulletEntityData_Russian* Data() const { return data; }
    virtual void Touch(engine::Collider2D& other);

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { Touch(other); }

    SpeaceWarBulletEntityData_Russian* data = nullptr;
    float age = 0.0f;
};

class SpeaceWarATBulletEntity_Russian : public SpeaceWarBulletEntity_Russian {
    ENGINE_COMPONENT(SpeaceWarATBulletEntity_Russian)
public:
    SpeaceWarATBulletEntity_Russian() = default;
    SpeaceWarATBulletEntity_Russian(const SpeaceWarATBulletEntity_Russian& other)
        : SpeaceWarBulletEntity_Russian(other) {}
    void Touch(engine::Collider2D& other) override;

protected:
    void OnShow(const std::any& userData) override;
    void FixedUpdate() override;

private:
    void Follow();
};

class SpeaceWarEnemyBulletEntity_Russian : public SpeaceWarBulletEntity_Russian {
    ENGINE_COMPONENT(SpeaceWarEnemyBulletEntity_Russian)
public:
    SpeaceWarEnemyBulletEntity_Russian() = default;
    SpeaceWarEnemyBulletEntity_Russian(const SpeaceWarEnemyBulletEntity_Russian& other)
        : SpeaceWarBulletEntity_Russian(other) {}
    void Touch(engine::Collider2D& other) override;
    void SetOff() override;
    // Removes the bullet and tells its shooter.
    void SetSelfOff();

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
};

}  // namespace QV::Main
