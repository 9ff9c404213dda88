// Hitches and memory. Each game, headless on the 1/60 s step with every seat played by the computer, from the
// game's choice on the menu: the longest frame of entering it (the choice, the start, the countdown and a
// second of play), of opening its end form (the frame the match ends and a second after), and of leaving it
// (Exit to the menu); atlas files read after its countdown ended; its atlases kept (shared) and its released
// pages still held once it has left. A party of each mode: its longest board frame (the turns) and its
// longest frame entering or leaving a mini-game. Peak memory: the executable runs each game and each party
// headless in a child process, whose peak resident size is reported. And the decode of one atlas page, which
// a window frame paid when the page first showed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchGames.h"
#include "engine/core/Log.h"
#include "engine/io/SaveWriter.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/render/Texture2D.h"
#include "framework/core/Constant.h"
#include "framework/core/EnumNames.h"
#include "framework/core/QVNotification.h"
#include "game/core/procedure/ProcedureMenu.h"
#include "tests/game/party/party/PartyTestSupport.h"

extern char** environ;

namespace {

using benchgames::GameCase;
using QV::Main::testing::GameFrameFixture;

constexpr int kEnd = static_cast<int>(QV::Main::UIFormId::GameEndForm);
constexpr int kCountDown = static_cast<int>(QV::Main::UIFormId::CountDown);
constexpr int kLongestMatch = 60 * 600;

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Steps one frame and keeps the longest in ms, by the wall clock and by this thread's processor time (which a
// shared machine's other work does not lengthen).
struct FrameClock {
    GameFrameFixture& f;
    double worst = 0.0;
    double last = 0.0;
    double worstCpu = 0.0;
    double lastCpu = 0.0;
    void Step() {
        const auto start = std::chrono::steady_clock::now();
        const double cpu = ThreadCpuMs();
        f.Step(1);
        last = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        lastCpu = ThreadCpuMs() - cpu;
        worst = std::max(worst, last);
        worstCpu = std::max(worstCpu, lastCpu);
    }
    void Merge(const FrameClock& other) {
        worst = std::max(worst, other.worst);
        worstCpu = std::max(worstCpu, other.worstCpu);
    }
    // Steps until done() holds (checked before each frame); false after max frames.
    bool Until(const std::function<bool()>& done, int max) {
        for (int i = 0; i < max; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

engine::SpriteAtlasLibrary& Atlases() {
    return engine::SpriteAtlasLibrary::Current();
}

void BM_GameHitches(benchmark::State& state, GameCase c) {
    using namespace QV::Main;
    engine::Log::SetEchoLevel(engine::LogType::Error);
    for (auto _ : state) {
        auto f = std::make_unique<GameFrameFixture>(7);
        SeatRoster::SetAutoplay(true);
        benchgames::QuietHarness(*f);
        // The menu settles as a player would see it before choosing.
        f->Step(60);
        const size_t atlasesBefore = Atlases().LoadedCount();
        const std::vector<std::string> keptPaths = Atlases().LoadedPaths();
        auto& run = GameRuningTimeData_Russian::Instance();
        auto row = run.GameInfoDic.find(static_cast<int>(c.type));
        run.SetCurrentGameInfo(row != run.GameInfoDic.end() ? row->second : nullptr);
        run.CurrentPlayerType = c.mode;

        FrameClock enter{*f};
        QV::QVNotification::Push(f.get(), QV::Main::Constant::Notification::EID_PRO_MENU,
                                 QV::Main::Constant::Notification::STARTGAME, c.type);
        bool ok = enter.Until([&] { return f->CurrentProcedure<ProcedureMain>() != nullptr; }, 5);
        for (int i = 0; ok && i < 30; ++i) enter.Step();
        QV::QVNotification::Push(f.get(), QV::Main::Constant::Notification::EID_PRO_GAME,
                                 QV::Main::Constant::Notification::STARTGAME, static_cast<int>(c.mode));
        ok = ok && enter.Until([&] { return f->IsOpen(kCountDown); }, 5) &&
             enter.Until([] { return GameRuningTimeData_Russian::Instance().IsInGame(); }, 60 * 10);
        if (!ok) {
            state.SkipWithError("the game did not start");
            break;
        }
        const int readAtCountdownEnd = Atlases().FilesRead();
        for (int i = 0; i < 60 && !f->IsOpen(kEnd); ++i) enter.Step();

        FrameClock match{*f};
        if (!match.Until([&] { return f->IsOpen(kEnd); }, kLongestMatch)) {
            state.SkipWithError("the match did not end");
            break;
        }
        const int lateAtlases = Atlases().FilesRead() - readAtCountdownEnd;
        // The frame that ended the match opened the form: it is the last one the match clock stepped.
        FrameClock end{*f};
        end.worst = match.last;
        end.worstCpu = match.lastCpu;
        for (int i = 0; i < 60; ++i) end.Step();
        // The end form's buttons are up after its show; Exit goes back to the menu.
        f->H().Seconds(3.0f);
        // The atlases the game loaded with their pages, to see whether the ones released outlive it.
        std::vector<std::pair<std::string, std::weak_ptr<engine::Texture2D>>> pages;
        for (const std::string& path : Atlases().LoadedPaths()) {
            if (std::binary_search(keptPaths.begin(), keptPaths.end(), path)) continue;
            for (const auto& sprite : Atlases().Find(path)->Sprites()) {
                const std::shared_ptr<engine::Texture2D>& page = sprite->Texture();
                auto same = [&](const auto& p) { return p.second.lock() == page; };
                if (page && std::none_of(pages.begin(), pages.end(), same)) pages.emplace_back(path, page);
            }
        }
        FrameClock leave{*f};
        if (!f->TapChild(kEnd, "BtnBg/BtnExit") ||
            !leave.Until([&] { return f->CurrentProcedure<ProcedureMenu>() != nullptr; }, 60 * 5)) {
            state.SkipWithError("the game did not leave");
            break;
        }
        for (int i = 0; i < 60; ++i) leave.Step();
        // Pages of the atlases released (what another game shares stays loaded) that something still holds.
        int released = 0, alive = 0;
        for (const auto& [path, page] : pages) {
            if (Atlases().Find(path) != nullptr) continue;
            ++released;
            alive += page.expired() ? 0 : 1;
        }
        state.counters["enter_ms"] = enter.worst;
        state.counters["end_form_ms"] = end.worst;
        state.counters["leave_ms"] = leave.worst;
        state.counters["enter_cpu_ms"] = enter.worstCpu;
        state.counters["end_form_cpu_ms"] = end.worstCpu;
        state.counters["leave_cpu_ms"] = leave.worstCpu;
        state.counters["late_atlas_files"] = lateAtlases;
        state.counters["atlases_kept"] =
            static_cast<double>(Atlases().LoadedCount()) - static_cast<double>(atlasesBefore);
        state.counters["released_pages"] = released;
        state.counters["released_pages_alive"] = alive;
        SeatRoster::SetAutoplay(false);
        f.reset();
    }
}

// A whole party: the longest board frame (turns, dice, moves, cards) and the longest frame of going into or
// coming out of a mini-game (its hand-over, guide, countdown, end form and the way back).
void BM_PartyHitches(benchmark::State& state, const char* mapButton) {
    using namespace QV::Main;
    engine::Log::SetEchoLevel(engine::LogType::Error);
    for (auto _ : state) {
        partytest::TempPreferences prefs;
        auto f = std::make_unique<GameFrameFixture>(21);
        if (!benchgames::StartParty(*f, mapButton)) {
            state.SkipWithError("the party did not start");
            break;
        }
        benchgames::QuietHarness(*f);
        ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
        FrameClock board{*f}, handOver{*f};
        int miniGames = 0;
        bool wasInMatch = false;
        for (int frame = 0; frame < 60 * 60 * 60 && mgr.NowGameProcess != PartyProcess::GameWin; ++frame) {
            const bool onBoard = benchgames::OnPartyBoard(*f);
            const bool inMatch = GameRuningTimeData_Russian::Instance().IsInGame();
            if (inMatch && !wasInMatch) ++miniGames;
            wasInMatch = inMatch;
            FrameClock clock{*f};
            clock.Step();
            // Mid-match frames are the steady frames' benchmark, not a hitch.
            if (onBoard) {
                board.Merge(clock);
            } else if (!inMatch || !GameRuningTimeData_Russian::Instance().IsInGame()) {
                handOver.Merge(clock);
            }
        }
        state.counters["board_ms"] = board.worst;
        state.counters["mini_game_in_out_ms"] = handOver.worst;
        state.counters["board_cpu_ms"] = board.worstCpu;
        state.counters["mini_game_in_out_cpu_ms"] = handOver.worstCpu;
        state.counters["mini_games"] = miniGames;
        state.counters["finished"] = mgr.NowGameProcess == PartyProcess::GameWin ? 1 : 0;
        benchgames::EndParty();
        f.reset();
    }
}

// The executable run headless in a child process; its peak resident size in MiB, or negative when it did not
// run to its end.
double PeakMiB(std::vector<std::string> args) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("bench_hitches_" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    args.insert(args.begin(),
                {QV_BENCH_PARTYGAMES, "--headless", "--autoplay", "--seed", "7", "--data", data.string()});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int rc = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    double peak = -1.0;
    if (rc == 0) {
        int status = 0;
        rusage usage{};
        if (::wait4(child, &status, 0, &usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            peak = static_cast<double>(usage.ru_maxrss) / 1024.0;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return peak;
}

void BM_PeakMemory(benchmark::State& state, std::vector<std::string> args) {
    for (auto _ : state) {
        const double peak = PeakMiB(args);
        if (peak < 0) {
            state.SkipWithError("the executable did not run to its end");
            break;
        }
        state.counters["peak_MiB"] = peak;
    }
}

// Decoding one atlas page of a game (what a window's frame did when the page first showed, before pages were
// decoded off the frame): the largest pages of the shipped atlases.
void BM_PageDecode(benchmark::State& state, const std::string& page) {
    const std::string file = std::string(QV_BENCH_ASSET_DIR) + "/" + page;
    for (auto _ : state) {
        engine::Texture2D texture;
        if (!texture.LoadFileDeferred(file)) {
            state.SkipWithError("the page did not load");
            break;
        }
        benchmark::DoNotOptimize(texture.Pixels().data());
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEchoLevel(engine::LogType::Error);
    // Saves leave the frame as in the executable.
    engine::SaveWriter::SetBackground(true);
    const std::vector<GameCase> games = benchgames::BuiltGames();
    for (const GameCase& c : games) {
        const std::string name =
            "BM_GameHitches/" + QV::EnumText(c.type) + "/mode_" + std::to_string(static_cast<int>(c.mode));
        benchmark::RegisterBenchmark(name.c_str(), BM_GameHitches, c)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::RegisterBenchmark("BM_PartyHitches/race", BM_PartyHitches,
                                 "BgImage/SelectMap/MapHolder/MapBtn0")
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_PartyHitches/cup", BM_PartyHitches,
                                 "BgImage/SelectMap/MapHolder/MapBtn1")
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    for (const GameCase& c : games) {
        const std::string type = std::to_string(static_cast<int>(c.type));
        const std::string mode = std::to_string(static_cast<int>(c.mode));
        const std::string name = "BM_PeakMemory/" + QV::EnumText(c.type) + "/mode_" + mode;
        benchmark::RegisterBenchmark(
            name.c_str(), BM_PeakMemory,
            std::vector<std::string>{"--game", type, "--mode", mode, "--frames", "36000"})
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    for (const char* mode : {"race", "cup"}) {
        const std::string name = std::string("BM_PeakMemory/party_") + mode;
        benchmark::RegisterBenchmark(name.c_str(), BM_PeakMemory,
                                     std::vector<std::string>{"--party", mode, "--players", "1"})
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    for (const char* page : {"UI/GameTank/Atlas/GameTank_0.png", "UI/Common/Atlas/Common_0.png",
                             "UI/GameGunslingerDuel/Atlas/GameGunslingerDuel_0.png"}) {
        benchmark::RegisterBenchmark((std::string("BM_PageDecode/") + page).c_str(), BM_PageDecode,
                                     std::string(page))
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::SaveWriter::Flush();
    return 0;
}
