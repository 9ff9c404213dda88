// The screen the game draws on: size in pixels, dpi and orientation, with a notification on orientation change.
#pragma once

#include "engine/core/Action.h"
#include "engine/core/Application.h"

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

class Screen final : public EngineSystem {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    Screen() = default;
    explicit Screen(Application&) {}
    void RunPhase(FramePhase) override {}

    // The current application's screen (a shared default when no application runs).
    static Screen& Current();

    static int Width();
    static int Height();
    static float Dpi();
    static void SetDpi(float dpi);
    // Portrait when taller than wide.
    static ScreenOrientation Orientation();
    static bool IsPortrait() { return Orientation() == ScreenOrientation::Portrait; }
    // Non-positive sizes are refused; a change of orientation notifies OrientationChanged.
    static void SetResolution(int width, int height);
    static Action<ScreenOrientation>& OrientationChanged();

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    float dpi_ = 96.0f;
    Action<ScreenOrientation> orientationChanged_;
};

}  // namespace engine
