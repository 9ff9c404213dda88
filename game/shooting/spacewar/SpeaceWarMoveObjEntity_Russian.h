// The base of every ship and bullet of the space shooter: a heading about z, a step along its own up axis
// and the switch-off; and the ship base with the shotgun fan.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/scene/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/core/Entity.h"

namespace QV::Main {

class SpeaceWarMoveObjEntity_Russian : public Entity, public engine::ContactListener2D {
public:
    SpeaceWarMoveObjEntity_Russian() = default;
    SpeaceWarMoveObjEntity_Russian(const SpeaceWarMoveObjEntity_Russian& other) : Entity(other) {}

    // Turns toward a direction (when it changed) and steps speed × dt along the facing.
    virtual void MoveObj(engine::Vector2 direction, float speed, float dt);
    // Smooths the facing toward the stick's direction and steps by its length × speed.
    virtual void MoveObjLerp(engine::Vector2 stick, float speed, float dt);
    // Out of play: hidden once.
    virtual void SetOff();
    void MoveObj(float speed, float dt);

    // The object of type T a collider belongs to: on its own object or an ancestor's.
    template <class T>
    static T* OwnerOf(engine::Collider2D& collider) {
        for (engine::Transform* t = &collider.transform(); t != nullptr; t = t->Parent())
            if (auto* owner = t->gameObject().GetComponent<T>()) return owner;
        return nullptr;
    }

    bool Active() const { return m_Active; }
    float Heading() const { return heading; }
    void SetHeading(float degrees);
    engine::Vector3 Position() const;
    void Place(engine::Vector3 position);

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    // Hides the entity through the framework.
    void HideSelf();

    engine::Handle<engine::Rigidbody2D> rb2d;
    engine::Vector2 curMoveDir;
    float heading = 0.0f;
    bool m_Active = false;
};

}  // namespace QV::Main
