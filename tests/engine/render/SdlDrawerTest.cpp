// Items drawn off-screen: plain glyphs, glyphs with the outline shader stroked in the outline colour, and
// clip rects.
#include "engine/render/SdlDrawer.h"

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/OffscreenBackend.h"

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

}  // namespace
