// The scene's UI groups (names and depths) read from a JSON file and added to the UI component in file order.
#pragma once

#include <string>

namespace appfw {
class UIComponent;
}

namespace QV {

class UIGroupSetup {
public:
    // The groups' file under the asset root.
    static constexpr const char* DefaultFile = "UI/UIGroups.json";

    // Adds every well-formed group of {"groups": [{"name": text, "depth": int}, ...]} with the form toolkit's
    // group helper. A missing or unreadable file adds nothing; a bad entry is skipped; both are logged.
    // Returns how many groups were added.
    static int AddGroupsFromFile(appfw::UIComponent& ui, const std::string& path);
    // Parses `text` the same way (`origin` names it in logs).
    static int AddGroupsFromText(appfw::UIComponent& ui, const std::string& text, const std::string& origin);
};

}  // namespace QV
