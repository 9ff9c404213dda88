// Loading and saving the one-JSON-object files the stores keep (preferences, settings).
#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Unreadable: the file is there but could not be opened or read (permissions, no free descriptors); it is kept
// as it is, and its store must not save over it before a later load has read it.
enum class JsonLoadResult { Loaded, Missing, Corrupt, Unreadable };

class JsonFile {
public:
    // Reads a JSON object into `out`. Missing: `out` empty. Not JSON, nested too deeply or not an object: logged,
    // `out` empty and the file kept aside as ".corrupt" so the next save cannot destroy it. Unreadable: logged,
    // `out` empty, the file left in place. Temporary files of saves killed mid-write are removed first. `owner`
    // names the store in logs.
    static JsonLoadResult LoadObject(const std::filesystem::path& file, std::string_view owner, nlohmann::json& out);
    // Writes atomically; text that is not valid UTF-8 is logged and replaced rather than failing the save.
    static bool SaveObject(const std::filesystem::path& file, std::string_view owner, const nlohmann::json& object);
};

}  // namespace engine
