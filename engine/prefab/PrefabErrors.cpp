// Prefab error list: text form and logging.
#include "engine/prefab/PrefabErrors.h"

#include "engine/core/Log.h"

namespace engine {

// Formats prefab problems as text and logs each one as Add records it; Contains and the list's own
// Text are both built on the same per-error format.
std::string PrefabError::Text() const {
    std::string text = file;
    text += ": ";
    if (!path.empty()) {
        text += path;
        text += ": ";
    }
    text += message;
    return text;
}

void PrefabErrors::Add(std::string file, std::string path, std::string message) {
    items_.push_back({std::move(file), std::move(path), std::move(message)});
    // The arguments were moved from just above, so the text is taken from the stored item.
    Log::Error("Prefab " + items_.back().Text());
}

bool PrefabErrors::Contains(std::string_view fragment) const {
    for (const PrefabError& e : items_) {
        if (e.Text().find(fragment) != std::string::npos) return true;
    }
    return false;
}

std::string PrefabErrors::Text() const {
    std::string text;
    for (const PrefabError& e : items_) {
        text += e.Text();
        text += '\n';
    }
    return text;
}

}  // namespace engine
