// Moving objects of the space shooter.
#include "game/shooting/spacewar/SpeaceWarMoveObjEntity_Russian.h"

#include "appfw/entity/EntityComponent.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "game/shooting/spacewar/SpaceWarRules.h"

namespace QV::Main {

// Moves a ship or bullet along its own heading, through its Rigidbody2D if it has one and through
// the transform otherwise. OnInit looks the body up, and OnShow makes the object active, upright
// and still before play. SetHeading keeps the stored heading, the transform and the body's
// rotation in step, and both steering methods finish with the speed step, which reads that
// heading.
void SpeaceWarMoveObjEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    rb2d = gameObject().GetComponent<engine::Rigidbody2D>();
}

void SpeaceWarMoveObjEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    m_Active = true;
    // A fresh show faces up whatever the data's rotation holds (an all-zero one included).
    SetHeading(0.0f);
    if (rb2d) rb2d->SetVelocity({0.0f, 0.0f});
}

void SpeaceWarMoveObjEntity_Russian::SetHeading(float degrees) {
    heading = degrees;
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
    if (rb2d) rb2d->SetRotation(degrees);
}

engine::Vector3 SpeaceWarMoveObjEntity_Russian::Position() const {
    return transform().Position();
}

void SpeaceWarMoveObjEntity_Russian::Place(engine::Vector3 position) {
    if (rb2d) {
        rb2d->SetPosition({position.x, position.y});
    } else {
        transform().SetPosition({position.x, position.y, 0.0f});
    }
}

// Up(heading) gives the direction and speed times dt the length: speed 4 over 0.5 seconds moves 2
// units.
void SpeaceWarMoveObjEntity_Russian::MoveObj(float speed, float dt) {
    if (speed == 0.0f) return;
    const engine::Vector2 step = SpaceWarRules::Up(heading) * (speed * dt);
    const engine::Vector3 p = Position();
    Place({p.x + step.x, p.y + step.y, 0.0f});
}

void SpeaceWarMoveObjEntity_Russian::MoveObj(engine::Vector2 direction, float speed, float dt) {
    if ((direction - curMoveDir).SqrMagnitude() >= 1e-10f) {
        SetHeading(SpaceWarRules::HeadingOf(direction));
        curMoveDir = direction;
    }
    MoveObj(speed, dt);
}

void SpeaceWarMoveObjEntity_Russian::MoveObjLerp(engine::Vector2 stick, float speed, float dt) {
    const float target = SpaceWarRules::HeadingOf(stick);
    if (target != heading) SetHeading(SpaceWarRules::TurnToward(heading, target, dt));
    // The stick's length scales the speed, so a stick pushed halfway moves at half speed, along
    // the smoothed heading rather than the stick's own direction.
    MoveObj(stick.Magnitude() * speed, dt);
}

void SpeaceWarMoveObjEntity_Russian::SetOff() {
    if (!m_Active) return;
    // Cleared before hiding, so a SetOff made while the entity is being hidden returns at once.
    m_Active = false;
    HideSelf();
}

void SpeaceWarMoveObjEntity_Russian::HideSelf() {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities != nullptr && GetEntity() != nullptr) entities->HideEntity(GetEntity());
}

}  // namespace QV::Main
