// Base of the 2D colliders: trigger flag, offset, material, the body it belongs to, point test and bounds.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

class ContactListener2D;
class GameObject;
class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other) = default;  // settings only; the copy makes its own fixtures
    ~Collider2D() override;

    // Switching takes effect at the next step as a net change (solid contacts exit, trigger overlaps enter).
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    const PhysicsMaterial2D& SharedMaterial() const { return material_; }
    void SetSharedMaterial(const PhysicsMaterial2D& material);
    float Friction() const { return material_.friction; }
    float Bounciness() const { return material_.bounciness; }

    // The nearest rigidbody on this object or an ancestor; null for a static collider.
    Rigidbody2D* AttachedRigidbody() const;
    // Whether the world point lies inside this (enabled) collider.
    bool OverlapPoint(Vector2 point) const;
    // World-space box around the shape; zero-sized at the object when the collider has no shape.
    Bounds GetBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The shape in the body's frame; leave `out` as Kind::None when it is degenerate.
    virtual void BuildGeometry(const ShapePose& pose, ColliderGeometry& out) const = 0;
    // Shape settings changed: the fixtures are reshaped before the next step or query.
    void MarkShapeDirty();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class Physics2D;

    // The listeners on one object, rebuilt when its component list changes (size or newest component); looked
    // at only when the scene's shape moved. Up to two are kept in place, so a delivery reads no further memory.
    struct ListenerCache {
        static constexpr size_t kInPlace = 2;
        const GameObject* object = nullptr;
        uint64_t shape = 0;
        size_t size = 0;
        ContactListener2D* inPlace[kInPlace] = {};
        size_t count = 0;
        int64_t newestId = -1;
        std::vector<ContactListener2D*> listeners;

        ContactListener2D* const* Data() const { return size <= kInPlace ? inPlace : listeners.data(); }
    };

    // Box2D-side state; a copy starts empty. What each step and delivery reads comes first.
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }

        Rigidbody2D* body = nullptr;             // the rigidbody the fixtures sit on, or null for ownBody
        const GameObject* bodyObject = nullptr;  // body's object when it is not this collider's own
        std::vector<b2Fixture*> fixtures;
        uint64_t version = 0;                    // transform version the shape matches
        uint32_t attachEpoch = 0;
        bool shapeDirty = true;
        bool sensor = false;                     // trigger flag the fixtures carry
        bool destroying = false;
        int layer = 0;                           // layer the fixtures filter with
        ListenerCache ownListeners, bodyListeners;
        PhysicsWorld* world = nullptr;
        b2Body* ownBody = nullptr;               // static body of a collider without a rigidbody
        ColliderGeometry geometry;               // what the fixtures hold
    };

    bool isTrigger_ = false;
    Vector2 offset_;
    PhysicsMaterial2D material_;
    Runtime rt_;
};

}  // namespace engine
