// The language a missing or unreadable dictionary gives way to, so start-up and language switches never stop.
#pragma once

#include <string_view>

#include "appfw/localization/Language.h"

namespace appfw {
class LocalizationComponent;
}

namespace QV {

inline constexpr appfw::Language kFallbackLanguage = appfw::Language::English;

// When the current language is not the fallback: logs an error naming the dictionary and the reason, switches
// the localization to English and returns true (the caller reads the dictionary again). False, logging
// nothing, when the language already is English.
bool FallBackToEnglish(appfw::LocalizationComponent& localization, std::string_view dictionaryAssetName,
                       std::string_view error);

}  // namespace QV
