// SDL event mapping. Synthetic mouse-from-touch events are dropped here as well as switched off by hint, so a
// touch never arrives twice.
#include "engine/platform/SdlInputMapper.h"


#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Turns one SDL event at a time into calls on the application's input, pause and quit functions.
// Pointer positions go through the layout last given to SetLayout, so that has to be current
// before Handle runs. The mouse and the fingers share one range of pointer ids: the mouse is 0,
// and a finger's id comes from a table that gains an entry on touch down and loses it on touch up.
// Handle can return true without pushing any input, as it does for a key with no key code.
int SdlInputMapper::ToKeyCode(int sdlKey) {
    switch (sdlKey) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        default:
            // SDL's printable keys are their ASCII character, as ours are; anything else is not ours.
            return sdlKey >= KeyCode::Space && sdlKey < KeyCode::Delete ? sdlKey : KeyCode::None;
    }
}

// Stored as given, with no checks. The window size serves only to turn normalised finger positions
// into window pixels; the conversion to screen pixels needs just the viewport and the screen size.
void SdlInputMapper::SetLayout(Rect viewport, int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    viewport_ = viewport;
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
}

// With a 1280x720 screen shown in a 960x540 viewport at (0, 60), window pixel (480, 60) becomes
// (640, 720), the middle of the top edge. Nothing is clamped: a point on the bar at y = 30 gives y
// = 760, outside the screen.
Vector2 SdlInputMapper::WindowToScreen(Vector2 p) const {
    // A viewport with no width or height falls back to a scale of 1 instead of dividing by zero.
    const float sx = viewport_.width > 0 ? static_cast<float>(screenWidth_) / viewport_.width : 1.0f;
    const float sy = viewport_.height > 0 ? static_cast<float>(screenHeight_) / viewport_.height : 1.0f;
    const float x = (p.x - viewport_.x) * sx;
    const float yDown = (p.y - viewport_.y) * sy;
    return {x, static_cast<float>(screenHeight_) - yDown};
}

// Returns the id already held by this SDL finger, or assigns one if create is set; otherwise -1
// for an unknown finger.
int SdlInputMapper::FingerFor(int64_t sdlFinger, bool create) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // Lowest free id from 1 up: ids stay small and a lifted finger's id is reused.
    int id = 1;
    // The map is keyed by SDL's id, so finding out whether one of our ids is in use means scanning
    // the values. With ids 1 and 3 down, the next finger gets 2.
    auto taken = [this](int candidate) {
        for (const auto& entry : fingers_) {
            if (entry.second == candidate) return true;
        }
        return false;
    };
    while (taken(id)) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

bool SdlInputMapper::Handle(const SDL_Event& e, Application& app) {
    Input& input = app.GetInput();
    switch (e.type) {
        case SDL_QUIT:
            app.Quit();
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Minimising can bring both a minimised and a focus-lost event; the check
                    // keeps the second from pausing again.
                    if (!app.IsPaused()) app.SetPaused(true);
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    if (app.IsPaused()) app.SetPaused(false);
                    return true;
                case SDL_WINDOWEVENT_CLOSE:
                    app.Quit();
                    return true;
                default:
                    return false;
            }
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            mouseDown_ = true;
            input.PushDown(0, WindowToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
            return true;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is held, so a hovering mouse produces no
            // moves.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
            input.PushMove(0, WindowToScreen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            return true;
        case SDL_MOUSEBUTTONUP:
            // A release whose press was not recorded is dropped, so pointer 0 never gets an up
            // without a down before it.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return false;
            mouseDown_ = false;
            input.PushUp(0, WindowToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are normalised to the window.
            const Vector2 p = WindowToScreen(
                {e.tfinger.x * static_cast<float>(windowWidth_), e.tfinger.y * static_cast<float>(windowHeight_)});
            // Only a touch down may create an id. A motion or lift from a finger with no entry
            // yields -1 and is left unhandled.
            const int id = FingerFor(static_cast<int64_t>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
            if (id < 0) return false;
            if (e.type == SDL_FINGERDOWN) input.PushDown(id, p);
            else if (e.type == SDL_FINGERMOTION) input.PushMove(id, p);
            else {
                input.PushUp(id, p);
                // Dropping the entry frees the id for the next touch and takes the finger out of
                // ActivePointers.
                fingers_.erase(static_cast<int64_t>(e.tfinger.fingerId));
            }
            return true;
        }
        case SDL_TEXTINPUT:
            input.PushText(e.text.text);
            return true;
        case SDL_KEYDOWN: {
            // Auto-repeat is consumed here, so a held key pushes a single key down. Repeated
            // characters still arrive as text input events.
            if (e.key.repeat) return true;
            const int key = ToKeyCode(e.key.keysym.sym);
            if (key != KeyCode::None) input.PushKeyDown(key);
            return true;
        }
        case SDL_KEYUP: {
            const int key = ToKeyCode(e.key.keysym.sym);
            if (key != KeyCode::None) input.PushKeyUp(key);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
