// Loading and saving the one-JSON-object files the stores keep (preferences, settings).
#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

enum class JsonLoadResult { Loaded, Missing, Corrupt };

class JsonFile {
public:
    // Reads a JSON object into `out`. Missing: `out` empty. Unreadable or not an object: logged, `out` empty and
    // the file kept aside as ".corrupt" so the next save cannot destroy it. `owner` names the store in logs.
    static JsonLoadResult LoadObject(const std::filesystem::path& file, std::string_view owner, nlohmann::json& out);
    // Writes atomically; text that is not valid UTF-8 is logged and replaced rather than failing the save.
    static bool SaveObject(const std::filesystem::path& file, std::string_view owner, const nlohmann::json& object);
};

}  // namespace engine
