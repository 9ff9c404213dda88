// The 2D physics world of an application: one Box2D world stepped at the fixed step, layer filters,
// and the buffered collision and trigger events delivered after each step.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Application.h"
#include "engine/math/Vector2.h"

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld final : public EngineSystem {
public:
    explicit PhysicsWorld(Application& app);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current application's world (made on first use); null without an application.
    static PhysicsWorld* Current();

    // PhysicsStep: sync moves made by code, apply queued changes, step, write poses back, trigger pass.
    // PhysicsContacts: deliver the step's events.
    void RunPhase(FramePhase phase) override;

    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);

    // Layer collision matrix (symmetric, all layers collide by default); applies to contacts and triggers.
    bool GetLayerCollision(int layerA, int layerB) const;
    void SetLayerCollision(int layerA, int layerB, bool collide);
    uint32_t GetLayerCollisionMask(int layer) const;
    void SetLayerCollisionMask(int layer, uint32_t mask);
    // Per-pair ignore; a touching pair is dropped silently and enters again once allowed.
    void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
    bool IsIgnoringCollision(const Collider2D& a, const Collider2D& b) const;
    // Whether the matrix and the pair ignores let these two collide now.
    bool PairAllowed(const Collider2D& a, const Collider2D& b) const;

    // Pushes transform moves made since the last step into the bodies and shapes (queries call this).
    void SyncTransforms();
    // Steps taken so far.
    int StepCount() const;
    b2World& Native();

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class Physics2D;
    struct Impl;

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void AttachmentChanged();
    // A setting the pre-step sync reads changed (type, simulated, enable, move targets, shape, trigger).
    void SyncNeeded();

    Application& app_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
