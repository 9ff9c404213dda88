// Back end for the desktop: a resizable SDL window showing the screen letterboxed, presented every frame,
// and the source of touches, keys, pause and quit.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/SdlInputMapper.h"
#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Application;
class SdlDrawer;

class WindowBackend final : public RenderBackend {
public:
    WindowBackend();
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Sets the touch hints, starts SDL video and opens the window at the screen's size; false (logged) when
    // there is no display.
    bool Open(const std::string& title, int width, int height);
    bool IsOpen() const { return window_ != nullptr; }
    std::string_view Name() const override { return "window"; }

    // Feeds this frame's SDL events to the application (call before Tick).
    void PumpEvents(Application& app);
    void Present(const DrawList& list) override;
    bool KeepsCopies() const override { return true; }
    bool Prepare(const std::shared_ptr<Texture2D>& image) override;
    int PresentedFrames() const { return presented_; }
    const SdlInputMapper& Mapper() const { return mapper_; }
    // The SDL window (null until opened), for resizing and for reading what the window shows.
    SDL_Window* SdlWindow() const { return window_; }

private:
    bool EnsureTarget(int width, int height);
    void UpdateLayout();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    int targetWidth_ = 0, targetHeight_ = 0;
    std::unique_ptr<SdlDrawer> drawer_;
    SdlInputMapper mapper_;
    bool sdlStarted_ = false;
    int presented_ = 0;
};

}  // namespace engine
