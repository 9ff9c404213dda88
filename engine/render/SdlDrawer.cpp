// Every shape is a triangle list in the item's uv square, mapped onto its screen quad, so rotation, flips and
// perspective come for free. Screen y is up; SDL's is down: flipped at the last step.
#include "engine/render/SdlDrawer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr int kCircleSegments = 40;
constexpr size_t kMaxCachedTexts = 256;
// Shape masks: no side longer than this, and past these totals the masks not drawn this frame go.
constexpr float kMaxMaskSide = 2048.0f;
constexpr size_t kMaxCachedMasks = 256;
constexpr size_t kMaxMaskPixels = size_t{16} << 20;

SDL_Color ToSdl(Color c) {
    const Color32 b(c);
    return {b.r, b.g, b.b, b.a};
}

uint32_t Color32ToKey(Color32 c) {
    return (static_cast<uint32_t>(c.r) << 24) | (static_cast<uint32_t>(c.g) << 16) |
           (static_cast<uint32_t>(c.b) << 8) | static_cast<uint32_t>(c.a);
}

Color32 KeyToColor32(uint32_t k) {
    return Color32(static_cast<uint8_t>(k >> 24), static_cast<uint8_t>(k >> 16), static_cast<uint8_t>(k >> 8),
                   static_cast<uint8_t>(k));
}

Vector2 Bilinear(const std::array<Vector2, 4>& q, float u, float v) {
    return q[0] * ((1 - u) * (1 - v)) + q[1] * (u * (1 - v)) + q[2] * (u * v) + q[3] * ((1 - u) * v);
}

// How far the quad's up side is turned from straight up, in degrees clockwise on screen (SDL's sense), in
// [0, 360). Near quarter turns snap to them, so float noise from transforms keeps upright text on the plain
// copy. Mirrored quads are not mirrored: the text follows their up side.
double TurnOf(const std::array<Vector2, 4>& q) {
    const Vector2 up = q[3] - q[0];
    if (up.x == 0.0f && up.y == 0.0f) return 0.0;
    double degrees =
        std::atan2(static_cast<double>(up.x), static_cast<double>(up.y)) * (180.0 / 3.14159265358979323846);
    const double quarter = std::round(degrees / 90.0) * 90.0;
    if (std::abs(degrees - quarter) < 0.01) degrees = quarter;
    if (degrees < 0.0) degrees += 360.0;
    return degrees >= 360.0 ? 0.0 : degrees;
}

Color Gray(Color c) {
    const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {l, l, l, c.a};
}

// Outline of a shape in the unit uv square, counter-clockwise.
std::vector<Vector2> Outline(SpriteShape shape, float aspectPx) {
    std::vector<Vector2> pts;
    switch (shape) {
        case SpriteShape::Circle:
            for (int i = 0; i < kCircleSegments; ++i) {
                const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kCircleSegments;
                pts.push_back({0.5f + 0.5f * Mathf::Cos(a), 0.5f + 0.5f * Mathf::Sin(a)});
            }
            break;
        case SpriteShape::Triangle:
            pts = {{0, 0}, {1, 0}, {0.5f, 1}};
            break;
        case SpriteShape::RoundRect: {
            // Corner radius a fifth of the short side, kept round on wide or tall quads.
            const float ru = aspectPx >= 1.0f ? 0.2f / aspectPx : 0.2f;
            const float rv = aspectPx >= 1.0f ? 0.2f : 0.2f * aspectPx;
            const Vector2 centres[4] = {{1 - ru, rv}, {1 - ru, 1 - rv}, {ru, 1 - rv}, {ru, rv}};
            const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
            for (int c = 0; c < 4; ++c) {
                for (int k = 0; k <= 6; ++k) {
                    const float a = (starts[c] + 15.0f * static_cast<float>(k)) * Mathf::Deg2Rad;
                    pts.push_back({centres[c].x + ru * Mathf::Cos(a), centres[c].y + rv * Mathf::Sin(a)});
                }
            }
            break;
        }
        default:
            pts = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            break;
    }
    return pts;
}

// A span of the item's uv square along one axis and the span of texture it shows.
struct Cell {
    float uv0, uv1, tex0, tex1;
};

// Shifts what each cell shows by offset (in shares of the image span tex0..tex1), wrapping around: a cell
// whose shifted span runs past the image's end is cut in two, the second part showing the image's start.
std::vector<Cell> ScrollCells(const std::vector<Cell>& cells, float offset, float tex0, float tex1) {
    const float o = Mathf::Repeat(offset, 1.0f);
    const float span = tex1 - tex0;
    if (o <= 0.0f || span == 0.0f) return cells;
    std::vector<Cell> out;
    out.reserve(cells.size() * 2);
    for (const Cell& c : cells) {
        float f0 = (c.tex0 - tex0) / span + o, f1 = (c.tex1 - tex0) / span + o;
        if (f0 >= 1.0f) {
            f0 -= 1.0f;
            f1 -= 1.0f;
        }
        if (f1 <= 1.0f + 1e-5f) {
            out.push_back({c.uv0, c.uv1, tex0 + f0 * span, tex0 + f1 * span});
            continue;
        }
        const float cut = c.uv0 + (c.uv1 - c.uv0) * (1.0f - f0) / (f1 - f0);
        out.push_back({c.uv0, cut, tex0 + f0 * span, tex1});
        out.push_back({cut, c.uv1, tex0, tex0 + (f1 - 1.0f) * span});
    }
    return out;
}

// Keeps the part of the polygon where u - skew * v is at least (sign 1) or at most (sign -1) the limit.
std::vector<Vector2> ClipToBand(const std::vector<Vector2>& poly, float skew, float limit, float sign) {
    std::vector<Vector2> out;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = poly[i], b = poly[(i + 1) % n];
        const float da = sign * (a.x - skew * a.y - limit), db = sign * (b.x - skew * b.y - limit);
        if (da >= 0.0f) out.push_back(a);
        if ((da >= 0.0f) != (db >= 0.0f)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    shapeMasks_ =
        renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlDrawer::~SdlDrawer() {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    for (auto& [id, t] : silhouettes_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [key, m] : masks_) SDL_DestroyTexture(m.texture);
    if (offscreenTarget_) SDL_DestroyTexture(offscreenTarget_);
}

void SdlDrawer::Draw(const DrawList& list) {
    ++frame_;
    DropCopiesOfFreedImages();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (size_t p = 0; p < list.passes.size(); ++p) {
        if (list.passes[p].toTexture && list.passes[p].target) DrawToTexture(list, static_cast<int>(p));
    }
    height_ = list.height;
    bool cleared = false;
    for (size_t p = 0; p < list.passes.size(); ++p) {
        const CameraPass& pass = list.passes[p];
        if (pass.toTexture) continue;
        if (pass.clear == CameraClearFlags::SolidColor || !cleared) {
            const SDL_Color bg =
                ToSdl(pass.clear == CameraClearFlags::SolidColor ? pass.background : Color::black());
            SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
            SDL_RenderClear(renderer_);
            cleared = true;
        }
        DrawPassItems(list, static_cast<int>(p));
    }
    if (!cleared) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    TrimTextCache();
    TrimMaskCache();
}

void SdlDrawer::DrawPassItems(const DrawList& list, int pass) {
    // Items are sorted by camera, so a pass's items are one run.
    auto first = std::lower_bound(list.items.begin(), list.items.end(), pass,
                                  [](const engine::DrawItem& item, int p) { return item.pass < p; });
    for (auto it = first; it != list.items.end() && it->pass == pass; ++it) {
        if (!it->clipped) {
            DrawItem(*it);
            continue;
        }
        if (!SetClip(*it)) continue;  // nothing of it can show
        DrawItem(*it);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

bool SdlDrawer::SetClip(const engine::DrawItem& item) {
    // A pixel is kept when its centre lies in the rect; SDL's rows count from the top.
    const float limit = static_cast<float>(1 << 20);
    auto edge = [&](float v) { return static_cast<int>(std::ceil(Mathf::Clamp(v, -limit, limit) - 0.5f)); };
    const float h = static_cast<float>(height_);
    const int x0 = edge(item.clipMin.x), x1 = edge(item.clipMax.x);
    const int y0 = edge(h - item.clipMax.y), y1 = edge(h - item.clipMin.y);
    if (x1 <= x0 || y1 <= y0) return false;
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    return SDL_RenderSetClipRect(renderer_, &rect) == 0;
}

void SdlDrawer::DrawToTexture(const DrawList& list, int pass) {
    const CameraPass& info = list.passes[static_cast<size_t>(pass)];
    RenderTexture& target = *info.target;
    if (!offscreenTarget_ || offscreenWidth_ != target.Width() || offscreenHeight_ != target.Height()) {
        if (offscreenTarget_) SDL_DestroyTexture(offscreenTarget_);
        offscreenTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                             target.Width(), target.Height());
        offscreenWidth_ = target.Width();
        offscreenHeight_ = target.Height();
        if (!offscreenTarget_) return;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, offscreenTarget_);
    height_ = target.Height();
    const Color bg = info.clear == CameraClearFlags::SolidColor ? info.background : Color::clear();
    const SDL_Color c = ToSdl(bg);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    DrawPassItems(list, pass);
    std::vector<Color32> pixels(static_cast<size_t>(target.Width()) * static_cast<size_t>(target.Height()));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), target.Width() * 4) ==
        0) {
        target.ColorBuffer().SetPixels(std::move(pixels));
    }
    SDL_SetRenderTarget(renderer_, previous);
}

void SdlDrawer::DrawItem(const engine::DrawItem& item) {
    Color color = item.color;
    if (item.shader == Material::kGray) color = Gray(color);
    switch (item.kind) {
        case DrawKind::Line:
            DrawLine(item);
            return;
        case DrawKind::Text: {
            const float height = (item.quad[3] - item.quad[0]).Magnitude();
            if (item.shader == Material::kOutline && item.outlineShare > 0.0f) {
                // The quad is the glyph grown by the outline: the glyph itself is the inner part.
                const float outline = Mathf::Clamp(item.outlineShare, 0.0f, 0.45f) * height;
                DrawText(item.text, item.Center(), height - 2.0f * outline, color,
                         Mathf::Max(1, static_cast<int>(outline + 0.5f)), item.outlineColor, item.font,
                         TurnOf(item.quad));
            } else {
                DrawText(item.text, item.Center(), height, color, 0, Color::clear(), item.font,
                         TurnOf(item.quad));
            }
            return;
        }
        case DrawKind::Particle:
            DrawShape(item, SpriteShape::Circle, color, 0, 0, 1, 1);
            return;
        case DrawKind::Sprite:
            break;
    }
    if (item.shape == SpriteShape::Image && item.spriteRef && item.spriteRef->Texture()) {
        DrawImage(item, color);
        if (item.flowLight) DrawFlowLight(item);
        return;
    }
    // Tiled: the shape repeats per cell; the last cell in a row or column is cut.
    const int nx = Mathf::Max(1, Mathf::CeilToInt(item.tiles.x - 1e-4f));
    const int ny = Mathf::Max(1, Mathf::CeilToInt(item.tiles.y - 1e-4f));
    const SpriteShape shape = item.shape == SpriteShape::Image ? SpriteShape::Placeholder : item.shape;
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const float u0 = static_cast<float>(i) / item.tiles.x, v0 = static_cast<float>(j) / item.tiles.y;
            DrawShape(item, shape, color, u0, v0, Mathf::Min(1.0f, static_cast<float>(i + 1) / item.tiles.x),
                      Mathf::Min(1.0f, static_cast<float>(j + 1) / item.tiles.y));
        }
    }
    if (shape == SpriteShape::Placeholder) {
        const SDL_Color edge = ToSdl(Color(color.r * 0.55f, color.g * 0.55f, color.b * 0.55f, color.a));
        SDL_SetRenderDrawColor(renderer_, edge.r, edge.g, edge.b, edge.a);
        SDL_FPoint pts[5];
        for (int k = 0; k < 5; ++k) {
            const Vector2 p = item.quad[static_cast<size_t>(k % 4)];
            pts[k] = {p.x, static_cast<float>(height_) - p.y};
        }
        SDL_RenderDrawLinesF(renderer_, pts, 5);
    }
    if (!item.label.empty()) {
        const float h = (item.quad[3] - item.quad[0]).Magnitude();
        const float l = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        DrawText(item.label, item.Center(), Mathf::Clamp(h * 0.3f, 10.0f, 64.0f),
                 l > 0.55f ? Color(0.1f, 0.1f, 0.12f, color.a) : Color(1, 1, 1, color.a), 0, Color::clear(),
                 {}, TurnOf(item.quad));
    }
    if (item.flowLight) DrawFlowLight(item);
}

void SdlDrawer::DrawShape(const engine::DrawItem& item, SpriteShape shape, Color color, float u0, float v0,
                          float u1, float v1) {
    if (shapeMasks_) {
        const std::array<Vector2, 4> cell = {Bilinear(item.quad, u0, v0), Bilinear(item.quad, u1, v0),
                                             Bilinear(item.quad, u1, v1), Bilinear(item.quad, u0, v1)};
        if (CopyShape(shape, cell, color)) return;
    }
    const float wPx = (item.quad[1] - item.quad[0]).Magnitude() * (u1 - u0);
    const float hPx = (item.quad[3] - item.quad[0]).Magnitude() * (v1 - v0);
    const std::vector<Vector2> outline = Outline(shape, hPx > 0.0f ? wPx / hPx : 1.0f);
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(outline.size() + 1);
    auto add = [&](Vector2 uv) {
        const Vector2 p = Bilinear(item.quad, u0 + uv.x * (u1 - u0), v0 + uv.y * (v1 - v0));
        vertices.push_back({{p.x, static_cast<float>(height_) - p.y}, c, {0, 0}});
    };
    add({0.5f, 0.5f});
    for (const Vector2& uv : outline) add(uv);
    const int n = static_cast<int>(outline.size());
    for (int i = 0; i < n; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        indices.push_back(1 + (i + 1) % n);
    }
    Submit(vertices, indices, nullptr);
}

bool SdlDrawer::CopyShape(SpriteShape shape, const std::array<Vector2, 4>& q, Color color) {
    const Vector2 across = q[1] - q[0], up = q[3] - q[0];
    const float w = across.Magnitude(), h = up.Magnitude();
    if (w < 1.0f || h < 1.0f || w > kMaxMaskSide || h > kMaxMaskSide) return false;
    // Only a rectangle on screen: a perspective quad keeps the triangles.
    if (Mathf::Abs(Vector2::Dot(across, up)) > 1e-3f * w * h || (q[2] - (q[1] + up)).SqrMagnitude() > 0.01f)
        return false;
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer_, &view);
    const float guard = static_cast<float>(std::max(view.w, view.h));
    const float screenH = static_cast<float>(height_);
    for (const Vector2& p : q) {
        if (p.x < -guard || p.x > static_cast<float>(view.w) + guard || screenH - p.y < -guard ||
            screenH - p.y > static_cast<float>(view.h) + guard)
            return false;  // far off the screen: the clipped triangles handle it
    }
    const Color32 c(color);
    if (c.a == 0) return true;
    double turn = TurnOf(q);
    // Every shape is symmetric about its vertical axis, so mirroring needs nothing; all but the triangle
    // also look the same upside down, and a round circle at any turn.
    if (shape != SpriteShape::Triangle && turn >= 180.0) turn -= 180.0;
    if (shape == SpriteShape::Circle && Mathf::Abs(w - h) < 0.5f) turn = 0.0;
    MaskKey key{Color32ToKey(c), 0, 0, static_cast<uint8_t>(shape), 0};
    SDL_Rect dst{};
    if (turn == 0.0 || (turn == 90.0 && shape != SpriteShape::Triangle)) {
        // Upright: the edges snap to whole pixels, as a filled rectangle's would.
        float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
        for (const Vector2& p : q) {
            x0 = Mathf::Min(x0, p.x);
            x1 = Mathf::Max(x1, p.x);
            y0 = Mathf::Min(y0, p.y);
            y1 = Mathf::Max(y1, p.y);
        }
        const int left = static_cast<int>(std::lround(x0)), right = static_cast<int>(std::lround(x1));
        const int top = static_cast<int>(std::lround(screenH - y1));
        const int bottom = static_cast<int>(std::lround(screenH - y0));
        if (right <= left || bottom <= top) return true;  // covers no pixel centre
        dst = {left, top, right - left, bottom - top};
        key.width = static_cast<uint16_t>(dst.w);
        key.height = static_cast<uint16_t>(dst.h);
    } else {
        // Turned: sides rounded to whole pixels and the turn to a hundredth of a degree, so a mask serves
        // every frame the shape keeps them; the centre snaps to a pixel corner.
        key.width = static_cast<uint16_t>(std::lround(w));
        key.height = static_cast<uint16_t>(std::lround(h));
        key.turn = std::max(1, static_cast<int32_t>(std::lround(turn * 100.0)));
    }
    auto it = masks_.find(key);
    if (it == masks_.end()) {
        it = masks_.emplace(key, RasteriseMask(key)).first;
        maskPixels_ += it->second.pixels;
    }
    CachedMask& mask = it->second;
    mask.lastUse = frame_;
    if (!mask.texture) return false;
    if (key.turn != 0) {
        const Vector2 centre = (q[0] + q[1] + q[2] + q[3]) * 0.25f;
        dst = {static_cast<int>(std::lround(centre.x)) + mask.left,
               static_cast<int>(std::lround(screenH - centre.y)) + mask.top, mask.width, mask.height};
    }
    return SDL_RenderCopy(renderer_, mask.texture, nullptr, &dst) == 0;
}

SdlDrawer::CachedMask SdlDrawer::RasteriseMask(const MaskKey& key) {
    CachedMask mask;
    const float w = static_cast<float>(key.width), h = static_cast<float>(key.height);
    const auto shape = static_cast<SpriteShape>(key.shape);
    std::vector<Vector2> poly = Outline(shape, w / h);
    // The outline in the mask's pixels, y down: upright it fills the box; turned it is placed about the
    // centre and the box is what it covers.
    if (key.turn == 0) {
        for (Vector2& p : poly) p = {p.x * w, (1.0f - p.y) * h};
        mask.width = key.width;
        mask.height = key.height;
    } else {
        const float a = static_cast<float>(key.turn) * 0.01f * Mathf::Deg2Rad;
        const float cs = std::cos(a), sn = std::sin(a);
        float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        for (Vector2& p : poly) {
            // Clockwise on screen (y down) by the turn.
            const float x = (p.x - 0.5f) * w, y = (0.5f - p.y) * h;
            p = {x * cs - y * sn, x * sn + y * cs};
            x0 = Mathf::Min(x0, p.x);
            x1 = Mathf::Max(x1, p.x);
            y0 = Mathf::Min(y0, p.y);
            y1 = Mathf::Max(y1, p.y);
        }
        mask.left = static_cast<int>(std::floor(x0));
        mask.top = static_cast<int>(std::floor(y0));
        mask.width = static_cast<int>(std::ceil(x1)) - mask.left;
        mask.height = static_cast<int>(std::ceil(y1)) - mask.top;
        for (Vector2& p : poly) p -= Vector2(static_cast<float>(mask.left), static_cast<float>(mask.top));
    }
    if (mask.width <= 0 || mask.height <= 0) return mask;
    const Color32 color = KeyToColor32(key.color);
    mask.pixels = static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height);
    maskScratch_.assign(mask.pixels, Color32(color.r, color.g, color.b, 0));
    // Row by row, the pixels whose centres fall inside the convex outline.
    const size_t n = poly.size();
    for (int row = 0; row < mask.height; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        float lo = std::numeric_limits<float>::max(), hi = -lo;
        for (size_t k = 0; k < n; ++k) {
            const Vector2 a = poly[k], b = poly[(k + 1) % n];
            if ((a.y > y) == (b.y > y)) continue;
            const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            lo = Mathf::Min(lo, x);
            hi = Mathf::Max(hi, x);
        }
        if (hi < lo) continue;
        const int first = Mathf::Max(0, static_cast<int>(std::ceil(lo - 0.5f)));
        const int last = Mathf::Min(mask.width - 1, static_cast<int>(std::floor(hi - 0.5f)));
        Color32* line = maskScratch_.data() + static_cast<size_t>(row) * static_cast<size_t>(mask.width);
        for (int x = first; x <= last; ++x) line[x].a = color.a;
    }
    mask.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, mask.width,
                                     mask.height);
    if (mask.texture) {
        SDL_UpdateTexture(mask.texture, nullptr, maskScratch_.data(), mask.width * 4);
        SDL_SetTextureBlendMode(mask.texture, SDL_BLENDMODE_BLEND);
    }
    return mask;
}

void SdlDrawer::TrimMaskCache() {
    if (masks_.size() <= kMaxCachedMasks && maskPixels_ <= kMaxMaskPixels) return;
    // Drop what was not drawn this frame (a shape that changed size leaves its old mask unused).
    for (auto it = masks_.begin(); it != masks_.end();) {
        if (it->second.lastUse != frame_) {
            SDL_DestroyTexture(it->second.texture);
            maskPixels_ -= it->second.pixels;
            it = masks_.erase(it);
        } else {
            ++it;
        }
    }
}

// Cuts one axis of a cell's copy, pixels [lo, hi] from texels [first, first + count), to the whole texels
// that reach into [0, limit]; `flipped` when the first texel lies at hi. False when nothing shows.
static bool CutToView(float& lo, float& hi, int& first, int& count, bool flipped, float limit) {
    if (lo >= 0.0f && hi <= limit) return true;
    const float visLo = std::max(lo, 0.0f), visHi = std::min(hi, limit);
    if (visHi <= visLo || count <= 0) return false;
    const float perTexel = (hi - lo) / static_cast<float>(count);
    // Texel indices counted from the side where the first texel lies.
    const float from = flipped ? hi - visHi : visLo - lo, to = flipped ? hi - visLo : visHi - lo;
    const int i0 = std::clamp(static_cast<int>(std::floor(from / perTexel)), 0, count);
    const int i1 = std::clamp(static_cast<int>(std::ceil(to / perTexel)), i0, count);
    if (i1 <= i0) return false;
    const float a = flipped ? hi - static_cast<float>(i1) * perTexel : lo + static_cast<float>(i0) * perTexel;
    const float b = flipped ? hi - static_cast<float>(i0) * perTexel : lo + static_cast<float>(i1) * perTexel;
    lo = std::min(std::round(a), visLo);
    hi = std::max(std::round(b), visHi);
    first += i0;
    count = i1 - i0;
    return true;
}

// Upright image cells go through the renderer's rect copy, exact at any scale: the software renderer's
// triangle blitter leaves a gap and a seam along the diagonal of a large stretched image.
static bool CopyCells(SDL_Renderer* renderer, int height, const engine::DrawItem& item, SDL_Texture* texture,
                      SDL_Color c, const std::vector<Cell>& across, const std::vector<Cell>& up, float tw, float th) {
    // Only an upright quad whose cells show whole texels: rotated or cut items keep the triangles.
    const auto& q = item.quad;
    constexpr float kEps = 1e-3f;
    if (std::abs(q[0].y - q[1].y) > kEps || std::abs(q[3].y - q[2].y) > kEps || std::abs(q[0].x - q[3].x) > kEps ||
        std::abs(q[1].x - q[2].x) > kEps)
        return false;
    auto whole = [](float texel) { return std::abs(texel - std::round(texel)) < 0.01f; };
    for (const Cell& u : across)
        if (!whole(u.tex0 * tw) || !whole(u.tex1 * tw)) return false;
    for (const Cell& v : up)
        if (!whole(v.tex0 * th) || !whole(v.tex1 * th)) return false;
    // A scaled copy reaching past the target makes the software renderer scale the whole copy into a
    // temporary surface first. Cells are cut to the texels that show; a cell whose texels are each many
    // pixels wide would still overhang by a texel, so such a quad past the edge keeps the triangles.
    SDL_Rect view{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer, &view);
    const float viewW = static_cast<float>(view.w), viewH = static_cast<float>(view.h);
    const float screenH = static_cast<float>(height);
    constexpr float kMaxOverhangTexel = 32.0f;
    {
        float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
        for (const Vector2& p : q) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        const bool past = minX < 0.0f || maxX > viewW || screenH - maxY < 0.0f || screenH - minY > viewH;
        if (past && view.w > 0 && view.h > 0) {
            for (const Cell& v : up)
                for (const Cell& u : across) {
                    const Vector2 p0 = Bilinear(q, u.uv0, v.uv0), p1 = Bilinear(q, u.uv1, v.uv1);
                    const float texU = std::abs(u.tex1 - u.tex0) * tw, texV = std::abs(v.tex1 - v.tex0) * th;
                    if (texU >= 0.5f && std::abs(p1.x - p0.x) / texU > kMaxOverhangTexel) return false;
                    if (texV >= 0.5f && std::abs(p1.y - p0.y) / texV > kMaxOverhangTexel) return false;
                }
        }
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    for (const Cell& v : up) {
        for (const Cell& u : across) {
            const Vector2 p0 = Bilinear(q, u.uv0, v.uv0), p1 = Bilinear(q, u.uv1, v.uv1);
            const float y0 = screenH - p0.y, y1 = screenH - p1.y;
            const float sx0 = std::round(u.tex0 * tw), sx1 = std::round(u.tex1 * tw);
            const float sy0 = std::round(v.tex0 * th), sy1 = std::round(v.tex1 * th);
            if (sx0 == sx1 || sy0 == sy1 || p0.x == p1.x || y0 == y1) continue;
            SDL_Rect src{static_cast<int>(std::min(sx0, sx1)), static_cast<int>(std::min(sy0, sy1)),
                         static_cast<int>(std::abs(sx1 - sx0)), static_cast<int>(std::abs(sy1 - sy0))};
            // Edges snap to whole pixels, so neighbouring cells of a nine-slice meet without a seam.
            float left = std::round(std::min(p0.x, p1.x)), right = std::round(std::max(p0.x, p1.x));
            float top = std::round(std::min(y0, y1)), bottom = std::round(std::max(y0, y1));
            if (right <= left || bottom <= top) continue;
            int flip = SDL_FLIP_NONE;
            if ((p1.x > p0.x) != (sx1 > sx0)) flip |= SDL_FLIP_HORIZONTAL;
            if ((y1 > y0) != (sy1 > sy0)) flip |= SDL_FLIP_VERTICAL;
            if (view.w > 0 && view.h > 0 &&
                !CutToView(left, right, src.x, src.w, (flip & SDL_FLIP_HORIZONTAL) != 0, viewW))
                continue;
            if (view.w > 0 && view.h > 0 &&
                !CutToView(top, bottom, src.y, src.h, (flip & SDL_FLIP_VERTICAL) != 0, viewH))
                continue;
            const SDL_FRect dst{left, top, right - left, bottom - top};
            if (flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(renderer, texture, &src, &dst);
            } else {
                SDL_RenderCopyExF(renderer, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
            }
        }
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void SdlDrawer::DrawImage(const engine::DrawItem& item, Color color) {
    const Sprite& sprite = *item.spriteRef;
    SDL_Texture* texture = TextureOf(sprite.Texture());
    if (!texture) return;
    const float tw = static_cast<float>(sprite.Texture()->Width()),
                th = static_cast<float>(sprite.Texture()->Height());
    const Rect r = sprite.TextureRect();
    // Atlas rects are top-left based; uv v = 0 is the sprite's bottom edge.
    const float s0 = r.x / tw, s1 = (r.x + r.width) / tw;
    const float t0 = (r.y + r.height) / th, t1 = r.y / th;
    // Per axis, the cells of the quad and the span of texture each shows; the grid is their product.
    auto tiledCells = [](float tiles, float tex0, float tex1) {
        std::vector<Cell> cells;
        const int n = Mathf::Max(1, Mathf::CeilToInt(tiles - 1e-4f));
        for (int i = 0; i < n; ++i) {
            const float a = static_cast<float>(i) / tiles;
            const float b = Mathf::Min(1.0f, static_cast<float>(i + 1) / tiles);
            // Fraction of a whole tile this cell shows (cut cells show part of the image).
            cells.push_back({a, b, tex0, tex0 + (tex1 - tex0) * (b - a) * tiles});
        }
        return cells;
    };
    // Nine-slice: the border cells show the border art, the middle one stretches the rest.
    auto slicedCells = [](float lowShare, float highShare, float tex0, float tex1, float lowTex,
                          float highTex) {
        const float lo = Mathf::Clamp01(lowShare), hi = Mathf::Clamp01(Mathf::Min(highShare, 1.0f - lo));
        const float uv[4] = {0.0f, lo, 1.0f - hi, 1.0f};
        const float tex[4] = {tex0, tex0 + lowTex, tex1 - highTex, tex1};
        std::vector<Cell> cells;
        for (int i = 0; i < 3; ++i) {
            if (uv[i + 1] > uv[i]) cells.push_back({uv[i], uv[i + 1], tex[i], tex[i + 1]});
        }
        return cells;
    };
    const Vector4 share = item.sliceShares;
    const bool sliced = item.drawMode == SpriteDrawMode::Sliced &&
                        (share.x > 0.0f || share.y > 0.0f || share.z > 0.0f || share.w > 0.0f);
    std::vector<Cell> across, up;
    if (sliced) {
        const Vector4 b = sprite.Border();  // left, bottom, right, top in pixels
        across = slicedCells(share.x, share.z, s0, s1, b.x / tw, b.z / tw);
        up = slicedCells(share.y, share.w, t0, t1, -b.y / th, -b.w / th);
    } else {
        across = tiledCells(item.tiles.x, s0, s1);
        up = tiledCells(item.tiles.y, t0, t1);
        if (item.shader == Material::kTextureScroll) {
            across = ScrollCells(across, item.textureOffset.x, s0, s1);
            up = ScrollCells(up, item.textureOffset.y, t0, t1);
        }
    }
    const SDL_Color c = ToSdl(color);
    if (item.shader != Material::kTextureScroll && CopyCells(renderer_, height_, item, texture, c, across, up, tw, th))
        return;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const Cell& v : up) {
        for (const Cell& u : across) {
            const int base = static_cast<int>(vertices.size());
            // Four triangles around the cell's centre: SDL takes two triangles that form an axis-aligned
            // rectangle for a plain copy, which loses a quarter turn of the texture.
            const float us[5] = {u.uv0, u.uv1, u.uv1, u.uv0, (u.uv0 + u.uv1) * 0.5f};
            const float vs[5] = {v.uv0, v.uv0, v.uv1, v.uv1, (v.uv0 + v.uv1) * 0.5f};
            const float ss[5] = {u.tex0, u.tex1, u.tex1, u.tex0, (u.tex0 + u.tex1) * 0.5f};
            const float ts[5] = {v.tex0, v.tex0, v.tex1, v.tex1, (v.tex0 + v.tex1) * 0.5f};
            for (int k = 0; k < 5; ++k) {
                const Vector2 p = Bilinear(item.quad, us[k], vs[k]);
                vertices.push_back({{p.x, static_cast<float>(height_) - p.y}, c, {ss[k], ts[k]}});
            }
            for (int k : {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}) indices.push_back(base + k);
        }
    }
    Submit(vertices, indices, texture);
}

void SdlDrawer::DrawFlowLight(const engine::DrawItem& item) {
    const FlowLightBand& band = *item.flowLight;
    const float skew = Mathf::Clamp01(band.skew);
    const float centre = Mathf::Repeat(kFlowLightSweep * band.moveSpeed * band.moveTime, 1.0f);
    // An image drawn once across the quad masks the light by its opacity; otherwise it covers the quad.
    SDL_Texture* mask = nullptr;
    float s0 = 0.0f, s1 = 1.0f, t0 = 0.0f, t1 = 1.0f;
    const bool image = item.shape == SpriteShape::Image && item.spriteRef && item.spriteRef->Texture();
    if (image && item.drawMode == SpriteDrawMode::Simple && item.tiles == Vector2(1.0f, 1.0f)) {
        const Texture2D& texture = *item.spriteRef->Texture();
        mask = SilhouetteOf(item.spriteRef->Texture());
        const float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
        const Rect r = item.spriteRef->TextureRect();
        s0 = r.x / tw;
        s1 = (r.x + r.width) / tw;
        t0 = (r.y + r.height) / th;
        t1 = r.y / th;
    }
    const Color lit = band.color * band.power;
    const uint8_t alpha = Color32(Color(0, 0, 0, Mathf::Clamp01(band.color.a * item.color.a))).a;
    struct Strip {
        float centre, half;
    };
    const Strip strips[2] = {{centre, band.largeWidth * kFlowLightWidthScale},
                             {centre - band.length, band.littleWidth * kFlowLightWidthScale}};
    const std::vector<Vector2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const Strip& strip : strips) {
        if (strip.half <= 0.0f) continue;
        // The line wraps around the sprite: the copies one sweep before and after cover the edges.
        for (float shift : {-1.0f, 0.0f, 1.0f}) {
            const float mid = strip.centre + shift;
            if (mid + strip.half < -skew || mid - strip.half > 1.0f)
                continue;  // u - skew * v spans [-skew, 1]
            // Each half fades linearly, so it is one polygon with the strength interpolated across it.
            for (const auto& [lo, hi] :
                 {std::pair{mid - strip.half, mid}, std::pair{mid, mid + strip.half}}) {
                const std::vector<Vector2> poly =
                    ClipToBand(ClipToBand(square, skew, lo, 1.0f), skew, hi, -1.0f);
                if (poly.size() < 3) continue;
                const int base = static_cast<int>(vertices.size());
                for (const Vector2& uv : poly) {
                    const float strength =
                        Mathf::Clamp01(1.0f - Mathf::Abs(uv.x - skew * uv.y - mid) / strip.half);
                    const Color32 c(Color(Mathf::Clamp01(lit.r * strength), Mathf::Clamp01(lit.g * strength),
                                          Mathf::Clamp01(lit.b * strength), 1.0f));
                    const Vector2 p = Bilinear(item.quad, uv.x, uv.y);
                    vertices.push_back({{p.x, static_cast<float>(height_) - p.y},
                                        {c.r, c.g, c.b, alpha},
                                        {Mathf::Lerp(s0, s1, uv.x), Mathf::Lerp(t0, t1, uv.y)}});
                }
                for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k) {
                    indices.push_back(base);
                    indices.push_back(base + k);
                    indices.push_back(base + k + 1);
                }
            }
        }
    }
    if (mask) {
        Submit(vertices, indices, mask);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
    Submit(vertices, indices, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlDrawer::DrawLine(const engine::DrawItem& item) {
    const size_t n = item.points.size();
    if (n < 2) return;
    // Segment lengths give each point its share of the start-to-end gradient.
    std::vector<float> along(n, 0.0f);
    for (size_t i = 1; i < n; ++i)
        along[i] = along[i - 1] + (item.points[i] - item.points[i - 1]).Magnitude();
    const float total = along.back() > 0.0f ? along.back() : 1.0f;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (size_t i = 0; i < n; ++i) {
        const Vector2 prev = item.points[i > 0 ? i - 1 : i];
        const Vector2 next = item.points[i + 1 < n ? i + 1 : i];
        const Vector2 dir = (next - prev).Normalized();
        const Vector2 normal = Vector2::Perpendicular(dir);
        const float t = along[i] / total;
        const float halfW = Mathf::Max(0.5f, Mathf::Lerp(item.startWidth, item.endWidth, t) * 0.5f);
        const SDL_Color c = ToSdl(Color::Lerp(item.color, item.endColor, t));
        for (float side : {1.0f, -1.0f}) {
            const Vector2 p = item.points[i] + normal * (halfW * side);
            vertices.push_back({{p.x, static_cast<float>(height_) - p.y}, c, {0, 0}});
        }
    }
    // Each segment is four triangles around its centre: SDL fills two triangles that form an axis-aligned
    // rectangle as a plain rectangle, which leaves a seam between neighbouring segments.
    for (size_t i = 0; i + 1 < n; ++i) {
        const int b = static_cast<int>(2 * i);
        SDL_Vertex centre = vertices[static_cast<size_t>(b)];
        const SDL_FPoint far = vertices[static_cast<size_t>(b + 3)].position;
        centre.position = {(centre.position.x + far.x) * 0.5f, (centre.position.y + far.y) * 0.5f};
        const int c = static_cast<int>(vertices.size());
        vertices.push_back(centre);
        for (auto [p, q] : {std::pair{0, 1}, {1, 3}, {3, 2}, {2, 0}}) {
            indices.push_back(b + p);
            indices.push_back(b + q);
            indices.push_back(c);
        }
    }
    Submit(vertices, indices, nullptr);
}

void SdlDrawer::DrawText(const std::string& text, Vector2 centre, float heightPx, Color color, int outlinePx,
                         Color outlineColor, const std::string& font, double turn) {
    if (text.empty()) return;
    // Whole-pixel sizes: coarser steps made rows of one font size flip between two sizes on float noise.
    const int size = Mathf::Clamp(static_cast<int>(heightPx + 0.5f), 8, 96);
    if (outlinePx > 0) {
        // The stroked copy is the glyph grown by the outline, centred on the same point, so the fill covers
        // its middle and the outline shows around it.
        CopyText(TextTexture(text, size, outlinePx, font), centre,
                 Color(outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * color.a), turn);
    }
    CopyText(TextTexture(text, size, 0, font), centre, color, turn);
}

SdlDrawer::CachedText& SdlDrawer::TextTexture(const std::string& text, int size, int outlinePx,
                                              const std::string& fontName) {
    const std::string key =
        std::to_string(size) + '\x1f' + std::to_string(outlinePx) + '\x1f' + fontName + '\x1f' + text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* font = fonts_.ForText(fontName, text, size);
        CachedText entry;
        if (font) {
            // Fonts are shared per size: the outline is set for this render only.
            if (outlinePx > 0) TTF_SetFontOutline(font, outlinePx);
            const std::string visual = FontCache::VisualOrder(text);
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, visual.c_str(), SDL_Color{255, 255, 255, 255});
            if (outlinePx > 0) TTF_SetFontOutline(font, 0);
            if (surface) {
                entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                entry.width = surface->w;
                entry.height = surface->h;
                SDL_FreeSurface(surface);
            }
        }
        it = texts_.emplace(key, entry).first;
    }
    it->second.lastUse = frame_;
    return it->second;
}

void SdlDrawer::CopyText(CachedText& entry, Vector2 centre, Color color, double turn) {
    if (!entry.texture) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(entry.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(entry.texture, c.a);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    const SDL_FRect dst{centre.x - static_cast<float>(entry.width) * 0.5f,
                        static_cast<float>(height_) - centre.y - static_cast<float>(entry.height) * 0.5f,
                        static_cast<float>(entry.width), static_cast<float>(entry.height)};
    if (turn == 0.0) {
        SDL_RenderCopyF(renderer_, entry.texture, nullptr, &dst);
        return;
    }
    // Turned about the glyph box's centre, which is the quad's.
    SDL_RenderCopyExF(renderer_, entry.texture, nullptr, &dst, turn, nullptr, SDL_FLIP_NONE);
}

void SdlDrawer::Submit(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                       SDL_Texture* texture) {
    if (vertices.empty() || indices.empty()) return;
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer_, &view);
    const float guard = static_cast<float>(std::max(view.w, view.h));
    const float lo[2] = {-guard, -guard};
    const float hi[2] = {static_cast<float>(view.w) + guard, static_cast<float>(view.h) + guard};
    auto inside = [&](const SDL_Vertex& v) {
        return v.position.x >= lo[0] && v.position.x <= hi[0] && v.position.y >= lo[1] &&
               v.position.y <= hi[1];
    };
    if (std::all_of(vertices.begin(), vertices.end(), inside)) {
        SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        return;
    }
    // The software rasteriser overflows on coordinates far off the screen and drops or cuts the triangle:
    // triangles reaching past a guard band a screen wide are clipped to it first.
    std::vector<SDL_Vertex> out;
    std::vector<int> outIndices;
    auto lerp = [](const SDL_Vertex& a, const SDL_Vertex& b, float t) {
        auto mix = [t](float x, float y) { return x + (y - x) * t; };
        auto mix8 = [t](Uint8 x, Uint8 y) {
            return static_cast<Uint8>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
        };
        return SDL_Vertex{{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
                          {mix8(a.color.r, b.color.r), mix8(a.color.g, b.color.g), mix8(a.color.b, b.color.b),
                           mix8(a.color.a, b.color.a)},
                          {std::clamp(mix(a.tex_coord.x, b.tex_coord.x), 0.0f, 1.0f),
                           std::clamp(mix(a.tex_coord.y, b.tex_coord.y), 0.0f, 1.0f)}};
    };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::vector<SDL_Vertex> poly = {vertices[indices[i]], vertices[indices[i + 1]],
                                        vertices[indices[i + 2]]};
        if (std::all_of(poly.begin(), poly.end(), inside)) {
            const int base = static_cast<int>(out.size());
            out.insert(out.end(), poly.begin(), poly.end());
            for (int k = 0; k < 3; ++k) outIndices.push_back(base + k);
            continue;
        }
        // Sutherland-Hodgman against the band's four edges.
        for (int axis = 0; axis < 2 && !poly.empty(); ++axis) {
            for (int side = 0; side < 2 && !poly.empty(); ++side) {
                auto coord = [axis](const SDL_Vertex& v) { return axis == 0 ? v.position.x : v.position.y; };
                auto keep = [&](const SDL_Vertex& v) {
                    return side == 0 ? coord(v) >= lo[axis] : coord(v) <= hi[axis];
                };
                const float edge = side == 0 ? lo[axis] : hi[axis];
                std::vector<SDL_Vertex> next;
                for (size_t k = 0; k < poly.size(); ++k) {
                    const SDL_Vertex& a = poly[k];
                    const SDL_Vertex& b = poly[(k + 1) % poly.size()];
                    if (keep(a)) next.push_back(a);
                    if (keep(a) != keep(b))
                        next.push_back(lerp(a, b, (edge - coord(a)) / (coord(b) - coord(a))));
                }
                poly = std::move(next);
            }
        }
        if (poly.size() < 3) continue;
        const int base = static_cast<int>(out.size());
        out.insert(out.end(), poly.begin(), poly.end());
        for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k) {
            outIndices.push_back(base);
            outIndices.push_back(base + k);
            outIndices.push_back(base + k + 1);
        }
    }
    if (outIndices.empty()) return;
    SDL_RenderGeometry(renderer_, texture, out.data(), static_cast<int>(out.size()), outIndices.data(),
                       static_cast<int>(outIndices.size()));
}

void SdlDrawer::DropCopiesOfFreedImages() {
    for (auto* cache : {&textures_, &silhouettes_}) {
        for (auto it = cache->begin(); it != cache->end();) {
            if (!it->second.image.expired()) {
                ++it;
                continue;
            }
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache->erase(it);
        }
    }
}

SDL_Texture* SdlDrawer::TextureOf(const std::shared_ptr<Texture2D>& image) {
    const Texture2D& texture = *image;
    CachedTexture& entry = textures_[texture.Serial()];
    if (entry.texture && entry.version == texture.Version()) return entry.texture;
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    entry.image = image;
    if (texture.Width() == 0 || texture.Height() == 0) return nullptr;
    if (streaming_ && !texture.PixelsReady()) {
        texture.DecodeAhead();
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(texture.Pixels().data()), texture.Width(),
                                           texture.Height(), 32, texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    entry.version = texture.Version();
    // The renderer holds its own copy now; a file-backed image decodes again if ever read.
    if (entry.texture) texture.ReleasePixels();
    return entry.texture;
}

SDL_Texture* SdlDrawer::SilhouetteOf(const std::shared_ptr<Texture2D>& image) {
    const Texture2D& texture = *image;
    CachedTexture& entry = silhouettes_[texture.Serial()];
    if (entry.texture && entry.version == texture.Version()) return entry.texture;
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    entry.image = image;
    if (texture.Width() == 0 || texture.Height() == 0) return nullptr;
    if (streaming_ && !texture.PixelsReady()) {
        texture.DecodeAhead();
        return nullptr;
    }
    // White with the image's alpha: the vertex colours then give the light's colour where the image is
    // opaque.
    std::vector<Color32> pixels = texture.Pixels();
    for (Color32& p : pixels) p = Color32(255, 255, 255, p.a);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), texture.Width(), texture.Height(), 32, texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (entry.texture) texture.ReleasePixels();
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_ADD);
    entry.version = texture.Version();
    return entry.texture;
}

void SdlDrawer::TrimTextCache() {
    if (texts_.size() <= kMaxCachedTexts) return;
    // Drop what was not drawn this frame; labels in use stay.
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastUse != frame_) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
