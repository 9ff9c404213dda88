// One frame mid-match of every built game of the registry, headless on the 1/60 s step, at the player mode
// with the most seats its catalogue row offers, every seat played by the computer. The game boots as the
// frame's tests boot it (the game fixture); frames are timed from the middle of a match on, and a match that
// ends is restarted and played to its middle outside the timing. Each case also counts the heap allocations
// of its timed frames.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchAlloc.h"
#include "engine/core/Log.h"
#include "framework/core/EnumNames.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/game/core/frame/testgame/TapDuelGame_Russian.h"

namespace {

using QV::Main::QVGameType;
using QV::Main::QVPlayerType;
using QV::Main::testing::GameFrameFixture;

constexpr int kEnd = static_cast<int>(QV::Main::UIFormId::GameEndForm);
// A first match (at most ten minutes of game time) gives the length; measuring starts halfway through.
constexpr int kLongestMatch = 60 * 600;

struct GameCase {
    QVGameType type;
    QVPlayerType mode;
    int seats;
};

// The mode with the most seats: four people where the row has more players, two against two where it has
// that, else two people.
std::vector<GameCase> BuiltGames() {
    GameFrameFixture f;
    std::vector<GameCase> cases;
    auto& state = QV::Main::GameRuningTimeData_Russian::Instance();
    for (const QV::Main::GameRegistryEntry& e : QV::Main::GameRegistry::Entries()) {
        if (!QV::Main::GameRegistry::IsBuilt(e.type) || e.type == QV::Main::testgame::kTapDuelType) continue;
        auto row = state.GameInfoDic.find(static_cast<int>(e.type));
        const QV::Main::QVGameInfo* info = row != state.GameInfoDic.end() ? row->second : nullptr;
        if (info != nullptr && info->MorePlayer) {
            cases.push_back({e.type, QVPlayerType::PLAYERFOUR, 4});
        } else if (info != nullptr && info->HaveTwoVS) {
            cases.push_back({e.type, QVPlayerType::TWOPLAYERVS, 4});
        } else {
            cases.push_back({e.type, QVPlayerType::PLAYER, 2});
        }
    }
    return cases;
}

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

void BM_GameFrame(benchmark::State& state, GameCase c) {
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
    int restarts = 0;
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        const long long before = benchalloc::Count();
        f->Step(1);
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
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    f.reset();
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEchoLevel(engine::LogType::Error);
    for (const GameCase& c : BuiltGames()) {
        const std::string name =
            "BM_GameFrame/" + QV::EnumText(c.type) + "/mode_" + std::to_string(static_cast<int>(c.mode));
        // One run of a fixed count: a match is set up once per run, and a second set-up in the same process
        // need not repeat the first (the games keep process-wide managers).
        benchmark::RegisterBenchmark(name.c_str(), BM_GameFrame, c)->Unit(benchmark::kMicrosecond)->Iterations(3000);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
