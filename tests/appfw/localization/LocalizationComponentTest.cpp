// Strings, missing-key marking, arguments, languages and frame-polled dictionary reads.
#include "appfw/localization/LocalizationComponent.h"

#include "appfw/localization/XmlLocalizationHelper.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using appfw::Language;
using appfw::LocalizationComponent;

// Exercises the localization component with its file access replaced by an in-memory map. ReadData
// only queues a request; Update later calls the loader, parses the text and reports through the
// success or failure hook. The fixture records loader calls and hook results in two vectors, so
// tests can check both when the work happens and in what order. Tests that need other hooks
// install their own.
class LocalizationComponentTest : public ::testing::Test {
protected:
    testsupport::LogCapture log;  // first in, last out: sees the whole test
    void SetUp() override {
        localization.SetAssetLoader([this](const std::string& name) -> std::optional<std::string> {
            loaded.push_back(name);
            const auto it = assets.find(name);
            // Returning nullopt is how the loader reports a missing asset, which ends in the
            // failure hook.
            if (it == assets.end()) return std::nullopt;
            return it->second;
        });
        localization.SetLoadSuccessHook([this](const std::string& asset, const std::any& userData) {
            // The cast throws unless the user data is an int, so reads that use these hooks must
            // pass one. Its number shows in the outcome text which request was answered.
            outcomes.push_back("ok " + asset + " " + std::to_string(std::any_cast<int>(userData)));
        });
        localization.SetLoadFailureHook([this](const std::string& asset, const std::string&, const std::any& userData) {
            outcomes.push_back("fail " + asset + " " + std::to_string(std::any_cast<int>(userData)));
        });
    }
    LocalizationComponent localization;
    std::map<std::string, std::string> assets;
    std::vector<std::string> loaded;
    std::vector<std::string> outcomes;
};

TEST_F(LocalizationComponentTest, RawStrings) {
    EXPECT_TRUE(localization.AddRawString("a", "A"));
    // A repeated key does not overwrite: "a" still reads "A" afterwards.
    EXPECT_FALSE(localization.AddRawString("a", "again"));
    EXPECT_FALSE(localization.AddRawString("", "empty"));
    EXPECT_TRUE(localization.AddRawString("b", ""));  // an empty value is a value
    EXPECT_EQ(localization.Count(), 2u);
    EXPECT_TRUE(localization.HasRawString("b"));
    EXPECT_EQ(localization.GetString("a"), "A");
    EXPECT_EQ(localization.GetString("b"), "");
    localization.RemoveAllRawStrings();
    EXPECT_EQ(localization.Count(), 0u);
    EXPECT_FALSE(localization.HasRawString("a"));
}

TEST_F(LocalizationComponentTest, MissingKeyIsMarkedAndWarnedOncePerKey) {
    EXPECT_EQ(localization.GetString("Menu.Missing"), "<NoKey>Menu.Missing");
    EXPECT_EQ(localization.GetString("Menu.Missing", 1, 2), "<NoKey>Menu.Missing");
    EXPECT_EQ(localization.GetString("Other.Missing"), "<NoKey>Other.Missing");
    // Three lookups give two warnings, since the second miss of "Menu.Missing" stays silent even
    // though it passes arguments.
    ASSERT_EQ(log.warnings.size(), 2u);
    EXPECT_NE(log.warnings[0].find("'Menu.Missing'"), std::string::npos);
    EXPECT_NE(log.warnings[1].find("'Other.Missing'"), std::string::npos);
}

TEST_F(LocalizationComponentTest, Arguments) {
    localization.AddRawString("all", "{0}|{1}|{2}|{3}|{4}|{5}");
    localization.AddRawString("order", "{1} before {0}, {1} again");
    localization.AddRawString("extra", "{0} and {7} and {x} and {}");
    localization.AddRawString("plain", "no {0} here");
    // Each argument type has a fixed text form: bools become "True" and "False", and 2.5f prints
    // without trailing zeros.
    EXPECT_EQ(localization.GetString("all", "s", std::string("t"), 42, -7LL, 2.5f, true), "s|t|42|-7|2.5|True");
    const char* nullText = nullptr;
    // The null C string becomes empty text, so the result ends with the last separator. 0.1 must
    // print in short form, not with all its binary digits.
    EXPECT_EQ(localization.GetString("all", 0.1, false, 'c', 1u, 1e21, nullText), "0.1|False|c|1|1e+21|");
    EXPECT_EQ(localization.GetString("order", "a", "b"), "b before a, b again");
    // Only index 0 has an argument. {7} is out of range, and {x} and {} hold no number, so they
    // are copied through unchanged.
    EXPECT_EQ(localization.GetString("extra", "x"), "x and {7} and {x} and {}");  // unmatched stays as written
    EXPECT_EQ(localization.GetString("plain"), "no {0} here");                    // no arguments, raw text
    // Surplus arguments are ignored. With no arguments at all, as in the line before, the
    // placeholder is left alone.
    EXPECT_EQ(localization.GetString("plain", "A", "unused"), "no A here");
}

TEST_F(LocalizationComponentTest, Languages) {
    EXPECT_EQ(localization.SystemLanguage(), Language::English);
    EXPECT_EQ(localization.GetLanguage(), Language::English);
    localization.SetSystemLanguage(Language::Kiswahili);
    EXPECT_EQ(localization.SystemLanguage(), Language::Kiswahili);
    localization.SetLanguage(Language::PortugueseBrazil);
    EXPECT_EQ(localization.GetLanguage(), Language::PortugueseBrazil);
    // Unspecified and the out-of-range value 60 are both refused with an error, and the earlier
    // language stays in force.
    localization.SetLanguage(Language::Unspecified);
    localization.SetLanguage(static_cast<Language>(60));
    EXPECT_EQ(localization.GetLanguage(), Language::PortugueseBrazil);
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(LocalizationComponentTest, ReadsCompleteInUpdateInRequestOrder) {
    assets["Localization/English/Dictionaries/Default.json"] = R"([{"Language":"English","a":"A"}])";
    // This asset parses as JSON but repeats the key "a" from the first one, so its read fails on
    // the duplicate and "a" keeps the value "A".
    assets["Localization/English/Dictionaries/Bad.json"] = R"([{"Language":"English","a":"again"}])";
    assets["Localization/English/Dictionaries/More.bytes"] = R"([{"Language":"English","b":"B"}])";
    localization.ReadData("Localization/English/Dictionaries/Default.json", 1);
    localization.ReadData("Localization/English/Dictionaries/Missing.json", 2);
    localization.ReadData("Localization/English/Dictionaries/Bad.json", 3);
    localization.ReadData("Localization/English/Dictionaries/More.bytes", 4);
    // Nothing may be loaded, reported or added before Update, even though four reads are waiting.
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(localization.Count(), 0u);

    localization.Update(1.0f / 60, 1.0f / 60);
    // One Update answers the whole queue. The two failures in the middle do not stop the last
    // read, and the .bytes asset is parsed like the others.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"ok Localization/English/Dictionaries/Default.json 1",
                                                  "fail Localization/English/Dictionaries/Missing.json 2",
                                                  "fail Localization/English/Dictionaries/Bad.json 3",
                                                  "ok Localization/English/Dictionaries/More.bytes 4"}));
    EXPECT_EQ(localization.GetString("a"), "A");
    EXPECT_EQ(localization.GetString("b"), "B");
    EXPECT_EQ(localization.PendingReadCount(), 0u);
}

TEST_F(LocalizationComponentTest, ReadQueuedFromAHookWaitsForTheNextUpdate) {
    assets["A.json"] = "[]";
    localization.SetLoadSuccessHook([&](const std::string& asset, const std::any&) {
        outcomes.push_back(asset);
        // Only the first call queues another read, so the chain ends after two. Handling new
        // requests within the same Update would make the count 2 too early.
        if (outcomes.size() == 1) localization.ReadData("A.json", 0);
    });
    localization.ReadData("A.json", 0);
    localization.Update(0.0f, 0.0f);
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(localization.PendingReadCount(), 1u);
    localization.Update(0.0f, 0.0f);
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(LocalizationComponentTest, DefaultLoaderReadsFixtureFiles) {
    LocalizationComponent files(std::string(QV_TEST_DATA_DIR) + "/localization");
    std::vector<std::string> results;
    files.SetLoadSuccessHook([&](const std::string& asset, const std::any&) { results.push_back("ok " + asset); });
    files.SetLoadFailureHook(
        [&](const std::string& asset, const std::string&, const std::any&) { results.push_back("fail " + asset); });
    files.ReadData("Default.json");
    // This name leads out of the base folder and back to an existing file, and it must still be
    // reported as failed.
    files.ReadData("../localization/Default.json");
    files.Update(0.0f, 0.0f);
    EXPECT_EQ(results, (std::vector<std::string>{"ok Default.json", "fail ../localization/Default.json"}));
    EXPECT_EQ(files.GetString("Game.Score", "Ann", 3), "Ann scored 3 points");

    // Both fixture files define "Game.Score" for English, so without this the XML read would stop
    // at a duplicate key.
    files.RemoveAllRawStrings();
    files.SetHelper(std::make_unique<appfw::XmlLocalizationHelper>());
    // The helper is swapped before the read is queued, so the XML text reaches the XML parser.
    files.ReadData("Default.xml");
    files.Update(0.0f, 0.0f);
    EXPECT_EQ(files.GetString("Menu.Play"), "Play");
}

}  // namespace
