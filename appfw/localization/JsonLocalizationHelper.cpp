// JSON dictionaries, read with key order kept and repeated keys noticed (a JSON object would merge them).
#include "appfw/localization/JsonLocalizationHelper.h"

#include "appfw/localization/LocalizationComponent.h"
#include "engine/core/Log.h"
#include "engine/io/JsonText.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace appfw {
namespace {

using Json = nlohmann::ordered_json;

// Parses the whole array first, then copies into the component the strings of the elements whose
// Language matches the component's current one. During the parse a callback notes the keys of each
// element as written; the loop afterwards walks those notes beside the parsed elements, so entry i
// of the notes must describe element i of the array. A failure is logged and returned as false,
// and strings added before it stay.
constexpr int kElementDepth = 1;
// Depth counts the containers already open: in [{"a": 1}] the object starts at depth 1 and its key
// "a" arrives at depth 2. Keys of objects nested inside a value come deeper and are not noted.
constexpr int kElementKeyDepth = 2;

bool ParseFailed(const std::string& what) {
    engine::Log::Error("Can not parse dictionary data with exception '" + what + "'.");
    return false;
}

// A string gives its bare text, other values their JSON text: 5 becomes "5" and null becomes
// "null".
std::string ValueText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

bool JsonLocalizationHelper::ParseData(LocalizationComponent& localization, std::string_view dictionaryString,
                                       const std::any& /*userData*/) {
    // Blank text counts as an empty dictionary; the JSON parser would reject it.
    if (dictionaryString.find_first_not_of(" \t\r\n") == std::string_view::npos) return true;

    // Every element's keys in file order, repeats included; a repeat's value is dropped so the first stays.
    std::vector<std::vector<std::string>> elementKeys;
    std::set<std::string> seenInElement;
    const auto callback = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth == kElementDepth && (event == Json::parse_event_t::object_start ||
                                       event == Json::parse_event_t::array_start ||
                                       event == Json::parse_event_t::value)) {
            // An entry is added even for an element that is a bare number or an array, which keeps
            // the indexes level with the parsed array.
            elementKeys.emplace_back();
            seenInElement.clear();
        } else if (depth == kElementKeyDepth && event == Json::parse_event_t::key && !elementKeys.empty()) {
            std::string key = parsed.get<std::string>();
            const bool first = seenInElement.insert(key).second;
            elementKeys.back().push_back(std::move(key));
            // False drops the value of a repeat. For {"a": "x", "a": "y"} the object keeps "x"
            // while the notes hold "a" twice, and AddRawString later refuses the second one.
            return first;
        }
        return true;
    };

    if (engine::JsonText::TooDeep(dictionaryString)) {
        return ParseFailed("dictionary data nests deeper than " + std::to_string(engine::JsonText::kMaxDepth) +
                           " levels");
    }
    Json root;
    try {
        root = Json::parse(dictionaryString.begin(), dictionaryString.end(), callback);
    } catch (const Json::exception& e) {
        return ParseFailed(e.what());
    }
    if (root.is_null()) return true;
    if (!root.is_array()) return ParseFailed("dictionary data is not an array");

    const std::string_view language = LanguageName(localization.GetLanguage());
    for (std::size_t i = 0; i < root.size(); ++i) {
        const Json& element = root[i];
        const auto languageIt = element.is_object() ? element.find("Language") : element.end();
        // Elements of other languages must pass this check too, since it runs before the language
        // is compared.
        if (!element.is_object() || languageIt == element.end() || !languageIt->is_string()) {
            return ParseFailed("element " + std::to_string(i) + " has no Language");
        }
        if (languageIt->get<std::string>() != language) continue;
        if (i >= elementKeys.size()) return ParseFailed("element " + std::to_string(i) + " is out of step");
        for (const std::string& key : elementKeys[i]) {
            if (key == "Language") continue;
            if (!localization.AddRawString(key, ValueText(element.at(key)))) {
                engine::Log::Error("Can not add raw string with key '" + key + "' which may be invalid or duplicate.");
                return false;
            }
        }
    }
    return true;
}

}  // namespace appfw
