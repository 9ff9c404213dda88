// Launch to the home form, headless: the framework and the game's components built, the procedures from
// launch through the preload of the 15 tables and the dictionary to the menu, until the home form shows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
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

void BM_LaunchToHomeForm(benchmark::State& state) {
    // What the executable registers before its start-up: the shell screens and the built games.
    static const bool registered = [] {
        QV::Main::RegisterShellTypes();
        QV::Main::RegisterGames();
        return true;
    }();
    (void)registered;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("qv-bench-startup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    engine::Paths::SetPersistentDataPath(data.string());
    engine::Log::SetEchoLevel(engine::LogType::Error);
    int frames = 0;
    double worst = 0.0;
    bool failed = false;
    for (auto _ : state) {
        QV::Main::GameStartup::Reset();
        QV::GameEntryBase::Init();
        QV::QVDictionaryData::ResetInstance();
        auto app = std::make_unique<engine::Application>();
        engine::Random::SetSeed(7);
        app->GetSystem<engine::RenderSystem>().SetBackend(std::make_unique<engine::HeadlessBackend>());
        QV::Main::StartupOptions options;
        options.assetRoot = QV_BENCH_ASSET_DIR;
        options.hookEngineLog = false;
        if (QV::Main::GameStartup::Boot(options) == nullptr) {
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

}  // namespace
