// Draws a draw list with an SDL renderer (software or accelerated): shapes from sprite descriptions,
// labelled placeholders, images (scrolled by the texture-scroll shader, lit by the flow-light band), lines and text.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FontCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Texture2D;

class SdlDrawer {
public:
    explicit SdlDrawer(SDL_Renderer* renderer);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Draws the screen passes of the list onto the renderer's current target (list.width x list.height);
    // render-texture passes are drawn first into their textures' colour buffers.
    void Draw(const DrawList& list);
    bool HasFonts() const { return fonts_.HasFonts(); }
    // Whether shapes are drawn as copies of masks rasterised once per shape, pixel size and colour (on by
    // default on a software renderer, whose triangle fill is slow); off, each shape is a triangle fan.
    void SetShapeMasks(bool on) { shapeMasks_ = on; }
    // On (a window): an image whose file is not decoded yet is decoded on a worker thread and left out of the
    // frames until it is ready, so no frame waits for a decode. Off (the default, off-screen frames): decoded
    // in the frame that first draws it.
    void SetStreaming(bool on) { streaming_ = on; }
    // Makes the image's texture ahead of its first draw; false while its pixels are not ready (streaming).
    bool Prepare(const std::shared_ptr<Texture2D>& image) { return TextureOf(image) != nullptr; }
    // Images held as renderer textures (their silhouettes included); an image's copies go with the image.
    size_t TextureCount() const { return textures_.size() + silhouettes_.size(); }

private:
    struct CachedTexture {
        uint64_t version = 0;
        SDL_Texture* texture = nullptr;
        // The image it copies: once that is gone, nothing can draw the copy again.
        std::weak_ptr<const Texture2D> image;
    };
    // A shape in one colour at one size and turn (hundredths of a degree; 0 upright).
    struct MaskKey {
        uint32_t color = 0;
        uint16_t width = 0, height = 0;
        uint8_t shape = 0;
        int32_t turn = 0;
        bool operator==(const MaskKey&) const = default;
    };
    struct MaskKeyHash {
        size_t operator()(const MaskKey& k) const {
            uint64_t x = (static_cast<uint64_t>(k.color) << 32) ^ (static_cast<uint64_t>(k.width) << 20) ^
                         (static_cast<uint64_t>(k.height) << 8) ^ k.shape ^
                         (static_cast<uint64_t>(k.turn) << 40);
            x = (x ^ (x >> 31)) * 0x9E3779B97F4A7C15ull;
            return static_cast<size_t>(x ^ (x >> 29));
        }
    };
    // The rasterised shape; a turned one sits at (left, top) from the centre of its quad.
    struct CachedMask {
        SDL_Texture* texture = nullptr;
        int left = 0, top = 0, width = 0, height = 0;
        size_t pixels = 0;
        uint64_t lastUse = 0;
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUse = 0;
    };

    void DrawItem(const engine::DrawItem& item);
    void DrawPassItems(const DrawList& list, int pass);
    void DrawToTexture(const DrawList& list, int pass);
    // Cuts drawing to the item's clip rect; false when the rect holds no pixel.
    bool SetClip(const engine::DrawItem& item);
    void DrawShape(const engine::DrawItem& item, SpriteShape shape, Color color, float u0, float v0, float u1, float v1);
    void DrawImage(const engine::DrawItem& item, Color color);
    // The shape over an on-screen rectangle as a copy of its mask; false when the quad is no rectangle (a
    // perspective quad) or is too big or too far off the screen for one.
    bool CopyShape(SpriteShape shape, const std::array<Vector2, 4>& quad, Color color);
    // The shape in the key's colour, clear outside it (row 0 on top).
    CachedMask RasteriseMask(const MaskKey& key);
    void TrimMaskCache();
    // Adds the item's flow-light band over what was just drawn (see FlowLightBand).
    void DrawFlowLight(const engine::DrawItem& item);
    void DrawLine(const engine::DrawItem& item);
    // With outlinePx > 0 the text is drawn over a copy stroked by that many pixels in the outline colour.
    // fontName: the font the text names (FontCache falls back from it for glyphs it lacks). turn: degrees
    // clockwise on screen about the centre (0: upright).
    void DrawText(const std::string& text, Vector2 centre, float heightPx, Color color, int outlinePx = 0,
                  Color outlineColor = Color::clear(), const std::string& fontName = {}, double turn = 0.0);
    CachedText& TextTexture(const std::string& text, int size, int outlinePx, const std::string& fontName);
    void CopyText(CachedText& entry, Vector2 centre, Color color, double turn);
    void Submit(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, SDL_Texture* texture);
    SDL_Texture* TextureOf(const std::shared_ptr<Texture2D>& texture);
    // The texture's alpha under white, drawn additively: masks the flow light to the opaque image.
    SDL_Texture* SilhouetteOf(const std::shared_ptr<Texture2D>& texture);
    // Destroys the copies of images that are gone (a finished game's atlas pages).
    void DropCopiesOfFreedImages();
    void TrimTextCache();

    SDL_Renderer* renderer_;
    FontCache fonts_;
    int height_ = 0;
    uint64_t frame_ = 0;
    std::map<uint64_t, CachedTexture> textures_;
    std::map<uint64_t, CachedTexture> silhouettes_;
    std::map<std::string, CachedText> texts_;
    bool shapeMasks_ = false;
    bool streaming_ = false;
    std::unordered_map<MaskKey, CachedMask, MaskKeyHash> masks_;
    size_t maskPixels_ = 0;
    std::vector<Color32> maskScratch_;
    SDL_Texture* offscreenTarget_ = nullptr;  // reused for render-texture passes
    int offscreenWidth_ = 0, offscreenHeight_ = 0;
};

}  // namespace engine
