// Back end that draws each frame with SDL's software renderer onto a memory surface; needs no display.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/RenderBackend.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class SdlDrawer;
class Texture2D;

class OffscreenBackend final : public RenderBackend {
public:
    OffscreenBackend();
    ~OffscreenBackend() override;
    OffscreenBackend(const OffscreenBackend&) = delete;
    OffscreenBackend& operator=(const OffscreenBackend&) = delete;

    std::string_view Name() const override { return "offscreen"; }
    // Draws the list; the surface follows the list's screen size.
    void Present(const DrawList& list) override;
    bool KeepsCopies() const override { return true; }
    bool Prepare(const std::shared_ptr<Texture2D>& image) override;

    int Width() const;
    int Height() const;
    int PresentedFrames() const { return presented_; }
    // Pixel of the last frame, origin bottom-left like screen coordinates; clear outside.
    Color32 ReadPixel(int x, int y) const;
    // The last frame as a texture (row 0 on top).
    std::shared_ptr<Texture2D> Capture() const;
    // Writes the last frame as PNG; false (logged) on failure or before the first frame.
    bool SavePNG(const std::string& path) const;
    bool HasFonts() const;
    // Images the renderer holds copies of.
    size_t TextureCount() const;

private:
    bool Ensure(int width, int height);
    void Release();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    int presented_ = 0;
};

}  // namespace engine
