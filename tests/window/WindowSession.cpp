/*
 * Boots the whole game inside a test, shows it in an X11 window and plays it with faked input.
 * Start builds the application, hands it a window back end and waits until the X server shows the
 * window; the calls that tick, point or look things up on screen rely on that having succeeded.
 * Mouse input leaves through a separate X connection and comes back through SDL's queue, so each
 * mouse call pumps events until it sees the result, while finger input is pushed straight into
 * that queue. Waiting for input pumps events but does not tick the game, so game time moves only
 * with frames.
 */
#include "tests/window/WindowSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "appfw/ui/UIComponent.h"
#include "appfw/ui/UIForm.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/io/Paths.h"
#include "engine/platform/WindowBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/core/GameEntryBase.h"
#include "framework/ui/UIExtension.h"
#include "game/core/entry/GameStartup.h"
#include "game/core/procedure/GameServices.h"
#include "game/games/GameRegistrations.h"
#include "game/shell/ShellRegistration.h"
#include "tests/support/GameHarness.h"

// Last: the X headers define macros (None, True, False, Status) that the engine's names would trip over.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace windowtest {

namespace fs = std::filesystem;

XMouse::XMouse() {
    display_ = XOpenDisplay(nullptr);
    // Kept apart from display_, which goes back to null when the extension is missing, so Start
    // can tell an unreachable display from one without XTest.
    opened_ = display_ != nullptr;
    if (display_ == nullptr) return;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        XCloseDisplay(display_);
        display_ = nullptr;
    }
}

XMouse::~XMouse() {
    if (display_ != nullptr) XCloseDisplay(display_);
}

void XMouse::MoveTo(int rootX, int rootY) {
    // Screen -1 means the one the pointer is on. The last argument is a delay, and CurrentTime is
    // zero, so the move happens at once. XSync then flushes the request and waits for the server
    // to process it; otherwise it could sit in Xlib's buffer while the caller polls SDL.
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    XSync(display_, False);
}

void XMouse::Button(bool down) {
    XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
    XSync(display_, False);
}

namespace {

// As a fresh process: the engine's and framework's state, and the game's services (run-time data with its
// in-game flag, shop, sign-in and maps), so a session never starts inside the last one's game.
void ResetProcess() {
    testsupport::GameHarness::ResetProcessState();
    QV::Main::GameServices::ResetForTests();
}

fs::path OutputFolder() {
    // With an error code, a failed read_symlink does not throw and screenshots go to the temporary
    // folder instead.
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::temp_directory_path() : exe.parent_path();
}

}  // namespace

// Only the mouse's X connection is opened here. The application and the window stay null until
// Start.
WindowSession::WindowSession(uint32_t seed, float frame) : seed_(seed), frame_(frame) {}

WindowSession::~WindowSession() {
    // A fake press is state in the X server, not in this object, so a button still held is let go
    // before the session ends.
    if (down_ && mouse_.Ready()) mouse_.Button(false);
    // Destroyed by hand rather than with the other members, so the application is gone before the
    // process-wide state is reset. The data folder goes last, and the error code keeps a failed
    // removal from throwing out of the destructor.
    app_.reset();
    ResetProcess();
    std::error_code ec;
    if (!data_.empty()) fs::remove_all(data_, ec);
}

bool WindowSession::Start(int windowWidth, int windowHeight) {
    if (!mouse_.Ready()) {
        ADD_FAILURE() << (mouse_.Opened() ? "the X display has no test extension (XTest)"
                                          : "the X display cannot be opened");
        return false;
    }
    // Needs a running test, since the folder is named after it. The process id keeps parallel test
    // processes apart, and removing the folder first drops saves left by an earlier run under the
    // same name.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    data_ = fs::temp_directory_path() / ("qv-window-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(data_);
    fs::create_directories(data_);

    // As the executable: the shell's screens, the application and its seed, the data folder, the games, the
    // start-up.
    ResetProcess();
    QV::Main::RegisterShellTypes();
    app_ = std::make_unique<engine::Application>();
    // Seeded before Boot, so random draws made during start-up already come from the repeatable
    // sequence.
    engine::Random::SetSeed(seed_);
    engine::Paths::SetPersistentDataPath(data_.string());
    QV::Main::RegisterGames();
    QV::Main::StartupOptions startup;
    startup.assetRoot = QV_TEST_ASSET_DIR;
    startup.hookEngineLog = false;
    if (QV::Main::GameStartup::Boot(startup) == nullptr) {
        ADD_FAILURE() << "the start-up did not boot";
        return false;
    }
    auto backend = std::make_unique<engine::WindowBackend>();
    if (!backend->Open("partygames window test", engine::Screen::Width(), engine::Screen::Height())) {
        ADD_FAILURE() << "no window";
        return false;
    }
    // A borrowed pointer, taken before ownership moves to the render system; it must not be used
    // once that back end is gone.
    window_ = backend.get();
    app_->GetSystem<engine::RenderSystem>().SetBackend(std::move(backend));
    app_->GetSystem<engine::AudioSystem>().SetBackend(engine::CreateWindowAudioBackend());
    SDL_Window* sdl = window_->SdlWindow();
    // The window opens at the game's own screen size, and another size is requested afterwards. A
    // different aspect gives the letterbox that WindowPixelOf allows for.
    if (windowWidth != engine::Screen::Width() || windowHeight != engine::Screen::Height())
        SDL_SetWindowSize(sdl, windowWidth, windowHeight);
    SDL_SysWMinfo info;
    // SDL reads this version to know the layout of the struct, so it must be filled in before
    // SDL_GetWindowWMInfo.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11) {
        ADD_FAILURE() << "the window is not an X11 window";
        return false;
    }
    // Window ids are valid across the whole X server, so the mouse's connection can use the id of
    // a window SDL created on its own connection.
    xWindow_ = info.info.x11.window;
    // The window is mapped and sized once the X server has answered.
    for (int i = 0; i < 50; ++i) {
        // These are real ticks: Frames() is already between 1 and 50 when Start succeeds. The
        // sleeps alone give the server about half a second before Start gives up.
        Frame();
        XWindowAttributes attributes;
        if (XGetWindowAttributes(mouse_.X(), xWindow_, &attributes) && attributes.map_state == IsViewable &&
            attributes.width == windowWidth && attributes.height == windowHeight)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "the window was never shown at " << windowWidth << "x" << windowHeight;
    return false;
}

// Events are pumped before the tick so that input which has arrived is seen by this same frame.
// The step is always frame_, however long the frame really took.
void WindowSession::Frame() {
    window_->PumpEvents(*app_);
    app_->Tick(frame_);
    ++frames_;
}

void WindowSession::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// Fits the screen into the window at one scale, centres it and flips y. For a 1280x720 screen in a
// 640x480 window the scale is min(0.5, 0.667) = 0.5, the side bars are 0 and the top bar is (480 -
// 360) / 2 = 60, so screen pixel (100, 700) lands on window pixel (50, 70).
engine::Vector2 WindowSession::WindowPixelOf(engine::Vector2 p) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_->SdlWindow(), &ww, &wh);
    const float sw = static_cast<float>(engine::Screen::Width()), sh = static_cast<float>(engine::Screen::Height());
    const float scale = std::min(static_cast<float>(ww) / sw, static_cast<float>(wh) / sh);
    const float left = (static_cast<float>(ww) - sw * scale) * 0.5f;
    const float top = (static_cast<float>(wh) - sh * scale) * 0.5f;
    return {left + p.x * scale, top + (sh - p.y) * scale};
}

// Polls the back end's count of active pointers, pumping events between checks. The deadline is
// wall-clock time, and running past it counts as one lost event.
bool WindowSession::WaitForPointers(int wanted) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDeliveryMs);
    while (window_->Mapper().ActivePointers() != wanted) {
        if (std::chrono::steady_clock::now() > deadline) {
            ++lost_;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        window_->PumpEvents(*app_);
    }
    return true;
}

bool WindowSession::MoveTo(engine::Vector2 screenPixel) {
    const engine::Vector2 w = WindowPixelOf(screenPixel);
    int rootX = 0, rootY = 0;
    ::Window child = 0;
    // XTest moves the pointer in root window coordinates, so the window pixel is translated by
    // wherever the window now sits on the display.
    XTranslateCoordinates(mouse_.X(), xWindow_, DefaultRootWindow(mouse_.X()), static_cast<int>(std::lround(w.x)),
                          static_cast<int>(std::lround(w.y)), &rootX, &rootY, &child);
    // On top first, on the same connection as the fake pointer so the server takes them in order: a window that
    // another program opened over ours would take the press.
    XRaiseWindow(mouse_.X(), xWindow_);
    mouse_.MoveTo(rootX, rootY);
    // SDL reads the pointer's place from the motion event; wait until it has.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDeliveryMs);
    for (;;) {
        window_->PumpEvents(*app_);
        int x = -1, y = -1;
        SDL_GetMouseState(&x, &y);
        // One pixel of slack on each axis: a target of 100.4 rounds to 100, and 99 to 101 is
        // accepted.
        if (std::abs(x - std::lround(w.x)) <= 1 && std::abs(y - std::lround(w.y)) <= 1) return true;
        if (std::chrono::steady_clock::now() > deadline) {
            ++lost_;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool WindowSession::Press() {
    mouse_.Button(true);
    // Set before the wait, so the destructor still lets the button go when the press never came
    // through.
    down_ = true;
    return WaitForPointers(1);
}

bool WindowSession::Release() {
    mouse_.Button(false);
    down_ = false;
    return WaitForPointers(0);
}

// The frame between press and release gives the game a tick with the button down; the second lets
// it react to the release. A full click therefore advances game time by two frame steps.
bool WindowSession::Click(engine::Vector2 screenPixel) {
    if (!MoveTo(screenPixel) || !Press()) return false;
    Frame();
    const bool up = Release();
    Frame();
    return up;
}

void WindowSession::Finger(int64_t finger, bool down, engine::Vector2 screenPixel) {
    PushFinger(down ? SDL_FINGERDOWN : SDL_FINGERUP, finger, down, screenPixel);
}

void WindowSession::FingerMotion(int64_t finger, engine::Vector2 screenPixel) {
    PushFinger(SDL_FINGERMOTION, finger, true, screenPixel);
}

// SDL touch positions are fractions of the window, not pixels: window pixel (50, 70) in a 640x480
// window becomes about (0.078, 0.146). SDL_PushEvent copies the event, so the local one may go out
// of scope. Nothing is waited for here and no loss is counted.
void WindowSession::PushFinger(unsigned type, int64_t finger, bool down, engine::Vector2 screenPixel) {
    const engine::Vector2 w = WindowPixelOf(screenPixel);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_->SdlWindow(), &ww, &wh);
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = w.x / static_cast<float>(ww);
    e.tfinger.y = w.y / static_cast<float>(wh);
    e.tfinger.pressure = down ? 1.0f : 0.0f;
    e.tfinger.windowID = SDL_GetWindowID(window_->SdlWindow());
    SDL_PushEvent(&e);
}

// Null when there is no UI component, the id has no form info or no such form is open, so it can
// be polled while waiting for a form.
appfw::UIForm* WindowSession::Form(int formId) const {
    appfw::UIComponent* ui = QV::GameEntryBase::UI();
    const auto* info = QV::UIExtension::GetUIFormInfo(formId);
    if (ui == nullptr || info == nullptr) return nullptr;
    auto forms = ui->GetUIForms(info->AssetPath());
    return forms.empty() ? nullptr : forms.back();
}

// Unlike Centre, this also returns a rect that is inactive. Null when the path is not found or
// names a plain transform.
engine::RectTransform* WindowSession::Rect(int formId, const std::string& path) const {
    appfw::UIForm* form = Form(formId);
    if (form == nullptr || form->Logic() == nullptr) return nullptr;
    engine::Transform* t = form->Logic()->transform().Find(path);
    return t != nullptr ? dynamic_cast<engine::RectTransform*>(t) : nullptr;
}

std::optional<engine::Vector2> WindowSession::Centre(int formId, const std::string& path) const {
    return CentreIn(Form(formId), path);
}

// Takes the form itself, for a caller that wants a particular one rather than the newest of its
// id.
std::optional<engine::Vector2> WindowSession::CentreIn(appfw::UIForm* form, const std::string& path) {
    if (form == nullptr || form->Logic() == nullptr) return std::nullopt;
    engine::Transform* t = form->Logic()->transform().Find(path);
    auto* rect = t != nullptr ? dynamic_cast<engine::RectTransform*>(t) : nullptr;
    if (rect == nullptr || !rect->gameObject().ActiveInHierarchy()) return std::nullopt;
    // Corners 0 and 2 serve as a diagonal, so their midpoint is the centre wherever the pivot
    // lies: (100, 50) and (300, 150) give (200, 100).
    const auto corners = rect->GetWorldCorners();
    const engine::Camera* camera = QV::GameEntryBase::UICamera();
    const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    return engine::Vector2{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
}

std::string WindowSession::Screenshot(const std::string& name) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(mouse_.X(), xWindow_, &attributes)) return {};
    XImage* image = XGetImage(mouse_.X(), xWindow_, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        ADD_FAILURE() << "the window's pixels could not be read";
        return {};
    }
    std::string written;
    if (image->bits_per_pixel == 32) {
        // The surface borrows the image's pixels instead of copying them, so it has to be freed
        // before XDestroyImage releases them. The format has no alpha, so the unused fourth byte
        // of each pixel is ignored.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image->data, image->width, image->height, 32,
                                                                  image->bytes_per_line, SDL_PIXELFORMAT_RGB888);
        const fs::path png = OutputFolder() / (name + ".png");
        if (surface != nullptr && IMG_SavePNG(surface, png.string().c_str()) == 0) {
            written = png.string();
            std::printf("window frame written to %s\n", written.c_str());
        }
        if (surface != nullptr) SDL_FreeSurface(surface);
    }
    XDestroyImage(image);
    // Another pixel depth, a surface that could not be made and a failed save all end here with an
    // empty path, which fails the test but lets it run on.
    EXPECT_FALSE(written.empty()) << "screenshot " << name << " not written";
    return written;
}

}  // namespace windowtest
