// Array forms over the preference store.
#include "framework/core/PreferenceExtension.h"

#include <algorithm>

#include "engine/core/Invariant.h"
#include "engine/io/PreferenceStore.h"
#include "framework/core/QVDebug.h"

namespace QV {
namespace {

// Stores arrays as one joined text per key and splits them again on reading. The setters and
// getters all reach the preferences through Store(), which picks the store set here or else the
// shared one. The getters with defaults first ask whether the key exists, so a stored empty array
// stays empty and is not replaced by defaults.
engine::PreferenceStore* g_store = nullptr;

// Keeps empty parts: "a||b" gives "a", "" and "b", and empty text gives one empty part. The
// callers therefore handle empty text before they split.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

void PreferenceExtension::SetStore(engine::PreferenceStore* store) {
    // The store is not owned, so it must outlive its use here; null goes back to the shared one.
    g_store = store;
}

engine::PreferenceStore& PreferenceExtension::Store() {
    return g_store != nullptr ? *g_store : engine::PreferenceStore::Shared();
}

bool PreferenceExtension::SetIntArray(std::string_view key, const std::vector<int>& values) {
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The separator goes before each item but the first, so {3, -1, 20} becomes "3|-1|20".
        if (i > 0) joined.push_back('|');
        joined += engine::FormatInt(values[i]);
    }
    Store().SetString(key, joined);
    return !values.empty();
}

std::vector<int> PreferenceExtension::GetIntArray(std::string_view key) {
    std::vector<int> values;
    const std::string text = Store().GetString(key);
    if (text.empty()) return values;
    for (const std::string& part : Split(text, '|')) {
        int value = 0;
        if (engine::TryParseInt(part, value)) {
            values.push_back(value);
        } else {
            // Later items move up when one is skipped: "4|x|6" reads as {4, 6}, so positions are
            // not kept.
            QVDebug::Error("Preference '" + std::string(key) + "': '" + part + "' is not an integer.");
        }
    }
    return values;
}

std::vector<int> PreferenceExtension::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
    if (Store().HasKey(key)) return GetIntArray(key);
    // A negative size counts as zero; cast directly to size_t it would become a huge length.
    return std::vector<int>(static_cast<std::size_t>(std::max(defaultSize, 0)), defaultValue);
}

std::vector<int> PreferenceExtension::GetIntArrayDefaultInts(std::string_view key,
                                                             const std::vector<int>& defaults,
                                                             int defaultSize) {
    if (Store().HasKey(key)) return GetIntArray(key);
    std::vector<int> values(static_cast<std::size_t>(std::max(defaultSize, 0)), 0);
    // Stops at the shorter of the two: size 3 with defaults {5, 6} gives {5, 6, 0}, and size 1
    // gives {5}.
    for (std::size_t i = 0; i < values.size() && i < defaults.size(); ++i) values[i] = defaults[i];
    return values;
}

bool PreferenceExtension::SetStringArray(std::string_view key, char separator,
                                         const std::vector<std::string>& values) {
    // Returns before writing, so an array stored earlier under the key remains, unlike
    // SetIntArray, which overwrites it with empty text.
    if (values.empty()) return false;
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) joined.push_back(separator);
        // Items are joined unescaped, so they must not contain the separator; reading would split
        // such an item in two.
        joined += values[i];
    }
    Store().SetString(key, joined);
    return true;
}

std::vector<std::string> PreferenceExtension::GetStringArray(std::string_view key, char separator) {
    const std::string text = Store().GetString(key);
    if (text.empty()) return {};
    return Split(text, separator);
}

std::vector<std::string> PreferenceExtension::GetStringArray(std::string_view key, char separator,
                                                             std::string_view defaultText, int defaultSize) {
    if (!Store().HasKey(key)) {
        return std::vector<std::string>(static_cast<std::size_t>(std::max(defaultSize, 0)),
                                        std::string(defaultText));
    }
    return GetStringArray(key, separator);
}

}  // namespace QV
