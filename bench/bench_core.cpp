// Per-frame cost of the engine core: an idle scene of 2,000 objects, and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Application.h"

// The counting allocator pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include "engine/scene/GameObject.h"

namespace {
std::atomic<size_t> g_allocations{0};
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Idle : engine::Behaviour {
    ENGINE_COMPONENT(Idle)
    int frames = 0;
    void Update() override { ++frames; }
};

void BM_IdleScene2000(benchmark::State& state) {
    engine::Application app;
    for (int i = 0; i < 2000; ++i) {
        engine::GameObject* go = engine::GameObject::Create("object");
        if (i % 4 == 0) go->AddComponent<Idle>();
    }
    app.Tick(1.0f / 60.0f);
    size_t before = g_allocations.load();
    size_t frames = 0;
    for (auto _ : state) {
        app.Tick(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_IdleScene2000)->Unit(benchmark::kMicrosecond);

}  // namespace
