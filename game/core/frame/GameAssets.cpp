/*
 * Tracks one mini-game's assets in a single static state. Started opens the scope, Left starts a
 * countdown, and Tick runs it down to ReleaseNow, which ends the scope. WarmForCountdown works
 * only between Started and Left.
 */
#include "game/core/frame/GameAssets.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "appfw/resource/ResourceComponent.h"
#include "engine/core/Application.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "framework/core/AssetUtility.h"
#include "framework/ui/AssetScope.h"

namespace QV::Main::GameAssets {
namespace {

struct State {
    AssetScope scope;
    int framesLeft = -1;  // -1: the game is running or none has run
    // The application the note was taken in: another one's caches are not this note's to release.
    const engine::Application* app = nullptr;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void Started(QVGameType type) {
    // The previous game goes first, so its leftovers are not noted as loaded before this one.
    ReleaseNow();
    Current().scope.Begin(static_cast<int>(type));
    Current().framesLeft = -1;
    Current().app = engine::Application::Current();
}

void Left() {
    if (Current().scope.IsOpen()) Current().framesLeft = kReleaseDelayFrames;
}

void Tick() {
    State& state = Current();
    if (state.framesLeft < 0) return;
    // From 30, the first tick leaves 29 and the thirtieth reaches 0 and releases.
    if (--state.framesLeft <= 0) ReleaseNow();
}

int ReleaseNow() {
    State& state = Current();
    state.framesLeft = -1;
    // After a change of application the note is dropped and nothing counts as released.
    if (state.app != engine::Application::Current()) {
        Forget();
        return 0;
    }
    return state.scope.End();
}

void Forget() {
    Current() = State{};
}

void WarmForCountdown() {
    State& state = Current();
    if (!state.scope.IsOpen() || state.framesLeft >= 0) return;
    engine::SpriteAtlasLibrary& library = engine::SpriteAtlasLibrary::Current();
    const std::vector<std::string>& before = state.scope.AtlasesAtBegin();
    const std::string ui = std::string(UIUtils::PATH_UI) + "/";
    const std::string modules = std::string(UIUtils::PATH_Modules) + "/";
    auto warmBoth = [&](const std::string& path) {
        library.Warm(path);
        // Swaps the root and keeps the rest of the path, so the twin under the other root is
        // queued too.
        if (path.starts_with(ui)) library.Warm(modules + path.substr(ui.size()));
        if (path.starts_with(modules)) library.Warm(ui + path.substr(modules.size()));
    };
    for (const std::string& path : library.LoadedPaths()) {
        // The binary search relies on AtlasesAtBegin being sorted.
        if (!std::binary_search(before.begin(), before.end(), path)) warmBoth(path);
    }
    for (std::string_view shared : {"Common_InGame", "Common_Hats"}) {
        warmBoth(
            appfw::ResourceComponent::ResourceNameOf(AssetUtility::GetAtlasAsset(shared, UIUtils::PATH_UI)));
    }
}

bool Waiting() {
    return Current().framesLeft >= 0;
}

}  // namespace QV::Main::GameAssets
