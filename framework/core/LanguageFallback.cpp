// Switching to English after a dictionary of another language failed to load.
#include "framework/core/LanguageFallback.h"

#include <string>

#include "appfw/localization/LocalizationComponent.h"
#include "framework/core/QVDebug.h"

namespace QV {

// Tests the current language before it changes anything, and that test is what ends a retry. After
// a true result the language is English, so a second failure of the caller's read gets false
// instead of another round of switching and reading.
bool FallBackToEnglish(appfw::LocalizationComponent& localization, std::string_view dictionaryAssetName,
                       std::string_view error) {
    const appfw::Language failed = localization.GetLanguage();
    if (failed == kFallbackLanguage) return false;
    QVDebug::Error("Can not load dictionary '" + std::string(dictionaryAssetName) + "' of language '" +
                   std::string(appfw::LanguageName(failed)) + "' with error message '" + std::string(error) +
                   "'; the game uses English.");
    localization.SetLanguage(kFallbackLanguage);
    return true;
}

}  // namespace QV
