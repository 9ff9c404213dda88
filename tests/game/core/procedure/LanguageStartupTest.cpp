// The start-up's language: a language whose dictionary cannot be read starts in English, never at a dialog.
#include <gtest/gtest.h>

#include "appfw/localization/LocalizationComponent.h"
#include "appfw/setting/SettingComponent.h"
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

}  // namespace
}  // namespace QV::Main::testing
