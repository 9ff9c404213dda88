// Store files: parse failures never throw past here and never cost the bad file.
#include "engine/io/JsonFile.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"
#include "engine/io/SaveWriter.h"

namespace engine {

JsonLoadResult JsonFile::LoadObject(const std::filesystem::path& file, std::string_view owner, nlohmann::json& out) {
    out = nlohmann::json::object();
    // A save of this file still on its way lands first.
    SaveWriter::FlushFile(file);
    Files::RemoveStaleTemporaries(file);
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return JsonLoadResult::Missing;

    std::string problem;
    if (auto text = Files::ReadAllText(file)) {
        nlohmann::json parsed = JsonText::Parse(*text, owner, &problem);
        if (parsed.is_discarded()) {
        } else if (!parsed.is_object()) {
            problem = "does not hold a JSON object";
        } else {
            out = std::move(parsed);
            return JsonLoadResult::Loaded;
        }
    } else {
        // An intact file that cannot be opened now (permissions, descriptors) is not damaged: it stays.
        Log::Error(std::string(owner) + ": '" + file.generic_string() +
                   "' cannot be read; starting empty and leaving the file as it is");
        return JsonLoadResult::Unreadable;
    }
    std::string message = std::string(owner) + ": '" + file.generic_string() + "' " + problem + "; starting empty";
    if (auto kept = Files::MoveAside(file)) message += ", kept as '" + *kept + "'";
    Log::Error(message);
    return JsonLoadResult::Corrupt;
}

bool JsonFile::SaveObject(const std::filesystem::path& file, std::string_view owner, const nlohmann::json& object) {
    std::string text;
    try {
        text = object.dump(2);
    } catch (const nlohmann::json::exception& error) {
        Log::Error(std::string(owner) + ": " + error.what() + "; invalid text replaced");
        text = object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    text += '\n';
    return SaveWriter::Write(file, std::move(text));
}

}  // namespace engine
