// Launch to the home form, headless: the framework and the game's components built, the procedures from
// launch through the preload of the 15 tables and the dictionary to the menu, until the home form shows;
// then the idle home screen's frames, with their allocations (--fail_on_alloc: non-zero exit above zero).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchAlloc.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/io/Paths.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/RenderSystem.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDictionaryData.h"
#include "game/core/entry/GameStartup.h"
#include "game/games/GameRegistrations.h"
#include "game/shell/ShellRegistration.h"

namespace {

// What the executable registers before its start-up: the shell screens and the built games.
void RegisterOnce() {
    static const bool registered = [] {
        QV::Main::RegisterShellTypes();
        QV::Main::RegisterGames();
        return true;
    }();
    (void)registered;
}

// A fresh application with the game's start-up built on it, headless; null when the start-up failed.
std::unique_ptr<engine::Application> BootHeadless() {
    QV::Main::GameStartup::Reset();
    QV::GameEntryBase::Init();
    QV::QVDictionaryData::ResetInstance();
    auto app = std::make_unique<engine::Application>();
    engine::Random::SetSeed(7);
    app->GetSystem<engine::RenderSystem>().SetBackend(std::make_unique<engine::HeadlessBackend>());
    QV::Main::StartupOptions options;
    options.assetRoot = QV_BENCH_ASSET_DIR;
    options.hookEngineLog = false;
    if (QV::Main::GameStartup::Boot(options) == nullptr) return nullptr;
    return app;
}

void BM_LaunchToHomeForm(benchmark::State& state) {
    RegisterOnce();
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("qv-bench-startup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    engine::Paths::SetPersistentDataPath(data.string());
    engine::Log::SetEchoLevel(engine::LogType::Error);
    int frames = 0;
    double worst = 0.0;
    bool failed = false;
    for (auto _ : state) {
        auto app = BootHeadless();
        if (app == nullptr) {
            state.SkipWithError("the start-up could not be built");
            failed = true;
            break;
        }
        frames = 0;
        while (!QV::Main::GameStartup::HomeFormShown() && frames < 600) {
            app->Tick(1.0f / 60.0f);
            ++frames;
        }
        if (!QV::Main::GameStartup::HomeFormShown()) {
            // No timing calls after this: the run is over.
            const std::string& failure = QV::Main::GameStartup::LoadFailure();
            state.SkipWithError(failure.empty() ? "the home form never showed" : failure.c_str());
            failed = true;
            break;
        }
        worst = std::max(worst, QV::Main::GameStartup::HomeShownMilliseconds());
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    if (!failed) {
        state.counters["frames"] = frames;
        std::printf("start-up: home form shown at frame %d after %.1f ms (slowest run)\n", frames, worst);
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_LaunchToHomeForm)->Unit(benchmark::kMillisecond);

// The home screen standing idle, past its opening animations.
void BM_HomeFrame(benchmark::State& state) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("qv-bench-home-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    engine::Paths::SetPersistentDataPath(data.string());
    engine::Log::SetEchoLevel(engine::LogType::Error);
    RegisterOnce();
    auto app = BootHeadless();
    if (app == nullptr) {
        state.SkipWithError("the start-up could not be built");
        return;
    }
    for (int i = 0; i < 600 && !QV::Main::GameStartup::HomeFormShown(); ++i) app->Tick(1.0f / 60.0f);
    if (!QV::Main::GameStartup::HomeFormShown()) {
        state.SkipWithError("the home form never showed");
        return;
    }
    for (int i = 0; i < 600; ++i) app->Tick(1.0f / 60.0f);
    if (auto* audio = app->GetSystem<engine::AudioSystem>().Recording()) audio->SetKeepLog(false);
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        const long long before = benchalloc::Count();
        {
            benchalloc::Watch watch;
            app->Tick(1.0f / 60.0f);
        }
        allocations += benchalloc::Count() - before;
        ++frames;
    }
    const double perFrame = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["allocs_per_frame"] = perFrame;
    benchalloc::ExpectNoAllocations("BM_HomeFrame", perFrame);
    app.reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

int main(int argc, char** argv) {
    benchalloc::ParseFlags(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return benchalloc::AllocationStatus();
}
