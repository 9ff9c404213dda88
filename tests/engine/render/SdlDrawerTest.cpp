// Items drawn off-screen: plain glyphs, glyphs with the outline shader stroked in the outline colour, text
// turned with its quad, clip rects, images scrolled by their texture offset, the flow-light band, a page
// sprite stretched over the screen, and shapes drawn from cached masks.
#include "engine/render/SdlDrawer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

class SdlDrawerTextTest : public ::testing::Test {
protected:
    // One screen pass on black with a white "O" in a quad of the given size centred at (50, 50).
    DrawList List(float quadSize, const char* shader, float outlineShare) {
        DrawList list;
        list.width = list.height = 100;
        list.passes.push_back({});
        list.passes[0].background = Color::black();
        DrawItem item;
        item.kind = DrawKind::Text;
        item.text = "O";
        item.color = Color::white();
        item.shader = shader;
        item.outlineShare = outlineShare;
        item.outlineColor = Color::red();
        const float h = quadSize * 0.5f;
        item.quad = {Vector2(50 - h, 50 - h), Vector2(50 + h, 50 - h), Vector2(50 + h, 50 + h), Vector2(50 - h, 50 + h)};
        list.items.push_back(item);
        return list;
    }
    struct Ink {
        int white = 0, red = 0;
    };
    Ink Count() const {
        Ink ink;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const Color32 p = backend.ReadPixel(x, y);
                if (p.r > 200 && p.g > 200 && p.b > 200) ++ink.white;
                if (p.r > 200 && p.g < 60 && p.b < 60) ++ink.red;
            }
        }
        return ink;
    }
    OffscreenBackend backend;
};

TEST_F(SdlDrawerTextTest, OutlineShaderStrokesTheGlyphInTheOutlineColour) {
    backend.Present(List(48, Material::kUIDefault, 0.0f));
    if (!backend.HasFonts()) GTEST_SKIP() << "no fonts installed";
    const Ink plain = Count();
    EXPECT_GT(plain.white, 20);
    EXPECT_EQ(plain.red, 0);
    // The same glyph grown by 4 px on each side: the fill is drawn at the inner 40 px, the outline around it.
    backend.Present(List(48, Material::kOutline, 4.0f / 48.0f));
    const Ink outlined = Count();
    EXPECT_GT(outlined.red, 20);
    EXPECT_GT(outlined.white, 10);
    EXPECT_LT(outlined.white, plain.white);
    // Another shader ignores the outline share.
    backend.Present(List(48, Material::kUIDefault, 4.0f / 48.0f));
    EXPECT_EQ(Count().red, 0);
}

// Text follows its quad's turn about the screen's view axis: the glyph pixels of a turned "Fa" sit where the
// upright ones land under the same turn about the quad's centre, and float noise leaves upright text as it
// was.
class SdlDrawerTurnedTextTest : public ::testing::Test {
protected:
    // The "Fa" quad (40 x 32 around (50, 50)) turned clockwise on screen by the given degrees.
    void Present(float degrees, const char* shader = Material::kUIDefault) {
        DrawList list;
        list.width = list.height = 100;
        list.passes.push_back({});
        list.passes[0].background = Color::black();
        DrawItem item;
        item.kind = DrawKind::Text;
        item.text = "Fa";
        item.color = Color::white();
        item.shader = shader;
        item.outlineShare = shader == Material::kOutline ? 3.0f / 32.0f : 0.0f;
        item.outlineColor = Color::red();
        const float a = -degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
        const Vector2 corners[4] = {{-20, -16}, {20, -16}, {20, 16}, {-20, 16}};
        for (size_t k = 0; k < 4; ++k) {
            const Vector2 p = corners[k];
            item.quad[k] = Vector2(50 + p.x * c - p.y * s, 50 + p.x * s + p.y * c);
        }
        list.items.push_back(item);
        backend.Present(list);
    }
    std::vector<Color32> Pixels() const {
        std::vector<Color32> out;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) out.push_back(backend.ReadPixel(x, y));
        return out;
    }
    static bool Ink(Color32 p) { return p.r > 160 || p.g > 160 || p.b > 160; }
    OffscreenBackend backend;
};

TEST_F(SdlDrawerTurnedTextTest, NearUprightQuadsDrawExactlyLikeUprightOnes) {
    Present(0.0f);
    if (!backend.HasFonts()) GTEST_SKIP() << "no fonts installed";
    const std::vector<Color32> upright = Pixels();
    for (float noise : {0.001f, -0.001f, 359.999f}) {
        Present(noise);
        const std::vector<Color32> drawn = Pixels();
        int differing = 0;
        for (size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != upright[i] ? 1 : 0;
        EXPECT_EQ(differing, 0) << noise;
    }
}

TEST_F(SdlDrawerTurnedTextTest, TurnedTextInkSitsWhereTheUprightInkTurnsTo) {
    struct Case {
        const char* name;
        float degrees;
        const char* shader;
    };
    const Case cases[] = {
        {"half turn", 180.0f, Material::kUIDefault},
        {"quarter turn clockwise", 90.0f, Material::kUIDefault},
        {"quarter turn anticlockwise", 270.0f, Material::kUIDefault},
        {"half turn, float noise", 180.004f, Material::kUIDefault},
        {"half turn, outlined", 180.0f, Material::kOutline},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Present(0.0f, tc.shader);
        if (!backend.HasFonts()) GTEST_SKIP() << "no fonts installed";
        const std::vector<Color32> upright = Pixels();
        Present(tc.degrees, tc.shader);
        const std::vector<Color32> turned = Pixels();
        const float a = -tc.degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
        int ink = 0, landed = 0, turnedInk = 0, stayed = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const Color32 p = upright[static_cast<size_t>(y * 100 + x)];
                if (Ink(turned[static_cast<size_t>(y * 100 + x)])) ++turnedInk;
                if (!Ink(p)) continue;
                ++ink;
                if (Ink(turned[static_cast<size_t>(y * 100 + x)])) ++stayed;
                // Where this pixel's centre goes under the turn about (50, 50); a pixel of slack for
                // rounding.
                const float dx = static_cast<float>(x) + 0.5f - 50.0f,
                            dy = static_cast<float>(y) + 0.5f - 50.0f;
                const int tx = static_cast<int>(std::floor(50.0f + dx * c - dy * s));
                const int ty = static_cast<int>(std::floor(50.0f + dx * s + dy * c));
                bool found = false;
                for (int j = -1; j <= 1 && !found; ++j) {
                    for (int i = -1; i <= 1 && !found; ++i) {
                        const int u = tx + i, v = ty + j;
                        if (u < 0 || v < 0 || u >= 100 || v >= 100) continue;
                        const Color32 q = turned[static_cast<size_t>(v * 100 + u)];
                        found = Ink(q) && (q.r > 160) == (p.r > 160) && (q.g > 160) == (p.g > 160);
                    }
                }
                if (found) ++landed;
            }
        }
        ASSERT_GT(ink, 40);
        EXPECT_GE(landed, ink * 95 / 100);
        EXPECT_NEAR(turnedInk, ink, ink / 10);
        // Upright plain glyphs would mostly miss their own turned places (outlined ones are broad blobs:
        // there the colours above tell the turn apart).
        if (tc.shader != Material::kOutline) {
            EXPECT_LT(stayed, ink * 6 / 10);
        }
    }
}

// A rect sprite filling [x0, x1] x [y0, y1] on a 100 x 100 screen.
DrawItem Box(float x0, float y0, float x1, float y1, Color color) {
    DrawItem item;
    item.shape = SpriteShape::Rect;
    item.color = color;
    item.quad = {Vector2(x0, y0), Vector2(x1, y0), Vector2(x1, y1), Vector2(x0, y1)};
    return item;
}

TEST(SdlDrawerClipTest, ClipRectsCutTheirItemOnly) {
    OffscreenBackend backend;
    DrawList list;
    list.width = list.height = 100;
    list.passes.push_back({});
    list.passes[0].background = Color::black();
    DrawItem clipped = Box(10, 10, 90, 90, Color::red());
    clipped.clipped = true;
    clipped.clipMin = {20, 30};
    clipped.clipMax = {60, 70};
    DrawItem empty = Box(10, 10, 90, 90, Color::green());
    empty.clipped = true;
    empty.clipMin = {50, 50};
    empty.clipMax = {50.2f, 80};  // holds no pixel centre: draws nothing
    list.items = {clipped, empty, Box(70, 10, 90, 30, Color::blue())};
    backend.Present(list);
    const Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255), black(0, 0, 0, 255);
    EXPECT_EQ(backend.ReadPixel(20, 30), red);
    EXPECT_EQ(backend.ReadPixel(59, 69), red);
    EXPECT_EQ(backend.ReadPixel(60, 50), black);
    EXPECT_EQ(backend.ReadPixel(19, 50), black);
    EXPECT_EQ(backend.ReadPixel(40, 70), black);
    EXPECT_EQ(backend.ReadPixel(50, 75), black);
    // The clip ends with its item.
    EXPECT_EQ(backend.ReadPixel(80, 20), blue);
}

// One screen pass of 100 x 100 on black holding the item.
DrawList OneItem(const DrawItem& item) {
    DrawList list;
    list.width = list.height = 100;
    list.passes.push_back({});
    list.passes[0].background = Color::black();
    list.items.push_back(item);
    return list;
}

// A 4 x 4 grid of colours: block x, y (rows from the top) is (30 + 60x, 30 + 60y, 0).
Color32 Block(int x, int y) {
    return Color32(static_cast<uint8_t>(30 + 60 * x), static_cast<uint8_t>(30 + 60 * y), 0, 255);
}

// The grid as a 40 x 40 image of 10-texel blocks, so sampling a texel off at an edge keeps the block.
DrawItem GridImage() {
    auto tex = std::make_shared<Texture2D>(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) tex->SetPixel(x, y, Block(x / 10, y / 10));
    DrawItem item = Box(0, 0, 100, 100, Color::white());
    item.shape = SpriteShape::Image;
    item.spriteRef = Sprite::Create(tex, Rect(0, 0, 40, 40), {0.5f, 0.5f}, 40.0f);
    return item;
}

TEST(SdlDrawerScrollTest, TextureScrollShiftsTheImageByItsOffsetAndWraps) {
    struct Case {
        const char* name;
        const char* shader;
        Vector2 offset;
        Vector2 tiles;
        Vector2 shift;  // what the image is expected to be shifted by
    };
    const Case cases[] = {
        {"no offset", Material::kTextureScroll, {0, 0}, {1, 1}, {0, 0}},
        {"a quarter across", Material::kTextureScroll, {0.25f, 0}, {1, 1}, {0.25f, 0}},
        {"past a whole turn", Material::kTextureScroll, {1.25f, 0}, {1, 1}, {0.25f, 0}},
        {"backwards", Material::kTextureScroll, {-0.25f, 0}, {1, 1}, {0.75f, 0}},
        {"up", Material::kTextureScroll, {0, 0.5f}, {1, 1}, {0, 0.5f}},
        {"both axes", Material::kTextureScroll, {0.5f, 0.75f}, {1, 1}, {0.5f, 0.75f}},
        {"each tile", Material::kTextureScroll, {0.25f, 0}, {2, 1}, {0.25f, 0}},
        {"other shaders keep the image still", Material::kSpriteDefault, {0.25f, 0.5f}, {1, 1}, {0, 0}},
    };
    OffscreenBackend backend;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawItem item = GridImage();
        item.shader = c.shader;
        item.textureOffset = c.offset;
        item.tiles = c.tiles;
        item.drawMode = c.tiles == Vector2(1, 1) ? SpriteDrawMode::Simple : SpriteDrawMode::Tiled;
        backend.Present(OneItem(item));
        // The middles of the 8 x 8 half blocks; screen and uv v both count from the bottom.
        for (int sy = 6; sy < 100; sy += 12) {
            for (int sx = 6; sx < 100; sx += 12) {
                auto frac = [](float f) { return f - std::floor(f); };
                const float u = frac((static_cast<float>(sx) + 0.5f) / 100.0f * c.tiles.x + c.shift.x);
                const float v = frac((static_cast<float>(sy) + 0.5f) / 100.0f * c.tiles.y + c.shift.y);
                const Color32 want = Block(static_cast<int>(u * 4.0f), 3 - static_cast<int>(v * 4.0f));
                ASSERT_EQ(backend.ReadPixel(sx, sy), want) << "at " << sx << "," << sy;
            }
        }
    }
    // The left column shows the image's column at the offset.
    DrawItem item = GridImage();
    item.shader = Material::kTextureScroll;
    item.textureOffset = {0.5f, 0};
    backend.Present(OneItem(item));
    EXPECT_EQ(backend.ReadPixel(0, 90), Block(2, 0));
    EXPECT_EQ(backend.ReadPixel(99, 90), Block(1, 0));
}

// A 10 x 10 dark grey image, opaque in its lower half and clear in its upper half, lit by a white band.
DrawItem LitImage(float moveTime, float skew = 0.0f) {
    auto tex = std::make_shared<Texture2D>(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) tex->SetPixel(x, y, y < 5 ? Color32(0, 0, 0, 0) : Color32(40, 40, 40, 255));
    DrawItem item = Box(0, 0, 100, 100, Color::white());
    item.shape = SpriteShape::Image;
    item.spriteRef = Sprite::Create(tex, Rect(0, 0, 10, 10), {0.5f, 0.5f}, 10.0f);
    item.shader = Material::kFlowLight;
    FlowLightBand band;
    band.color = Color::white();
    band.power = 0.5f;
    band.largeWidth = 0.1f / kFlowLightWidthScale;   // half-width: 10 px
    band.littleWidth = 0.02f / kFlowLightWidthScale;  // half-width: 2 px
    band.length = 0.3f;
    band.skew = skew;
    band.moveSpeed = 5.0f;
    band.moveTime = moveTime;
    item.flowLight = band;
    return item;
}

TEST(SdlDrawerFlowLightTest, TheBandBrightensTheOpaqueImageAlongItsLine) {
    // The rasteriser places vertices to a pixel, so the probes allow a pixel of play.
    struct Probe {
        int x, y;
        int low, high;  // bounds of the red channel; the image alone is 40
    };
    struct Case {
        const char* name;
        float moveTime, skew;
        std::vector<Probe> probes;
    };
    constexpr int kLine = 40 + 110, kFull = 40 + 128;  // on the broad band's line it adds 0.5 * 255
    // Centre c = frac(0.1 * 5 * time); the narrow band runs 0.3 behind it.
    const Case cases[] = {
        {"centre at the middle", 1.0f, 0.0f,
         {{49, 20, kLine, kFull}, {50, 20, kLine, kFull}, {45, 20, 40 + 45, 40 + 90}, {55, 20, 40 + 45, 40 + 90},
          {19, 20, 40 + 60, kFull}, {30, 20, 40, 40}, {70, 20, 40, 40}, {90, 20, 40, 40},
          // Over the clear half of the image nothing is added.
          {50, 80, 0, 0}, {19, 80, 0, 0}}},
        {"later, wrapped round", 2.6f, 0.0f,
         {{29, 20, kLine, kFull}, {50, 20, 40, 40}, {10, 20, 40, 40}, {0, 20, 40 + 40, kFull},
          {99, 20, 40 + 40, kFull}}},
        {"slanted", 1.0f, 0.5f,
         {{50, 0, kLine, kFull}, {70, 40, kLine - 10, kFull}, {50, 40, 40, 40}, {90, 40, 40, 40}}},
    };
    OffscreenBackend backend;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.Present(OneItem(LitImage(c.moveTime, c.skew)));
        for (const Probe& p : c.probes) {
            const Color32 got = backend.ReadPixel(p.x, p.y);
            EXPECT_GE(got.r, p.low) << "at " << p.x << "," << p.y;
            EXPECT_LE(got.r, p.high) << "at " << p.x << "," << p.y;
            EXPECT_EQ(got.r, got.b);
        }
    }
}

TEST(SdlDrawerFlowLightTest, ShapesAreLitOverTheQuadAndItemsWithoutTheBandDrawPlain) {
    OffscreenBackend backend;
    DrawItem lit = LitImage(1.0f);
    DrawItem plain = lit;
    plain.shader = Material::kUIDefault;
    plain.flowLight.reset();
    backend.Present(OneItem(plain));
    EXPECT_EQ(backend.ReadPixel(50, 20), Color32(40, 40, 40, 255));
    EXPECT_EQ(backend.ReadPixel(50, 80), Color32(0, 0, 0, 255));

    DrawItem shape = Box(0, 0, 100, 100, Color(0.2f, 0.0f, 0.0f, 1.0f));
    shape.flowLight = lit.flowLight;
    shape.flowLight->color = Color(0.0f, 1.0f, 0.0f, 1.0f);
    backend.Present(OneItem(shape));
    EXPECT_GE(backend.ReadPixel(50, 80).g, 110);
    EXPECT_EQ(backend.ReadPixel(50, 80).r, 51);
    EXPECT_EQ(backend.ReadPixel(80, 80), Color32(51, 0, 0, 255));
}

}  // namespace

// A sprite in the middle of a large page, stretched over the whole screen as a background is: every pixel is
// the sprite's, with no gap or seam between the halves of the quad.
TEST(SdlDrawerImageTest, AStretchedPageSpriteCoversTheScreenWithoutGapsOrSeams) {
    auto tex = std::make_shared<Texture2D>(980, 916);
    for (int y = 0; y < 916; ++y)
        for (int x = 0; x < 980; ++x) tex->SetPixel(x, y, Color32(0, 0, 255, 255));
    // The sprite at (486, 2) of the page, 480 x 270: its left half red, its right half green.
    for (int y = 2; y < 272; ++y)
        for (int x = 486; x < 966; ++x)
            tex->SetPixel(x, y, x < 726 ? Color32(255, 0, 0, 255) : Color32(0, 255, 0, 255));
    DrawList list;
    list.width = 1280;
    list.height = 720;
    list.passes.push_back({});
    list.passes[0].background = Color::black();
    DrawItem item = Box(0, 0, 1280, 720, Color::white());
    item.shape = SpriteShape::Image;
    item.spriteRef = Sprite::Create(tex, Rect(486, 2, 480, 270), {0.5f, 0.5f}, 100.0f);
    list.items.push_back(item);
    OffscreenBackend backend;
    backend.Present(list);
    int wrong = 0;
    for (int y = 0; y < 720; y += 3) {
        for (int x = 0; x < 1280; ++x) {
            const Color32 p = backend.ReadPixel(x, y);
            const bool left = x < 636, right = x > 644;
            if ((left && p != Color32(255, 0, 0, 255)) || (right && p != Color32(0, 255, 0, 255))) {
                if (++wrong < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << int(p.r) << "," << int(p.g) << ","
                                  << int(p.b);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The renderer's copy of an image (and of its silhouette under a flow light) goes once the image is gone; one
// still drawn stays.
TEST(SdlDrawerImageTest, ACopyGoesWithItsImage) {
    auto kept = std::make_shared<Texture2D>(4, 4);
    auto freed = std::make_shared<Texture2D>(4, 4);
    // The kept image plain, the other (when given) under a flow light.
    auto listOf = [&](const std::shared_ptr<Texture2D>& lit) {
        DrawList list;
        list.width = list.height = 100;
        list.passes.push_back({});
        for (const auto& tex : {kept, lit}) {
            if (!tex) continue;
            DrawItem item = Box(10, 10, 90, 90, Color::white());
            item.shape = SpriteShape::Image;
            item.spriteRef = Sprite::Create(tex, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 100.0f);
            if (tex == lit) item.flowLight = FlowLightBand{};
            list.items.push_back(item);
        }
        return list;
    };
    OffscreenBackend backend;
    backend.Present(listOf(freed));
    EXPECT_EQ(backend.TextureCount(), 3u);
    freed.reset();
    backend.Present(listOf(nullptr));
    EXPECT_EQ(backend.TextureCount(), 1u);
}

// A nine-slice at fractional screen positions: its nine cells meet without a seam of background between them.
TEST(SdlDrawerImageTest, SlicedCellsAtFractionalPositionsMeetWithoutSeams) {
    auto tex = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) tex->SetPixel(x, y, Color32(255, 255, 255, 255));
    DrawItem item = Box(10.3f, 20.6f, 170.7f, 90.4f, Color::white());
    item.shape = SpriteShape::Image;
    item.drawMode = SpriteDrawMode::Sliced;
    item.spriteRef = Sprite::Create(tex, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100.0f, Vector4(20, 20, 20, 20));
    const float w = 170.7f - 10.3f, h = 90.4f - 20.6f;
    item.sliceShares = Vector4(20.0f / w, 20.0f / h, 20.0f / w, 20.0f / h);
    DrawList list = OneItem(item);
    list.width = 200;
    list.height = 100;
    OffscreenBackend backend;
    backend.Present(list);
    for (int y = 23; y < 78; ++y)
        for (int x = 12; x < 169; ++x) ASSERT_EQ(backend.ReadPixel(x, y), Color32(255, 255, 255, 255)) << x << "," << y;
}

// A one-colour sprite reaching far past every edge of the screen, upright or turned: every pixel of the
// screen is the sprite's, with neither triangle of the quad dropped or cut.
TEST(SdlDrawerImageTest, ASpriteFarPastTheScreenEdgesCoversEveryPixel) {
    auto tex = std::make_shared<Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) tex->SetPixel(x, y, Color32(255, 0, 0, 255));
    struct Case {
        float scale, degrees;
    };
    for (const Case c : {Case{2, 0}, Case{2, 0.5f}, Case{2, 30}, Case{4, 3}, Case{12, 0}, Case{12, 7},
                         Case{40, 0}, Case{40, 7}}) {
        DrawItem item;
        item.shape = SpriteShape::Image;
        item.color = Color::white();
        item.spriteRef = Sprite::Create(tex, Rect(0, 0, 8, 8), {0.5f, 0.5f}, 100.0f);
        const float h = 640.0f * c.scale, a = c.degrees * 3.14159265f / 180.0f;
        const Vector2 ax(std::cos(a) * h, std::sin(a) * h), ay(-std::sin(a) * h, std::cos(a) * h);
        const Vector2 mid(640, 360);
        item.quad = {mid - ax - ay, mid + ax - ay, mid + ax + ay, mid - ax + ay};
        OffscreenBackend backend;
        DrawList list = OneItem(item);
        list.width = 1280;
        list.height = 720;
        backend.Present(list);
        int wrong = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) wrong += backend.ReadPixel(x, y) != Color32(255, 0, 0, 255);
        EXPECT_EQ(wrong, 0) << "scale " << c.scale << " turned " << c.degrees;
    }
}

// Shapes drawn on a software renderer as copies of rasterised masks against the same shapes as triangle
// fans: the same pixels but for a thin seam along the outline, for every shape upright, at fractional
// places, turned, mirrored, tinted see-through and tiled; and a change of colour or size shows at once.
class SdlDrawerShapeMaskTest : public ::testing::Test {
protected:
    SdlDrawerShapeMaskTest() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 160, 160, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~SdlDrawerShapeMaskTest() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    std::vector<Color32> Draw(SdlDrawer& drawer, const DrawItem& item) {
        DrawList list;
        list.width = list.height = 160;
        list.passes.push_back({});
        list.passes[0].background = Color(0.1f, 0.2f, 0.3f, 1.0f);
        list.items.push_back(item);
        drawer.Draw(list);
        std::vector<Color32> pixels(160 * 160);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 160 * 4);
        return pixels;
    }
    struct Difference {
        int differing = 0, drawn = 0;
        int offEdge = 0;  // differing pixels farther than two from an edge of the triangles' shape
    };
    static Difference Compare(const std::vector<Color32>& a, const std::vector<Color32>& b) {
        const Color32 background(Color(0.1f, 0.2f, 0.3f, 1.0f));
        Difference d;
        for (int y = 0; y < 160; ++y) {
            for (int x = 0; x < 160; ++x) {
                const size_t i = static_cast<size_t>(y * 160 + x);
                d.drawn += b[i] != background ? 1 : 0;
                if (a[i] == b[i]) continue;
                ++d.differing;
                bool inside = false, outside = false;
                for (int j = Mathf::Max(0, y - 2); j <= Mathf::Min(159, y + 2); ++j) {
                    for (int k = Mathf::Max(0, x - 2); k <= Mathf::Min(159, x + 2); ++k) {
                        (b[static_cast<size_t>(j * 160 + k)] == background ? outside : inside) = true;
                    }
                }
                d.offEdge += inside && outside ? 0 : 1;
            }
        }
        return d;
    }
    Difference Compare(const DrawItem& item) {
        SdlDrawer masks(renderer), fans(renderer);
        masks.SetShapeMasks(true);
        fans.SetShapeMasks(false);
        const std::vector<Color32> a = Draw(masks, item);
        return Compare(a, Draw(fans, item));
    }
    // A w x h quad about c turned clockwise on screen by degrees; mirrored swaps its left and right corners.
    static DrawItem Shape(SpriteShape shape, Vector2 c, float w, float h, float degrees = 0.0f,
                          bool mirrored = false) {
        DrawItem item;
        item.shape = shape;
        item.color = Color(1.0f, 0.55f, 0.1f, 1.0f);
        const float a = -degrees * Mathf::Deg2Rad;
        const Vector2 x(std::cos(a) * w * 0.5f, std::sin(a) * w * 0.5f),
            y(-std::sin(a) * h * 0.5f, std::cos(a) * h * 0.5f);
        item.quad = {c - x - y, c + x - y, c + x + y, c - x + y};
        if (mirrored) {
            std::swap(item.quad[0], item.quad[1]);
            std::swap(item.quad[2], item.quad[3]);
        }
        return item;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(SdlDrawerShapeMaskTest, MasksDrawTheShapesTheTrianglesDraw) {
    ASSERT_NE(renderer, nullptr);
    struct Case {
        const char* name;
        DrawItem item;
    };
    std::vector<Case> cases;
    const SpriteShape shapes[] = {SpriteShape::Rect, SpriteShape::Circle, SpriteShape::RoundRect,
                                  SpriteShape::Triangle, SpriteShape::Placeholder};
    for (SpriteShape shape : shapes) {
        cases.push_back({"upright", Shape(shape, {80, 80}, 100, 60)});
        cases.push_back({"fractional place and size", Shape(shape, {80.3f, 79.6f}, 77.4f, 51.7f)});
        cases.push_back({"quarter turn", Shape(shape, {80, 80}, 100, 60, 90.0f)});
        cases.push_back({"half turn", Shape(shape, {80, 80}, 100, 60, 180.0f)});
        cases.push_back({"turned", Shape(shape, {80, 80}, 100, 60, 30.0f)});
        cases.push_back({"turned the other way", Shape(shape, {81.5f, 78.2f}, 90, 70, -117.0f)});
        cases.push_back({"mirrored", Shape(shape, {80, 80}, 100, 60, 0.0f, true)});
        DrawItem faded = Shape(shape, {80, 80}, 100, 60);
        faded.color = Color(0.2f, 0.9f, 0.4f, 0.5f);
        cases.push_back({"tinted see-through", faded});
        DrawItem tiled = Shape(shape, {80, 80}, 140, 60);
        tiled.drawMode = SpriteDrawMode::Tiled;
        tiled.tiles = {2.5f, 1.0f};
        cases.push_back({"tiled", tiled});
        cases.push_back({"small", Shape(shape, {80, 80}, 6, 5, 20.0f)});
    }
    for (const Case& tc : cases) {
        SCOPED_TRACE(std::string(tc.name) + " shape " + std::to_string(static_cast<int>(tc.item.shape)));
        const Difference d = Compare(tc.item);
        const float w = (tc.item.quad[1] - tc.item.quad[0]).Magnitude();
        const float h = (tc.item.quad[3] - tc.item.quad[0]).Magnitude();
        EXPECT_GT(d.drawn, static_cast<int>(w * h * 0.3f));
        // Only a seam along the outline differs (the mask's edges sit on whole pixels; sharp corners may
        // reach a pixel further), about a pixel wide.
        EXPECT_EQ(d.offEdge, 0);
        EXPECT_LE(d.differing, static_cast<int>((w + h) * 2.0f) + 4) << d.drawn;
    }
}

TEST_F(SdlDrawerShapeMaskTest, AChangeOfColourOrSizeShowsInTheNextFrame) {
    ASSERT_NE(renderer, nullptr);
    SdlDrawer masks(renderer), fans(renderer);
    masks.SetShapeMasks(true);
    fans.SetShapeMasks(false);
    DrawItem item = Shape(SpriteShape::Circle, {80, 80}, 60, 60);
    // Many sizes and colours one after another (more than the cache keeps), then back to the first.
    for (int frame = 0; frame < 300; ++frame) {
        item.color = Color(static_cast<float>(frame % 10) / 10.0f, 0.5f,
                           1.0f - static_cast<float>(frame % 7) / 7.0f, 1.0f);
        const float size = 20.0f + static_cast<float>(frame % 97);
        item.quad = {Vector2(80 - size / 2, 80 - size / 2), Vector2(80 + size / 2, 80 - size / 2),
                     Vector2(80 + size / 2, 80 + size / 2), Vector2(80 - size / 2, 80 + size / 2)};
        const std::vector<Color32> a = Draw(masks, item);
        ASSERT_EQ(a[80 * 160 + 80], Color32(item.color)) << frame;
        if (frame % 50 == 0) {
            const Difference d = Compare(a, Draw(fans, item));
            EXPECT_EQ(d.offEdge, 0) << frame;
            EXPECT_LE(d.differing, static_cast<int>(size * 4.0f) + 4) << frame;
        }
    }
}

// Streaming (the window's way): a page not decoded yet is left out of the frame while a worker decodes it,
// and drawn in a frame after; nothing decodes in the frame.
TEST_F(SdlDrawerShapeMaskTest, AStreamedPageShowsOnceDecodedOffTheFrame) {
    ASSERT_NE(renderer, nullptr);
    Texture2D red(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) red.SetPixel(x, y, Color32(255, 0, 0, 255));
    const std::string file =
        (std::filesystem::temp_directory_path() / ("qv-stream-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(Files::WriteAllBytesAtomic(file, red.EncodeToPNG()));
    auto page = std::make_shared<Texture2D>();
    ASSERT_TRUE(page->LoadFileDeferred(file));
    DrawItem item = Box(20, 20, 140, 140, Color::white());
    item.shape = SpriteShape::Image;
    item.spriteRef = Sprite::Create(page, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 100.0f);
    SdlDrawer drawer(renderer);
    drawer.SetStreaming(true);
    const size_t centre = 80 * 160 + 80;
    EXPECT_NE(Draw(drawer, item)[centre], Color32(255, 0, 0, 255));
    EXPECT_FALSE(page->PixelsDecoded());
    while (!page->PixelsReady()) std::this_thread::yield();
    EXPECT_EQ(Draw(drawer, item)[centre], Color32(255, 0, 0, 255));
    EXPECT_TRUE(page->Released());
    std::filesystem::remove(file);
}
