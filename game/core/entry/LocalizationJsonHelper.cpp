// JSON dictionary parsing, device language and dictionary loads.
#include "game/core/entry/LocalizationJsonHelper.h"

#include <set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "appfw/localization/LocalizationComponent.h"
#include "engine/core/Log.h"
#include "engine/io/DeviceInfo.h"
#include "framework/core/AssetUtility.h"

namespace QV::Main {

using appfw::Language;

// Turns JSON dictionary text into raw strings of a localization component, and maps device
// language names to framework languages. LoadDictionary works out the asset for the component's
// current language and hands the read to the component; ParseData takes dictionary text and adds
// its strings. It parses the whole text first, under a callback that limits nesting and drops
// repeated keys, and then walks the array for elements in the current language. No state is kept
// here between calls; the strings live in the component.
Language LocalizationJsonHelper::FromSystemLanguage(std::string_view name) {
    // Names must match a row exactly, case included. Plain "Chinese" counts as simplified, and
    // "Portuguese" as the Portugal variant.
    static constexpr std::pair<std::string_view, Language> kTable[] = {
        {"Afrikaans", Language::Afrikaans},
        {"Arabic", Language::Arabic},
        {"Basque", Language::Basque},
        {"Belarusian", Language::Belarusian},
        {"Bulgarian", Language::Bulgarian},
        {"Catalan", Language::Catalan},
        {"Chinese", Language::ChineseSimplified},
        {"ChineseSimplified", Language::ChineseSimplified},
        {"ChineseTraditional", Language::ChineseTraditional},
        {"Czech", Language::Czech},
        {"Danish", Language::Danish},
        {"Dutch", Language::Dutch},
        {"Estonian", Language::Estonian},
        {"Faroese", Language::Faroese},
        {"Finnish", Language::Finnish},
        {"French", Language::French},
        {"German", Language::German},
        {"Greek", Language::Greek},
        {"Hebrew", Language::Hebrew},
        {"Hungarian", Language::Hungarian},
        {"Icelandic", Language::Icelandic},
        {"Indonesian", Language::Indonesian},
        {"Italian", Language::Italian},
        {"Japanese", Language::Japanese},
        {"Korean", Language::Korean},
        {"Latvian", Language::Latvian},
        {"Lithuanian", Language::Lithuanian},
        {"Norwegian", Language::Norwegian},
        {"Polish", Language::Polish},
        {"Portuguese", Language::PortuguesePortugal},
        {"Romanian", Language::Romanian},
        {"Russian", Language::Russian},
        {"SerboCroatian", Language::SerboCroatian},
        {"Slovak", Language::Slovak},
        {"Slovenian", Language::Slovenian},
        {"Spanish", Language::Spanish},
        {"Swedish", Language::Swedish},
        {"Thai", Language::Thai},
        {"Turkish", Language::Turkish},
        {"Ukrainian", Language::Ukrainian},
        {"Vietnamese", Language::Vietnamese},
        {"Unknown", Language::Unspecified},
    };
    for (const auto& [key, language] : kTable) {
        if (key == name) return language;
    }
    // "English" has no row and lands here, as does a name the table lacks. "Unknown" does have a
    // row, so it gives Unspecified and not English.
    return Language::English;
}

Language LocalizationJsonHelper::SystemLanguage() const {
    return FromSystemLanguage(
        engine::DeviceInfo::LanguageName(engine::DeviceInfo::OperatingSystemLanguage()));
}

// False means the text as a whole was refused. A key that can't be added is just logged, and an
// array with no element for the current language still returns true with nothing added.
bool LocalizationJsonHelper::ParseData(appfw::LocalizationComponent& localization,
                                       std::string_view dictionaryString, const std::any& /*userData*/) {
    const std::string_view current = appfw::LanguageName(localization.GetLanguage());
    bool tooDeep = false;
    // The reader keeps the last of two equal keys; a dictionary keeps the first, so later ones are dropped
    // here.
    std::vector<std::set<std::string>> keys;
    // Collected during the parse and logged after it, so these warnings appear even when the text
    // is then refused.
    std::vector<std::string> duplicates;
    // Runs for each parse event before the value is stored; returning false drops that value. It
    // knows nothing of languages, so a repeated key is reported in other languages' elements too.
    const nlohmann::ordered_json::parser_callback_t guard =
        [&](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json& parsed) {
            using Event = nlohmann::ordered_json::parse_event_t;
            // The flag stays set, so from the first event at depth 17 on, everything is refused
            // and no more key sets are built.
            if (depth > kMaxDepth) tooDeep = true;
            if (tooDeep) return false;
            // A fresh set per object lets two language elements hold the same keys; "Language"
            // itself appears in each of them.
            if (event == Event::object_start) keys.emplace_back();
            if (event == Event::object_end && !keys.empty()) keys.pop_back();
            if (event == Event::key && !keys.empty() && parsed.is_string()) {
                const std::string& key = parsed.get_ref<const std::string&>();
                if (!keys.back().insert(key).second) {
                    duplicates.push_back(key);
                    // Refusing the key event also drops the value that follows it, which is what
                    // keeps the first text.
                    return false;
                }
            }
            return true;
        };
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested below.
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(dictionaryString, guard, false);
    for (const std::string& key : duplicates) {
        engine::Log::Warning("Can not add raw string with key '" + key +
                             "' which may be invalid or duplicate.");
    }
    // Tested before is_discarded, because the guard's refusals discard the root as well and the
    // log would then blame the syntax.
    if (tooDeep) {
        engine::Log::Warning("Can not parse dictionary data with exception 'nesting deeper than " +
                             std::to_string(kMaxDepth) + "'.");
        return false;
    }
    if (root.is_discarded()) {
        engine::Log::Warning("Can not parse dictionary data with exception 'the text is not JSON'.");
        return false;
    }
    if (!root.is_array()) {
        engine::Log::Warning(
            "Can not parse dictionary data with exception 'the dictionary is not an array'.");
        return false;
    }
    // Elements are checked as they are reached, so strings added from an earlier element stay in
    // the component when a later one fails the call.
    for (const auto& element : root) {
        const auto language = element.is_object() ? element.find("Language") : element.end();
        if (!element.is_object() || language == element.end() || !language->is_string()) {
            engine::Log::Warning(
                "Can not parse dictionary data with exception 'an element has no Language'.");
            return false;
        }
        // Skips rather than stops: several elements may carry the current language, and each adds
        // its keys. For a key they share, the earlier element wins.
        if (language->get_ref<const std::string&>() != current) continue;
        for (const auto& [key, value] : element.items()) {
            if (key == "Language") continue;
            // A value that is not a string is stored as its compact JSON text: 12 becomes "12" and
            // true becomes "true".
            const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
            // HasRawString also sees keys from dictionaries loaded before, so an earlier load wins
            // over this one.
            if (key.empty() || localization.HasRawString(key) || !localization.AddRawString(key, text)) {
                engine::Log::Warning("Can not add raw string with key '" + key +
                                     "' which may be invalid or duplicate.");
            }
        }
    }
    return true;
}

// True means the read was handed to the component, not that the strings are in. The asset is
// chosen by the language set at the time of the call, so set the language first.
bool LocalizationExtension::LoadDictionary(appfw::LocalizationComponent* localization,
                                           std::string_view dictionaryName, QVLoadType loadType,
                                           std::any userData) {
    if (dictionaryName.empty()) {
        engine::Log::Error("Dictionary name is invalid.");
        return false;
    }
    if (localization == nullptr) {
        engine::Log::Error("Dictionary '" + std::string(dictionaryName) +
                           "' not loaded: no localization component.");
        return false;
    }
    localization->ReadData(
        AssetUtility::GetDictionaryAsset(localization->GetLanguage(), dictionaryName, loadType),
        std::move(userData));
    return true;
}

}  // namespace QV::Main
