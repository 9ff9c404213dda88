// Config module.
#include "appfw/config/ConfigComponent.h"

#include "appfw/base/GameFramework.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/LoadConfigEventArgs.h"
#include "engine/core/Invariant.h"
#include "engine/core/Log.h"

namespace appfw {

// Stores config values as text and converts them only when a typed getter asks. ReadData just
// queues a request; the next FrameworkUpdate loads the text, passes it to ParseData and fires a
// success or failure event. ParseData can also be called directly, and both routes store entries
// through AddConfig, which refuses duplicates.
ConfigComponent::ConfigComponent(std::filesystem::path assetRoot) : loader_(MakeFolderAssetLoader(assetRoot)) {}

void ConfigComponent::ReadData(const std::string& configAssetName, std::any userData) {
    pending_.push_back({configAssetName, std::move(userData)});
}

void ConfigComponent::FrameworkUpdate(float, float) {
    if (pending_.empty()) return;
    // Swapping the queue out first means a ReadData made while these requests are handled waits
    // for the next update instead of changing the vector being walked.
    std::vector<Request> requests;
    requests.swap(pending_);
    auto* events = GameFramework::Get<EventComponent>();
    for (Request& r : requests) {
        std::optional<std::string> text = loader_ ? loader_(r.assetName) : std::nullopt;
        std::string error;
        if (!text) {
            error = "Can not load config '" + r.assetName + "'.";
        } else if (!ParseData(*text)) {
            error = "Config '" + r.assetName + "' is malformed.";
        }
        if (!error.empty()) engine::Log::Error(error);
        // Without an event module the values are still loaded and errors logged; only the answer
        // is dropped.
        if (!events) continue;
        if (error.empty()) {
            events->Fire(this, LoadConfigSuccessEventArgs::Create(r.assetName, r.userData));
        } else {
            events->Fire(this, LoadConfigFailureEventArgs::Create(r.assetName, error, r.userData));
        }
    }
}

bool ConfigComponent::ParseData(std::string_view text) {
    size_t start = 0;
    int lineNumber = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Moving past the end after the last line stops the loop. For "a<TAB>1<LF>b<TAB>2", 7
        // characters long, start goes 0, 4, 8. Empty text makes one pass over an empty line and
        // succeeds.
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        // Drops the carriage return of Windows line endings, which would otherwise end up in the
        // value.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        size_t tab = line.find('\t');
        // Only the first tab separates, so a value may be empty or hold further tabs. A line
        // starting with a tab has no name and fails.
        if (tab == std::string_view::npos || tab == 0) {
            engine::Log::Error("Can not parse config line " + std::to_string(lineNumber) + ".");
            return false;
        }
        // A repeated name also ends the parse, so reading the same entries again fails unless
        // RemoveAllConfigs ran first.
        if (!AddConfig(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)))) return false;
    }
    return true;
}

bool ConfigComponent::AddConfig(const std::string& name, const std::string& value) {
    if (name.empty() || values_.count(name)) {
        engine::Log::Error("Can not add config with config name '" + name + "' which may be invalid or duplicate.");
        return false;
    }
    values_[name] = value;
    return true;
}

bool ConfigComponent::GetBool(const std::string& name, bool fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    // Matching is by exact spelling: "TRUE" or "yes" gives the fallback, not true or false.
    if (it->second == "true" || it->second == "True" || it->second == "1") return true;
    if (it->second == "false" || it->second == "False" || it->second == "0") return false;
    return fallback;
}

int ConfigComponent::GetInt(const std::string& name, int fallback) const {
    auto it = values_.find(name);
    int value = fallback;
    // Returns the fallback itself, so the result does not depend on what a failed parse left in
    // value.
    if (it != values_.end() && !engine::TryParseInt(it->second, value)) return fallback;
    return value;
}

float ConfigComponent::GetFloat(const std::string& name, float fallback) const {
    auto it = values_.find(name);
    float value = fallback;
    if (it != values_.end() && !engine::TryParseFloat(it->second, value)) return fallback;
    return value;
}

std::string ConfigComponent::GetString(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
}

}  // namespace appfw
