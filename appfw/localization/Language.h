// The languages a dictionary can be written for; each name is also the language's dictionary folder name.
#pragma once

#include <optional>
#include <string_view>

namespace appfw {

// Values are stored in settings and must never change: 0-50 are alphabetical (with Unspecified first),
// 51-59 were appended later in the order they were added.
enum class Language : int {
    Unspecified = 0,
    Afrikaans = 1,
    Albanian = 2,
    Arabic = 3,
    Basque = 4,
    Belarusian = 5,
    Bulgarian = 6,
    Catalan = 7,
    ChineseSimplified = 8,
    ChineseTraditional = 9,
    Croatian = 10,
    Czech = 11,
    Danish = 12,
    Dutch = 13,
    English = 14,
    Estonian = 15,
    Faroese = 16,
    Finnish = 17,
    French = 18,
    Georgian = 19,
    German = 20,
    Greek = 21,
    Hebrew = 22,
    Hungarian = 23,
    Icelandic = 24,
    Indonesian = 25,
    Italian = 26,
    Japanese = 27,
    Korean = 28,
    Latvian = 29,
    Lithuanian = 30,
    Macedonian = 31,
    Malayalam = 32,
    Norwegian = 33,
    Pashto = 34,
    Polish = 35,
    PortugueseBrazil = 36,
    PortuguesePortugal = 37,
    Romanian = 38,
    Russian = 39,
    SerboCroatian = 40,
    Shona = 41,
    Sinhala = 42,
    Slovak = 43,
    Slovenian = 44,
    Spanish = 45,
    Swedish = 46,
    Thai = 47,
    Turkish = 48,
    Ukrainian = 49,
    Vietnamese = 50,
    Hindi = 51,
    Malay = 52,
    Filipino = 53,
    Bengali = 54,
    Nepali = 55,
    Farsi = 56,
    Hausa = 57,
    Urdu = 58,
    Kiswahili = 59,
};

inline constexpr int kLanguageCount = 60;

// The enumerator's name ("ChineseSimplified"); "Unspecified" for a value outside 0-59.
std::string_view LanguageName(Language language);
// The language of an exact (case-sensitive) name, or nothing.
std::optional<Language> LanguageFromName(std::string_view name);
// The language of a stored value, or nothing outside 0-59.
std::optional<Language> LanguageFromValue(int value);

}  // namespace appfw
