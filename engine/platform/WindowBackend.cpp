// The frame is drawn into a screen-sized target texture, then scaled into the largest centred rectangle of the
// window with the screen's aspect (black bars elsewhere).
#include "engine/platform/WindowBackend.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlDrawer.h"
#include "engine/render/Screen.h"

namespace engine {

// Open builds the window, the renderer and the drawer; until it succeeds, PumpEvents and Present
// do nothing. In each frame PumpEvents refreshes the layout before the mapper sees any event, and
// Present draws the list into the target texture and then copies that, scaled, to the window. The
// letterbox is computed twice: in window pixels for input, and in renderer output pixels for
// drawing.
WindowBackend::WindowBackend() = default;

// Teardown runs in reverse order of creation: the drawer and the target texture depend on the
// renderer, and the renderer on the window.
WindowBackend::~WindowBackend() {
    drawer_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Only a full quit releases SDL's D-Bus connection.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
}

bool WindowBackend::Open(const std::string& title, int width, int height) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("WindowBackend: no display: ") + SDL_GetError());
        return false;
    }
    // Recorded before the steps that can still fail, so the destructor releases the video
    // subsystem even when no window or renderer came up.
    sdlStarted_ = true;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        Log::Warning(std::string("WindowBackend: cannot open a window: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Falls back to software rendering. Both attempts ask for render targets because Present draws
    // into a texture first.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        Log::Warning(std::string("WindowBackend: cannot create a renderer: ") + SDL_GetError());
        // Clearing the window makes IsOpen report false and lets Present return before it touches
        // the missing renderer.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    drawer_ = std::make_unique<SdlDrawer>(renderer_);
    // A page first shown is decoded off the frame and shows a frame or two later, not in a long frame.
    drawer_->SetStreaming(true);
    UpdateLayout();
    return true;
}

bool WindowBackend::EnsureTarget(int width, int height) {
    // After a failed creation target_ is null, so the next call tries again even if the size is
    // unchanged.
    if (target_ && targetWidth_ == width && targetHeight_ == height) return true;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target_) {
        Log::Error(std::string("WindowBackend: cannot create the screen texture: ") + SDL_GetError());
        return false;
    }
    targetWidth_ = width;
    targetHeight_ = height;
    return true;
}

void WindowBackend::UpdateLayout() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const int sw = Screen::Width(), sh = Screen::Height();
    // The smaller ratio fits both sides. A 1280x720 screen in a 1000x1000 window scales by 0.78125
    // to 1000x562.5, leaving bars of 218.75 above and below.
    const float scale = Mathf::Min(static_cast<float>(ww) / static_cast<float>(sw), static_cast<float>(wh) / static_cast<float>(sh));
    const float vw = static_cast<float>(sw) * scale, vh = static_cast<float>(sh) * scale;
    mapper_.SetLayout(Rect((static_cast<float>(ww) - vw) * 0.5f, (static_cast<float>(wh) - vh) * 0.5f, vw, vh), sw, sh,
                      ww, wh);
}

void WindowBackend::PumpEvents(Application& app) {
    if (!window_) return;
    UpdateLayout();
    SDL_Event e;
    while (SDL_PollEvent(&e)) mapper_.Handle(e, app);
}

bool WindowBackend::Prepare(const std::shared_ptr<Texture2D>& image) {
    // With no drawer or no image there is nothing to prepare, which counts as ready.
    return !drawer_ || !image || drawer_->Prepare(image);
}

void WindowBackend::Present(const DrawList& list) {
    if (!window_ || !EnsureTarget(list.width, list.height)) return;
    SDL_SetRenderTarget(renderer_, target_);
    drawer_->Draw(list);
    // Drawing has to go back to the window before the clear, or the clear would wipe the frame
    // just drawn into the texture.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clears the whole output, so the area around the copied frame comes out black.
    SDL_RenderClear(renderer_);
    // The renderer's output size can differ from the window size on high-density displays.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const float scale = Mathf::Min(static_cast<float>(ow) / static_cast<float>(list.width),
                                   static_cast<float>(oh) / static_cast<float>(list.height));
    const float vw = static_cast<float>(list.width) * scale, vh = static_cast<float>(list.height) * scale;
    const SDL_FRect dst{(static_cast<float>(ow) - vw) * 0.5f, (static_cast<float>(oh) - vh) * 0.5f, vw, vh};
    SDL_RenderCopyF(renderer_, target_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    ++presented_;
}

}  // namespace engine
