// The framework's setting store: named values kept as text in one JSON file, saved only on request.
#pragma once

#include "appfw/base/FrameworkComponent.h"
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include "engine/io/JsonText.h"

namespace appfw {

// Every value is stored as text, so a value set as one kind reads as another where the text allows
// ("3" set as string reads as int 3). Changes stay in memory until Save(): a crash before it loses them.
class SettingComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(SettingComponent)
public:
    // File name inside the persistent folder.
    static constexpr std::string_view kDefaultFileName = "GameFrameworkSetting.dat";

    // Binds to <persistent>/kDefaultFileName and loads it.
    SettingComponent();
    // Binds to `file` and loads it.
    explicit SettingComponent(std::filesystem::path file);

    // Replaces memory with the file; a corrupt file is logged, kept aside as ".corrupt" and read as empty; one
    // that cannot be opened is logged and left alone, and saves wait for a load that reads it.
    bool Load();
    // Writes the file atomically; refused (false, logged) while the file exists but could not be read.
    bool Save();
    const std::filesystem::path& FilePath() const { return file_; }

    std::size_t Count() const { return settings_.size(); }
    // Names in byte order.
    std::vector<std::string> GetAllSettingNames() const;
    bool HasSetting(std::string_view name) const;
    // False when there was no such setting.
    bool RemoveSetting(std::string_view name);
    void RemoveAllSettings();

    // Reads fall back to the default when the setting is missing or its text is not of that kind (logged).
    bool GetBool(std::string_view name, bool defaultValue = false) const;
    void SetBool(std::string_view name, bool value);
    int GetInt(std::string_view name, int defaultValue = 0) const;
    void SetInt(std::string_view name, int value);
    float GetFloat(std::string_view name, float defaultValue = 0.0f) const;
    // Non-finite values are refused (logged).
    void SetFloat(std::string_view name, float value);
    std::string GetString(std::string_view name, std::string_view defaultValue = {}) const;
    void SetString(std::string_view name, std::string_view value);

    // Whole-object JSON through nlohmann's to_json/from_json for T (the NLOHMANN_DEFINE_TYPE_* macros give
    // nlohmann::json, members sorted); pass Json = nlohmann::ordered_json, with to_json/from_json written for
    // it, where member order matters. A missing or unreadable setting yields a fresh T{} (logged when
    // unreadable); the *_WITH_DEFAULT macros let absent members keep their defaults.
    template <typename T, typename Json = nlohmann::json>
    T GetObject(std::string_view name) const;
    template <typename T, typename Json = nlohmann::json>
    void SetObject(std::string_view name, const T& value);

private:
    const std::string* FindText(std::string_view name) const;
    void ReportObjectError(std::string_view name, std::string_view problem, bool reading) const;

    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> settings_;
    bool unread_ = false;  // the file is there but could not be read: no save may replace it
};

template <typename T, typename Json>
T SettingComponent::GetObject(std::string_view name) const {
    const std::string* text = FindText(name);
    if (text == nullptr) return T{};
    if (engine::JsonText::TooDeep(*text)) {
        ReportObjectError(name, "nests too deeply", true);
        return T{};
    }
    Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        ReportObjectError(name, "is not valid JSON", true);
        return T{};
    }
    try {
        return parsed.template get<T>();
    } catch (const nlohmann::json::exception& error) {
        ReportObjectError(name, error.what(), true);
        return T{};
    }
}

template <typename T, typename Json>
void SettingComponent::SetObject(std::string_view name, const T& value) {
    try {
        const Json json = value;
        SetString(name, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const nlohmann::json::exception& error) {
        ReportObjectError(name, error.what(), false);
    }
}

}  // namespace appfw
