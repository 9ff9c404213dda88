// Per-frame cost of 10,000 running tweens and of tweens started in steady play, and heap allocations per
// frame (global operator new is counted).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchAlloc.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

// Half transform moves, a quarter generic floats, a quarter rotations; all endless yoyos so they keep
// running.
static void BM_TenThousandTweensPerFrame(benchmark::State& state) {
    Application app;
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        Tween t;
        if (i % 4 < 2) {
            GameObject* go = GameObject::Create("mover");
            t = Tweens::DoMove(&go->transform(), Vector3(float(i % 100), 1.0f, 0.0f), 1.0f + (i % 7) * 0.1f);
        } else if (i % 4 == 2) {
            float* v = &values[static_cast<size_t>(i)];
            t = Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 10.0f, 0.5f);
        } else {
            GameObject* go = GameObject::Create("spinner");
            t = Tweens::DoRotate(&go->transform(), Vector3(0.0f, 0.0f, 360.0f), 2.0f,
                                 RotateMode::FastBeyond360);
        }
        t.SetLoops(-1, LoopType::Yoyo).SetEase(static_cast<Ease>(1 + i % 31));
    }
    for (int i = 0; i < 5; ++i)
        app.Tick(1.0f / 60.0f);  // every tween has started and allocated what it needs

    long long frames = 0;
    const long long before = benchalloc::Count();
    for (auto _ : state) {
        app.Tick(1.0f / 60.0f);
        ++frames;
    }
    const long long allocations = benchalloc::Count() - before;
    state.counters["tweens"] = Tweens::PlayingCount();
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
}
BENCHMARK(BM_TenThousandTweensPerFrame)->Arg(10000)->Unit(benchmark::kMillisecond);

// Tweens started in steady play: every frame some moves, rotations and floats complete and as many start
// in their freed slots, with heap allocations per frame.
static void BM_TweenStartsPerFrame(benchmark::State& state) {
    Application app;
    const int count = static_cast<int>(state.range(0));
    std::vector<Transform*> movers;
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) movers.push_back(&GameObject::Create("mover")->transform());
    int started = 0;
    auto start = [&](int i) {
        const float d = 0.05f + static_cast<float>(i % 10) * 0.01f;  // 3 to 9 frames
        float* v = &values[static_cast<size_t>(i)];
        switch (started++ % 3) {
            case 0: Tweens::DoMove(movers[i], Vector3(float(i % 50), 1.0f, 0.0f), d); break;
            case 1: Tweens::DoRotate(movers[i], Vector3(0.0f, 0.0f, 90.0f), d); break;
            default: Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, d).OnComplete([] {});
        }
    };
    for (int i = 0; i < count; ++i) start(i);
    auto churn = [&] {
        app.Tick(1.0f / 60.0f);
        for (int i = Tweens::ActiveCount(); i < count; ++i) start(i);
    };
    for (int i = 0; i < 30; ++i) churn();  // the slots and lists have grown to their steady size

    const int startedBefore = started;
    long long frames = 0;
    const long long before = benchalloc::Count();
    for (auto _ : state) {
        churn();
        ++frames;
    }
    const long long allocations = benchalloc::Count() - before;
    state.counters["starts_per_frame"] = frames ? static_cast<double>(started - startedBefore) / frames : 0.0;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
}
BENCHMARK(BM_TweenStartsPerFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
