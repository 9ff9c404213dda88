// Every language of the settings ring has a "Default" dictionary with exactly the English keys, each text
// keeping the English text's format arguments and "|"-separated lines.
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "appfw/localization/LocalizationComponent.h"
#include "game/core/entry/BuiltinDataComponent.h"
#include "game/core/entry/LocalizationJsonHelper.h"
#include "game/shell/ShellRules.h"

namespace QV::Main {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A dictionary's element of the language; the game's own parser must read the text too.
std::map<std::string, std::string> Strings(std::string_view text, appfw::Language language,
                                           std::vector<std::string>* problems) {
    const std::string name(appfw::LanguageName(language));
    appfw::LocalizationComponent localization;
    localization.SetHelper(std::make_unique<LocalizationJsonHelper>());
    localization.SetLanguage(language);
    if (text.empty() || !localization.ParseData(text)) problems->push_back(name + ": unreadable or missing");
    std::map<std::string, std::string> strings;
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_array()) return strings;
    for (const auto& element : root) {
        if (!element.is_object() || element.value("Language", "") != name) continue;
        for (const auto& [key, value] : element.items()) {
            if (key != "Language") strings[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    if (strings.size() != localization.Count()) problems->push_back(name + ": the game reads another count");
    return strings;
}

std::map<std::string, std::string> Default(appfw::Language language, std::vector<std::string>* problems) {
    const std::string name(appfw::LanguageName(language));
    return Strings(
        ReadFile(std::string(QV_TEST_ASSET_DIR) + "/Localization/" + name + "/Dictionaries/Default.json"),
        language, problems);
}

// The "{n}" format arguments of a text.
std::multiset<std::string> Arguments(const std::string& text) {
    std::multiset<std::string> found;
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == '{' && text[i + 1] >= '0' && text[i + 1] <= '9' && text[i + 2] == '}')
            found.insert(text.substr(i, 3));
    }
    return found;
}

// Each ring language against English: the same keys, each text non-empty with the English arguments and
// lines.
template <class Read>
std::vector<std::string> CompareWithEnglish(Read read, std::size_t* languages) {
    std::vector<std::string> problems;
    const auto english = read(appfw::Language::English, &problems);
    if (english.empty()) problems.push_back("no English strings");
    std::set<appfw::Language> seen;
    for (const ShellRules::LanguageRow& row : ShellRules::LanguageRing()) {
        if (!seen.insert(row.language).second || row.language == appfw::Language::English) continue;
        const std::string name(appfw::LanguageName(row.language));
        const auto strings = read(row.language, &problems);
        for (const auto& [key, text] : english) {
            const auto it = strings.find(key);
            if (it == strings.end()) {
                problems.push_back(name + ": no key " + key);
                continue;
            }
            const std::string& translated = it->second;
            if (translated.empty()) problems.push_back(name + ": " + key + " is empty");
            if (Arguments(translated) != Arguments(text))
                problems.push_back(name + ": " + key + " arguments");
            if (std::count(translated.begin(), translated.end(), '|') !=
                std::count(text.begin(), text.end(), '|'))
                problems.push_back(name + ": " + key + " lines");
        }
        for (const auto& [key, text] : strings) {
            if (english.find(key) == english.end())
                problems.push_back(name + ": key " + key + " is not English");
        }
    }
    *languages = seen.size();
    return problems;
}

TEST(LanguageDictionariesTest, EveryRingLanguageHasEveryEnglishKeyInItsShape) {
    std::size_t languages = 0;
    const auto problems = CompareWithEnglish(Default, &languages);
    EXPECT_EQ(languages, 17u) << "18 rows, Arabic twice";
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// The start-up's own texts show before the dictionaries load: the built-in dictionary has each language too
// (Simplified Chinese is the built-in default and names only the progress line).
TEST(LanguageDictionariesTest, TheBuiltInDictionaryHasEveryRingLanguage) {
    std::size_t languages = 0;
    auto problems = CompareWithEnglish(
        [](appfw::Language language, std::vector<std::string>* found) {
            return Strings(BuiltinDataComponent::DefaultDictionaryText(), language, found);
        },
        &languages);
    std::erase_if(problems,
                  [](const std::string& p) { return p.rfind("ChineseSimplified: no key", 0) == 0; });
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
}  // namespace QV::Main
