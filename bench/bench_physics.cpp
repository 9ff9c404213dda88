// Dynamic bodies piling up in a box: raw Box2D steps against full engine frames (transform sync, step,
// write-back, stay and trigger passes, contact delivery to a listener on every body) on the same scene, with
// the same friction, mass, damping, sleeping and steps on both sides. The raw side does what a game on bare
// Box2D does for the same results: a contact listener takes the begins and ends, each touching contact that
// did not begin in the step gives a stay with its world manifold, every event reaches both bodies' counters
// and every pose is copied out. Both sides have taken the same steps (the engine's first frame steps once).
// The sides run interleaved in one process, a slice of steps each in turn, so machine load falls on all
// alike; `ratio` is engine time over that raw time, `ratio_bare` over raw steps with no listener work.
// Heap allocations of the engine's steady steps are counted too.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/BenchAlloc.h"
#include "engine/core/Application.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kSlice = 20;    // steps per side per turn
constexpr int kWarmup = 120;  // steps before timing: the pile has formed and contacts are steady
// The engine's collider and body defaults, given to the raw side too.
constexpr float kFriction = 0.4f;
constexpr float kMass = 1.0f;
constexpr float kAngularDamping = 0.05f;

// Bodies in columns of ten inside a box that widens with the count.
int Columns(int bodies) {
    return bodies <= 100 ? 10 : 20;
}
float HalfWidth(int bodies) {
    return static_cast<float>(Columns(bodies)) * 0.5f + 1.0f;
}
float BodyX(int bodies, int i) {
    return -static_cast<float>(Columns(bodies)) * 0.5f + 0.5f + static_cast<float>(i % Columns(bodies));
}
float BodyY(int bodies, int i) {
    return 1.0f + static_cast<float>(i / Columns(bodies)) * 1.1f;
}

// What a listener on bare Box2D receives: the two bodies' counters, the manifold and the relative velocity.
struct RawCounter {
    int events = 0;
    float seen = 0.0f;  // read from each event so its data is really computed
};

class RawScene final : b2ContactListener {
public:
    // With `engineRule`, a contact that begins in a step takes its begin and no stay in that step, as the
    // engine delivers (the plain side gives it both).
    RawScene(int bodies, bool listen, bool engineRule = false)
        : world_(b2Vec2(0.0f, -9.81f)), listen_(listen), engineRule_(engineRule) {
        world_.SetAllowSleeping(false);
        if (listen_) world_.SetContactListener(this);
        counters_.resize(static_cast<size_t>(bodies));
        poses_.resize(static_cast<size_t>(bodies));
        const float w = HalfWidth(bodies), h = 4.0f + static_cast<float>(bodies / Columns(bodies)) * 0.6f;
        Wall(0, -0.5f, w, 0.5f);
        Wall(-w, h, 0.5f, h + 1.0f);
        Wall(w, h, 0.5f, h + 1.0f);
        for (int i = 0; i < bodies; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(BodyX(bodies, i), BodyY(bodies, i));
            def.angularDamping = kAngularDamping;
            def.userData.pointer = reinterpret_cast<uintptr_t>(&counters_[static_cast<size_t>(i)]);
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = 0.45f;
            b2PolygonShape box;
            box.SetAsBox(0.45f, 0.45f);
            b2FixtureDef fixture;
            fixture.shape = i % 2 ? static_cast<b2Shape*>(&circle) : static_cast<b2Shape*>(&box);
            fixture.density = 1.0f;
            fixture.friction = kFriction;
            body->CreateFixture(&fixture);
            // The mass is set, as the engine does; the inertia scales with it.
            b2MassData data;
            body->GetMassData(&data);
            data.I *= kMass / data.mass;
            data.mass = kMass;
            body->SetMassData(&data);
            bodies_.push_back(body);
        }
    }
    void Step() {
        begun_.clear();
        world_.Step(kStep, 8, 3);
        if (!listen_) return;
        for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            if (engineRule_ && std::find(begun_.begin(), begun_.end(), c) != begun_.end()) continue;
            Event(c, true);
        }
        for (size_t i = 0; i < bodies_.size(); ++i) poses_[i] = {bodies_[i]->GetPosition(), bodies_[i]->GetAngle()};
    }
    int Contacts() const { return world_.GetContactCount(); }
    long long Events() const {
        long long n = 0;
        for (const RawCounter& c : counters_) n += c.events;
        return n;
    }

private:
    struct Pose {
        b2Vec2 position;
        float angle = 0.0f;
    };
    void BeginContact(b2Contact* contact) override {
        if (engineRule_) begun_.push_back(contact);
        Event(contact, true);
    }
    void EndContact(b2Contact* contact) override { Event(contact, false); }
    void Event(b2Contact* contact, bool touching) {
        b2Body* a = contact->GetFixtureA()->GetBody();
        b2Body* b = contact->GetFixtureB()->GetBody();
        float seen = 0.0f;
        if (touching) {
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            const b2Vec2 at = contact->GetManifold()->pointCount > 0 ? wm.points[0] : b->GetWorldCenter();
            const b2Vec2 v = b->GetLinearVelocityFromWorldPoint(at) - a->GetLinearVelocityFromWorldPoint(at);
            seen = wm.normal.x + at.y + v.x;
        }
        for (b2Body* body : {a, b}) {
            if (auto* counter = reinterpret_cast<RawCounter*>(body->GetUserData().pointer)) {
                ++counter->events;
                counter->seen += seen;
            }
        }
    }
    void Wall(float x, float y, float hx, float hy) {
        b2BodyDef def;
        def.position.Set(x, y);
        b2Body* body = world_.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(hx, hy);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = kFriction;
        body->CreateFixture(&fixture);
    }
    b2World world_;
    bool listen_;
    bool engineRule_;
    std::vector<b2Contact*> begun_;
    std::vector<b2Body*> bodies_;
    std::vector<RawCounter> counters_;
    std::vector<Pose> poses_;
};

struct Counter : engine::Behaviour, engine::ContactListener2D {
    ENGINE_COMPONENT(Counter)
    int events = 0;
    void OnCollisionEnter2D(const engine::Collision2D&) override { ++events; }
    void OnCollisionStay2D(const engine::Collision2D&) override { ++events; }
    void OnCollisionExit2D(const engine::Collision2D&) override { ++events; }
    void OnTriggerEnter2D(engine::Collider2D&) override { ++events; }
    void OnTriggerStay2D(engine::Collider2D&) override { ++events; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++events; }
};

class EngineScene {
public:
    // With a sensor zone, a static trigger box over the lower half of the pile overlaps the bodies there.
    explicit EngineScene(int bodies, bool sensorZone = false) {
        app_.GetSystem<engine::PhysicsWorld>();
        const float w = HalfWidth(bodies), h = 4.0f + static_cast<float>(bodies / Columns(bodies)) * 0.6f;
        Wall(0, -0.5f, 2 * w, 1);
        Wall(-w, h, 1, 2 * (h + 1.0f));
        Wall(w, h, 1, 2 * (h + 1.0f));
        for (int i = 0; i < bodies; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Body");
            go->transform().SetPosition({BodyX(bodies, i), BodyY(bodies, i), 0});
            go->AddComponent<engine::Rigidbody2D>();
            if (i % 2) {
                go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.45f);
            } else {
                go->AddComponent<engine::BoxCollider2D>()->SetSize({0.9f, 0.9f});
            }
            counters_.push_back(go->AddComponent<Counter>());
        }
        if (sensorZone) {
            engine::GameObject* zone = engine::GameObject::Create("Zone");
            zone->transform().SetPosition({0, h * 0.25f, 0});
            auto* box = zone->AddComponent<engine::BoxCollider2D>();
            box->SetSize({2 * w - 2.0f, h * 0.5f});
            box->SetIsTrigger(true);
            counters_.push_back(zone->AddComponent<Counter>());
        }
        app_.Tick(kStep);  // the first frame only admits the new objects
    }
    void Step() { app_.Tick(kStep); }
    int Contacts() { return app_.GetSystem<engine::PhysicsWorld>().Native().GetContactCount(); }
    long long Events() const {
        long long n = 0;
        for (const Counter* c : counters_) n += c->events;
        return n;
    }

private:
    static void Wall(float x, float y, float w, float h) {
        engine::GameObject* go = engine::GameObject::Create("Wall");
        go->transform().SetPosition({x, y, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({w, h});
    }
    engine::Application app_;
    std::vector<Counter*> counters_;
};

template <class F>
double TimeNanos(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// One iteration: a slice of raw steps with and without listener work, then a slice of engine frames; the
// reported time is the engine's.
void BM_PhysicsPaired(benchmark::State& state) {
    const int bodies = static_cast<int>(state.range(0));
    RawScene raw(bodies, true, true);
    RawScene bare(bodies, false);
    EngineScene eng(bodies);
    // The engine's first frame, which admits the bodies, has stepped once already: both sides start level.
    raw.Step();
    bare.Step();
    for (int s = 0; s < kWarmup; ++s) {
        raw.Step();
        bare.Step();
        eng.Step();
    }
    double rawNanos = 0.0, bareNanos = 0.0, engineNanos = 0.0;
    const long long rawEvents = raw.Events(), engineEvents = eng.Events();
    long long allocations = 0;
    int64_t slices = 0;
    for (auto _ : state) {
        rawNanos += TimeNanos([&] {
            for (int s = 0; s < kSlice; ++s) raw.Step();
        });
        bareNanos += TimeNanos([&] {
            for (int s = 0; s < kSlice; ++s) bare.Step();
        });
        const long long before = benchalloc::Count();
        const double e = TimeNanos([&] {
            for (int s = 0; s < kSlice; ++s) eng.Step();
        });
        allocations += benchalloc::Count() - before;
        engineNanos += e;
        ++slices;
        state.SetIterationTime(e * 1e-9);
    }
    const double steps = static_cast<double>(slices) * kSlice;
    state.counters["raw_us/step"] = rawNanos / steps * 1e-3;
    state.counters["engine_us/step"] = engineNanos / steps * 1e-3;
    state.counters["bare_us/step"] = bareNanos / steps * 1e-3;
    state.counters["ratio"] = rawNanos > 0.0 ? engineNanos / rawNanos : 0.0;
    state.counters["ratio_bare"] = bareNanos > 0.0 ? engineNanos / bareNanos : 0.0;
    state.counters["allocs/step"] = static_cast<double>(allocations) / steps;
    state.counters["events_raw/step"] = static_cast<double>(raw.Events() - rawEvents) / steps;
    state.counters["events_engine/step"] = static_cast<double>(eng.Events() - engineEvents) / steps;
    state.counters["contacts_raw"] = raw.Contacts();
    state.counters["contacts_engine"] = eng.Contacts();
}
BENCHMARK(BM_PhysicsPaired)->Arg(25)->Arg(100)->Arg(400)->UseManualTime()->Unit(benchmark::kMillisecond);

// Event counts step by step, raw (counting as the engine delivers: a begin and no stay in the step a contact
// begins) against the engine, in lockstep: while both worlds hold the same contacts the counts must be equal,
// so a difference there is an event lost (or made up); after the piles part ways (float order), differences
// follow the contacts and are no loss.
void BM_PhysicsEventCounts(benchmark::State& state) {
    const int bodies = static_cast<int>(state.range(0));
    constexpr int kSteps = 600;
    long long lostWhileSame = 0;
    int sameSteps = 0;
    int firstApart = -1;
    for (auto _ : state) {
        RawScene raw(bodies, true, true);
        EngineScene eng(bodies);
        raw.Step();  // the engine's first frame, which admits the bodies, has stepped once already
        lostWhileSame = 0;
        sameSteps = 0;
        firstApart = -1;
        long long rawBefore = raw.Events(), engBefore = eng.Events();
        for (int s = 0; s < kSteps; ++s) {
            raw.Step();
            eng.Step();
            const long long r = raw.Events() - rawBefore, e = eng.Events() - engBefore;
            rawBefore = raw.Events();
            engBefore = eng.Events();
            if (firstApart < 0 && raw.Contacts() != eng.Contacts()) firstApart = s;
            if (firstApart < 0) {
                ++sameSteps;
                lostWhileSame += r - e;
            }
        }
    }
    state.counters["steps_same_contacts"] = sameSteps;
    state.counters["first_step_apart"] = firstApart;
    state.counters["events_lost_while_same"] = static_cast<double>(lostWhileSame);
    if (lostWhileSame != 0) state.SkipWithError("the engine's events differ from the raw listener's");
}
BENCHMARK(BM_PhysicsEventCounts)->Arg(25)->Arg(100)->Arg(400)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same pile with a trigger zone over its lower half: the trigger pass's overlaps and stays every step,
// with allocations per steady step.
void BM_PhysicsTriggerZone(benchmark::State& state) {
    EngineScene eng(static_cast<int>(state.range(0)), true);
    for (int s = 0; s < kWarmup; ++s) eng.Step();
    const long long events = eng.Events();
    const long long before = benchalloc::Count();
    int64_t steps = 0;
    for (auto _ : state) {
        eng.Step();
        ++steps;
    }
    state.counters["allocs/step"] = benchalloc::PerIteration(before);
    state.counters["events/step"] = static_cast<double>(eng.Events() - events) / static_cast<double>(steps);
}
BENCHMARK(BM_PhysicsTriggerZone)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
