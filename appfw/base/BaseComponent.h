// The framework's base module: frame rate, game speed, pause and resume, and the per-frame drive of every module.
#pragma once

#include <optional>
#include <string>

#include "appfw/base/FrameworkComponent.h"

namespace appfw {

class BaseComponent : public FrameworkComponent {
    ENGINE_COMPONENT(BaseComponent)
public:
    // Runs before every game behaviour so the framework's work comes first in the frame.
    int ExecutionOrder() const override { return -10000; }
    void Awake() override;
    void Update() override;
    // Destroying the framework's root shuts the framework down first, as Shutdown(None) does: every open form
    // closes with isShutdown and every shown entity hides with isShutdown, while every module and object is
    // still there (the root's first component is disabled before the rest of the tree is marked).
    void OnDisable() override;
    void OnDestroy() override;

    int FrameRate() const { return frameRate_; }
    void SetFrameRate(int fps);
    float GameSpeed() const { return gameSpeed_; }
    void SetGameSpeed(float speed);
    bool IsGamePaused() const { return gameSpeed_ <= 0.0f; }
    bool IsNormalGameSpeed() const { return gameSpeed_ == 1.0f; }
    // Speed 0, remembering the previous speed; nothing when already paused.
    void PauseGame();
    // Restores the speed PauseGame remembered; nothing when not paused.
    void ResumeGame();
    void ResetNormalGameSpeed();

    bool EditorResourceMode() const { return editorResourceMode_; }
    void SetEditorResourceMode(bool on) { editorResourceMode_ = on; }
    const std::string& EditorLanguage() const { return editorLanguage_; }
    void SetEditorLanguage(std::string language) { editorLanguage_ = std::move(language); }
    static const char* FrameworkVersion();
    // The process-wide asset root this framework's boot replaced: put back when the root is destroyed, so the
    // root set for one framework does not outlive it.
    void RestoreAssetRootOnDestroy(std::string previousRoot) { replacedAssetRoot_ = std::move(previousRoot); }

    // Drives every registered module once, in update order (what Update does each frame).
    static void UpdateModules(float elapse, float realElapse);

private:
    void ShutdownOnDestroy();

    bool shutDownByDestroy_ = false;
    int frameRate_ = 60;
    float gameSpeed_ = 1.0f;
    float gameSpeedBeforePause_ = 1.0f;
    bool editorResourceMode_ = false;
    std::string editorLanguage_ = "Unspecified";
    std::optional<std::string> replacedAssetRoot_;
};

}  // namespace appfw
