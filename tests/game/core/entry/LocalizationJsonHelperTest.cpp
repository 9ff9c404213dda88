// The game's JSON dictionary parser, the device-language table and the dictionary load.
#include "game/core/entry/LocalizationJsonHelper.h"

#include <gtest/gtest.h>

#include "appfw/localization/LocalizationComponent.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

using appfw::Language;

// Each call uses a new helper, so whatever carries over between two parses is held by the
// component alone.
bool Parse(appfw::LocalizationComponent& localization, std::string_view text) {
    LocalizationJsonHelper helper;
    return helper.ParseData(localization, text, {});
}

// The count of 2 covers A and B: the "Language" member selects the element and is not stored as a
// string. The English value of A must not show through.
TEST(LocalizationJsonHelperTest, OnlyTheCurrentLanguagesElementIsRead) {
    appfw::LocalizationComponent localization;
    localization.SetLanguage(Language::Russian);
    EXPECT_TRUE(
        Parse(localization, R"([{"Language":"English","A":"a"},{"Language":"Russian","A":"а","B":"б"}])"));
    EXPECT_EQ(localization.Count(), 2u);
    EXPECT_EQ(localization.GetString("A"), "а");
}

// Having nothing to read for the current language is no error: the parse returns true and the
// dictionary stays empty.
TEST(LocalizationJsonHelperTest, EmptyArrayAndMissingLanguageAddNothingAndSucceed) {
    appfw::LocalizationComponent localization;
    localization.SetLanguage(Language::English);
    EXPECT_TRUE(Parse(localization, "[]"));
    EXPECT_TRUE(Parse(localization, R"([{"Language":"German","A":"a"}])"));
    EXPECT_EQ(localization.Count(), 0u);
}

// A repeated key does not end the parse. The first value stays, a warning names the key, and B,
// which comes after the repeat, is still read.
TEST(LocalizationJsonHelperTest, DuplicateKeyWarnsKeepsTheFirstAndReadsOn) {
    testsupport::LogCapture logs;
    appfw::LocalizationComponent localization;
    localization.SetLanguage(Language::English);
    EXPECT_TRUE(Parse(localization, R"([{"Language":"English","A":"first","A":"second","B":"b"}])"));
    EXPECT_EQ(localization.GetString("A"), "first");
    EXPECT_EQ(localization.GetString("B"), "b");
    EXPECT_TRUE(logs.WarningContains("key 'A'"));
}

TEST(LocalizationJsonHelperTest, BrokenDictionariesFailWithAWarning) {
    testsupport::LogCapture logs;
    appfw::LocalizationComponent localization;
    localization.SetLanguage(Language::English);
    // The brackets balance, so this is well-formed JSON; it has to be refused for its depth or for
    // holding an array where a language object belongs.
    std::string deep(3000, '[');
    deep += std::string(3000, ']');
    // The other texts cover input that is no JSON, an object where the outer array is expected,
    // and an element without "Language".
    for (const std::string& text : {std::string("not json"), std::string(R"({"Language":"English"})"),
                                    std::string(R"([{"A":"no language"}])"), deep}) {
        EXPECT_FALSE(Parse(localization, text)) << text.substr(0, 40);
    }
    // Four texts and four warnings in total, so a parse that fails must not log a second one.
    EXPECT_EQ(logs.Count(engine::LogType::Warning), 4);
}

// A name the table does not know, and an empty one, fall back to English. "Unknown" is a listed
// name with its own result, Unspecified.
TEST(LocalizationJsonHelperTest, SystemLanguagesMapToFrameworkLanguages) {
    EXPECT_EQ(LocalizationJsonHelper::FromSystemLanguage("Chinese"), Language::ChineseSimplified);
    EXPECT_EQ(LocalizationJsonHelper::FromSystemLanguage("Portuguese"), Language::PortuguesePortugal);
    EXPECT_EQ(LocalizationJsonHelper::FromSystemLanguage("Unknown"), Language::Unspecified);
    EXPECT_EQ(LocalizationJsonHelper::FromSystemLanguage("Klingon"), Language::English);
    EXPECT_EQ(LocalizationJsonHelper::FromSystemLanguage(""), Language::English);
}

// True means that the read was queued, not that the dictionary is there. The count of 1 also shows
// that the refused call with an empty name left nothing waiting on this component.
TEST(LocalizationExtensionTest, LoadDictionaryNeedsANameAndAComponent) {
    testsupport::LogCapture logs;
    appfw::LocalizationComponent localization;
    EXPECT_FALSE(LocalizationExtension::LoadDictionary(&localization, "", QVLoadType::Json));
    EXPECT_TRUE(logs.ErrorContains("Dictionary name is invalid."));
    EXPECT_FALSE(LocalizationExtension::LoadDictionary(nullptr, "Default", QVLoadType::Json));
    EXPECT_TRUE(LocalizationExtension::LoadDictionary(&localization, "Default", QVLoadType::Json));
    EXPECT_EQ(localization.PendingReadCount(), 1u);
}

}  // namespace
}  // namespace QV::Main
