// The JSON dictionary form: language selection, key order, refused keys and malformed text.
#include "appfw/localization/JsonLocalizationHelper.h"

#include "appfw/localization/LocalizationComponent.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using appfw::Language;

// Feeds JSON text to a localization component and checks which strings arrive and what gets
// logged. The component starts in English and uses its JSON helper by default, so most tests call
// ParseData directly and then look up keys. Two kinds of failure are told apart: a refused key
// stops the parse but keeps the strings added before it, while the malformed texts here add
// nothing.
class JsonLocalizationHelperTest : public ::testing::Test {
protected:
    testsupport::LogCapture log;  // first in, last out: sees the whole test
    appfw::LocalizationComponent localization;  // parses the JSON form by default
};

TEST_F(JsonLocalizationHelperTest, OnlyTheCurrentLanguageIsRead) {
    std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/localization/Default.json", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The language has to be set before parsing, because the parse picks out the entries of the
    // language current at that moment.
    localization.SetLanguage(Language::Russian);
    ASSERT_TRUE(localization.ParseData(text));
    EXPECT_EQ(localization.Count(), 2u);
    EXPECT_EQ(localization.GetString("Menu.Play"), "Играть");
    EXPECT_FALSE(localization.HasRawString("Menu.Title"));
}

TEST_F(JsonLocalizationHelperTest, NothingToReadSucceeds) {
    // Empty input, blanks, null, an empty array and a dictionary for another language all count as
    // success with no strings, not as errors.
    for (const char* text : {"", "  \r\n", "null", "[]", R"([{"Language":"German","a":"b"}])"}) {
        EXPECT_TRUE(localization.ParseData(text)) << text;
    }
    EXPECT_EQ(localization.Count(), 0u);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(JsonLocalizationHelperTest, RepeatedKeyStopsTheParseAndKeepsTheFirstValue) {
    // Keys are taken left to right: "a" and "b" are added, the second "a" is refused, and "c" is
    // never reached.
    const char* text = R"([{"Language":"English","a":"first","b":"2","a":"second","c":"3"}])";
    EXPECT_FALSE(localization.ParseData(text));
    EXPECT_EQ(localization.GetString("a"), "first");
    EXPECT_TRUE(localization.HasRawString("b"));
    EXPECT_FALSE(localization.HasRawString("c"));  // after the refused key nothing is read
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "Can not add raw string with key 'a' which may be invalid or duplicate.");
}

TEST_F(JsonLocalizationHelperTest, DeeplyNestedDataIsRefusedWithALoggedError) {
    // 3000 open and 3000 close brackets are well-formed JSON, so the refusal comes from the
    // nesting depth and not from the syntax. The text is tried both as a value and as the whole
    // document.
    const std::string deep = std::string(3000, '[') + std::string(3000, ']');
    EXPECT_FALSE(localization.ParseData(R"([{"Language":"English","a":)" + deep + "}]"));
    EXPECT_FALSE(localization.ParseData(deep));
    EXPECT_EQ(localization.Count(), 0u);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("nests deeper"), std::string::npos) << log.errors[0];
}

TEST_F(JsonLocalizationHelperTest, RefusedKeys) {
    // A key added by hand blocks the same key from a dictionary, so the old value survives the
    // parse.
    ASSERT_TRUE(localization.AddRawString("taken", "old"));
    EXPECT_FALSE(localization.ParseData(R"([{"Language":"English","taken":"new"}])"));
    EXPECT_FALSE(localization.ParseData(R"([{"Language":"English","":"empty key"}])"));
    EXPECT_EQ(localization.GetString("taken"), "old");
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(JsonLocalizationHelperTest, KeysKeepFileOrderAndNonTextValuesBecomeText) {
    // File order matters: the first refused key decides what was added.
    EXPECT_FALSE(localization.ParseData(R"([{"Language":"English","z":"1","n":5,"flag":true,"":"x","a":"2"}])"));
    // "z", "n" and "flag" come before the empty key and are kept; "a" comes after it and is lost.
    // A parser that sorted its keys would give a different result.
    EXPECT_TRUE(localization.HasRawString("z"));
    EXPECT_EQ(localization.GetString("n"), "5");
    EXPECT_EQ(localization.GetString("flag"), "true");
    EXPECT_FALSE(localization.HasRawString("a"));
}

TEST_F(JsonLocalizationHelperTest, MalformedDictionariesFailWithALoggedError) {
    const char* cases[] = {
        R"([{"Language":"English","a":"b")",       // cut short
        R"({"Language":"English","a":"b"})",       // not an array
        R"([{"a":"b"}])",                          // no Language
        R"([{"Language":14,"a":"b"}])",            // Language not a name
        R"(["English"])",                          // element not an object
        "not json",
    };
    for (const char* text : cases) {
        log.errors.clear();
        EXPECT_FALSE(localization.ParseData(text)) << text;
        ASSERT_EQ(log.errors.size(), 1u) << text;
        // Calling rfind with position 0 matches only at the start, so this tests the prefix and
        // leaves the parser's own wording free.
        EXPECT_EQ(log.errors[0].rfind("Can not parse dictionary data with exception '", 0), 0u) << log.errors[0];
    }
    // The cut-short text holds a complete "a" pair, yet nothing was added from it.
    EXPECT_EQ(localization.Count(), 0u);
}

TEST_F(JsonLocalizationHelperTest, ByteFormIsUtf8TextWithOptionalByteOrderMark) {
    // The first three bytes are the UTF-8 byte order mark. It must be skipped, or the text would
    // not begin with the array bracket.
    const std::string text = "\xEF\xBB\xBF[{\"Language\":\"English\",\"k\":\"v\"}]";
    EXPECT_TRUE(localization.ParseData(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    EXPECT_EQ(localization.GetString("k"), "v");
}

}  // namespace
