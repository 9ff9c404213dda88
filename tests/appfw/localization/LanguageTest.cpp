// Language names double as folder names and values are stored, so both are pinned here.
#include "appfw/localization/Language.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using appfw::Language;

// Pins language numbers and names in both directions. A table fixes selected pairs, a loop covers
// the whole range from 0 up to kLanguageCount, and the last test feeds in values and names outside
// it. Renumbering or renaming an entry breaks these tests, as it would break values already
// stored.
TEST(LanguageTest, StoredValuesAndNames) {
    struct Case {
        Language language;
        int value;
        const char* name;
    };
    const Case cases[] = {
        {Language::Unspecified, 0, "Unspecified"},        {Language::Arabic, 3, "Arabic"},
        {Language::ChineseSimplified, 8, "ChineseSimplified"}, {Language::English, 14, "English"},
        {Language::PortugueseBrazil, 36, "PortugueseBrazil"}, {Language::Russian, 39, "Russian"},
        {Language::Vietnamese, 50, "Vietnamese"},          {Language::Hindi, 51, "Hindi"},
        {Language::Bengali, 54, "Bengali"},                {Language::Kiswahili, 59, "Kiswahili"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.language), c.value);
        EXPECT_EQ(appfw::LanguageName(c.language), c.name);
        EXPECT_EQ(appfw::LanguageFromName(c.name), c.language);
        EXPECT_EQ(appfw::LanguageFromValue(c.value), c.language);
    }
}

TEST(LanguageTest, EveryValueHasADistinctNameThatRoundTrips) {
    std::set<std::string> names;
    for (int value = 0; value < appfw::kLanguageCount; ++value) {
        const auto name = appfw::LanguageName(static_cast<Language>(value));
        // The insert fails on a repeated name. A value that fell back to "Unspecified", as 99 does
        // below, would be caught here because 0 already uses that name.
        EXPECT_TRUE(names.emplace(name).second) << name;
        EXPECT_EQ(appfw::LanguageFromName(name), static_cast<Language>(value));
    }
}

TEST(LanguageTest, UnknownNamesAndValues) {
    // Lookup is case-sensitive: "English" is known and "english" is not.
    EXPECT_FALSE(appfw::LanguageFromName("english").has_value());
    EXPECT_FALSE(appfw::LanguageFromName("").has_value());
    EXPECT_FALSE(appfw::LanguageFromValue(-1).has_value());
    // Kiswahili at 59 is the last accepted value, so 60 is the first one past the end.
    EXPECT_FALSE(appfw::LanguageFromValue(60).has_value());
    EXPECT_EQ(appfw::LanguageName(static_cast<Language>(99)), "Unspecified");
}

}  // namespace
