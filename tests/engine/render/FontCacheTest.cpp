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

namespace {

// Each script of the settings' languages takes a font that has it, shaped in its direction.
TEST(FontCacheTest, ScriptsTakeTheirNotoFont) {
    engine::FontCache fonts;
    if (engine::FontCache::PathFor("Arabic").empty() || engine::FontCache::PathFor("Japanese").empty()) {
        GTEST_SKIP() << "fonts-noto-core or fonts-noto-cjk not installed";
    }
    using Script = engine::FontCache::Script;
    const struct {
        const char* text;
        Script script;
        const char* family;
    } cases[] = {
        {"اللغة العربية", Script::Arabic, "Noto Sans Arabic"},
        {"اردو", Script::Arabic, "Noto Sans Arabic"},  // no letter only Urdu writes
        {"تمام گیمز", Script::Urdu, "Noto Nastaliq Urdu"},
        {"বাংলা", Script::Bengali, "Noto Sans Bengali"},
        {"日本語です", Script::Japanese, "Noto Sans CJK JP"},
        {"한글", Script::Korean, "Noto Sans CJK KR"},
        {"简体中文", Script::Common, "WenQuanYi Micro Hei"},
        {"Русский язык", Script::Common, "DejaVu Sans"},
        {"Tiếng Việt", Script::Common, "DejaVu Sans"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::FontCache::ScriptOf(c.text), c.script) << c.text;
        TTF_Font* font = fonts.ForText("", c.text, 24);
        EXPECT_EQ(Family(font), c.family) << c.text;
        int w = 0, h = 0;
        EXPECT_EQ(TTF_SizeUTF8(font, c.text, &w, &h), 0) << c.text;
        EXPECT_GT(w, 0) << c.text;
    }
    // The display font's bold text in Arabic takes the bold Noto face.
    EXPECT_EQ(Family(fonts.ForText("Comfortaa", "مصر", 24)), "Noto Sans Arabic");
    // Text languages share takes the face of the language on show.
    const struct {
        Script language;
        const char* text;
        const char* family;
    } shared[] = {
        {Script::Urdu, "دعوت", "Noto Nastaliq Urdu"},    {Script::Common, "دعوت", "Noto Sans Arabic"},
        {Script::Japanese, "設定", "Noto Sans CJK JP"},  {Script::Korean, "設定", "Noto Sans CJK KR"},
        {Script::Common, "設定", "WenQuanYi Micro Hei"}, {Script::Japanese, "Play", "DejaVu Sans"},
    };
    for (const auto& c : shared) {
        engine::FontCache::SetLanguageScript(c.language);
        EXPECT_EQ(Family(fonts.ForText("", c.text, 24)), c.family) << c.text;
    }
    engine::FontCache::SetLanguageScript(Script::Common);
}

TEST(FontCacheTest, RightToLeftTextKeepsNumbersAndLatinWordsReadingLeftToRight) {
    const std::pair<const char*, const char*> cases[] = {
        {"31 ثانية", "13 ثانية"},
        {"استلم x3", "استلم 3x"},
        {"الساعة 10:30", "الساعة 03:01"},
        {"تنزيل 45%", "تنزيل %54"},
        {"فاز اللاعب 1!", "فاز اللاعب 1!"},
        {"کھلاڑی 12", "کھلاڑی 21"},    // Urdu is right to left too
        {"x3 Collect", "x3 Collect"},  // left-to-right text is never touched
        {"31 秒", "31 秒"},
        {"", ""},
    };
    for (const auto& [logical, shaped] : cases) {
        EXPECT_EQ(engine::FontCache::VisualOrder(logical), shaped) << logical;
    }
}

}  // namespace
