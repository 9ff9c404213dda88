// Rigidbody settings forwarded to the Box2D body; type and simulated switches wait for the pre-step sync.
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// Keeps each setting in a member and forwards it to the Box2D body when there is one, so values
// set earlier are not lost. Changes of type, simulated state, enabling and move targets only ask
// the world for a sync, and the native body catches up there. Velocity and pose getters prefer the
// body and fall back to the member or the transform. Angles are degrees on this side and radians
// in Box2D.
Rigidbody2D::~Rigidbody2D() {
    if (rt_.world) rt_.world->RemoveBody(*this);
}

// Only a body without a world is added; one that already has a world stays registered through
// disable and enable, and just requests a sync.
void Rigidbody2D::OnEnable() {
    if (rt_.world) {
        rt_.world->SyncNeeded();
        return;
    }
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (rt_.world) rt_.world->SyncNeeded();
}

void Rigidbody2D::OnDestroy() {
    if (rt_.world) rt_.world->RemoveBody(*this);
}

void Rigidbody2D::ApplyMass() {
    b2Body* body = rt_.body;
    if (!body) return;
    // Rebuilds mass, centre and inertia from the shapes first, so the ratio below never scales
    // values that an earlier call already scaled.
    body->ResetMassData();
    if (body->GetType() != b2_dynamicBody) return;
    // The mass is set, not derived from density; the shapes still give the centre and the inertia's shape.
    b2MassData data;
    body->GetMassData(&data);
    const float mass = mass_ > 0.0f ? mass_ : 1.0f;
    if (body->GetFixtureList() && data.mass > 0.0f) {
        // Inertia grows in step with mass: shapes giving mass 2 and inertia 0.5, with a set mass
        // of 6, make the ratio 3 and the inertia 1.5.
        const float ratio = mass / data.mass;
        data.I *= ratio;
    } else {
        // Without shapes or density there is nothing to scale; zero inertia makes Box2D ignore
        // torque on the body.
        data.center.SetZero();
        data.I = 0.0f;
    }
    data.mass = mass;
    body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    rt_.typeSwitched = true;
    if (rt_.world) rt_.world->SyncNeeded();
    if (type == RigidbodyType2D::Static) {
        // Stopping now makes "static and straight back" a velocity kill even though the net type is unchanged.
        velocity_ = Vector2::zero();
        angularVelocity_ = 0.0f;
        if (rt_.body) {
            // The native body keeps its old type until the sync and Velocity() reads from it, so
            // it must be stopped as well as the members.
            rt_.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            rt_.body->SetAngularVelocity(0.0f);
        }
    }
}

// False selects Dynamic, even for a body that was Static.
void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (rt_.world) rt_.world->SyncNeeded();
}

void Rigidbody2D::SetMass(float mass) {
    // Negated so that NaN is caught along with zero and negative values.
    if (!(mass > 0.0f)) {
        Log::Error("Rigidbody2D::SetMass: the mass must be positive; using 0.0001.");
        mass = 1e-4f;
    }
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (rt_.body) rt_.body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (rt_.body) rt_.body->SetAngularDamping(drag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (rt_.body) {
        rt_.body->SetGravityScale(scale);
        // Box2D applies no gravity to a sleeping body, so without waking it the new scale would go
        // unnoticed.
        rt_.body->SetAwake(true);
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!rt_.body) return;
    rt_.body->SetFixedRotation(freeze);  // resets the mass data
    ApplyMass();
}

void Rigidbody2D::SetBullet(bool bullet) {
    bullet_ = bullet;
    if (rt_.body) rt_.body->SetBullet(bullet);
}

Vector2 Rigidbody2D::Velocity() const {
    if (!rt_.body) return velocity_;
    const b2Vec2 v = rt_.body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (!rt_.body) return;
    // During a kinematic drive the body's own velocity is left alone and the request is parked in
    // keptVelocity.
    if (rt_.kinematicDrive) {
        rt_.keptVelocity = velocity;
        return;
    }
    // Box2D ignores velocities set on a static body, so the flag marks the value in velocity_ as
    // still to be applied.
    if (rt_.body->GetType() == b2_staticBody) {
        rt_.velocityPending = true;
        if (rt_.world) rt_.world->SyncNeeded();
    }
    rt_.body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::AngularVelocity() const {
    return rt_.body ? rt_.body->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (!rt_.body) return;
    if (rt_.kinematicDrive) {
        rt_.keptAngular = degreesPerSecond * Mathf::Deg2Rad;
        return;
    }
    if (rt_.body->GetType() == b2_staticBody) {
        rt_.velocityPending = true;
        if (rt_.world) rt_.world->SyncNeeded();
    }
    rt_.body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

// Without a body the push is dropped, not queued. Force acts over the next step, while an impulse
// changes velocity at once: 4 on a mass of 2 adds 2 units per second. Passing true wakes a
// sleeping body.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!rt_.body) return;
    if (mode == ForceMode2D::Force) {
        rt_.body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
    } else {
        rt_.body->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!rt_.body) return;
    if (mode == ForceMode2D::Force) {
        rt_.body->ApplyTorque(torque, true);
    } else {
        rt_.body->ApplyAngularImpulse(torque, true);
    }
}

Vector2 Rigidbody2D::Position() const {
    if (!rt_.body) {
        const Vector3 p = transform().Position();
        return {p.x, p.y};
    }
    const b2Vec2 p = rt_.body->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    Transform& t = transform();
    const Vector3 old = t.Position();
    t.SetPosition(Vector3(position.x, position.y, old.z));
    if (!rt_.body) return;
    rt_.body->SetTransform(b2Vec2(position.x, position.y), rt_.body->GetAngle());
    // Read after the transform was written, so the stored version already covers this move, which
    // the body has received directly.
    rt_.version = t.Version();
    rt_.stepPosition = position;
    rt_.teleported = false;
}

float Rigidbody2D::Rotation() const {
    if (!rt_.body) return ReadPose(transform()).angle * Mathf::Rad2Deg;
    return rt_.body->GetAngle() * Mathf::Rad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform& t = transform();
    // Replaces the whole rotation, so any tilt around x or y is lost.
    t.SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
    if (!rt_.body) return;
    rt_.body->SetTransform(rt_.body->GetPosition(), degrees * Mathf::Deg2Rad);
    rt_.version = t.Version();
    rt_.stepAngle = degrees * Mathf::Deg2Rad;
    rt_.teleported = false;
}

// Moves nothing yet: the target waits for the sync, and a second call before then overwrites the
// first.
void Rigidbody2D::MovePosition(Vector2 position) {
    rt_.movePending = true;
    if (rt_.world) rt_.world->SyncNeeded();
    rt_.moveTarget = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    rt_.rotatePending = true;
    if (rt_.world) rt_.world->SyncNeeded();
    rt_.rotateTarget = degrees;
}

// Box2D also zeroes the velocities of a body put to sleep, so Velocity() then reads zero.
void Rigidbody2D::Sleep() {
    if (rt_.body) rt_.body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (rt_.body) rt_.body->SetAwake(true);
}

bool Rigidbody2D::IsAwake() const { return rt_.body ? rt_.body->IsAwake() : true; }

}  // namespace engine
