// The settings dialog steps through all 18 rows of its language ring over the home form: each step loads
// that language's dictionary, every keyed text of every open form shows it, every glyph has a font, and each
// text fits its rect. Both forms are drawn to PNGs per row (Language_<row>_<language>_{settings,home}.png).
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "appfw/localization/LocalizationComponent.h"
#include "engine/prefab/PrefabLibrary.h"
#include "engine/render/FontCache.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/ui/UILocalization.h"
#include "game/core/forms/PauseForm_Russian.h"
#include "game/games/GameRegistrations.h"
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

bool IsWide(char32_t cp) {
    return cp >= 0x2E80;  // CJK and kana: lines break between any two
}

// What keeps a text from showing whole in its rect: a glyph no font has, a word wider than the rect (the
// wrap would cut it), or more lines than the rect holds.
void FitProblems(engine::Text& text, engine::FontCache& fonts, const std::string& label,
                 std::vector<std::string>& problems) {
    const std::string shown = text.GetText();
    TTF_Font* font = fonts.ForText(text.Font(), shown, text.FontSize());
    for (size_t i = 0; font != nullptr && i < shown.size();) {
        const char32_t cp = Next(shown, i);
        if (cp != ' ' && cp != '\n' && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) == 0) {
            problems.push_back(label + " lacks a glyph");
            break;
        }
    }
    const engine::Vector2 size = engine::RectTransform::Of(text.gameObject()).Size();
    // Words as the wrap sees them: runs between spaces and line feeds, wide characters each on their own.
    std::vector<std::string> words(1);
    for (size_t i = 0; i < shown.size();) {
        const size_t at = i;
        const char32_t cp = Next(shown, i);
        if (cp == ' ' || cp == '\n' || IsWide(cp)) {
            words.emplace_back();
            continue;
        }
        words.back() += shown.substr(at, i - at);
    }
    for (const std::string& word : words) {
        int w = 0, h = 0;
        TTF_Font* wordFont = word.empty() ? nullptr : fonts.ForText(text.Font(), word, text.FontSize());
        if (wordFont != nullptr && TTF_SizeUTF8(wordFont, word.c_str(), &w, &h) == 0 &&
            static_cast<float>(w) > size.x) {
            problems.push_back(label + " has a word wider than its rect (" + std::to_string(w) + " > " +
                               std::to_string(static_cast<int>(size.x)) + ")");
            break;
        }
    }
    if (!text.WrapHorizontal() && text.PreferredWidth() > size.x)
        problems.push_back(label + " is wider than its rect");
    if (text.WrapHorizontal() &&
        text.PreferredHeightAt(size.x) > size.y + static_cast<float>(text.FontSize()) * 0.5f)
        problems.push_back(label + " has more lines than its rect holds");
}

// What is wrong with the keyed texts of an open form in the current language.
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
        if (keyed->gameObject().ActiveInHierarchy()) FitProblems(*text, fonts, label, problems);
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
    std::string list;
    for (const std::string& problem : problems) list += problem + "\n";
    if (haveFonts) {
        EXPECT_TRUE(problems.empty()) << list;
    } else {
        std::printf("fonts of every script are not installed; not checked: %zu\n", problems.size());
    }
}

// Every keyed text of every form prefab, in every language of the ring, at its rect in the 1280x720 canvas.
TEST(LanguageRing, EveryKeyedPrefabTextFitsInEveryLanguage) {
    testing::ShellScope scope("language-fit");
    engine::FontCache fonts;
    if (engine::FontCache::PathFor("Arabic").empty() || engine::FontCache::PathFor("Japanese").empty())
        GTEST_SKIP() << "fonts-noto-core or fonts-noto-cjk not installed";
    RegisterGames();  // the games' and the party's form logics, so their prefabs load
    RegisterPauseTypes();
    engine::Text::SetUseFontMetrics(true);
    std::map<std::string, std::map<std::string, std::string>> dictionaries;  // language -> key -> text
    std::map<std::string, appfw::Language> languages;
    for (const ShellRules::LanguageRow& row : ShellRules::LanguageRing()) {
        const std::string name(appfw::LanguageName(row.language));
        languages[name] = row.language;
        std::ifstream in(std::filesystem::path(QV_TEST_ASSET_DIR) / "Localization" / name /
                         "Dictionaries/Default.json");
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(doc.is_array()) << name;
        for (const auto& [key, value] : doc[0].items()) {
            if (key != "Language" && value.is_string()) dictionaries[name][key] = value.get<std::string>();
        }
    }
    const std::map<std::string, std::string>& english = dictionaries["English"];
    engine::Transform* parent = &scope.ui->GetUIGroup("Second")->Object()->transform();
    engine::PrefabLibrary library(QV_TEST_ASSET_DIR);
    std::vector<std::string> problems;
    int checked = 0;
    const std::filesystem::path ui = std::filesystem::path(QV_TEST_ASSET_DIR) / "UI";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ui)) {
        if (entry.path().extension() != ".prefab") continue;
        const std::string asset = std::filesystem::relative(entry.path(), QV_TEST_ASSET_DIR).string();
        const auto prefab = library.Load(asset);
        if (prefab == nullptr) {
            // Test templates, and forms of games whose logic this build has not registered yet.
            std::printf("not checked (does not load here): %s\n", asset.c_str());
            continue;
        }
        engine::GameObject* copy = prefab->Instantiate(parent);
        ASSERT_NE(copy, nullptr) << asset;
        for (UILocalization* keyed : copy->GetComponentsInChildren<UILocalization>(true)) {
            engine::Text* text = keyed->Text();
            if (text == nullptr || english.find(keyed->Key()) == english.end()) continue;  // test templates
            for (const auto& [language, strings] : dictionaries) {
                const auto it = strings.find(keyed->Key());
                if (it == strings.end()) continue;  // the dictionary test names it
                scope.localization->SetLanguage(languages[language]);  // the fonts follow the language
                text->SetText(it->second);
                FitProblems(*text, fonts,
                            asset + " " + language + " " + keyed->Key() + " \"" + it->second + "\"",
                            problems);
                ++checked;
            }
        }
        engine::GameObject::Destroy(copy);
        scope.h.Frames(1);
    }
    // Texts code fills from the dictionary: the text each key (or every key of a prefix) gives it.
    const struct {
        const char* prefab;
        const char* path;
        std::vector<std::string> keys;  // every English key starting with one of these
        const char* suffix;
    } filled[] = {
        {"UI/GameSelectForm.prefab",
         "Center/Scroll View/Viewport/Content/Item/BtnStartGame/GameNameTxt",
         {"GameTitle."},
         ""},
        {"UI/SelectPlayer.prefab", "Left/GameIcon/txt_gameName", {"GameTitle."}, ""},
        {"UI/GameSelectForm.prefab", "Center/Scroll View/Viewport/Content/Item/BtnStartGame/NotBuiltTag/Txt",
         {"Common.GameNotBuiltTag"}, ""},
        {"UI/SignForm.prefab", "Center/ItemBg/Scroll View/Viewport/Content/Item/Bg/Day", {"HOME.Day"}, ""},
        {"UI/SuggestForm.prefab", "Center/ItemBg/SugsHolder/Suggest0/Txt", {"HOME.OPTION"}, ""},
        {"UI/ShopForm.prefab",
         "Center/Scroll View1/Viewport/Content/Item/Background/Label",
         {"SHOP.Car", "SHOP.Tank", "SHOP.Blade", "SHOP.Piece", "SHOP.Club", "SHOP.Hat", "SHOP.AIRSHIP"},
         ""},
        {"UI/ShopForm.prefab",
         "Center/Scroll View/Viewport/Content/Item/Base/Btn_Select/Cost",
         {"SHOP.Select"},
         ""},
        {"UI/ShopForm.prefab",
         "Center/Scroll View/Viewport/Content/Item/Base/Btn_Equipped/Cost",
         {"SHOP.Haschosen"},
         ""},
        {"UI/ShopForm.prefab", "Center/Scroll View/Viewport/Content/Item/Btn_AdsBuy/Cost", {"SHOP.Free"}, ""},
        {"UI/GameChessParty/Prefabs/ChessPartyGameForm.prefab",
         "BgImage/PlayerUIHolder/PartyPlayerUI_0/player/PlayerTxt",
         {"LUDO.player", "LUDO.bot"},
         ""},
        {"UI/GameChessParty/Prefabs/ChessPartyGameForm.prefab",
         "PlayerRankHolder/Rank_0/PlayerNameTxt",
         {"LUDO.player", "LUDO.bot"},
         ""},
        {"UI/GameChessParty/Prefabs/ChessPartyGameForm.prefab",
         "MIniMatch/Image/GameTxt",
         {"GameTitle."},
         ""},
        {"UI/GameChessParty/Prefabs/QVItemCradShopForm.prefab",
         "Center/ItemBg/CardsHolder/Card0/NameTxt",
         {"ItemCard."},
         ""},
        {"UI/GameChessParty/Prefabs/QVPartyGameEndForm.prefab",
         "BtnBg/BtnExit/Label",
         {"LUDO.Thanks"},
         "(7)"},
    };
    for (const auto& f : filled) {
        const auto prefab = library.Load(f.prefab);
        ASSERT_NE(prefab, nullptr) << f.prefab;
        engine::GameObject* copy = prefab->Instantiate(parent);
        engine::Transform* child = copy->transform().Find(f.path);
        engine::Text* text = child != nullptr ? child->gameObject().GetComponent<engine::Text>() : nullptr;
        EXPECT_NE(text, nullptr) << f.prefab << " " << f.path;
        for (const auto& [key, englishText] : english) {
            const bool wanted = std::any_of(f.keys.begin(), f.keys.end(),
                                            [&](const std::string& k) { return key.rfind(k, 0) == 0; });
            if (text == nullptr || !wanted || key.find(".Desc") != std::string::npos) continue;
            for (const auto& [language, strings] : dictionaries) {
                const auto it = strings.find(key);
                if (it == strings.end()) continue;
                scope.localization->SetLanguage(languages[language]);  // the fonts follow the language
                text->SetText(it->second + f.suffix);
                FitProblems(*text, fonts,
                            std::string(f.prefab) + " " + language + " " + key + " \"" + it->second + "\"",
                            problems);
                ++checked;
            }
        }
        engine::GameObject::Destroy(copy);
        scope.h.Frames(1);
    }
    engine::Text::SetUseFontMetrics(false);
    EXPECT_GT(checked, 1000);
    std::string list;
    for (const std::string& problem : problems) list += problem + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << list;
}

}  // namespace
}  // namespace QV::Main
