// Collider settings, registration with the world, point test and bounds.
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// Links a collider's settings to the Box2D fixtures that stand for it in a PhysicsWorld. Setters
// store the value and tell the world a sync is needed; only the shared material is written
// straight to the fixtures. The queries call SyncTransforms before they read fixtures. Destruction
// unregisters the collider, whether through OnDestroy or here.
Collider2D::~Collider2D() {
    if (rt_.world) rt_.world->RemoveCollider(*this);
}

void Collider2D::OnEnable() {
    rt_.shapeDirty = true;
    // A collider that already has a world is not added again; it only asks for a sync.
    if (rt_.world) {
        rt_.world->SyncNeeded();
        return;
    }
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddCollider(*this);
}

void Collider2D::OnDisable() {
    // Disabling keeps the registration, so OnEnable can take its short path.
    if (rt_.world) rt_.world->SyncNeeded();
}

void Collider2D::OnDestroy() {
    if (rt_.world) rt_.world->RemoveCollider(*this);
}

void Collider2D::MarkShapeDirty() {
    rt_.shapeDirty = true;
    if (rt_.world) rt_.world->SyncNeeded();
}

void Collider2D::SetIsTrigger(bool trigger) {
    // The shape is not marked dirty, as the outline stays the same.
    isTrigger_ = trigger;
    if (rt_.world) rt_.world->SyncNeeded();
}

void Collider2D::SetOffset(Vector2 offset) {
    if (offset.x == offset_.x && offset.y == offset_.y) return;
    offset_ = offset;
    MarkShapeDirty();
}

void Collider2D::SetSharedMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    for (b2Fixture* f : rt_.fixtures) {
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
    }
    // Touching contacts mixed the old values when they began.
    b2Body* body = rt_.fixtures.empty() ? nullptr : rt_.fixtures.front()->GetBody();
    // Box2D stores mixed friction and restitution in each contact, so the body's contacts are
    // walked and those of this collider reset. Taking the body from the first fixture is enough
    // only while all fixtures share it.
    for (b2ContactEdge* e = body ? body->GetContactList() : nullptr; e; e = e->next) {
        if (ColliderOf(e->contact->GetFixtureA()) == this || ColliderOf(e->contact->GetFixtureB()) == this) {
            e->contact->ResetFriction();
            e->contact->ResetRestitution();
        }
    }
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return HasOwner() ? gameObject().GetComponentInParent<Rigidbody2D>() : nullptr;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!IsActiveAndEnabled() || !rt_.world) return false;
    // Brings the bodies up to date first, so a move made since the last step counts.
    rt_.world->SyncTransforms();
    for (const b2Fixture* f : rt_.fixtures) {
        if (f->GetBody()->IsEnabled() && f->TestPoint(b2Vec2(point.x, point.y))) return true;
    }
    return false;
}

Bounds Collider2D::GetBounds() const {
    if (rt_.world && IsActiveAndEnabled()) rt_.world->SyncTransforms();
    bool any = false;
    b2AABB total;
    for (const b2Fixture* f : rt_.fixtures) {
        const b2Shape* shape = f->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB box;
            shape->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
            if (shape->GetType() == b2Shape::e_polygon) {
                // Leave out the polygon skin Box2D adds around its vertices.
                const b2Vec2 skin(shape->m_radius, shape->m_radius);
                box.lowerBound += skin;
                box.upperBound -= skin;
            }
            // The first box replaces total, because a default b2AABB holds no usable start value
            // to combine with.
            if (any) {
                total.Combine(box);
            } else {
                total = box;
                any = true;
            }
        }
    }
    const float z = transform().Position().z;
    // Without fixtures, or while inactive, the result is a zero-size box at the object's position.
    // Otherwise the box is flat, with both z limits at the object's z.
    if (!any || !IsActiveAndEnabled()) return Bounds(transform().Position(), Vector3::zero());
    Bounds bounds;
    bounds.SetMinMax(Vector3(total.lowerBound.x, total.lowerBound.y, z), Vector3(total.upperBound.x, total.upperBound.y, z));
    return bounds;
}

}  // namespace engine
