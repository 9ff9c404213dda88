// One frame mid-match of every built game of the registry, headless on the 1/60 s step, at the player mode
// with the most seats its catalogue row offers, every seat played by the computer. The game boots as the
// frame's tests boot it (the game fixture); frames are timed from the middle of a match on, and a match that
// ends is restarted and played to its middle outside the timing. Each case also counts the heap allocations
// of its timed frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchAlloc.h"
#include "bench/BenchGames.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/core/EnumNames.h"
#include "framework/core/PreferenceExtension.h"
#include "framework/core/UIFormId.h"
#include "framework/ui/UIExtension.h"
#include "game/core/frame/forms/GameGuide_Russian.h"
#include "game/core/services/MapMgr_Russian.h"
#include "game/party/hud/QVPrizeCupGameForm_Russian.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"
#include "game/party/party/PartyStage_Russian.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/game/core/frame/testgame/TapDuelGame_Russian.h"
#include "tests/game/party/party/PartyFrameSupport.h"
#include "tests/game/party/party/PartyTestSupport.h"

namespace {

using QV::Main::QVGameType;
using QV::Main::QVPlayerType;
using QV::Main::testing::GameFrameFixture;

constexpr int kEnd = static_cast<int>(QV::Main::UIFormId::GameEndForm);
// A first match (at most ten minutes of game time) gives the length; measuring starts halfway through.
constexpr int kLongestMatch = 60 * 600;

using benchgames::GameCase;

void Restart(GameFrameFixture& f, const GameCase& c) {
    auto* main = f.CurrentProcedure<QV::Main::ProcedureMain>();
    if (main == nullptr || main->GetGame(c.type) == nullptr) return;
    // The end form's Again once its buttons are up; the game restarts in place.
    if (f.IsOpen(kEnd)) {
        f.H().Seconds(3.0f);
        f.TapChild(kEnd, "BtnBg/BtnAgain");
    } else {
        main->GetGame(c.type)->Reset();
    }
    f.Step(2);
    f.SkipCountdown();
}

// Restarts and plays into the new match (halfway through a match of that length, or less when this one ends
// sooner); false when every try ended it.
bool IntoNextMatch(GameFrameFixture& f, const GameCase& c, int length) {
    for (int share = 2; share <= 16; share *= 2) {
        Restart(f, c);
        for (int i = 0; i < length / share && !f.IsOpen(kEnd); ++i) f.Step(1);
        if (!f.IsOpen(kEnd)) return true;
    }
    return false;
}

// Plays one match to its end for its length in frames (0 when it never ends), then starts the next one and
// plays into it.
int StartMidMatch(GameFrameFixture& f, const GameCase& c) {
    if (!f.EnterGame(c.type, c.mode) || !f.SkipCountdown()) return -1;
    int length = 0;
    while (!f.IsOpen(kEnd) && length < kLongestMatch) {
        f.Step(1);
        ++length;
    }
    if (!f.IsOpen(kEnd)) return 0;
    return IntoNextMatch(f, c, length) ? length : 0;
}

void BM_GameFrame(benchmark::State& state, GameCase c, const std::string& name) {
    engine::Log::SetEchoLevel(engine::LogType::Error);
    auto f = std::make_unique<GameFrameFixture>(7);
    QV::Main::SeatRoster::SetAutoplay(true);
    const int length = StartMidMatch(*f, c);
    if (length < 0) {
        state.SkipWithError("the match did not start");
        return;
    }
    if (length == 0) {
        state.SkipWithError("the first match did not end or the next one ended at once");
        return;
    }
    benchgames::QuietHarness(*f);
    int restarts = 0;
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        const long long before = benchalloc::Count();
        {
            benchalloc::Watch watch;
            f->Step(1);
        }
        allocations += benchalloc::Count() - before;
        ++frames;
        if (f->IsOpen(kEnd)) {
            state.PauseTiming();
            IntoNextMatch(*f, c, length);
            ++restarts;
            state.ResumeTiming();
        }
    }
    state.counters["match_frames"] = length;
    state.counters["seats"] = c.seats;
    state.counters["restarts"] = restarts;
    // Heap allocations of the timed frames only (restarts excluded).
    const double perFrame = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["allocs_per_frame"] = perFrame;
    benchalloc::ExpectNoAllocations(name, perFrame);
    f.reset();
}

// The party board of a computer-played party (one seat counted as a person, played by the computer), from
// the race's or the prize cup's set-up on: frames on the board are timed, the mini-games between them are
// played outside the timing. Allocations count in board frames whose phase did not change (a turn's steady
// frames), not in the frames that open or close a mini-game.
void BM_PartyFrame(benchmark::State& state, const char* mapButton, const std::string& name) {
    using namespace QV::Main;
    engine::Log::SetEchoLevel(engine::LogType::Error);
    partytest::TempPreferences prefs;
    auto f = std::make_unique<GameFrameFixture>(21);
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    if (!benchgames::StartParty(*f, mapButton)) {
        state.SkipWithError("the party did not start");
        return;
    }
    auto onBoard = [&] { return benchgames::OnPartyBoard(*f); };
    benchgames::QuietHarness(*f);
    long long allocations = 0;
    long long steady = 0;
    // The slowest frame of the whole run, board and mini-games alike (entering and leaving them included).
    double worstMs = 0.0;
    auto timedStep = [&] {
        const auto start = std::chrono::steady_clock::now();
        f->Step(1);
        worstMs = std::max(worstMs,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    int miniGames = 0;
    bool over = false;
    for (auto _ : state) {
        if (!onBoard()) {
            state.PauseTiming();
            // Off the board: play on (a mini-game, a result form, the camera's show) until it is back.
            int guard = 0;
            while (!onBoard() && mgr.NowGameProcess != PartyProcess::GameWin && guard++ < 60 * 60 * 10) timedStep();
            if (guard > 1) ++miniGames;
            over = mgr.NowGameProcess == PartyProcess::GameWin;
            state.ResumeTiming();
            if (over) {
                state.SkipWithError("the party ended before the frames were counted");
                break;
            }
        }
        const PartyProcess before = mgr.NowGameProcess;
        const long long count = benchalloc::Count();
        {
            benchalloc::Watch watch;
            timedStep();
        }
        if (mgr.NowGameProcess == before && onBoard()) {
            allocations += benchalloc::Count() - count;
            ++steady;
        }
    }
    if (over) return;
    const double perFrame = steady > 0 ? static_cast<double>(allocations) / static_cast<double>(steady) : 0.0;
    state.counters["allocs_per_frame"] = perFrame;
    state.counters["steady_frames"] = static_cast<double>(steady);
    state.counters["mini_games"] = miniGames;
    state.counters["worst_frame_ms"] = worstMs;
    benchalloc::ExpectNoAllocations(name, perFrame);
    benchgames::EndParty();
    f.reset();
}

}  // namespace

int main(int argc, char** argv) {
    benchalloc::ParseFlags(argc, argv);
    engine::Log::SetEchoLevel(engine::LogType::Error);
    // QV_BENCH_FRAMES: timed frames per case (default 3000), e.g. for two runs under an instruction counter
    // whose difference gives one frame's count.
    const char* framesText = std::getenv("QV_BENCH_FRAMES");
    const int frames = framesText != nullptr && std::atoi(framesText) > 0 ? std::atoi(framesText) : 3000;
    for (const GameCase& c : benchgames::BuiltGames()) {
        const std::string name =
            "BM_GameFrame/" + QV::EnumText(c.type) + "/mode_" + std::to_string(static_cast<int>(c.mode));
        // One run of a fixed count: a match is set up once per run, and a second set-up in the same process
        // need not repeat the first (the games keep process-wide managers).
        benchmark::RegisterBenchmark(name.c_str(), BM_GameFrame, c, name)->Unit(benchmark::kMicrosecond)->Iterations(frames);
    }
    static const std::string race = "BM_PartyFrame/race";
    static const std::string cup = "BM_PartyFrame/cup";
    benchmark::RegisterBenchmark(race.c_str(), BM_PartyFrame, "BgImage/SelectMap/MapHolder/MapBtn0", race)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(frames);
    benchmark::RegisterBenchmark(cup.c_str(), BM_PartyFrame, "BgImage/SelectMap/MapHolder/MapBtn1", cup)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(frames);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return benchalloc::AllocationStatus();
}
