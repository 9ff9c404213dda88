// Off-screen drawing: an RGBA surface with a software renderer on it, so no video driver is involved.
#include "engine/render/OffscreenBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlDrawer.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Draws frames into memory and reads them back from there. Present has Ensure build the surface,
// its renderer and the drawer together, at the first frame and again when the list's size changes.
// ReadPixel, Capture and SavePNG then work straight on the surface, and until one exists the
// queries answer with zero, false or clear.
OffscreenBackend::OffscreenBackend() = default;

OffscreenBackend::~OffscreenBackend() { Release(); }

// Takes things down in reverse order of creation: the drawer uses the renderer, and the renderer
// draws on the surface. Clearing the pointers makes a second call harmless.
void OffscreenBackend::Release() {
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

bool OffscreenBackend::Ensure(int width, int height) {
    // An unchanged size keeps the drawer and its image copies; a new size drops them all with the
    // old renderer.
    if (surface_ && surface_->w == width && surface_->h == height) return true;
    Release();
    // Tested after the release, so a list with an empty size also discards the last frame.
    if (width <= 0 || height <= 0) return false;
    // This format stores the bytes as R, G, B, A on every platform, and ReadPixel and Capture
    // index them in that order.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        Log::Error(std::string("OffscreenBackend: cannot create the surface: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("OffscreenBackend: cannot create the software renderer: ") + SDL_GetError());
        Release();
        return false;
    }
    drawer_ = std::make_unique<SdlDrawer>(renderer_);
    return true;
}

void OffscreenBackend::Present(const DrawList& list) {
    if (!Ensure(list.width, list.height)) return;
    drawer_->Draw(list);
    // SDL may hold draw commands back; presenting flushes them, so the surface has the full frame
    // before it is read.
    SDL_RenderPresent(renderer_);
    ++presented_;
}

int OffscreenBackend::Width() const { return surface_ ? surface_->w : 0; }
int OffscreenBackend::Height() const { return surface_ ? surface_->h : 0; }
bool OffscreenBackend::HasFonts() const { return drawer_ && drawer_->HasFonts(); }
bool OffscreenBackend::Prepare(const std::shared_ptr<Texture2D>& image) {
    // True also when there is nothing to do, with no drawer yet or no image.
    return !drawer_ || !image || drawer_->Prepare(image);
}
size_t OffscreenBackend::TextureCount() const { return drawer_ ? drawer_->TextureCount() : 0; }

Color32 OffscreenBackend::ReadPixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color32{0, 0, 0, 0};
    // Surface rows run from the top while y runs from the bottom: at height 100, y = 0 reads row
    // 99.
    const int row = surface_->h - 1 - y;
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + row * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

std::shared_ptr<Texture2D> OffscreenBackend::Capture() const {
    auto tex = std::make_shared<Texture2D>(Width(), Height());
    if (!surface_) return tex;
    std::vector<Color32> pixels(static_cast<size_t>(surface_->w) * static_cast<size_t>(surface_->h));
    for (int y = 0; y < surface_->h; ++y) {
        // Rows are stepped by pitch, in bytes, as a surface row may be longer than its pixels.
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        for (int x = 0; x < surface_->w; ++x) {
            pixels[static_cast<size_t>(y) * static_cast<size_t>(surface_->w) + static_cast<size_t>(x)] =
                Color32{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], 255};
        }
    }
    tex->SetPixels(std::move(pixels));
    return tex;
}

bool OffscreenBackend::SavePNG(const std::string& path) const {
    // The frame count outlives a release, so the surface has to be tested as well.
    if (!surface_ || presented_ == 0) {
        Log::Error("OffscreenBackend::SavePNG: nothing has been drawn yet.");
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        Log::Error("OffscreenBackend::SavePNG: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
