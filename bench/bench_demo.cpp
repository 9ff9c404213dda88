// The demo scene's steady headless frame (sprites, tweens, a routine, trails, particles and the widget
// screen, turned into a draw list without a window), with heap allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/DemoScene.h"
#include "bench/BenchAlloc.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/RenderSystem.h"

namespace {

void BM_DemoHeadlessFrame(benchmark::State& state) {
    engine::Application app;
    engine::Random::SetSeed(7);
    demo::DemoScene::Build(app, QV_BENCH_ASSET_DIR);
    app.GetSystem<engine::RenderSystem>().SetBackend(std::make_unique<engine::HeadlessBackend>());
    // Past the scripted spawn and its burst: the scene has settled into its loops.
    for (int i = 0; i < 240; ++i) app.Tick(1.0f / 60.0f);
    const long long before = benchalloc::Count();
    for (auto _ : state) {
        app.Tick(1.0f / 60.0f);
        benchmark::DoNotOptimize(app.GetSystem<engine::RenderSystem>().CurrentDrawList().items.data());
    }
    state.counters["allocs/frame"] = benchalloc::PerIteration(before);
    state.counters["items"] =
        static_cast<double>(app.GetSystem<engine::RenderSystem>().CurrentDrawList().items.size());
}
BENCHMARK(BM_DemoHeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
