// Names of the languages, indexed by value.
#include "appfw/localization/Language.h"

#include <array>

namespace appfw {
namespace {

// Translates between Language values, their names and stored integers through one table whose
// position is the enumerator's value. The order must therefore match the enum exactly: index 8 has
// to be "ChineseSimplified". A new language needs its name here at the same position as its value,
// along with a larger kLanguageCount.
constexpr std::array<std::string_view, kLanguageCount> kNames = {
    "Unspecified",
    "Afrikaans",
    "Albanian",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "ChineseSimplified",
    "ChineseTraditional",
    "Croatian",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "Georgian",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Macedonian",
    "Malayalam",
    "Norwegian",
    "Pashto",
    "Polish",
    "PortugueseBrazil",
    "PortuguesePortugal",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Shona",
    "Sinhala",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "Hindi",
    "Malay",
    "Filipino",
    "Bengali",
    "Nepali",
    "Farsi",
    "Hausa",
    "Urdu",
    "Kiswahili",
};

}  // namespace

// The range is checked because a cast can put any integer into the enum; 60 or -1 gives
// "Unspecified".
std::string_view LanguageName(Language language) {
    const int value = static_cast<int>(language);
    return value >= 0 && value < kLanguageCount ? kNames[static_cast<std::size_t>(value)] : kNames[0];
}

// A linear scan over the table; "english" finds nothing, while "Unspecified" is a valid name and
// gives that value.
std::optional<Language> LanguageFromName(std::string_view name) {
    for (int value = 0; value < kLanguageCount; ++value) {
        if (kNames[static_cast<std::size_t>(value)] == name) return static_cast<Language>(value);
    }
    return std::nullopt;
}

// Zero is in range, so Unspecified comes back as a value and callers that do not want it must test
// for it.
std::optional<Language> LanguageFromValue(int value) {
    if (value < 0 || value >= kLanguageCount) return std::nullopt;
    return static_cast<Language>(value);
}

}  // namespace appfw
