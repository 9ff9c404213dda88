// The XML dictionary form through pugixml.
#include "appfw/localization/XmlLocalizationHelper.h"

#include "appfw/localization/LocalizationComponent.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace {

using appfw::Language;

// Runs the localization component with the XML helper in place of the default JSON one. SetUp
// swaps the helper before each test, and the tests then parse either the fixture file or short
// inline documents. Refused keys behave as in the JSON form: the parse stops and earlier strings
// stay.
class XmlLocalizationHelperTest : public ::testing::Test {
protected:
    testsupport::LogCapture log;  // first in, last out: sees the whole test
    void SetUp() override {
        localization.SetHelper(std::make_unique<appfw::XmlLocalizationHelper>());
    }
    static std::string Fixture() {
        std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/localization/Default.xml", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    appfw::LocalizationComponent localization;
};

TEST_F(XmlLocalizationHelperTest, ReadsTheCurrentLanguagesStringElementsOnly) {
    ASSERT_TRUE(localization.ParseData(Fixture()));
    EXPECT_EQ(localization.Count(), 2u);
    EXPECT_EQ(localization.GetString("Game.Score", "Ann", 3), "Ann scored 3 points");
    EXPECT_FALSE(localization.HasRawString("Ignored"));
    EXPECT_FALSE(localization.HasRawString("Also.Ignored"));

    // "Menu.Play" exists in both languages, so the English strings must go before the second parse
    // or the key would be refused.
    localization.RemoveAllRawStrings();
    localization.SetLanguage(Language::ChineseSimplified);
    ASSERT_TRUE(localization.ParseData(Fixture()));
    EXPECT_EQ(localization.GetString("Menu.Play"), "开始");
}

TEST_F(XmlLocalizationHelperTest, RefusedKeysStopTheParse) {
    const char* text = R"(<Dictionaries><Dictionary Language="English">
        <String Key="a" Value="1"/><String Key="a" Value="2"/><String Key="b" Value="3"/>
        </Dictionary></Dictionaries>)";
    EXPECT_FALSE(localization.ParseData(text));
    EXPECT_EQ(localization.GetString("a"), "1");
    // "b" follows the repeated "a" and is therefore never read.
    EXPECT_FALSE(localization.HasRawString("b"));
    EXPECT_FALSE(localization.ParseData(
        R"(<Dictionaries><Dictionary Language="English"><String Value="no key"/></Dictionary></Dictionaries>)"));
    ASSERT_EQ(log.errors.size(), 2u);
    // A String element without a Key attribute is treated as having an empty key, which is refused
    // by the same rule.
    EXPECT_EQ(log.errors[1], "Can not add raw string with key '' which may be invalid or duplicate.");
}

TEST_F(XmlLocalizationHelperTest, MalformedDocumentsFail) {
    // Unlike in the JSON form, empty text is an error here. The other cases are unclosed tags, a
    // wrong root element and plain text.
    for (const char* text : {"", "<Dictionaries><Dictionary>", "<Other/>", "not xml"}) {
        log.errors.clear();
        EXPECT_FALSE(localization.ParseData(text)) << text;
        ASSERT_EQ(log.errors.size(), 1u) << text;
        EXPECT_EQ(log.errors[0].rfind("Can not parse dictionary data with exception '", 0), 0u) << log.errors[0];
    }
}

TEST_F(XmlLocalizationHelperTest, TextThatIsNotUtf8IsRefusedLikeTheOtherForms) {
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is not a continuation byte, which must lie
    // between 0x80 and 0xBF. The XML around it is well formed, so only the encoding can cause the
    // refusal.
    const std::string bad = "<Dictionaries><Dictionary Language=\"English\"><String Key=\"a\" Value=\"\xC3\x28\"/>"
                            "</Dictionary></Dictionaries>";
    EXPECT_FALSE(localization.ParseData(bad));
    EXPECT_FALSE(localization.HasRawString("a"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("UTF-8"), std::string::npos) << log.errors[0];
}

}  // namespace
