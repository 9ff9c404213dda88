// Dictionary parser for the XML form: <Dictionaries><Dictionary Language="..."><String Key="" Value=""/>.
#pragma once

#include "appfw/localization/LocalizationHelper.h"

namespace appfw {

// Elements of other names are ignored at both levels; a refused key stops the parse as in the JSON form.
class XmlLocalizationHelper : public LocalizationHelper {
public:
    using LocalizationHelper::ParseData;
    bool ParseData(LocalizationComponent& localization, std::string_view dictionaryString,
                   const std::any& userData) override;
};

}  // namespace appfw
