// Screen state lives in the application so that tests never see each other's resolution.
#include "engine/render/Screen.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

Screen& Screen::Current() {
    // Looked up on each call, so the static getters follow a change of application; the fallback
    // keeps its values between calls.
    if (Application* app = Application::Current()) return app->GetSystem<Screen>();
    static Screen fallback;
    return fallback;
}

int Screen::Width() { return Current().width_; }
int Screen::Height() { return Current().height_; }
float Screen::Dpi() { return Current().dpi_; }

void Screen::SetDpi(float dpi) {
    // The negated test also refuses NaN, which dpi <= 0.0f would let through.
    if (!(dpi > 0.0f)) {
        Log::Error("Screen::SetDpi: dpi must be positive.");
        return;
    }
    Current().dpi_ = dpi;
}

ScreenOrientation Screen::Orientation() {
    const Screen& s = Current();
    return s.height_ > s.width_ ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screen::SetResolution: refused " + std::to_string(width) + "x" + std::to_string(height) + ".");
        return;
    }
    Screen& s = Current();
    // Read before the fields change: 1280x720 to 720x1280 invokes with Portrait, 1280x720 to
    // 1920x1080 invokes nothing. A square counts as Landscape.
    const ScreenOrientation before = Orientation();
    s.width_ = width;
    s.height_ = height;
    const ScreenOrientation after = Orientation();
    // Both fields are stored by now, so a handler reading Width() or Height() gets the new size.
    if (after != before) s.orientationChanged_.Invoke(after);
}

Action<ScreenOrientation>& Screen::OrientationChanged() { return Current().orientationChanged_; }

}  // namespace engine
