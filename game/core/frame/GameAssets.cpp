#include "game/core/frame/GameAssets.h"

#include "engine/core/Application.h"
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
    if (--state.framesLeft <= 0) ReleaseNow();
}

int ReleaseNow() {
    State& state = Current();
    state.framesLeft = -1;
    if (state.app != engine::Application::Current()) {
        Forget();
        return 0;
    }
    return state.scope.End();
}

void Forget() {
    Current() = State{};
}

bool Waiting() { return Current().framesLeft >= 0; }

}  // namespace QV::Main::GameAssets
