// Byte form of dictionaries: UTF-8 text handed to the text parser.
#include "appfw/localization/LocalizationHelper.h"

#include <string>

namespace appfw {

bool LocalizationHelper::ParseData(LocalizationComponent& localization, const std::uint8_t* dictionaryBytes,
                                   std::size_t length, const std::any& userData) {
    std::string_view text(reinterpret_cast<const char*>(dictionaryBytes), dictionaryBytes == nullptr ? 0 : length);
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return ParseData(localization, text, userData);
}

}  // namespace appfw
