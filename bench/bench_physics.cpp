// 100 dynamic bodies piling up in a box: raw Box2D steps versus full engine frames (transform sync, step,
// write-back, stay and trigger passes, contact delivery to a listener on every body). Reports the ratio.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>

#include "engine/core/Application.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

constexpr int kBodies = 100;
constexpr int kSteps = 300;
constexpr float kStep = 1.0f / 60.0f;

double g_rawNanosPerStep = 0.0;

float BodyX(int i) { return -4.5f + static_cast<float>(i % 10); }
float BodyY(int i) { return 1.0f + static_cast<float>(i / 10) * 1.1f; }

void RawStaticBox(b2World& world, float x, float y, float hx, float hy) {
    b2BodyDef def;
    def.position.Set(x, y);
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy);
    body->CreateFixture(&shape, 0.0f);
}

void BM_RawBox2D(benchmark::State& state) {
    double nanos = 0.0;
    int64_t steps = 0;
    for (auto _ : state) {
        b2World world(b2Vec2(0.0f, -9.81f));
        world.SetAllowSleeping(false);
        RawStaticBox(world, 0, -0.5f, 6, 0.5f);
        RawStaticBox(world, -6, 6, 0.5f, 7);
        RawStaticBox(world, 6, 6, 0.5f, 7);
        for (int i = 0; i < kBodies; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(BodyX(i), BodyY(i));
            b2Body* body = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = 0.45f;
            b2PolygonShape box;
            box.SetAsBox(0.45f, 0.45f);
            body->CreateFixture(i % 2 ? static_cast<b2Shape*>(&circle) : static_cast<b2Shape*>(&box), 1.0f);
        }
        const auto start = std::chrono::steady_clock::now();
        for (int s = 0; s < kSteps; ++s) world.Step(kStep, 8, 3);
        const double elapsed = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        nanos += elapsed;
        steps += kSteps;
        state.SetIterationTime(elapsed * 1e-9);
        benchmark::DoNotOptimize(world.GetContactCount());
    }
    g_rawNanosPerStep = nanos / static_cast<double>(steps);
    state.counters["ns_per_step"] = g_rawNanosPerStep;
}
BENCHMARK(BM_RawBox2D)->UseManualTime()->Unit(benchmark::kMillisecond);

struct Counter : engine::Behaviour, engine::ContactListener2D {
    ENGINE_COMPONENT(Counter)
    int events = 0;
    void OnCollisionEnter2D(const engine::Collision2D&) override { ++events; }
    void OnCollisionStay2D(const engine::Collision2D&) override { ++events; }
    void OnCollisionExit2D(const engine::Collision2D&) override { ++events; }
};

void EngineStaticBox(float x, float y, float w, float h) {
    engine::GameObject* go = engine::GameObject::Create("Wall");
    go->transform().SetPosition({x, y, 0});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({w, h});
}

void BM_EngineWorld(benchmark::State& state) {
    double nanos = 0.0;
    int64_t steps = 0;
    for (auto _ : state) {
        {
            engine::Application app;
            app.GetSystem<engine::PhysicsWorld>();
            EngineStaticBox(0, -0.5f, 12, 1);
            EngineStaticBox(-6, 6, 1, 14);
            EngineStaticBox(6, 6, 1, 14);
            for (int i = 0; i < kBodies; ++i) {
                engine::GameObject* go = engine::GameObject::Create("Body");
                go->transform().SetPosition({BodyX(i), BodyY(i), 0});
                go->AddComponent<engine::Rigidbody2D>();
                if (i % 2) {
                    go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.45f);
                } else {
                    go->AddComponent<engine::BoxCollider2D>()->SetSize({0.9f, 0.9f});
                }
                go->AddComponent<Counter>();
            }
            app.Tick(kStep);  // the first frame only admits the new objects
            const auto start = std::chrono::steady_clock::now();
            for (int s = 0; s < kSteps; ++s) app.Tick(kStep);
            const double elapsed =
                std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
            nanos += elapsed;
            steps += kSteps;
            state.SetIterationTime(elapsed * 1e-9);
        }
    }
    const double perStep = nanos / static_cast<double>(steps);
    state.counters["ns_per_step"] = perStep;
    if (g_rawNanosPerStep > 0.0) state.counters["ratio_vs_raw"] = perStep / g_rawNanosPerStep;
}
BENCHMARK(BM_EngineWorld)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
