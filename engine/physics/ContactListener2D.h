// Contact data handed to behaviours, and the interface through which they receive collision and trigger events.
#pragma once

#include <array>

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // points away from the other (incoming) collider, into the receiver
};

// Seen from the receiver: `collider`, `rigidbody`, `gameObject` and `transform` are the OTHER side's;
// `otherCollider` / `otherRigidbody` are the receiver's own.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;       // null when the other collider has no rigidbody
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector2 relativeVelocity;  // the other body's velocity minus the receiver's, at first touch
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};
};

// Mix into a behaviour (or any component) to receive events of colliders on its object, or on the colliders
// attached to the rigidbody on its object. Events come after each step: exits, then enters, then stays.
class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine
