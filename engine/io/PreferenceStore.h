// Small typed key-value preferences kept in their own JSON file (apart from the framework's setting store).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Values keep their type: an int key read as string yields the default; ints may be read as floats.
// Changes stay in memory until Save().
class PreferenceStore {
public:
    // File name of the shared store inside the persistent folder.
    static constexpr std::string_view kFileName = "preferences.json";

    // Binds to `file` and loads it.
    explicit PreferenceStore(std::filesystem::path file);

    // The process-wide store under Paths::PersistentDataPath(), bound and loaded on first use.
    static PreferenceStore& Shared();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // Non-finite values are refused (logged): JSON cannot hold them.
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file atomically; refused (false, logged) while the file exists but could not be read.
    bool Save();
    // Replaces memory with the file; a corrupt file is logged, kept aside as ".corrupt" and read as empty; one
    // that cannot be opened is logged and left alone, and saves wait for a load that reads it.
    bool Load();
    const std::filesystem::path& FilePath() const { return file_; }

private:
    const nlohmann::json* Find(std::string_view key) const;

    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
    bool unread_ = false;
};

}  // namespace engine
