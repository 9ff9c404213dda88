// partygames: the executable, in a window or headless (a draw list only, or off-screen frames saved as PNG).
// It runs the game's start-up to the home form; --demo runs the engine demo scene instead.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/DemoScene.h"
#include "app/FormPreview.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/DeviceInfo.h"
#include "engine/io/Paths.h"
#include "engine/platform/FramePacing.h"
#include "engine/platform/WindowBackend.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "framework/core/QVDateTime.h"
#include "framework/core/QVLogHelper.h"
#include "game/core/entry/GameStartup.h"
#include "game/core/frame/GameLauncher.h"
#include "game/core/services/SignManager_Russian.h"
#include "game/games/GameRegistrations.h"
#include "game/party/party/PartyLauncher.h"
#include "game/shell/ShellRegistration.h"

namespace {

// Goes to stderr with exit code 2 after a bad command line, and to stdout with code 0 for --help.
// The defaults quoted here are set elsewhere, in Options, PreviewRequest and main, and have to be
// kept in step by hand.
constexpr const char* kUsage =
    "usage: partygames [options]\n"
    "  --headless         run without a window (no display needed)\n"
    "  --frames N         stop after N frames (headless default 600)\n"
    "  --screenshot FILE  render the frames off-screen and write the last one as PNG (default 120 frames)\n"
    "  --form ID          with --screenshot: open the form of that id off-screen and write it as PNG\n"
    "  --prefab PATH      with --screenshot: open that prefab (under the asset folder) the same way\n"
    "  --seed N           seed of the shared random source\n"
    "  --assets DIR       asset folder (default: the source tree's assets/)\n"
    "  --data DIR         folder of the saved settings (default: the user's data folder)\n"
    "  --server URL       game server address (default: none, the game runs offline)\n"
    "  --native-debug     honour the platform side's debug-window and debug-log switches\n"
    "  --demo             run the engine demo scene instead of the game\n"
    "  --game TYPE        open the game of that type (1001-1029) once the start-up reaches the menu\n"
    "  --mode N           its player mode (1 one person, 2, 3, 4 people, 20 two against two; default 1)\n"
    "  --autoplay         every seat plays by itself; print the result when the end form opens\n"
    "  --party race|cup   start a party of that mode once the start-up reaches the menu\n"
    "  --players N        people in the party, 1-4 (computer seats fill it to four; default 1)\n"
    "  --now YYYY-MM-DD   the local clock's day, for trying the sign-in calendar and the wheel by hand\n"
    "  --help             this text\n";

// An optional keeps "not given" apart from a real value where main must know the difference: the
// frame default depends on the kind of run, and a missing seed is taken from the clock. For `form`
// 0 means not given, and for the strings empty does.
struct Options {
    bool headless = false;
    std::optional<int> frames;
    std::string screenshot;
    std::optional<uint32_t> seed;
    // The macro has to be defined by the build as a string literal.
    std::string assets = QV_DEFAULT_ASSET_DIR;
    std::string data;
    std::string server;
    bool nativeDebug = false;
    bool demo = false;
    int form = 0;
    std::string prefab;
    bool help = false;
    std::optional<int> game;
    int mode = 1;
    bool autoplay = false;
    std::optional<QV::Main::ChassGameMode> party;
    int players = 1;
    std::optional<QV::QVDateTime> today;
};

// Accepts the text only when the whole of it is one number in T's range. "12x" stops at the x and
// fails, as do an empty text, a leading '+' and a value too large for T. `out` may already be
// written when this returns false, as 12 is for "12x", so callers must not use it then.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Returns false (with a message) on a bad command line.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the following argument and moves the loop past it by changing `i`. It does not
        // look at what it takes: in "--frames --demo" the value is "--demo", which then fails as a
        // number.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "partygames: %s needs a value\n", argv[i]);
                return false;
            }
            out = argv[++i];
            return true;
        };
        // A view into argv, which lives as long as the program; what has to be kept as text is
        // copied into Options.
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            int n = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, n) || n <= 0) {
                std::fprintf(stderr, "partygames: --frames wants a positive whole number, not '%.*s'\n",
                             static_cast<int>(v.size()), v.data());
                return false;
            }
            o.frames = n;
        } else if (arg == "--seed") {
            uint32_t s = 0;
            if (!value(v)) return false;
            // Parsing as unsigned refuses both "-1" and 4294967296.
            if (!ParseNumber(v, s)) {
                std::fprintf(stderr,
                             "partygames: --seed wants a whole number from 0 to 4294967295, not '%.*s'\n",
                             static_cast<int>(v.size()), v.data());
                return false;
            }
            o.seed = s;
        } else if (arg == "--form") {
            int id = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, id) || id <= 0) {
                std::fprintf(stderr,
                             "partygames: --form wants a form id (a positive whole number), not '%.*s'\n",
                             static_cast<int>(v.size()), v.data());
                return false;
            }
            o.form = id;
        } else if (arg == "--prefab") {
            if (!value(v)) return false;
            o.prefab = std::string(v);
        } else if (arg == "--screenshot") {
            if (!value(v)) return false;
            o.screenshot = std::string(v);
        } else if (arg == "--assets") {
            if (!value(v)) return false;
            o.assets = std::string(v);
        } else if (arg == "--data") {
            if (!value(v)) return false;
            o.data = std::string(v);
        } else if (arg == "--server") {
            if (!value(v)) return false;
            o.server = std::string(v);
        } else if (arg == "--native-debug") {
            o.nativeDebug = true;
        } else if (arg == "--demo") {
            o.demo = true;
        } else if (arg == "--game" || arg == "--mode") {
            int n = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, n)) {
                std::fprintf(stderr, "partygames: %.*s wants a whole number, not '%.*s'\n",
                             static_cast<int>(arg.size()), arg.data(), static_cast<int>(v.size()), v.data());
                return false;
            }
            // The two options share their parsing, and any whole number passes here; the values go
            // to GameLauncher as given.
            if (arg == "--game") {
                o.game = n;
            } else {
                o.mode = n;
            }
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--party") {
            if (!value(v)) return false;
            o.party = QV::Main::PartyLauncher::ParseMode(v);
            if (!o.party) {
                std::fprintf(stderr, "partygames: --party wants race or cup, not '%.*s'\n",
                             static_cast<int>(v.size()), v.data());
                return false;
            }
        } else if (arg == "--players") {
            if (!value(v)) return false;
            // Parsed straight into the options; a refused value does no harm there, since a false
            // return ends the program.
            if (!ParseNumber(v, o.players) || o.players < 1 || o.players > 4) {
                std::fprintf(stderr, "partygames: --players wants 1 to 4, not '%.*s'\n",
                             static_cast<int>(v.size()), v.data());
                return false;
            }
        } else if (arg == "--now") {
            if (!value(v)) return false;
            // The shape is tested before the lenient parser sees the text: ten characters with
            // dashes at positions 4 and 7. A one-digit month makes nine characters and is refused.
            o.today = v.size() == 10 && v[4] == '-' && v[7] == '-' ? QV::QVDateTime::ParseLenient(v) : std::nullopt;
            if (!o.today) {
                std::fprintf(stderr, "partygames: --now wants a date YYYY-MM-DD, not '%.*s'\n",
                             static_cast<int>(v.size()), v.data());
                return false;
            }
        } else {
            std::fprintf(stderr, "partygames: unknown option '%s'\n", argv[i]);
            return false;
        }
    }
    // Checks between options wait until all arguments are read, because they may come in any
    // order.
    if ((o.form != 0 || !o.prefab.empty()) && o.screenshot.empty()) {
        std::fputs("partygames: --form and --prefab need --screenshot FILE\n", stderr);
        return false;
    }
    if (o.party && o.game) {
        std::fputs("partygames: give --party or --game, not both\n", stderr);
        return false;
    }
    if (o.form != 0 && !o.prefab.empty()) {
        std::fputs("partygames: give --form or --prefab, not both\n", stderr);
        return false;
    }
    return true;
}

// Why the folder cannot take the saves ("" when it can): it is made when missing and a file is tried in it.
std::string DataFolderProblem(const std::string& folder) {
    // The error-code overloads are used throughout, so a file system failure becomes a message and
    // not an exception.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Asked separately, since the path may exist as a plain file. The system's reason is given
    // when there is one.
    if (!std::filesystem::is_directory(folder, ec)) return ec ? ec.message() : "not a folder";
    // Being a folder does not show that it takes files, so one is written. Its fixed name means a
    // leftover from an earlier run is overwritten, not added to.
    const std::filesystem::path probe = std::filesystem::path(folder) / ".partygames-write-test";
    {
        // The inner block closes the stream before the file is removed, which some systems
        // require.
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out << "ok";
        // The two bytes would otherwise sit in the stream's buffer, and a full disk would show
        // only on closing, after the test below.
        out.flush();
        if (!out) return "a file cannot be written in it";
    }
    // A probe that cannot be removed is not held against the folder: the write has already
    // succeeded.
    std::filesystem::remove(probe, ec);
    return {};
}

// Looks at the environment alone: a variable that is set but empty counts as no display. A true
// result is no promise that a window opens, so main also handles a failed Open.
bool DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Exit codes of a start-up that does not reach the home form.
constexpr int kExitLoadFailed = 5;
// For a run that ended with no load failure on record and no home form either, for instance when
// --frames is too small. A recorded load failure is tested first and gives 5.
constexpr int kExitNoHome = 6;

// Each frame advances the game by 1/60 s whatever the real time, with no sleeping in between: 600
// frames are 10 s of game time, however fast they run. It can end early, on a quit request or a
// load failure, and main then works out the exit code from the state left behind.
void RunHeadless(engine::Application& app, int frames) {
    for (int i = 0; i < frames && !app.QuitRequested(); ++i) {
        app.Tick(1.0f / 60.0f);
        // No one can answer the retry dialog here.
        if (!QV::Main::GameStartup::LoadFailure().empty()) return;
    }
}

void RunWindow(engine::Application& app, engine::WindowBackend& window, std::optional<int> frames) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // Without a frame count the loop runs until the game asks to quit.
    for (int i = 0; !app.QuitRequested() && (!frames || i < *frames); ++i) {
        // Events are taken in before the tick, so that input reaches the game in the same pass.
        window.PumpEvents(app);
        const auto now = Clock::now();
        // A long stall (a dragged window) slows the game instead of jumping it.
        const float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
        // Set from the start of this pass, so the next step includes both the tick and the sleep.
        // After a 2 s stall the game advances 0.1 s, and the remaining 1.9 s are dropped, not made
        // up later.
        last = now;
        app.Tick(dt);
        // The game may change its target rate at any frame (the base component's frame rate).
        const auto wait = engine::FramePacing::Remaining(Clock::now() - now, app.TargetFrameRate());
        // A frame that used up its time is followed at once by the next.
        if (wait.count() > 0) std::this_thread::sleep_for(wait);
    }
}

// Counts what the run logged, and hands every line on to the framework's log helper.
struct LogTally {
    int errors = 0;
    int warnings = 0;
};

// A function-local static, so the log hook can reach the counts without capturing anything, from
// the first message on.
LogTally& Tally() {
    static LogTally tally;
    return tally;
}

// Installed for the game run alone; the demo and the preview leave main's tally at zero and do not
// print it.
void HookLog() {
    engine::Log::SetHook([](std::string_view message, std::string_view stack, engine::LogType type) {
        // Exceptions count as errors. The other types are passed on uncounted.
        if (type == engine::LogType::Error || type == engine::LogType::Exception) ++Tally().errors;
        if (type == engine::LogType::Warning) ++Tally().warnings;
        QV::QVLogHelper::HandleLog(message, stack, type);
    });
}

}  // namespace

// Control passes through fixed stages: read the options, branch off for a form preview, build
// either the demo or the game, attach a launcher if one was asked for, choose a backend and run
// the frames, then turn the outcome into an exit code. Code 2 stands for a bad command line or
// folder, 1 for a start-up that could not be built or a picture that could not be written; a
// launcher brings its own code.
int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Reached after the whole command line was accepted, so --help next to a bad option still ends
    // with code 2.
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Comes ahead of the preview branch too, because the preview puts a plain form in place of any
    // logic name still unregistered by then.
    QV::Main::RegisterShellTypes();
    std::error_code ec;
    if (!std::filesystem::is_directory(options.assets, ec)) {
        std::fprintf(stderr, "partygames: asset folder '%s' not found\n", options.assets.c_str());
        return 2;
    }

    // Leaves before an Application exists here, since RunFormPreview makes its own. Options such
    // as --demo, --data and --game have no effect on this path.
    if (options.form != 0 || !options.prefab.empty()) {
        if (options.seed) engine::Random::SetSeed(*options.seed);
        app::PreviewRequest preview;
        preview.formId = options.form;
        preview.prefabPath = options.prefab;
        preview.screenshot = options.screenshot;
        preview.assets = options.assets;
        // Left alone otherwise, so that the preview's own default of 30 applies.
        if (options.frames) preview.frames = *options.frames;
        return app::RunFormPreview(preview);
    }

    engine::Application app;
    // The clock's count is cut to its low 32 bits, the range --seed accepts. The closing report
    // prints the seed, so a run can be started again with the same one.
    const uint32_t seed = options.seed.value_or(
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::SetSeed(seed);
    // Checked and set before the game is built below, so the start-up already finds the chosen
    // folder.
    if (!options.data.empty()) {
        // Told once here, rather than by every save of the run.
        if (const std::string problem = DataFolderProblem(options.data); !problem.empty()) {
            std::fprintf(stderr, "partygames: --data '%s' cannot hold the saved settings: %s\n",
                         options.data.c_str(), problem.c_str());
            return 2;
        }
        engine::Paths::SetPersistentDataPath(options.data);
    }
    if (options.today) {
        // That day, at the local clock's time of day.
        const QV::QVDateTime day = *options.today;
        // The day is captured by value because the function outlives this block.
        QV::Main::SignManager_Russian::SetLocalClock([day] {
            const QV::QVDateTime now = QV::Main::SignManager_Russian::SystemLocalNow();
            // Adds the time since local midnight to the given day: at 14:30 the result is 14:30 on
            // that day. When the real clock passes midnight the result goes back to the start of
            // the same day, so the date never advances during a run.
            return day.AddTicks(now.ticks - now.Date().ticks);
        });
    }
    if (options.demo) {
        demo::DemoScene::Build(app, options.assets);
    } else {
        HookLog();
        QV::Main::RegisterGames();
        QV::Main::StartupOptions startup;
        startup.assetRoot = options.assets;
        startup.serverUrl = options.server;
        // HookLog above already forwards each message to QVLogHelper as well as counting it, so
        // the start-up is told not to hook the engine's log itself.
        startup.hookEngineLog = false;
        startup.allowNativeDebugSwitches = options.nativeDebug;
        if (QV::Main::GameStartup::Boot(startup) == nullptr) {
            std::fprintf(stderr, "partygames: the start-up could not be built from '%s'\n",
                         options.assets.c_str());
            return 1;
        }
    }
    QV::Main::GameLauncher* launcher = nullptr;
    // Attached after Boot and before the first frame. The pointer stays null without --game, and
    // the exit checks at the end rely on that.
    if (options.game && !options.demo) {
        launcher = QV::Main::GameLauncher::Attach(static_cast<QV::Main::QVGameType>(*options.game),
                                                  options.mode, options.autoplay);
    }
    QV::Main::PartyLauncher* party = nullptr;
    if (options.party && !options.demo) {
        party = QV::Main::PartyLauncher::Attach(*options.party, options.players, options.autoplay);
    }
    engine::RenderSystem& render = app.GetSystem<engine::RenderSystem>();

    std::string mode;
    // --screenshot decides the backend by itself: no window is tried, with or without --headless.
    if (!options.screenshot.empty()) {
        mode = "off-screen";
        auto offscreen = std::make_unique<engine::OffscreenBackend>();
        // Kept because the render system takes ownership, while SavePNG is needed after the run.
        engine::OffscreenBackend* shot = offscreen.get();
        render.SetBackend(std::move(offscreen));
        RunHeadless(app, options.frames.value_or(120));
        // A written picture does not end the program. The checks below still apply, so the exit
        // code can report a failed start-up although the PNG exists.
        if (!shot->SavePNG(options.screenshot)) return 1;
        std::printf("partygames: wrote %s (%dx%d)\n", options.screenshot.c_str(), shot->Width(),
                    shot->Height());
    } else {
        // Stays false on each way a window can fall through, whether by --headless, no display or
        // a failed Open, so that one block below covers them all.
        bool windowed = false;
        if (!options.headless) {
            if (!DisplayAvailable()) {
                std::puts("partygames: no display found; running headless.");
            } else {
                auto window = std::make_unique<engine::WindowBackend>();
                // The window is opened before it becomes the backend; if that fails it is
                // destroyed at the end of this block, and the render system never saw it.
                if (window->Open("Party Games", engine::Screen::Width(), engine::Screen::Height())) {
                    // Taken before the move below, which leaves `window` empty; RunWindow still
                    // needs the object to pump events.
                    engine::WindowBackend* w = window.get();
                    render.SetBackend(std::move(window));
                    // A person at the window hears the game; the silent back end stays where no device opens.
                    app.GetSystem<engine::AudioSystem>().SetBackend(engine::CreateWindowAudioBackend());
                    mode = "window";
                    windowed = true;
                    // A person at the window may be sent to a web page (a forced update, after asking).
                    engine::DeviceInfo::SetLaunchesBrowser(true);
                    RunWindow(app, *w, options.frames);
                } else {
                    std::puts("partygames: cannot open a window; running headless.");
                }
            }
        }
        // With --party and no --frames the limit is 60 x 60 x 60 = 216000 frames, one hour of game
        // time; otherwise it is 600, ten seconds.
        if (!windowed) {
            mode = "headless";
            render.SetBackend(std::make_unique<engine::HeadlessBackend>());
            // A whole party runs far longer than the default look at the start-up.
            RunHeadless(app, options.frames.value_or(options.party ? 60 * 60 * 60 : 600));
        }
    }
    // A load failure goes ahead of any launcher's result, since a game or party could not have
    // started properly without the start-up's data. With no failure recorded, the decision is left
    // to the checks below.
    if (!options.demo && !QV::Main::GameStartup::HomeFormShown()) {
        const std::string& failure = QV::Main::GameStartup::LoadFailure();
        if (!failure.empty()) {
            std::fprintf(stderr, "partygames: the start-up could not load %s\n", failure.c_str());
            return kExitLoadFailed;
        }
    }
    // A game or party opened from the command line decides the run, whether or not the home form showed.
    if (party != nullptr && (options.autoplay || party->ExitCode())) {
        // Called before the code is read: an autoplay run may have used up its frames with no
        // result, and the next line needs one to be there.
        party->FinishWithoutEnd(engine::Time::FrameCount());
        return *party->ExitCode();
    }
    // Without --autoplay and without a result, a game opened by hand falls through to the ordinary
    // start-up report.
    if (launcher != nullptr && (options.autoplay || launcher->ExitCode())) {
        launcher->FinishWithoutEnd(engine::Time::FrameCount());
        return *launcher->ExitCode();
    }
    if (!options.demo && !QV::Main::GameStartup::HomeFormShown()) {
        std::fprintf(stderr, "partygames: %s, %d frames, the start-up did not reach the home form\n",
                     mode.c_str(), engine::Time::FrameCount());
        return kExitNoHome;
    }
    // The error and warning counts belong to this report alone, as the log is hooked just for the
    // game. They do not change the exit code: a run that reached the home form returns 0 even with
    // errors logged.
    if (!options.demo) {
        std::printf("partygames: %s, %d frames, home form shown at frame %d, %d errors, %d warnings, seed %u\n",
                    mode.c_str(), engine::Time::FrameCount(), QV::Main::GameStartup::HomeShownFrame(),
                    Tally().errors, Tally().warnings, seed);
        return 0;
    }
    std::printf(
        "partygames: %s, %d frames, %d objects, %d spawned, %d patrol legs, %d tweens running, %zu drawn, "
        "seed %u\n",
        mode.c_str(), engine::Time::FrameCount(), demo::DemoScene::ObjectCount(app),
        demo::DemoScene::SpawnedCount(), demo::DemoScene::PatrolLegs(), engine::Tweens::ActiveCount(),
        render.CurrentDrawList().items.size(), seed);
    return 0;
}
