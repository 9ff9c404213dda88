// XML dictionaries through pugixml.
#include "appfw/localization/XmlLocalizationHelper.h"

#include "appfw/datatable/BinaryReader.h"
#include "appfw/localization/LocalizationComponent.h"
#include "engine/core/Log.h"

#include <pugixml.hpp>

#include <string>

namespace appfw {

// Loads the text into a pugixml tree and adds the String entries of each Dictionary whose Language
// equals the component's current one. Several dictionaries of that language are read in document
// order into one store, so a key repeated between them is refused like one repeated within.
// Strings added before a failure stay.
bool XmlLocalizationHelper::ParseData(LocalizationComponent& localization, std::string_view dictionaryString,
                                      const std::any& /*userData*/) {
    // pugixml passes any bytes through; the JSON and byte forms refuse text that is not UTF-8, and so does this.
    if (!BinaryReader::IsValidUtf8(dictionaryString)) {
        engine::Log::Error("Can not parse dictionary data with exception 'the text is not valid UTF-8'.");
        return false;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(dictionaryString.data(), dictionaryString.size());
    const pugi::xml_node root = document.child("Dictionaries");
    // Both tests are needed: malformed text can leave a partial tree that already has the root,
    // and well-formed text can have another root. Empty text fails here, unlike in the JSON form.
    if (!result || !root) {
        const std::string what = result ? "no Dictionaries element" : result.description();
        engine::Log::Error("Can not parse dictionary data with exception '" + what + "'.");
        return false;
    }
    const std::string language(LanguageName(localization.GetLanguage()));
    for (const pugi::xml_node dictionary : root.children("Dictionary")) {
        if (language != dictionary.attribute("Language").as_string()) continue;
        for (const pugi::xml_node entry : dictionary.children("String")) {
            // A missing attribute reads as "": without a Key the entry is refused and the parse
            // stops, without a Value it is stored as empty text.
            const std::string key = entry.attribute("Key").as_string();
            if (!localization.AddRawString(key, entry.attribute("Value").as_string())) {
                engine::Log::Error("Can not add raw string with key '" + key + "' which may be invalid or duplicate.");
                return false;
            }
        }
    }
    return true;
}

}  // namespace appfw
