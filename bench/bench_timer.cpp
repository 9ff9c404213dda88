// Per-frame cost of 1,000 timers plus 1,000 waiting routines, and the heap allocations a steady frame makes
// (none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/timer/Timer.h"

namespace {
std::atomic<size_t> g_allocations{0};

// Out of line so the compiler does not pair an inlined operator new with free() and warn.
[[gnu::noinline]] void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void Release(void* p) noexcept {
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Idle : public engine::Behaviour {
    ENGINE_COMPONENT(Idle)
};

// A one-shot timer that registers itself again when it fires: steady churn through the slot pool.
struct Churn {
    float period;
    void Arm() {
        engine::Timers::Register(period, [this] { Arm(); });
    }
};

engine::Routine EveryFrame(int* counter) {
    for (;;) {
        co_await engine::NextFrame();
        ++*counter;
    }
}

engine::Routine EverySeconds(const engine::WaitForSeconds* wait, int* counter) {
    for (;;) {
        co_await *wait;
        ++*counter;
    }
}

engine::Routine UntilOdd(const engine::WaitForCondition* gate, int* counter) {
    for (;;) {
        co_await *gate;
        ++*counter;
        co_await engine::EndOfFrame();
    }
}

struct Scene {
    engine::Application app;
    std::vector<Churn> churn;
    engine::WaitForSeconds seconds{0.25f};
    engine::WaitForCondition odd{[] { return engine::Time::FrameCount() % 2 == 1; }, true};
    int updates = 0;
    int fires = 0;
    int resumes = 0;

    Scene(bool withWork) {
        std::vector<Idle*> owners;
        for (int i = 0; i < 10; ++i)
            owners.push_back(engine::GameObject::Create("owner")->AddComponent<Idle>());
        if (!withWork) return;
        // 500 looped timers with a per-frame callback, half of them owned, and 500 re-arming one-shots.
        for (int i = 0; i < 500; ++i) {
            engine::TimerOwner owner =
                i % 2 ? engine::TimerOwner(owners[i % 10]) : engine::TimerOwner(nullptr);
            engine::Timers::Register(
                0.1f + 0.01f * static_cast<float>(i % 50), [this] { ++fires; }, [this](float) { ++updates; },
                true, i % 3 == 0, owner);
        }
        // Periods of 6, 12, 15 and 30 frames: the pattern repeats every second, so the warm-up meets its
        // peak.
        const float periods[] = {0.1f, 0.2f, 0.25f, 0.5f};
        churn.resize(500);
        for (int i = 0; i < 500; ++i) {
            churn[i].period = periods[i % 4];
            churn[i].Arm();
        }
        // 1,000 routines: next-frame, shared seconds and shared condition waits.
        for (int i = 0; i < 1000; ++i) {
            Idle& owner = *owners[i % 10];
            if (i % 3 == 0) {
                owner.StartRoutine(EveryFrame(&resumes));
            } else if (i % 3 == 1) {
                owner.StartRoutine(EverySeconds(&seconds, &resumes));
            } else {
                owner.StartRoutine(UntilOdd(&odd, &resumes));
            }
        }
    }
};

void RunFrames(benchmark::State& state, bool withWork) {
    Scene scene(withWork);
    for (int i = 0; i < 600; ++i) scene.app.Tick(kFrame);  // every pool reaches its steady size
    const size_t before = g_allocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        scene.app.Tick(kFrame);
        ++frames;
    }
    const size_t allocations = g_allocations.load() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1));
    state.counters["timers"] = static_cast<double>(engine::Timers::Count());
    state.counters["routines"] = static_cast<double>(engine::Routines::Count());
    if (withWork && allocations != 0) state.SkipWithError("steady frames allocated on the heap");
}

void BM_TimersAndRoutinesFrame(benchmark::State& state) {
    RunFrames(state, true);
}
void BM_EmptyFrameBaseline(benchmark::State& state) {
    RunFrames(state, false);
}

}  // namespace

BENCHMARK(BM_TimersAndRoutinesFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrameBaseline)->Unit(benchmark::kMicrosecond);
