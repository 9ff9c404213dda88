// Setting store over engine::JsonFile; values are text so every kind round-trips through the invariant format.
#include "appfw/setting/SettingComponent.h"

#include <cmath>

#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/io/JsonFile.h"
#include "engine/io/Paths.h"

namespace appfw {
namespace {

constexpr std::string_view kOwner = "SettingComponent";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

void ReportKind(std::string_view name, std::string_view text, std::string_view kind) {
    engine::Log::Error(std::string(kOwner) + ": setting '" + std::string(name) + "' holds '" + std::string(text) +
                       "', not " + std::string(kind) + "; using the default");
}

}  // namespace

SettingComponent::SettingComponent()
    : SettingComponent(std::filesystem::path(engine::Paths::PersistentDataPath()) / kDefaultFileName) {}

SettingComponent::SettingComponent(std::filesystem::path file) : file_(std::move(file)) { Load(); }

bool SettingComponent::Load() {
    settings_.clear();
    nlohmann::json object;
    const engine::JsonLoadResult result = engine::JsonFile::LoadObject(file_, kOwner, object);
    for (const auto& [name, value] : object.items()) {
        // A hand-edited file may hold bare numbers or objects; their JSON text is what a string setting holds.
        settings_[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    unread_ = result == engine::JsonLoadResult::Unreadable;
    return result == engine::JsonLoadResult::Loaded || result == engine::JsonLoadResult::Missing;
}

bool SettingComponent::Save() {
    if (unread_) {
        engine::Log::Error(std::string(kOwner) + ": not saved: '" + file_.generic_string() +
                           "' has not been read yet, and saving would write over it");
        return false;
    }
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, text] : settings_) object[name] = text;
    return engine::JsonFile::SaveObject(file_, kOwner, object);
}

std::vector<std::string> SettingComponent::GetAllSettingNames() const {
    std::vector<std::string> names;
    names.reserve(settings_.size());
    for (const auto& entry : settings_) names.push_back(entry.first);
    return names;
}

bool SettingComponent::HasSetting(std::string_view name) const { return FindText(name) != nullptr; }

bool SettingComponent::RemoveSetting(std::string_view name) {
    auto it = settings_.find(name);
    if (it == settings_.end()) return false;
    settings_.erase(it);
    return true;
}

void SettingComponent::RemoveAllSettings() { settings_.clear(); }

bool SettingComponent::GetBool(std::string_view name, bool defaultValue) const {
    const std::string* text = FindText(name);
    if (text == nullptr) return defaultValue;
    if (EqualsIgnoringCase(*text, "true")) return true;
    if (EqualsIgnoringCase(*text, "false")) return false;
    std::int64_t number = 0;
    if (engine::TryParseInt64(*text, number)) return number != 0;
    ReportKind(name, *text, "a boolean");
    return defaultValue;
}

void SettingComponent::SetBool(std::string_view name, bool value) { SetString(name, value ? "true" : "false"); }

int SettingComponent::GetInt(std::string_view name, int defaultValue) const {
    const std::string* text = FindText(name);
    if (text == nullptr) return defaultValue;
    int value = 0;
    if (engine::TryParseInt(*text, value)) return value;
    ReportKind(name, *text, "an integer");
    return defaultValue;
}

void SettingComponent::SetInt(std::string_view name, int value) { SetString(name, engine::FormatInt(value)); }

float SettingComponent::GetFloat(std::string_view name, float defaultValue) const {
    const std::string* text = FindText(name);
    if (text == nullptr) return defaultValue;
    float value = 0.0f;
    if (engine::TryParseFloat(*text, value)) return value;
    ReportKind(name, *text, "a number");
    return defaultValue;
}

void SettingComponent::SetFloat(std::string_view name, float value) {
    if (!std::isfinite(value)) {
        engine::Log::Error(std::string(kOwner) + ": refusing non-finite value for '" + std::string(name) + "'");
        return;
    }
    SetString(name, engine::FormatFloat(value));
}

std::string SettingComponent::GetString(std::string_view name, std::string_view defaultValue) const {
    const std::string* text = FindText(name);
    return text != nullptr ? *text : std::string(defaultValue);
}

void SettingComponent::SetString(std::string_view name, std::string_view value) {
    auto it = settings_.find(name);
    if (it != settings_.end()) {
        it->second = std::string(value);
    } else {
        settings_.emplace(std::string(name), std::string(value));
    }
}

const std::string* SettingComponent::FindText(std::string_view name) const {
    auto it = settings_.find(name);
    return it == settings_.end() ? nullptr : &it->second;
}

void SettingComponent::ReportObjectError(std::string_view name, std::string_view problem, bool reading) const {
    engine::Log::Error(std::string(kOwner) + ": setting object '" + std::string(name) + "': " + std::string(problem) +
                       (reading ? "; using a new default object" : "; not stored"));
}

}  // namespace appfw
