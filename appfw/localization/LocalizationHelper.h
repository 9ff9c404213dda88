// Pluggable dictionary parser of the localization component, and the device's system language.
#pragma once

#include "appfw/localization/Language.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace appfw {

class LocalizationComponent;

class LocalizationHelper {
public:
    virtual ~LocalizationHelper() = default;

    // The device's language; the desktop stand-in reports English.
    virtual Language SystemLanguage() const { return Language::English; }
    // Adds the strings of the component's current language from dictionary text; true on success.
    virtual bool ParseData(LocalizationComponent& localization, std::string_view dictionaryString,
                           const std::any& userData) = 0;
    // The byte form: the same dictionary as UTF-8 text (a leading byte-order mark is dropped).
    virtual bool ParseData(LocalizationComponent& localization, const std::uint8_t* dictionaryBytes,
                           std::size_t length, const std::any& userData);
};

}  // namespace appfw
