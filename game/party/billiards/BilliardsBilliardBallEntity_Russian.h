// One billiard ball: its body and look, the stop at low speed, cushion and ball sounds, and the drop into a
// pocket. It reports a pot to the manager and never scores itself.
#pragma once

#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/party/billiards/BilliardsEntityData_Russian.h"

namespace QV::Main {

class BilliardsBilliardBallEntity_Russian : public Entity, public engine::ContactListener2D {
    ENGINE_COMPONENT(BilliardsBilliardBallEntity_Russian)
public:
    BilliardsBilliardBallEntity_Russian() = default;
    BilliardsBilliardBallEntity_Russian(const BilliardsBilliardBallEntity_Russian& other) : Entity(other) {}

    // An impulse of direction * power, only while the game runs.
    void HitMe(float power, engine::Vector3 direction);
    // Leaves the table: touches nothing more, shrinks and slides into the pocket, then hides.
    void IntoHole(engine::Vector3 pocketPosition);
    bool IsMoving() const { return isMoving; }
    bool InHole() const { return inHole; }
    BilliardsBilliardBallEntityData_Russian* Data() const { return data; }
    engine::Rigidbody2D* Body() const { return rb2D.Get(); }
    engine::SpriteRenderer* WhiteSprite() const { return spr_white.Get(); }
    engine::SpriteRenderer* RedSprite() const { return spr_red.Get(); }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    BilliardsBilliardBallEntityData_Russian* data = nullptr;
    engine::Handle<engine::Rigidbody2D> rb2D;
    engine::Handle<engine::Collider2D> col2D;
    engine::Handle<engine::SpriteRenderer> spr_white;
    engine::Handle<engine::SpriteRenderer> spr_red;
    engine::Handle<engine::GameObject> aimTarget;
    bool isMoving = false;
    bool inHole = false;
};

}  // namespace QV::Main
