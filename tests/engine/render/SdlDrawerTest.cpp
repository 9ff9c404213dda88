// Text items drawn off-screen: plain glyphs, and glyphs with the outline shader stroked in the outline colour.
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

}  // namespace
