// Dictionary parser for the JSON form: an array of objects, each {"Language": name, key: text, ...}.
#pragma once

#include "appfw/localization/LocalizationHelper.h"

namespace appfw {

// Only the element of the current language is read, its keys in file order; the first refused key
// (empty or already present) stops the parse with false, keeping the strings added before it.
class JsonLocalizationHelper : public LocalizationHelper {
public:
    using LocalizationHelper::ParseData;
    bool ParseData(LocalizationComponent& localization, std::string_view dictionaryString,
                   const std::any& userData) override;
};

}  // namespace appfw
