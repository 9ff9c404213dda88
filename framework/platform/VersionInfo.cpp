// Reading of the version document.
#include "framework/platform/VersionInfo.h"

#include "framework/core/QVDebug.h"
#include "framework/platform/WebUtility.h"
#include "engine/io/JsonText.h"

namespace QV {

// Turns version text into a record or nothing: non-objects stop at a check, members of the wrong
// type at the exception handler. The address is checked only when UpdateUrl is called, so
// GameUpdateUrl itself keeps whatever the document held.
std::optional<VersionInfo> VersionInfo::Parse(std::string_view text) {
    const nlohmann::json json = engine::JsonText::Parse(text, "VersionInfo");
    if (!json.is_object()) {
        QVDebug::Error("The version document is not a JSON object.");
        return std::nullopt;
    }
    try {
        return json.get<VersionInfo>();
    } catch (const nlohmann::json::exception& error) {
        QVDebug::Error(std::string("The version document has a malformed member: ") + error.what());
        return std::nullopt;
    }
}

std::string VersionInfo::UpdateUrl() const { return WebUtility::UsableWebUrl(GameUpdateUrl, "resource update"); }

}  // namespace QV
