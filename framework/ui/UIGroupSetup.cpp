// Reading the UI groups file.
#include "framework/ui/UIGroupSetup.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "appfw/ui/UIComponent.h"
#include "framework/core/QVDebug.h"
#include "framework/ui/UGuiGroupHelper.h"
#include "engine/io/JsonText.h"

namespace QV {

// Turns a JSON file into UI groups: the file is read whole and passed to AddGroupsFromText, which
// checks the document, then each entry, and adds the valid ones with a UGuiGroupHelper factory.
// Both return the number of groups added, so 0 also stands for an unreadable file or a malformed
// document.
int UIGroupSetup::AddGroupsFromFile(appfw::UIComponent& ui, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        QVDebug::Error("UI groups file '" + path + "' can not be read; no UI group added.");
        return 0;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return AddGroupsFromText(ui, text.str(), path);
}

int UIGroupSetup::AddGroupsFromText(appfw::UIComponent& ui, const std::string& text, const std::string& origin) {
    const nlohmann::json doc = engine::JsonText::Parse(text, "UIGroupSetup");
    // The order matters: `contains` guards the lookup, because reading a missing key of a const
    // JSON object is undefined.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("groups") || !doc["groups"].is_array()) {
        QVDebug::Error("UI groups file '" + origin + "' is not {\"groups\": [...]}; no UI group added.");
        return 0;
    }
    int added = 0;
    int index = 0;
    for (const nlohmann::json& entry : doc["groups"]) {
        // An integer is required for the depth, so 2.0 is rejected like a text.
        const bool wellFormed = entry.is_object() && entry.contains("name") && entry["name"].is_string() &&
                                !entry["name"].get<std::string>().empty() && entry.contains("depth") &&
                                entry["depth"].is_number_integer();
        if (!wellFormed) {
            QVDebug::Error("UI groups file '" + origin + "': entry " + std::to_string(index) +
                           " needs a non-empty \"name\" and an integer \"depth\"; skipped.");
        } else if (ui.AddUIGroup(entry["name"].get<std::string>(), entry["depth"].get<int>(),
                                 UGuiGroupHelper::Factory())) {
            ++added;
        }
        // Counts skipped entries too, so the logged number is the zero-based place in the file:
        // with the second of three entries bad, the log says 1 and the result is at most 2.
        ++index;
    }
    return added;
}

}  // namespace QV
