// Builds everything the start-up runs on: the framework root with the game's own components, the cameras, the
// UI root and groups, the loading layer and the procedures from launch to menu. Used by the executable, the
// tests and the benchmarks alike.
#pragma once

#include <chrono>
#include <string>

namespace engine {
class GameObject;
}

namespace QV::Main {

struct StartupOptions {
    std::string assetRoot;
    // The game server; empty runs offline in package mode and skips the version check.
    std::string serverUrl;
    // Forward the engine log to the framework's log helper (off in tests that read the log themselves).
    bool hookEngineLog = true;
    // Honour the platform side's debug switches in a release build.
    bool allowNativeDebugSwitches = false;
};

class GameStartup {
public:
    // Null (logged) when the asset folder lacks the built-in start-up assets.
    static engine::GameObject* Boot(const StartupOptions& options);

    // Set when the home form first shows (logged once as "start-up: home form shown at frame F after T ms").
    static bool HomeFormShown();
    static int HomeShownFrame();
    static double HomeShownMilliseconds();

    // What the preload could not load while it waits on its retry dialog ("" when nothing failed); a run
    // with no one to answer the dialog stops on it.
    static const std::string& LoadFailure();
    static void SetLoadFailure(std::string what);

    // Forgets every process-wide start-up state (tests).
    static void Reset();
};

}  // namespace QV::Main
