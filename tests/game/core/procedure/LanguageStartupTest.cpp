// The start-up's language: a language whose dictionary cannot be read starts in English, never at a dialog.
#include <gtest/gtest.h>

#include "appfw/localization/LocalizationComponent.h"
#include "appfw/setting/SettingComponent.h"
#include "game/core/procedure/StartupTexts.h"
#include "tests/game/core/StartupTestSupport.h"

namespace QV::Main::testing {
namespace {

using LanguageStartupTest = StartupFixture;

TEST_F(LanguageStartupTest, StoredLanguageWithAnUnreadableDictionaryStartsInEnglishAndKeepsTheSetting) {
    const struct {
        const char* label;
        const char* text;  // null: the file is gone
    } cases[] = {{"missing", nullptr},
                 {"empty", ""},
                 {"garbage", "\x01\x02 not json"},
                 {"truncated", "[{\"Language\":"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        logs.lines.clear();
        logs.errors.clear();
        const fs::path assets = CopyAssets();
        const fs::path russian = assets / "Localization/Russian/Dictionaries/Default.json";
        if (c.text == nullptr) {
            fs::remove_all(russian.parent_path().parent_path());
        } else {
            WriteText(russian, c.text);
        }
        {
            appfw::SettingComponent setting(data / appfw::SettingComponent::kDefaultFileName);
            setting.SetInt("Setting.LanguageNew", 39);
            ASSERT_TRUE(setting.Save());
        }
        ASSERT_NE(Boot({}, assets.string()), nullptr);
        ASSERT_TRUE(RunUntilHome());
        EXPECT_TRUE(StartupDialog::OpenDialogs().empty());
        EXPECT_EQ(GameEntryBase::Localization()->GetLanguage(), appfw::Language::English);
        EXPECT_EQ(GameEntryBase::Localization()->GetString("SHOP.Free"), "Free");
        EXPECT_TRUE(testsupport::LogCapture::AnyContains(logs.errors, "of language 'Russian'"));
        EXPECT_EQ(GameEntryBase::Setting()->GetInt("Setting.LanguageNew", 0), 39) << "the choice is kept";
        h.reset();
        fs::remove_all(assets);
    }
}

// The two runs: a Brazilian device and a saved Russian reach the home form in their language.
TEST_F(LanguageStartupTest, CultureOrStoredLanguageReachesTheHomeFormInThatLanguage) {
    const struct {
        const char* culture;
        int stored;  // 0: nothing stored
        appfw::Language language;
        const char* allGames;
        const char* loadingTip;  // a built-in text, shown before the dictionary is in
    } cases[] = {
        {"pt_BR.UTF-8", 0, appfw::Language::PortugueseBrazil, "Todos os Jogos",
         "Carregando. Isso não usa dados móveis."},
        {"en_US.UTF-8", 39, appfw::Language::Russian, "Все игры",
         "Загрузка. Мобильный трафик не расходуется."},
        {"ar_EG.UTF-8", 0, appfw::Language::Arabic, "كل الألعاب", "جارٍ التحميل. لا يستهلك بيانات الجوال."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.culture);
        logs.errors.clear();
        fs::remove_all(data);
        fs::create_directories(data);
        if (c.stored != 0) {
            appfw::SettingComponent setting(data / appfw::SettingComponent::kDefaultFileName);
            setting.SetInt("Setting.LanguageNew", c.stored);
            ASSERT_TRUE(setting.Save());
        }
        engine::DeviceInfo::SetCultureName(std::string(c.culture));
        ASSERT_NE(Boot(), nullptr);
        ASSERT_TRUE(RunUntilHome());
        EXPECT_TRUE(StartupDialog::OpenDialogs().empty());
        EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
        EXPECT_EQ(GameEntryBase::Localization()->GetLanguage(), c.language);
        EXPECT_EQ(GameEntryBase::Localization()->GetString("HOME.AllGames"), c.allGames);
        EXPECT_EQ(StartupTexts::Get(StartupText::TipLoadResource), c.loadingTip);
        EXPECT_EQ(GameEntryBase::Setting()->GetInt("Setting.LanguageNew", 0), static_cast<int>(c.language));
    }
}

}  // namespace
}  // namespace QV::Main::testing
