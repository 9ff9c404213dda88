// The settings dialog steps through all 18 rows of its language ring over the home form: each step loads
// that language's dictionary, every keyed text of every open form shows it, every glyph has a font, and each
// text fits its rect. Both forms are drawn to PNGs per row (Language_<row>_<language>_{settings,home}.png).
#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appfw/localization/LocalizationComponent.h"
#include "engine/render/FontCache.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/ui/UILocalization.h"
#include "game/shell/HomeForm_Russian.h"
#include "game/shell/SettingForm_Russian.h"
#include "game/shell/ShellRules.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace QV::Main {
namespace {

// Next code point of UTF-8 text (the dictionaries are valid UTF-8).
char32_t Next(const std::string& s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : 4;
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1Fu) : len == 3 ? (b & 0x0Fu) : (b & 0x07u);
    for (int k = 1; k < len && i + static_cast<size_t>(k) < s.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3Fu);
    i += static_cast<size_t>(len);
    return cp;
}

// What is wrong with the keyed texts of a form in the current language.
void CheckTexts(engine::GameObject& form, appfw::LocalizationComponent& localization,
                engine::FontCache& fonts, const std::string& where, std::vector<std::string>& problems) {
    for (UILocalization* keyed : form.GetComponentsInChildren<UILocalization>(true)) {
        engine::Text* text = keyed->Text();
        if (text == nullptr) continue;
        const std::string shown = text->GetText();
        const std::string label = where + " " + keyed->Key() + " \"" + shown + "\"";
        if (shown != localization.GetString(keyed->Key()))
            problems.push_back(label + " is not the dictionary's");
        if (shown.rfind("<NoKey>", 0) == 0) problems.push_back(label + " has no text");
        if (!keyed->gameObject().ActiveInHierarchy()) continue;
        TTF_Font* font = fonts.ForText(text->Font(), shown, text->FontSize());
        for (size_t i = 0; font != nullptr && i < shown.size();) {
            const char32_t cp = Next(shown, i);
            if (cp != ' ' && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) == 0) {
                problems.push_back(label + " lacks a glyph");
                break;
            }
        }
        const engine::Vector2 size = engine::RectTransform::Of(text->gameObject()).Size();
        float widest = 0.0f;
        for (const std::string& line : text->Lines(size.x)) {
            int w = 0, h = 0;
            TTF_Font* lineFont = fonts.ForText(text->Font(), line, text->FontSize());
            if (lineFont != nullptr && TTF_SizeUTF8(lineFont, line.c_str(), &w, &h) == 0)
                widest = std::max(widest, static_cast<float>(w));
        }
        if (widest > size.x + 2.0f) problems.push_back(label + " is wider than its rect");
        if (text->PreferredHeightAt(size.x) > size.y + text->FontSize() * 0.5f)
            problems.push_back(label + " is taller than its rect");
    }
}

TEST(LanguageRing, EveryRowRelocalizesTheOpenFormsInItsLanguage) {
    testing::ShellScope scope("language-ring");
    QVConfigComponent config;
    GameEntryBase::SetQVConfig(&config);
    engine::Text::SetUseFontMetrics(true);
    engine::FontCache fonts;
    const bool haveFonts = !engine::FontCache::PathFor("Arabic").empty();
    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::HomeForm).has_value());
    scope.h.Seconds(1.0f);
    // The calendar the home form opens on a new day stays open under the dialog, checked like the others,
    // and is closed for the home form's own pictures.
    engine::GameObject* calendar = nullptr;
    if (UGuiForm* sign = UIExtension::GetUIForm(*scope.ui, static_cast<int>(UIFormId::Sign)))
        calendar = &sign->gameObject();
    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::SettingForm).has_value());
    scope.h.Seconds(0.5f);
    auto* home = scope.Form<HomeForm_Russian>(UIFormId::HomeForm);
    auto* settings = scope.Form<SettingForm_Russian>(UIFormId::SettingForm);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->nowLanIdx, 0);
    std::vector<std::string> problems;
    for (int step = 0; step <= ShellRules::kLanguageRows; ++step) {
        if (step > 0) settings->OnNextLanguage();  // the last step wraps from row 17 back to English
        scope.h.Frames(3);
        const int row = settings->nowLanIdx;
        ASSERT_EQ(row, step % ShellRules::kLanguageRows);
        const ShellRules::LanguageRow& ring = ShellRules::LanguageRing()[static_cast<size_t>(row)];
        const std::string name(appfw::LanguageName(ring.language));
        EXPECT_FALSE(config.IsLoadingDictionary()) << name;
        EXPECT_EQ(scope.localization->GetLanguage(), ring.language) << name;
        EXPECT_EQ(settings->m_LanTxt->GetText(), ring.name);
        if (step == ShellRules::kLanguageRows) break;
        const std::string where = std::to_string(row) + " " + name;
        for (appfw::UIForm* form : scope.ui->GetAllLoadedUIForms()) {
            if (engine::GameObject* object = form->Object())
                CheckTexts(*object, *scope.localization, fonts, where + " " + object->Name(), problems);
        }
        const std::string png = "Language_" + std::to_string(row) + "_" + name;
        scope.SavePng(png + "_settings");
        settings->gameObject().SetActive(false);
        if (calendar != nullptr) calendar->SetActive(false);
        scope.h.Frames(1);
        scope.SavePng(png + "_home");
        settings->gameObject().SetActive(true);
        if (calendar != nullptr) calendar->SetActive(true);
    }
    engine::Text::SetUseFontMetrics(false);
    GameEntryBase::SetQVConfig(nullptr);
    if (haveFonts) {
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    } else {
        std::printf("fonts of every script are not installed; not checked: %zu\n", problems.size());
    }
}

}  // namespace
}  // namespace QV::Main
