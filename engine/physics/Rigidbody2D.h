// A 2D physics body on an object: its colliders (and those of children without a body) move with it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
    ENGINE_COMPONENT(Rigidbody2D)
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other) = default;  // settings only; the copy makes its own body
    ~Rigidbody2D() override;

    // Type switches take effect at the next step as a net change; a switch to Static stops the body at once.
    RigidbodyType2D BodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic);
    // Off: the body and its colliders leave the simulation (exits fire) but keep their state.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    float Mass() const { return mass_; }
    void SetMass(float mass);
    float Drag() const { return drag_; }  // linear damping
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float GravityScale() const { return gravityScale_; }  // negative falls upwards
    void SetGravityScale(float scale);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Continuous collision against other moving bodies, for small fast ones.
    bool IsBullet() const { return bullet_; }
    void SetBullet(bool bullet);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);

    // Force: accumulated into the next step. Impulse: changes the velocity now.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Body pose; setting it teleports the body and its object now.
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    float Rotation() const;  // degrees
    void SetRotation(float degrees);
    // Moves there during the next step (kinematic bodies sweep and push what they meet).
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    // Sleeping zeroes the velocity; a contact or a wake-up resumes the simulation.
    void Sleep();
    void WakeUp();
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    // Box2D-side state; a copy starts empty.
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }

        // Read after every step first.
        b2Body* body = nullptr;
        uint64_t version = 0;         // transform version the body pose matches
        Vector2 stepPosition;
        float stepAngle = 0.0f;
        bool kinematicDrive = false;  // velocity set for one step to reach a pose written by code
        bool teleported = false;      // moved outside a step (queries): a kinematic drive starts from stepPosition
        std::vector<Collider2D*> colliders;
        PhysicsWorld* world = nullptr;
        bool typeSwitched = false;    // a switch happened since the last sync, even if it came back
        bool velocityPending = false; // set while Box2D still holds a static body that is about to move
        bool movePending = false;
        Vector2 moveTarget;
        bool rotatePending = false;
        float rotateTarget = 0.0f;    // degrees
        Vector2 keptVelocity;
        float keptAngular = 0.0f;
        Vector2 drivePosition;
        float driveAngle = 0.0f;
    };

    void ApplyMass();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    bool freezeRotation_ = false;
    bool bullet_ = false;
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;
    Runtime rt_;
};

}  // namespace engine
