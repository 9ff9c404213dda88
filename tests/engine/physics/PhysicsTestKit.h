// Shared scene builders and an event recorder for the physics tests.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace physicstest {

using namespace engine;

// Logs "<label> <event> <other object>" lines into a shared list and keeps the last collision.
class Recorder : public Behaviour, public ContactListener2D {
    ENGINE_COMPONENT(Recorder)
public:
    // Not owned: the list must outlive the events. While null, the counters still run and no lines
    // are written.
    std::vector<std::string>* log = nullptr;
    std::string label;
    Collision2D last;
    Vector2 ownVelocityAtEnter;
    // Collisions and triggers share these counters, so a test that mixes both kinds has to tell
    // them apart by the log lines.
    int enters = 0, stays = 0, exits = 0;

    void OnCollisionEnter2D(const Collision2D& c) override {
        ++enters;
        last = c;
        // Read during the call, because the body's velocity goes on changing afterwards. The
        // `other` fields are the recorder's own side here, and the body is null for an object
        // without one.
        if (c.otherRigidbody) ownVelocityAtEnter = c.otherRigidbody->Velocity();
        Write("enter", c.collider);
    }
    void OnCollisionStay2D(const Collision2D& c) override {
        ++stays;
        last = c;
        Write("stay", c.collider);
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        ++exits;
        last = c;
        Write("exit", c.collider);
    }
    // Trigger events carry no Collision2D, so `last` keeps whatever the latest collision left
    // there.
    void OnTriggerEnter2D(Collider2D& other) override {
        ++enters;
        Write("tenter", &other);
    }
    void OnTriggerStay2D(Collider2D& other) override {
        ++stays;
        Write("tstay", &other);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        ++exits;
        Write("texit", &other);
    }

private:
    // Copies the other object's name into the line at delivery, so the log stays readable after
    // that object is destroyed.
    void Write(const char* what, Collider2D* other) {
        if (log) log->push_back(label + " " + what + " " + other->gameObject().Name());
    }
};

inline GameObject* Make(const std::string& name, Vector2 at) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(Vector3(at.x, at.y, 0.0f));
    return go;
}

// A gravity scale of 0 lets a dynamic body hang in place, which tests use to hold a contact still.
inline Rigidbody2D* AddBody(GameObject* go, RigidbodyType2D type, float gravityScale = 1.0f) {
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    rb->SetGravityScale(gravityScale);
    return rb;
}

inline BoxCollider2D* AddBox(GameObject* go, Vector2 size, bool trigger = false) {
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

inline CircleCollider2D* AddCircle(GameObject* go, float radius, bool trigger = false) {
    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetIsTrigger(trigger);
    return circle;
}

// Each call adds another Recorder, so one object can carry several, told apart by label. An empty
// label falls back to the object's name.
inline Recorder* Record(GameObject* go, std::vector<std::string>& log, std::string label = {}) {
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;
    r->label = label.empty() ? go->Name() : std::move(label);
    return r;
}

// World position with z dropped, also for a child object.
inline Vector2 Pos(GameObject* go) {
    const Vector3 p = go->transform().Position();
    return {p.x, p.y};
}

}  // namespace physicstest
