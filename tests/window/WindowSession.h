// The game booted as the executable boots it, shown in an SDL window on the X display, with a mouse driven
// through the X server (XTest): a fake pointer press reaches the game only through the X server, SDL's event
// queue and the window back end's translation into touches. Frames run at a fixed step so a seed repeats.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/math/Vector2.h"

typedef struct _XDisplay Display;

namespace engine {
class WindowBackend;
class RectTransform;
}  // namespace engine
namespace appfw {
class UIForm;
}

namespace windowtest {

// The X server's test extension: absolute pointer moves and left-button presses.
class XMouse {
public:
    XMouse();
    ~XMouse();
    XMouse(const XMouse&) = delete;
    XMouse& operator=(const XMouse&) = delete;

    bool Ready() const { return display_ != nullptr; }
    bool Opened() const { return opened_; }
    Display* X() const { return display_; }
    void MoveTo(int rootX, int rootY);
    void Button(bool down);

private:
    Display* display_ = nullptr;
    bool opened_ = false;
};

class WindowSession {
public:
    // Wall-clock wait for one faked event to come through the X server and SDL.
    static constexpr int kDeliveryMs = 2000;

    // frame: the fixed time of one frame (several fixed steps when above 1/60 s).
    WindowSession(uint32_t seed, float frame);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // Boots the start-up over the project's assets with a fresh data folder and opens the window; false (with a
    // failure recorded) when either fails.
    bool Start(int windowWidth, int windowHeight);
    engine::Application& App() { return *app_; }
    engine::WindowBackend& Window() { return *window_; }
    float FrameTime() const { return frame_; }
    int Frames() const { return frames_; }
    double GameSeconds() const { return frames_ * static_cast<double>(frame_); }

    // One frame: this frame's SDL events, then the tick (which presents to the window).
    void Frame();
    void Frames(int count);

    // The mouse over a screen pixel (origin bottom-left, 1280x720) through the window's letterbox, and the left
    // button; each waits until SDL has handed the event to the back end. False when it never arrived.
    bool MoveTo(engine::Vector2 screenPixel);
    bool Press();
    bool Release();
    bool ButtonDown() const { return down_; }
    // Press and release over two frames.
    bool Click(engine::Vector2 screenPixel);
    // A touch-screen finger over a screen pixel, as SDL's own touch event (X has no fake touches): queued in SDL,
    // taken by the next frame's events.
    void Finger(int64_t finger, bool down, engine::Vector2 screenPixel);
    // A finger that is down moves to a screen pixel (SDL's touch motion event).
    void FingerMotion(int64_t finger, engine::Vector2 screenPixel);

    // The open form of a form-table id (the newest one), its child rect, and the centre of a child's rect in
    // screen pixels when the child is active in the hierarchy.
    appfw::UIForm* Form(int formId) const;
    engine::RectTransform* Rect(int formId, const std::string& path) const;
    std::optional<engine::Vector2> Centre(int formId, const std::string& path) const;
    static std::optional<engine::Vector2> CentreIn(appfw::UIForm* form, const std::string& path);
    // Window pixel (y down) under a screen pixel, from the window's size and the screen's aspect.
    engine::Vector2 WindowPixelOf(engine::Vector2 screenPixel) const;

    // The window's pixels as the X server shows them, written as PNG beside the test binary; the path.
    std::string Screenshot(const std::string& name);

    // Clicks whose events never came through.
    int LostEvents() const { return lost_; }

private:
    bool WaitForPointers(int wanted);
    void PushFinger(unsigned type, int64_t finger, bool down, engine::Vector2 screenPixel);

    uint32_t seed_;
    float frame_;
    std::filesystem::path data_;
    std::unique_ptr<engine::Application> app_;
    engine::WindowBackend* window_ = nullptr;
    XMouse mouse_;
    unsigned long xWindow_ = 0;
    int frames_ = 0;
    bool down_ = false;
    int lost_ = 0;
};

}  // namespace windowtest
