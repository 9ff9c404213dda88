// Captures draw a copy of the frame's draw list onto a memory surface with a software renderer, so they
// work the same under the headless, off-screen and window back ends.
#include "engine/render/ScreenCapture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlDrawer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// The last rendered list, or an empty one of the screen's size.
DrawList CurrentList() {
    DrawList list;
    // Assigned into a local list, so Scale can change sizes and corners without touching the
    // render system's own.
    if (Application::Current() != nullptr) list = RenderSystem::Current().CurrentDrawList();
    if (list.width <= 0 || list.height <= 0) {
        list.width = Screen::Width();
        list.height = Screen::Height();
    }
    return list;
}

void Scale(DrawList& list, int factor) {
    if (factor <= 1) return;
    const float s = static_cast<float>(factor);
    list.width *= factor;
    list.height *= factor;
    for (CameraPass& pass : list.passes) {
        // Render-texture passes keep their own size; they are drawn into their targets, not onto the screen.
        if (pass.toTexture) continue;
        pass.width *= factor;
        pass.height *= factor;
    }
    for (DrawItem& item : list.items) {
        // Items follow their pass: those of a render-texture pass stay in that target's pixels.
        // The size check comes first because it guards the index; an item whose pass is out of
        // range is scaled like a screen item.
        if (list.passes.size() > static_cast<size_t>(item.pass) && list.passes[static_cast<size_t>(item.pass)].toTexture)
            continue;
        for (Vector2& corner : item.quad) corner = corner * s;
        for (Vector2& point : item.points) point = point * s;
        item.startWidth *= s;
        item.endWidth *= s;
    }
}

// Rounds toward zero, so 2.9 gives 2 and -0.5 gives 0.
int Truncate(float value) { return static_cast<int>(std::trunc(value)); }

}  // namespace

std::shared_ptr<Texture2D> ScreenCapture::Draw(const DrawList& list) {
    const int width = std::max(list.width, 1);
    const int height = std::max(list.height, 1);
    auto texture = std::make_shared<Texture2D>(width, height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // Without a surface the renderer stays null too, so the one check below covers both failures.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) {
        Log::Error(std::string("ScreenCapture: can not create a software surface: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        // A failure still yields a texture, opaque black and of the right size, so callers can
        // dereference the result without a null check.
        std::vector<Color32> black(static_cast<size_t>(width) * static_cast<size_t>(height), Color32{0, 0, 0, 255});
        texture->SetPixels(std::move(black));
        return texture;
    }
    {
        // The inner scope matters: the drawer's destructor destroys its cached SDL textures, which
        // must happen while their renderer still exists.
        SdlDrawer drawer(renderer);
        // The drawer flips y by the list's height, so the list has to carry the clamped size of
        // the surface.
        DrawList sized = list;
        sized.width = width;
        sized.height = height;
        drawer.Draw(sized);
        // SDL queues render commands; presenting flushes them into the surface before its pixels
        // are read below.
        SDL_RenderPresent(renderer);
    }
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, the surface's real row length in bytes, which may be more
        // than width * 4. RGBA32 names the byte order in memory, so offsets 0, 1 and 2 are r, g
        // and b on any platform.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                Color32{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], 255};
        }
    }
    texture->SetPixels(std::move(pixels));
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return texture;
}

std::shared_ptr<Texture2D> ScreenCapture::RenderScreen(int superSize) {
    DrawList list = CurrentList();
    Scale(list, std::max(superSize, 1));
    // Passes that have a render texture as target are drawn again too, so a capture also rewrites
    // the colour buffers of those targets.
    return Draw(list);
}

// Every call draws the whole screen again. To read several rects of one frame, call RenderScreen
// once and pass its texture to the other overload.
std::shared_ptr<Texture2D> ScreenCapture::ReadPixels(Rect rect) { return ReadPixels(*RenderScreen(1), rect); }

std::shared_ptr<Texture2D> ScreenCapture::ReadPixels(const Texture2D& source, Rect rect) {
    const int x0 = Truncate(rect.x);
    const int y0 = Truncate(rect.y);
    const int width = std::max(Truncate(rect.width), 0);
    const int height = std::max(Truncate(rect.height), 0);
    auto texture = std::make_shared<Texture2D>(width, height);
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), Color32{0, 0, 0, 255});
    // With a source 720 high, y0 = 0 and height = 10, row 0 reads source row 710 and row 9 reads
    // 719, the bottom one.
    for (int row = 0; row < height; ++row) {
        // Texture rows run top-down, screen rows bottom-up.
        const int sourceY = source.Height() - 1 - (y0 + height - 1 - row);
        for (int x = 0; x < width; ++x) {
            const int sourceX = x0 + x;
            // Skipped pixels keep the opaque black they were filled with, so a rect partly or
            // wholly outside the source needs no clipping.
            if (sourceX < 0 || sourceX >= source.Width() || sourceY < 0 || sourceY >= source.Height()) continue;
            Color32 c = source.GetPixel(sourceX, sourceY);
            c.a = 255;
            pixels[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(x)] = c;
        }
    }
    texture->SetPixels(std::move(pixels));
    return texture;
}

bool ScreenCapture::RenderCamera(const Camera& camera, RenderTexture& target) {
    const DrawList frame = CurrentList();
    const std::string path = camera.transform().Path();
    DrawList list;
    list.frame = frame.frame;
    list.width = target.Width();
    list.height = target.Height();
    // Passes are built in camera draw order; the camera's rank finds its pass even among cameras of the same
    // path, as long as the set of cameras has not changed since. Otherwise the first pass of that path.
    size_t chosen = frame.passes.size();
    if (Application::Current() != nullptr) {
        const std::vector<Camera*> order = RenderSystem::Current().CamerasInDrawOrder();
        const auto it = std::find(order.begin(), order.end(), &camera);
        // For a camera not in the order, rank is order.size(), which could still index a pass; the
        // test against end() rules that out.
        const auto rank = static_cast<size_t>(it - order.begin());
        if (it != order.end() && rank < frame.passes.size() && frame.passes[rank].camera == path) chosen = rank;
    }
    // A chosen equal to passes.size() means no pass yet, so this search by path runs only when the
    // rank gave none, and stops at its first match.
    for (size_t p = 0; p < frame.passes.size() && chosen == frame.passes.size(); ++p) {
        if (frame.passes[p].camera == path) chosen = p;
    }
    bool found = false;
    // Runs at most once: found ends it after the chosen pass, and with none chosen it does not
    // start.
    for (size_t p = chosen; p < frame.passes.size() && !found; ++p) {
        CameraPass pass = frame.passes[p];
        // SdlDrawer::Draw sends texture passes to their own target and leaves them off the main
        // surface, so the copy is turned into a plain screen pass.
        pass.toTexture = false;
        pass.target = nullptr;
        pass.width = list.width;
        pass.height = list.height;
        list.passes.push_back(std::move(pass));
        for (const DrawItem& item : frame.items) {
            // The copied pass is the only one in the new list, hence index 0. Items are looked up
            // by that index, so one keeping its old number, say 2, would not be drawn.
            if (item.pass != static_cast<int>(p)) continue;
            list.items.push_back(item);
            list.items.back().pass = 0;
        }
        found = true;
    }
    if (!found) {
        // With no pass in the frame, an empty one built from the camera's present settings makes
        // Draw clear and nothing more.
        list.passes.push_back({path, camera.ClearFlags(), camera.BackgroundColor(), false, list.width, list.height, {}});
    }
    std::shared_ptr<Texture2D> drawn = Draw(list);
    target.ColorBuffer().SetPixels(drawn->Pixels());
    // True means a pass was found, even if it held no items.
    return found;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path, int superSize) {
    const std::vector<std::uint8_t> png = RenderScreen(superSize)->EncodeToPNG();
    // An empty encoding counts as a failure, and is caught before the file is written.
    if (png.empty() || !Files::WriteAllBytes(path, png)) {
        Log::Error("ScreenCapture: can not write the screenshot '" + path + "'.");
        return false;
    }
    return true;
}

}  // namespace engine
