#include "engine/render/FontCache.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

namespace {

TEST(FontCacheTest, FallsBackToTheCjkFontForChineseText) {
    engine::FontCache fonts;
    if (!fonts.HasFonts()) GTEST_SKIP() << "no fonts installed";
    TTF_Font* latin = fonts.ForText("Party Games", 24);
    ASSERT_NE(latin, nullptr);
    TTF_Font* chinese = fonts.ForText("开始游戏", 24);
    ASSERT_NE(chinese, nullptr);
    EXPECT_TRUE(TTF_GlyphIsProvided32(chinese, 0x5F00));  // 开
    EXPECT_NE(latin, chinese);
    EXPECT_EQ(fonts.ForText("Party Games", 24), latin);  // cached
    EXPECT_NE(fonts.ForText("\xff\xfe broken", 24), nullptr);  // malformed UTF-8 still gets a font
}

}  // namespace
