// A hot-potato character: steered by its seat's stick or by the computer (chase with the bomb, flee
// without), knocked back on contact, passing the bomb from its own contact, out at the blast.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arcade/dynamite/DynamiteEntityData_Russian.h"
#include "game/arcade/dynamite/DynamiteRules.h"
#include "game/core/pieces/FatBoyEntity_Russian.h"

namespace QV::Main {

// Holds what a seat's character needs on screen, while its state, target and control flag stay in
// a record the manager owns. The getters work without a record and then answer as for a seat that
// is out, so callers need not know whether the character is shown. The manager hands over and
// takes back the bomb through the public calls; movement and contacts come from the engine's
// callbacks.
class DynamitePlayerEntity_Russian : public FatBoyEntity_Russian, public engine::ContactListener2D {
    ENGINE_COMPONENT(DynamitePlayerEntity_Russian)
public:
    DynamitePlayerEntity_Russian() = default;
    // Copies the base only: record, handles and knock-back start empty, so a copy does not share
    // the original's seat and gets its own in OnInit and OnShow.
    DynamitePlayerEntity_Russian(const DynamitePlayerEntity_Russian& other) : FatBoyEntity_Russian(other) {}

    void BindJoyStick(JoyStickFLW_Russian* joystick);
    void SetHaveBomb();
    void BombOff();
    void RandomAITarget();
    void Dead();

    int Seat() const { return data != nullptr ? data->PlayerId : -1; }
    DynamitePlayerState State() const { return data != nullptr ? data->State : DynamitePlayerState::Dead; }
    bool CanPlayerCtrl() const { return data != nullptr && data->CanPlayerCtrl; }
    bool KnockedBack() const { return knock.Running(); }
    int Target() const { return data != nullptr ? data->RandomTargetPlayer : -1; }
    bool IsAI() const { return isAI; }
    engine::Transform* BombPos() const { return bombPos.Get(); }
    engine::Vector2 Position2() const;
    // Puts the character somewhere (tests).
    void Place(engine::Vector2 at);
    engine::Collider2D* Collider() const { return collide.Get(); }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;

private:
    void KnockMove(engine::Vector2 direction, float speed);
    engine::Vector2 Steering();

    // Not owned; set in OnShow and null again after OnHide.
    DynamitePlayerEntityData_Russian* data = nullptr;
    engine::Handle<engine::Rigidbody2D> rb2d;
    engine::Handle<engine::Collider2D> collide;
    engine::Handle<engine::Transform> bombPos;
    DynamiteRules::KnockBack knock;
    // Unit direction of the push, or zero if both stood on one point; read only while knock runs.
    engine::Vector2 targetMovePos;
    // Taken from the roster at each show, not updated during the match.
    bool isAI = false;
};

}  // namespace QV::Main
