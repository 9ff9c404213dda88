// Maps SDL events onto the engine: mouse as finger 0, each SDL finger as its own finger, keys as our key codes,
// typed text as Input text events, pause on focus loss or minimise, quit on close. Window pixels are mapped
// through the letterbox onto screen pixels (y up).
#pragma once

#include <cstdint>
#include <map>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

union SDL_Event;

namespace engine {

class Application;

class SdlInputMapper {
public:
    // The screen's place inside the window (window pixels, y down) and the screen size in pixels.
    void SetLayout(Rect viewport, int screenWidth, int screenHeight, int windowWidth, int windowHeight);
    // Screen pixel (origin bottom-left) under a window pixel.
    Vector2 WindowToScreen(Vector2 windowPixel) const;
    // Applies one event; returns false when the event is not ours to handle.
    bool Handle(const SDL_Event& event, Application& app);
    // Our key code (engine/input/KeyCode.h) for an SDL key, or KeyCode::None for a key we do not use.
    static int ToKeyCode(int sdlKey);
    // Fingers currently down (mouse included).
    int ActivePointers() const { return static_cast<int>(fingers_.size()) + (mouseDown_ ? 1 : 0); }

private:
    int FingerFor(int64_t sdlFinger, bool create);

    Rect viewport_{0, 0, 1280, 720};
    int screenWidth_ = 1280, screenHeight_ = 720;
    int windowWidth_ = 1280, windowHeight_ = 720;
    bool mouseDown_ = false;
    std::map<int64_t, int> fingers_;  // SDL finger id -> our finger id (1 and up; 0 is the mouse)
};

}  // namespace engine
