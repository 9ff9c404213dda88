// The game's dictionary parser for the JSON form, the device-language table, and the dictionary load.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "appfw/localization/LocalizationHelper.h"
#include "framework/core/QVLoadType.h"

namespace appfw {
class LocalizationComponent;
}

namespace QV::Main {

// Reads only the current language's element, its keys in file order. A key already present is a logged
// warning that keeps the first text; the parse goes on.
class LocalizationJsonHelper : public appfw::LocalizationHelper {
public:
    static constexpr int kMaxDepth = 16;

    using appfw::LocalizationHelper::ParseData;
    appfw::Language SystemLanguage() const override;
    bool ParseData(appfw::LocalizationComponent& localization, std::string_view dictionaryString,
                   const std::any& userData) override;

    // The framework language of a device system-language name ("ChineseSimplified", "Portuguese", ...).
    static appfw::Language FromSystemLanguage(std::string_view systemLanguage);
    // The system-language name of a locale text such as "pt_BR.UTF-8" (its language code); "Unknown" when
    // none.
    static std::string_view SystemLanguageOfLocale(std::string_view locale);
};

class LocalizationExtension {
public:
    // Reads the named dictionary of the current language. An empty name or no localization component is a
    // logged error and loads nothing; false then.
    static bool LoadDictionary(appfw::LocalizationComponent* localization, std::string_view dictionaryName,
                               QVLoadType loadType, std::any userData = {});
};

}  // namespace QV::Main
