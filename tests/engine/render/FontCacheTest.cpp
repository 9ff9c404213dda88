#include "engine/render/FontCache.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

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
    EXPECT_EQ(fonts.ForText("Party Games", 24), latin);        // cached
    EXPECT_NE(fonts.ForText("\xff\xfe broken", 24), nullptr);  // malformed UTF-8 still gets a font
}

}  // namespace

namespace {

std::string Family(TTF_Font* font) {
    const char* name = font ? TTF_FontFaceFamilyName(font) : nullptr;
    return name ? name : "";
}

TEST(FontCacheTest, NamesResolveToInstalledFilesIgnoringCaseAndSpacing) {
    const std::string display = engine::FontCache::PathFor("Comfortaa");
    if (display.empty()) GTEST_SKIP() << "fonts-comfortaa is not installed";
    for (const char* name : {"comfortaa", "Comfortaa-Bold", "Display", "TITLE"}) {
        EXPECT_EQ(engine::FontCache::PathFor(name), display) << name;
    }
    EXPECT_EQ(engine::FontCache::PathFor("DejaVu Sans"), engine::FontCache::PathFor("dejavu_sans"));
    EXPECT_EQ(engine::FontCache::PathFor("Arial"), "");  // unknown: the text back end uses DejaVu Sans
    EXPECT_EQ(engine::FontCache::PathFor(""), "");
    EXPECT_EQ(engine::FontCache::PathFor("/no/such/font.ttf"), "");
    EXPECT_EQ(engine::FontCache::PathFor(display), display);  // a file names itself
}

TEST(FontCacheTest, PicksTheNamedFontAndFallsBackForGlyphsItLacks) {
    engine::FontCache fonts;
    if (engine::FontCache::PathFor("Comfortaa").empty() || engine::FontCache::PathFor("CJK").empty()) {
        GTEST_SKIP() << "display or CJK font not installed";
    }
    EXPECT_EQ(Family(fonts.ForText("Comfortaa", "Play", 24)), "Comfortaa");
    EXPECT_EQ(Family(fonts.ForText("Arial", "Play", 24)), "DejaVu Sans");
    EXPECT_EQ(Family(fonts.ForText("", "Play", 24)), "DejaVu Sans");
    // Comfortaa has no Han glyphs: the CJK font takes the text.
    TTF_Font* chinese = fonts.ForText("Comfortaa", "开始游戏", 24);
    ASSERT_NE(chinese, nullptr);
    EXPECT_TRUE(TTF_GlyphIsProvided32(chinese, 0x5F00));
    // A glyph no font has: the font that misses the fewest still draws the rest.
    TTF_Font* mixed = fonts.ForText("Comfortaa", "开始\xF0\x9F\x82\xA0", 24);
    ASSERT_NE(mixed, nullptr);
    EXPECT_TRUE(TTF_GlyphIsProvided32(mixed, 0x5F00));
}

}  // namespace

namespace {

// assets/fonts.json lists the names texts may give: each resolves to its listed file where it is installed.
TEST(FontCacheTest, TheFontsListMatchesWhatTheCacheOpens) {
    std::ifstream in(std::string(QV_TEST_ASSET_DIR) + "/fonts.json");
    ASSERT_TRUE(in) << "assets/fonts.json is missing";
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json list = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(list.is_object() && list.contains("fonts")) << "assets/fonts.json is not a fonts list";
    for (const auto& font : list["fonts"]) {
        const std::string file = font["file"].get<std::string>();
        if (!std::filesystem::exists(file)) continue;  // its package is not installed here
        EXPECT_EQ(engine::FontCache::PathFor(font["name"].get<std::string>()), file);
        for (const auto& alias : font["aliases"]) {
            EXPECT_EQ(engine::FontCache::PathFor(alias.get<std::string>()), file) << alias;
        }
    }
}

}  // namespace
