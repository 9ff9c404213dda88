// Base module: game speed is the engine's time scale.
#include "appfw/base/BaseComponent.h"

#include "appfw/base/GameFramework.h"
#include "appfw/base/Version.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"

namespace appfw {

// Turns the stored frame rate and game speed into engine state and drives the registered modules
// from the engine's frame callback. Pausing is just a speed of zero, so speed changes go through
// SetGameSpeed, which keeps the stored value and the engine's time scale in step. Teardown can
// start in OnDisable or OnDestroy, and a shared flag lets this object shut the framework down only
// once.
void BaseComponent::Awake() {
    FrameworkComponent::Awake();
    SetFrameRate(frameRate_);
    SetGameSpeed(gameSpeed_);
}

void BaseComponent::SetFrameRate(int fps) {
    frameRate_ = fps;
    if (engine::Application* app = engine::Application::Current()) app->SetTargetFrameRate(fps);
}

void BaseComponent::SetGameSpeed(float speed) {
    // A negative speed becomes 0 and so counts as paused: -0.5 is stored as 0.
    gameSpeed_ = std::max(0.0f, speed);
    engine::Time::SetTimeScale(gameSpeed_);
}

void BaseComponent::PauseGame() {
    // A second pause must stop here, or it would save 0 as the speed to resume. From speed 2,
    // pausing twice still resumes at 2.
    if (IsGamePaused()) return;
    gameSpeedBeforePause_ = gameSpeed_;
    SetGameSpeed(0.0f);
}

void BaseComponent::ResumeGame() {
    if (!IsGamePaused()) return;
    SetGameSpeed(gameSpeedBeforePause_);
}

void BaseComponent::ResetNormalGameSpeed() {
    if (IsNormalGameSpeed()) return;
    SetGameSpeed(1.0f);
}

const char* BaseComponent::FrameworkVersion() { return kFrameworkVersion; }

void BaseComponent::ShutdownOnDestroy() {
    if (shutDownByDestroy_) return;
    shutDownByDestroy_ = true;
    if (!GameFramework::Modules().empty()) GameFramework::Shutdown(ShutdownType::None);
}

void BaseComponent::OnDisable() {
    // Plain disabling also lands here, so only a pending destroy starts the shutdown.
    if (gameObject().IsDestroyPending()) ShutdownOnDestroy();
    FrameworkComponent::OnDisable();
}

void BaseComponent::OnDestroy() {
    ShutdownOnDestroy();
    if (replacedAssetRoot_) engine::Paths::SetAssetRoot(*replacedAssetRoot_);
    FrameworkComponent::OnDestroy();
}

void BaseComponent::Update() { UpdateModules(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime()); }

void BaseComponent::UpdateModules(float elapse, float realElapse) {
    const auto& modules = GameFramework::UpdateList();
    // Indexing with a fresh size check stays valid if an update grows the list, where an iterator
    // could dangle.
    for (size_t i = 0; i < modules.size(); ++i) {
        if (modules[i]->IsActiveAndEnabled()) modules[i]->FrameworkUpdate(elapse, realElapse);
    }
}

}  // namespace appfw
